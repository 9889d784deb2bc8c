/*
 * Starts a program with posix_spawnp, polls for its end, and cleans up after it. The constructor
 * wires up its input and output and puts it in a process group; HasEnded collects the exit status
 * once and remembers it. Wait and the destructor both go through EndsWithin, which polls HasEnded
 * up to a time limit.
 */
#include "services/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <system_error>
#include <thread>

extern char** environ;  // NOLINT(readability-redundant-declaration): not every unistd.h has it.

namespace deskbase {
namespace {

constexpr std::chrono::milliseconds kGracePeriod{1000};
constexpr std::chrono::microseconds kEndCheckInterval{500};

void CheckSpawnStep(int error) {
  // The posix_spawn functions return their error number and do not set errno.
  if (error != 0) throw std::system_error(error, std::generic_category());
}

// The owner of one of the two objects that say how posix_spawn is to start a program.
template <typename Settings, int (*Initialise)(Settings*), int (*Destroy)(Settings*)>
class SpawnSettings {
 public:
  // If this throws, the destructor does not run, so settings that were never initialised are not
  // destroyed.
  SpawnSettings() { CheckSpawnStep(Initialise(&settings_)); }
  SpawnSettings(const SpawnSettings&) = delete;
  SpawnSettings& operator=(const SpawnSettings&) = delete;
  ~SpawnSettings() { Destroy(&settings_); }

  Settings* get() { return &settings_; }

 private:
  Settings settings_{};
};

using FileActions = SpawnSettings<posix_spawn_file_actions_t, posix_spawn_file_actions_init,
                                  posix_spawn_file_actions_destroy>;
using Attributes = SpawnSettings<posix_spawnattr_t, posix_spawnattr_init, posix_spawnattr_destroy>;

}  // namespace

ChildProcess::ChildProcess(std::vector<std::string> words, const FileDescriptor& input,
                           const FileDescriptor& output) {
  FileActions actions;
  // FileDescriptor opens files to be closed on exec, but the copies that dup2 makes stay open. So
  // the child gets these three streams and not the originals.
  CheckSpawnStep(posix_spawn_file_actions_adddup2(actions.get(), input.number(), STDIN_FILENO));
  CheckSpawnStep(posix_spawn_file_actions_adddup2(actions.get(), output.number(), STDOUT_FILENO));
  CheckSpawnStep(posix_spawn_file_actions_adddup2(actions.get(), output.number(), STDERR_FILENO));
  // A process group of its own, so that what it starts can be killed with it.
  Attributes attributes;
  // The group number is left at its default of 0, which makes the child's own id the group's id.
  // The destructor's kill relies on that.
  CheckSpawnStep(posix_spawnattr_setflags(attributes.get(), POSIX_SPAWN_SETPGROUP));

  std::vector<char*> arguments;
  arguments.reserve(words.size() + 1);
  for (std::string& word : words) arguments.push_back(word.data());
  // The argument list must end in a null pointer.
  arguments.push_back(nullptr);
  CheckSpawnStep(
      posix_spawnp(&id_, arguments[0], actions.get(), attributes.get(), arguments.data(), environ));
}

ChildProcess::~ChildProcess() {
  if (ended_) return;
  const bool ended_by_itself = EndsWithin(kGracePeriod);
  // A negative id signals the whole group. The kill is made even if the child ended within the
  // grace period, to reach what it left running; only a child that had not ended still needs to be
  // waited for.
  if (kill(-id_, SIGKILL) == 0 && !ended_by_itself) {
    RetryInterrupted([&] { return waitpid(id_, nullptr, 0); });
  }
}

bool ChildProcess::HasEnded() {
  // A child can be waited for only once. A second waitpid would fail, and the success noted by the
  // first would be lost.
  if (ended_) return true;
  int status = 0;
  const pid_t waited = RetryInterrupted([&] { return waitpid(id_, &status, WNOHANG); });
  // A child that can't be waited for is gone, and nothing says that it succeeded.
  ended_ = waited != 0;
  // A child killed by a signal did not exit, so it counts as failed.
  succeeded_ = waited == id_ && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return ended_;
}

// Each round lasts up to 50 milliseconds, so a Break thrown by the check gets through about that
// soon.
bool ChildProcess::Wait(const BreakCheck& check_for_break) {
  while (!EndsWithin(kBreakCheckInterval)) check_for_break();
  return succeeded_;
}

bool ChildProcess::EndsWithin(std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!HasEnded()) {
    // The limit is looked at after HasEnded, so even a limit of 0 checks once.
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(kEndCheckInterval);
  }
  return true;
}

FileDescriptor OpenNullDevice() { return FileDescriptor::Open("/dev/null", O_RDWR); }

}  // namespace deskbase
