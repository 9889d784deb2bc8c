// One of the built programs on a pseudo-terminal, in the current directory.
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "services/file_descriptor.h"
#include "tests/support/virtual_terminal.h"

namespace deskbase {

std::string PathOfProgram(const std::string& name);

class RunningProgram {
 public:
  explicit RunningProgram(const std::string& name, int rows = 25, const char* term = "xterm");
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;
  ~RunningProgram();

  void Type(std::string_view bytes);
  void Signal(int signal) const;
  void Resize(int rows, int columns);
  void CloseTerminal();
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
  // Typed bytes that nobody has read yet.
  int UnreadInput() const;

  Screen Seen() const { return terminal_.Seen(); }
  const VirtualTerminal& terminal() const { return terminal_; }
  // Every byte that the program has sent.
  const std::string& output() const { return output_; }
  pid_t id() const { return id_; }

 private:
  bool TakeOutput();

  VirtualTerminal terminal_;
  FileDescriptor our_side_;
  FileDescriptor program_side_;
  termios modes_before_{};
  pid_t id_ = 0;
  std::optional<int> end_;
  std::string output_;
  std::size_t shown_length_ = 0;
};

}  // namespace deskbase
