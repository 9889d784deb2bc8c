// Ctrl+Break, and waits that it can end.
#pragma once

#include <chrono>
#include <exception>
#include <functional>

namespace deskbase {

// Ends the program. It is no ProgramError, so it passes the error trap and closes every file on
// its way out.
class Break : public std::exception {
 public:
  const char* what() const noexcept override { return "*Break*"; }
};

// Throws Break when the user has asked for one. A wait for a printer or for another program calls
// it every kBreakCheckInterval.
using BreakCheck = std::function<void()>;

inline constexpr std::chrono::milliseconds kBreakCheckInterval{50};

}  // namespace deskbase
