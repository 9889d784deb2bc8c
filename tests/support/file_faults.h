// Makes one chosen file operation go wrong. The linker sends the system calls through here.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace deskbase {

enum class Fault {
  kOneFailure,      // The call fails; a write fails halfway.
  kLastingFailure,  // So does every call after it.
  kKill,            // The process dies, in a write halfway.
  kPowerCut,        // And what it has appended to a file but not synced is lost.
};

inline constexpr std::array kFaults{Fault::kOneFailure, Fault::kLastingFailure, Fault::kKill,
                                    Fault::kPowerCut};

enum class Ending { kUndisturbed, kReturned, kRaised, kDied };

// Runs the code in a process of its own, with the fault at its file operation number `step`,
// counted from 0. kUndisturbed means that it had fewer operations than that.
Ending RunWithFault(Fault fault, int step, const std::function<void()>& code);

// Runs the code on a file system whose fchmod fails with that errno value.
void RunWithoutChmod(int system_error, const std::function<void()>& code);

// The calls by which the code changes the disk, such as "fsync ." and "rename a b".
std::vector<std::string> DiskChangesOf(const std::function<void()>& code);

}  // namespace deskbase
