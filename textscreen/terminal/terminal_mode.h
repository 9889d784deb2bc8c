// The owner of the terminal's modes: raw keys, bracketed paste and the alternate screen, given back
// on every way out, a fatal signal included.
#pragma once

#include <termios.h>

#include <string_view>

#include "services/signal_handler.h"
#include "textscreen/terminal/dialect.h"

namespace deskbase {

// Returns false when the terminal is gone. Safe in a signal handler.
bool WriteToTerminal(std::string_view bytes);

// There is one at a time, as there is one terminal.
class TerminalMode {
 public:
  // Throws Break when the terminal is gone.
  explicit TerminalMode(Dialect dialect);
  TerminalMode(const TerminalMode&) = delete;
  TerminalMode& operator=(const TerminalMode&) = delete;
  ~TerminalMode();

  // Sets the modes again, after another program has had the terminal. Returns false when the
  // terminal is gone.
  bool TakeAgain() const;

 private:
  static void RestoreAndDie(int signal);
  void Restore() const;

  Dialect dialect_;
  termios original_{};
  SignalHandler fatal_signals_;
};

}  // namespace deskbase
