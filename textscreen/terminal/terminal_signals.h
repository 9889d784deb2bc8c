// Notes the signals that ask for a break, or tell of a new terminal size or the end of a stop, so
// that they can be acted on at a safe moment.
#pragma once

#include "services/file_descriptor.h"
#include "services/signal_handler.h"

namespace deskbase {

// There is one at a time.
class TerminalSignals {
 public:
  struct Arrived {
    bool break_requested = false;  // Stays set.
    bool resized = false;
    bool continued = false;
  };

  TerminalSignals();

  // Readable while there is something to collect, so that a wait can't miss a signal.
  int descriptor() const { return notes_.read_end.number(); }

  Arrived Collect();

 private:
  Pipe notes_;
  SignalHandler handler_;
  bool break_requested_ = false;
};

}  // namespace deskbase
