#include "tests/support/running_program.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <bit>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <system_error>

namespace deskbase {
namespace {

using namespace std::chrono_literals;

void Require(bool done) {
  if (!done) throw std::system_error(errno, std::generic_category());
}

[[noreturn]] void BecomeProgram(const std::string& path, int terminal, const char* term) {
  setsid();
  ioctl(terminal, TIOCSCTTY, 0);
  for (const int standard : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(terminal, standard);
  const rlimit no_core_file{};
  setrlimit(RLIMIT_CORE, &no_core_file);
  setenv("TERM", term, 1);
  setenv("LC_ALL", "C", 1);
  unsetenv("COMSPEC");
  execl(path.c_str(), path.c_str(), nullptr);
  _exit(127);
}

std::size_t LengthOfWholeCharacters(std::string_view utf8) {
  const auto leading_ones = [&](std::size_t i) -> std::size_t {
    return std::countl_one(static_cast<unsigned char>(utf8[i]));
  };
  std::size_t last = utf8.size() - 1;
  while (last > 0 && leading_ones(last) == 1) --last;
  return last + leading_ones(last) > utf8.size() ? last : utf8.size();
}

}  // namespace

std::string PathOfProgram(const std::string& name) { return PROGRAM_FOLDER "/" + name; }

RunningProgram::RunningProgram(const std::string& name, int rows, const char* term)
    : terminal_(rows, kScreenColumns), our_side_(posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC)) {
  Require(grantpt(our_side_.number()) == 0 && unlockpt(our_side_.number()) == 0);
  program_side_ = FileDescriptor::Open(ptsname(our_side_.number()), O_RDWR);
  Require(tcgetattr(program_side_.number(), &modes_before_) == 0);
  Resize(rows, kScreenColumns);

  id_ = fork();
  Require(id_ != -1);
  if (id_ == 0) BecomeProgram(PathOfProgram(name), program_side_.number(), term);
}

RunningProgram::~RunningProgram() {
  if (!end_ && kill(-id_, SIGKILL) == 0) waitpid(id_, nullptr, 0);
}

void RunningProgram::Type(std::string_view bytes) {
  Require(write(our_side_.number(), bytes.data(), bytes.size()) == std::ssize(bytes));
}

void RunningProgram::Signal(int signal) const { Require(kill(id_, signal) == 0); }

void RunningProgram::Resize(int rows, int columns) {
  terminal_.Resize(rows, columns);
  const winsize size{static_cast<unsigned short>(rows), static_cast<unsigned short>(columns)};
  Require(ioctl(our_side_.number(), TIOCSWINSZ, &size) == 0);
}

void RunningProgram::CloseTerminal() { our_side_.Close(); }

void RunningProgram::StopForShell() {
  Signal(SIGSTOP);
  Require(waitpid(id_, nullptr, WUNTRACED) == id_);
  while (TakeOutput()) {
  }
  Require(tcsetattr(program_side_.number(), TCSANOW, &modes_before_) == 0);
  terminal_.Receive("\033[?2004l\033[H\033[m\033[2JStopped");
}

testing::AssertionResult RunningProgram::Await(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) {
      return testing::AssertionFailure() << "gave up waiting at\n" << Seen().Dump();
    }
    TakeOutput();
  }
  return testing::AssertionSuccess();
}

testing::AssertionResult RunningProgram::AwaitText(const std::string& text) {
  return Await([&] { return Seen().Contains(text); });
}

testing::AssertionResult RunningProgram::AwaitShown(ScreenPosition position,
                                                    const std::string& text,
                                                    const std::string& colours) {
  return Await([&] { return static_cast<bool>(Seen().Shows(position, text, colours)); });
}

std::optional<int> RunningProgram::AwaitEnd() {
  int status = 0;
  if (!Await([&] { return waitpid(id_, &status, WNOHANG) == id_; })) return std::nullopt;
  while (TakeOutput()) {
  }
  end_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  return end_;
}

bool RunningProgram::IsTerminalRestored() const {
  termios modes{};
  Require(tcgetattr(our_side_.number(), &modes) == 0);
  const VirtualTerminal::State& state = terminal_.state();
  return modes.c_iflag == modes_before_.c_iflag && modes.c_oflag == modes_before_.c_oflag &&
         modes.c_lflag == modes_before_.c_lflag && !state.alternate_screen &&
         state.cursor_visible && state.block_cursor && !terminal_.BracketsPastes();
}

int RunningProgram::UnreadInput() const {
  // A poll first lets the system deliver what is still on its way.
  program_side_.IsReadyWithin(POLLIN, 0ms);
  int count = 0;
  Require(ioctl(program_side_.number(), FIONREAD, &count) == 0);
  return count;
}

bool RunningProgram::TakeOutput() {
  if (!our_side_.IsReadyWithin(POLLIN, 5ms)) return false;
  std::array<char, 16384> bytes{};
  const ssize_t count = read(our_side_.number(), bytes.data(), bytes.size());
  if (count <= 0) return false;
  output_.append(bytes.data(), count);

  // libvterm does not always put a character together across two pieces of input.
  const std::size_t length = LengthOfWholeCharacters(output_);
  terminal_.Receive(std::string_view(output_).substr(shown_length_, length - shown_length_));
  shown_length_ = length;
  return true;
}

}  // namespace deskbase
