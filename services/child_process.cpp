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
  if (error != 0) throw std::system_error(error, std::generic_category());
}

// Which of our descriptors the child gets as which of its own.
class Redirections {
 public:
  Redirections() { CheckSpawnStep(posix_spawn_file_actions_init(&actions_)); }
  Redirections(const Redirections&) = delete;
  Redirections& operator=(const Redirections&) = delete;
  ~Redirections() { posix_spawn_file_actions_destroy(&actions_); }

  void Add(const FileDescriptor& ours, int childs) {
    CheckSpawnStep(posix_spawn_file_actions_adddup2(&actions_, ours.number(), childs));
  }
  const posix_spawn_file_actions_t* actions() const { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_{};
};

}  // namespace

ChildProcess::ChildProcess(std::vector<std::string> words, const FileDescriptor& input,
                           const FileDescriptor& output) {
  Redirections redirections;
  redirections.Add(input, STDIN_FILENO);
  redirections.Add(output, STDOUT_FILENO);
  redirections.Add(output, STDERR_FILENO);

  std::vector<char*> arguments;
  arguments.reserve(words.size() + 1);
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  CheckSpawnStep(
      posix_spawnp(&id_, arguments[0], redirections.actions(), nullptr, arguments.data(), environ));
}

ChildProcess::~ChildProcess() {
  if (!EndsWithin(kGracePeriod) && kill(id_, SIGKILL) == 0) {
    RetryInterrupted([&] { return waitpid(id_, nullptr, 0); });
  }
}

bool ChildProcess::HasEnded() {
  if (ended_) return true;
  int status = 0;
  const pid_t waited = RetryInterrupted([&] { return waitpid(id_, &status, WNOHANG); });
  // A child that can't be waited for is gone, and nothing says that it succeeded.
  ended_ = waited != 0;
  succeeded_ = waited == id_ && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return ended_;
}

bool ChildProcess::Wait(const BreakCheck& check_for_break) {
  while (!EndsWithin(kBreakCheckInterval)) check_for_break();
  return succeeded_;
}

bool ChildProcess::EndsWithin(std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!HasEnded()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(kEndCheckInterval);
  }
  return true;
}

FileDescriptor OpenNullDevice() { return FileDescriptor::Open("/dev/null", O_RDWR); }

}  // namespace deskbase
