#include "services/signal_handler.h"

#include <cerrno>
#include <system_error>

namespace deskbase {

SignalHandler::SignalHandler(const std::vector<int>& signals, void (*handler)(int)) {
  struct sigaction action{};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  for (const int signal : signals) {
    Replaced replaced{.signal = signal};
    if (sigaction(signal, &action, &replaced.action) == -1) {
      throw std::system_error(errno, std::generic_category(), "Cannot handle signals");
    }
    replaced_.push_back(replaced);
  }
}

SignalHandler::~SignalHandler() {
  for (const Replaced& replaced : replaced_) sigaction(replaced.signal, &replaced.action, nullptr);
}

SignalHandler SurviveFailedWrites() {
  // Unlike SIG_IGN, a handler that does nothing is not passed on to the programs that we start.
  return SignalHandler({SIGPIPE, SIGXFSZ}, [](int /*signal*/) {});
}

}  // namespace deskbase
