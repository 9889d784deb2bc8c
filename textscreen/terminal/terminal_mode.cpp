#include "textscreen/terminal/terminal_mode.h"

#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <vector>

#include "services/break.h"
#include "services/file_descriptor.h"

namespace deskbase {
namespace {

constexpr std::string_view kEnterScreen =
    "\033[?1049h"  // The alternate screen.
    "\033[?2004h"  // Pastes in brackets.
    "\033[?7l";    // No wrapping, so that the bottom right cell does not scroll.

constexpr std::string_view kLeaveScreen =
    "\033[m\033[2J\033[H"  // Erased, for a terminal that has only the one screen.
    "\033[?7h"             // Wrapping.
    "\033[?2004l"          // Pastes without brackets.
    "\033[?1049l"          // The main screen, and its cursor position.
    "\033[?25h";           // A visible cursor.

constexpr std::string_view kMainScreen = "\033[?1049l";

std::string_view DefaultCursorShape(Dialect dialect) {
  return dialect == Dialect::kLinuxConsole ? "\033[?0c" : "\033[0 q";
}

termios Raw(termios modes) {
  modes.c_iflag &= ~(IXON |                   // Ctrl+S and Ctrl+Q are keys, not flow control.
                     ICRNL | INLCR | IGNCR |  // Enter and Ctrl+J stay apart.
                     ISTRIP | PARMRK);        // Bytes arrive as they were sent.
  modes.c_oflag &= ~OPOST;                    // And leave as they were written.
  modes.c_lflag &= ~(ECHO | ECHONL |          // Only the program draws.
                     ICANON |                 // Keys come one by one, not in lines.
                     ISIG |                   // Ctrl+C, Ctrl+Z and Ctrl+\ are keys, not signals.
                     IEXTEN);                 // So are Ctrl+V and Ctrl+O.
  modes.c_cc[VMIN] = 1;                       // A read returns with the first byte,
  modes.c_cc[VTIME] = 0;                      // however long that takes.
  return modes;
}

// TCSANOW keeps the keys typed ahead, for us or for the program after us.
bool SetModes(const termios& modes) {
  return RetryInterrupted([&] { return tcsetattr(STDIN_FILENO, TCSANOW, &modes); }) == 0;
}

// The signals that end a process, but for those that are a break or tell of a failed write.
std::vector<int> FatalSignals() {
  std::vector<int> signals{SIGABRT, SIGALRM, SIGBUS,  SIGFPE,  SIGILL,  SIGIO,     SIGPROF,
                           SIGSEGV, SIGSYS,  SIGTRAP, SIGUSR1, SIGUSR2, SIGVTALRM, SIGXCPU};
#ifdef SIGPWR
  signals.push_back(SIGPWR);
#endif
#ifdef SIGRTMIN
  // Debuggers keep the last one for themselves.
  for (int signal = SIGRTMIN; signal < SIGRTMAX; ++signal) signals.push_back(signal);
#endif
  return signals;
}

// A signal handler has no other way to find it.
std::atomic<const TerminalMode*> mode_in_force = nullptr;

}  // namespace

bool WriteToTerminal(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count =
        RetryInterrupted([&] { return write(STDOUT_FILENO, bytes.data(), bytes.size()); });
    if (count > 0) {
      bytes.remove_prefix(count);
      continue;
    }
    // The program before us may have left the terminal non-blocking.
    pollfd output{.fd = STDOUT_FILENO, .events = POLLOUT};
    if (errno != EAGAIN || RetryInterrupted([&] { return poll(&output, 1, -1); }) == -1) {
      return false;
    }
  }
  return true;
}

TerminalMode::TerminalMode(Dialect dialect)
    : dialect_(dialect), fatal_signals_(FatalSignals(), RestoreAndDie) {
  if (tcgetattr(STDIN_FILENO, &original_) == -1) throw Break();
  mode_in_force = this;
  if (!SetModes(Raw(original_)) || !WriteToTerminal(kEnterScreen)) {
    Restore();
    throw Break();
  }
}

TerminalMode::~TerminalMode() { Restore(); }

bool TerminalMode::TakeAgain() const {
  // Entered twice over, the alternate screen would forget where the main screen's cursor stood.
  return SetModes(Raw(original_)) && WriteToTerminal(kMainScreen) && WriteToTerminal(kEnterScreen);
}

void TerminalMode::RestoreAndDie(int signal) {
  if (const TerminalMode* mode = mode_in_force) mode->Restore();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

// These fail only on a terminal that is gone, where nothing is left to restore.
void TerminalMode::Restore() const {
  WriteToTerminal(kLeaveScreen);
  WriteToTerminal(DefaultCursorShape(dialect_));
  SetModes(original_);
  mode_in_force = nullptr;
}

}  // namespace deskbase
