/*
 * Runs a program on a pseudo-terminal and shows its output on a terminal in memory. TakeOutput
 * carries each piece from line_ to output_ and on to terminal_. That happens only inside the Await
 * functions and StopForShell, so the screen stands still between them and a test has to await a
 * change before looking at it.
 */
#include "tests/support/running_program.h"

#include <bit>
#include <chrono>

namespace deskbase {
namespace {

using namespace std::chrono_literals;

// Gives the length up to the last complete character; the text must not be empty. In "aé" cut
// after two bytes, the last byte starts with two ones, and 1 + 2 > 2, so the result is 1. With the
// third byte there, 1 + 2 is not above 3 and all 3 count.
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
    : terminal_(rows, kScreenColumns), line_(PathOfProgram(name), rows, term) {}

void RunningProgram::Resize(int rows, int columns) {
  terminal_.Resize(rows, columns);
  line_.Resize(rows, columns);
}

void RunningProgram::StopForShell() {
  // The order matters: once the program is stopped, its remaining output is drained, so that none
  // of it lands on top of the shell's screen. The shell's bytes go straight to terminal_ and stay
  // out of output_.
  line_.Stop();
  while (TakeOutput()) {
  }
  line_.SetFirstModes();
  terminal_.Receive("\033[?2004l\033[H\033[m\033[2JStopped");
}

testing::AssertionResult RunningProgram::Await(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  // The condition is tested before anything is read, so one that holds already returns at once.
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
  if (!Await([&] { return line_.PollEnd().has_value(); })) return std::nullopt;
  // Output can still be waiting in the terminal after the program has ended, and the last screen
  // needs it.
  while (TakeOutput()) {
  }
  return line_.PollEnd();
}

bool RunningProgram::IsTerminalRestored() const {
  const VirtualTerminal::State& state = terminal_.state();
  return line_.HasFirstModes() && !state.alternate_screen && state.cursor_visible &&
         state.block_cursor && !terminal_.BracketsPastes();
}

bool RunningProgram::TakeOutput() {
  const std::string bytes = line_.Read(5ms);
  if (bytes.empty()) return false;
  output_ += bytes;

  // libvterm does not always put a character together across two pieces of input.
  const std::size_t length = LengthOfWholeCharacters(output_);
  // Bytes of an unfinished character wait in output_ behind shown_length_ and go out with the next
  // piece.
  terminal_.Receive(std::string_view(output_).substr(shown_length_, length - shown_length_));
  shown_length_ = length;
  return true;
}

}  // namespace deskbase
