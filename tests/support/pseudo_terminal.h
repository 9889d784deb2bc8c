// A pseudo-terminal, and the owner of the one program that runs on it in the current directory.
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "services/file_descriptor.h"

namespace deskbase {

class PseudoTerminal {
 public:
  PseudoTerminal(const std::string& program_path, int rows, const char* term);
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;
  ~PseudoTerminal();

  void Type(std::string_view bytes);
  // Typed bytes that nobody has read yet.
  int UnreadInput() const;
  // The next piece of the program's output. Empty when none comes in that time.
  std::string Read(std::chrono::milliseconds limit);

  void Resize(int rows, int columns);
  void Close() { our_side_.Close(); }

  // Whether the modes are as the program found them, and the way to make them so.
  bool HasFirstModes() const;
  void SetFirstModes();

  pid_t id() const { return id_; }
  void Signal(int signal) const;
  // Returns when the program has stopped.
  void Stop() const;
  // The exit status, or minus the fatal signal's number. Nothing while the program runs.
  std::optional<int> PollEnd();

 private:
  FileDescriptor our_side_;
  FileDescriptor program_side_;
  termios first_modes_{};
  pid_t id_ = 0;
  std::optional<int> end_;
};

}  // namespace deskbase
