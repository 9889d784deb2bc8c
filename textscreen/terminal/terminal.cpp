/*
 * Connects the painter, the key decoder, the terminal's modes and the signals to one terminal.
 * Pictures go out as the painter's bytes; input goes byte by byte into the decoder, and PollKey
 * takes finished keys from it. The waiting calls are loops around PollKey, which attends to
 * signals on every round. A failed read, write or wait only sets a flag, which the next such round
 * turns into a Break.
 */
#include "textscreen/terminal/terminal.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <thread>

#include "services/break.h"

namespace deskbase {
namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;

Dialect DialectOfTerminal() {
  const char* name = std::getenv("TERM");
  const bool is_console = name != nullptr && std::string_view(name).starts_with("linux");
  return is_console ? Dialect::kLinuxConsole : Dialect::kXterm;
}

TerminalSize SizeOfTerminal() {
  winsize size{};
  // A serial line does not know its size; it gets the whole picture.
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == -1 || size.ws_row == 0 || size.ws_col == 0) {
    return {};
  }
  return {.rows = size.ws_row, .columns = size.ws_col};
}

// Sets the bell's pitch and length, rings it, and sets both back.
std::string LinuxConsoleTone(int hertz, milliseconds duration) {
  return "\033[10;" + std::to_string(hertz) + "]\033[11;" + std::to_string(duration.count()) +
         "]\a\033[10]\033[11]";
}

}  // namespace

// This painter is only a placeholder: the first Show replaces it with one of the terminal's real
// size.
Terminal::Terminal() : dialect_(DialectOfTerminal()), painter_(dialect_, {}) {}

void Terminal::Show(const Picture& picture) {
  picture_ = picture;
  if (mode_) {
    Send(painter_.Paint(picture_));
  } else {
    mode_.emplace(dialect_);
    Repaint();
  }
}

KeyPress Terminal::AwaitKey() {
  for (;;) {
    if (const std::optional<KeyPress> key = AwaitBegunKey()) return *key;
    // Nothing is unfinished here, so only input or a signal needs to end the sleep.
    AwaitInput(std::nullopt);
  }
}

std::optional<KeyPress> Terminal::PollKey() {
  for (;;) {
    AttendToSignals();
    if (const std::optional<KeyPress> key = decoder_.TakeKey()) return key;
    // Waiting bytes are read before the time is judged, so a program that polls late does not cut
    // a key in two.
    if (AwaitInput(0ms)) {
      ReadByte();
    } else if (TimeLeftForKey() == 0ms) {
      decoder_.GiveUp();
    } else {
      return std::nullopt;
    }
  }
}

std::optional<KeyPress> Terminal::AwaitBegunKey() {
  for (;;) {
    if (const std::optional<KeyPress> key = PollKey()) return key;
    if (!decoder_.Patience()) return std::nullopt;
    AwaitInput(TimeLeftForKey());
  }
}

void Terminal::Beep() { Send("\a"); }

void Terminal::PlayTone(int hertz, milliseconds duration) {
  Send(dialect_ == Dialect::kLinuxConsole ? LinuxConsoleTone(hertz, duration) : "\a");
  std::this_thread::sleep_for(duration);
}

std::optional<milliseconds> Terminal::TimeLeftForKey() const {
  const std::optional<milliseconds> patience = decoder_.Patience();
  if (!patience) return std::nullopt;
  // Rounded up, so that 0 means the time is really over: with 0.4 ms left, poll sleeps 1 ms
  // instead of returning at once again and again.
  return std::max(std::chrono::ceil<milliseconds>(last_byte_time_ + *patience - Clock::now()), 0ms);
}

bool Terminal::AwaitInput(std::optional<milliseconds> limit) {
  std::array<pollfd, 2> watched{
      {{.fd = STDIN_FILENO, .events = POLLIN}, {.fd = signals_.descriptor(), .events = POLLIN}}};
  const int timeout = limit ? static_cast<int>(limit->count()) : -1;
  if (RetryInterrupted([&] { return poll(watched.data(), watched.size(), timeout); }) == -1) {
    gone_ = true;
  }
  // A hang-up counts as input too, so that ReadByte runs into it. A signal alone gives false.
  return watched[0].revents != 0;
}

// One byte at a time, so that keys typed ahead of a hand-over stay for the next program.
void Terminal::ReadByte() {
  char byte = 0;
  const ssize_t count = RetryInterrupted([&] { return read(STDIN_FILENO, &byte, 1); });
  if (count == 1) {
    decoder_.Feed(byte);
    last_byte_time_ = Clock::now();
  } else if (count == 0 || errno != EAGAIN) {
    gone_ = true;
  }
}

void Terminal::AttendToSignals() {
  const TerminalSignals::Arrived arrived = signals_.Collect();
  // During a stop the shell has set its own modes, and written over the picture.
  if (arrived.continued && mode_ && !mode_->TakeAgain()) gone_ = true;
  if (arrived.continued || arrived.resized) Repaint();
  // Checked last, so that a repaint that has just failed counts at once.
  if (arrived.break_requested || gone_) throw Break();
}

void Terminal::Repaint() {
  // A new painter remembers no picture, so it erases the screen and paints every visible cell.
  painter_ = Painter(dialect_, SizeOfTerminal());
  Send(painter_.Paint(picture_));
}

void Terminal::Send(std::string_view bytes) {
  if (!WriteToTerminal(bytes)) gone_ = true;
}

}  // namespace deskbase
