// The owner of a signal's handler: the handler that was there before comes back with its end.
#pragma once

#include <csignal>
#include <vector>

namespace deskbase {

class SignalHandler {
 public:
  SignalHandler(const std::vector<int>& signals, void (*handler)(int));
  SignalHandler(const SignalHandler&) = delete;
  SignalHandler& operator=(const SignalHandler&) = delete;
  ~SignalHandler();

 private:
  struct Replaced {
    int signal;
    struct sigaction action;
  };

  std::vector<Replaced> replaced_;
};

// While the result lives, a write to a broken pipe or past the file size limit fails with an error
// instead of killing the program.
[[nodiscard]] SignalHandler SurviveFailedWrites();

}  // namespace deskbase
