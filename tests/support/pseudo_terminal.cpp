/*
 * Starts a program as the leader of a session on a new pseudo-terminal and plays the person at the
 * keyboard. Typed bytes go in through our_side_, and the output comes back there. program_side_
 * stays open in the test as well, to count unread input and set modes. The modes and the size are
 * settled before the fork, so the program finds them ready. PollEnd keeps the exit status in end_,
 * which also tells the destructor whether a process is left to kill.
 */
#include "tests/support/pseudo_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <system_error>

#include "textscreen/picture.h"

namespace deskbase {
namespace {

using namespace std::chrono_literals;

void Require(bool done) {
  if (!done) throw std::system_error(errno, std::generic_category());
}

// Runs in the child. setsid comes first because only a session leader can take a controlling
// terminal, and it also gives the program a process group with its own number.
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
  // Reached only when execl fails. _exit skips the exit handlers and stream buffers copied from
  // the test process, and 127 is the shell's status for a command not found.
  _exit(127);
}

}  // namespace

// O_CLOEXEC keeps our side out of the program, so that Close() really hangs the terminal up.
// O_NOCTTY keeps the test from taking it as its own.
PseudoTerminal::PseudoTerminal(const std::string& program_path, int rows, const char* term)
    : our_side_(posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC)) {
  Require(grantpt(our_side_.number()) == 0 && unlockpt(our_side_.number()) == 0);
  const char* const name = ptsname(our_side_.number());
  Require(name != nullptr);
  program_side_ = FileDescriptor::Open(name, O_RDWR);
  Require(tcgetattr(program_side_.number(), &first_modes_) == 0);
  Resize(rows, kScreenColumns);

  id_ = fork();
  Require(id_ != -1);
  if (id_ == 0) BecomeProgram(program_path, program_side_.number(), term);
}

PseudoTerminal::~PseudoTerminal() {
  // The minus sign kills the whole process group. Once PollEnd has reaped the program, its number
  // may belong to another process, so then nothing is sent.
  if (!end_ && kill(-id_, SIGKILL) == 0) waitpid(id_, nullptr, 0);
}

void PseudoTerminal::Type(std::string_view bytes) {
  Require(write(our_side_.number(), bytes.data(), bytes.size()) == std::ssize(bytes));
}

int PseudoTerminal::UnreadInput() const {
  // A poll first lets the system deliver what is still on its way.
  program_side_.IsReadyWithin(POLLIN, 0ms);
  int count = 0;
  Require(ioctl(program_side_.number(), FIONREAD, &count) == 0);
  return count;
}

// A failed read gives an empty string too, just like silence.
std::string PseudoTerminal::Read(std::chrono::milliseconds limit) {
  if (!our_side_.IsReadyWithin(POLLIN, limit)) return "";
  std::array<char, 16384> bytes{};
  const ssize_t count = read(our_side_.number(), bytes.data(), bytes.size());
  return count > 0 ? std::string(bytes.data(), count) : "";
}

void PseudoTerminal::Resize(int rows, int columns) {
  const winsize size{static_cast<unsigned short>(rows), static_cast<unsigned short>(columns)};
  // A changed size makes the system send SIGWINCH to the terminal's foreground processes.
  Require(ioctl(our_side_.number(), TIOCSWINSZ, &size) == 0);
}

bool PseudoTerminal::HasFirstModes() const {
  termios modes{};
  Require(tcgetattr(our_side_.number(), &modes) == 0);
  return modes.c_iflag == first_modes_.c_iflag && modes.c_oflag == first_modes_.c_oflag &&
         modes.c_lflag == first_modes_.c_lflag;
}

void PseudoTerminal::SetFirstModes() {
  Require(tcsetattr(program_side_.number(), TCSANOW, &first_modes_) == 0);
}

void PseudoTerminal::Signal(int signal) const { Require(kill(id_, signal) == 0); }

void PseudoTerminal::Stop() const {
  Signal(SIGSTOP);
  // WUNTRACED lets waitpid report a stop; otherwise it would wait for the program's end.
  Require(waitpid(id_, nullptr, WUNTRACED) == id_);
}

std::optional<int> PseudoTerminal::PollEnd() {
  // A process can be reaped only once, so the result is kept for later calls. Exit status 7 gives
  // 7, and death by SIGSEGV gives -11.
  if (int status = 0; !end_ && waitpid(id_, &status, WNOHANG) == id_) {
    end_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  }
  return end_;
}

}  // namespace deskbase
