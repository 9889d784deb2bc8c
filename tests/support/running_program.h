// One of the built programs on a pseudo-terminal, in the current directory.
#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "tests/support/pseudo_terminal.h"
#include "tests/support/virtual_terminal.h"

namespace deskbase {

std::string PathOfProgram(const std::string& name);

class RunningProgram {
 public:
  explicit RunningProgram(const std::string& name, int rows = 25, const char* term = "xterm");

  void Type(std::string_view bytes) { line_.Type(bytes); }
  void Signal(int signal) const { line_.Signal(signal); }
  void Resize(int rows, int columns);
  void CloseTerminal() { line_.Close(); }
  // Stops the program, and then uses the terminal as a shell would.
  void StopForShell();

  // These take in the program's output until the condition holds, or give up after a long time.
  testing::AssertionResult Await(const std::function<bool()>& condition);
  testing::AssertionResult AwaitText(const std::string& text);
  testing::AssertionResult AwaitShown(ScreenPosition position, const std::string& text,
                                      const std::string& colours = "");
  // The exit status, or minus the fatal signal's number.
  std::optional<int> AwaitEnd();

  // Whether the modes, the screen and the cursor are as the program found them.
  bool IsTerminalRestored() const;
  int UnreadInput() const { return line_.UnreadInput(); }

  Screen Seen() const { return terminal_.Seen(); }
  const VirtualTerminal& terminal() const { return terminal_; }
  // Every byte that the program has sent.
  const std::string& output() const { return output_; }
  pid_t id() const { return line_.id(); }

 private:
  bool TakeOutput();

  VirtualTerminal terminal_;
  PseudoTerminal line_;
  std::string output_;
  std::size_t shown_length_ = 0;
};

}  // namespace deskbase
