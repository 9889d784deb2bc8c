// The owner of a program that runs beside this one. No shell stands between them.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

#include "services/break.h"
#include "services/file_descriptor.h"
#include "services/signal_handler.h"

namespace deskbase {

class ChildProcess {
 public:
  // The first word names the program, which is looked for in PATH. `output` takes its standard
  // error too. Throws std::system_error when it can't be started.
  ChildProcess(std::vector<std::string> words, const FileDescriptor& input,
               const FileDescriptor& output);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // A child that still runs gets a moment to finish, and is then killed with all that it has
  // started.
  ~ChildProcess();

  bool HasEnded();

  // Waits for the end, and tells whether the exit status was 0.
  bool Wait(const BreakCheck& check_for_break);

 private:
  bool EndsWithin(std::chrono::milliseconds limit);

  // Were the signal ignored, the system would throw the exit status away.
  SignalHandler child_signal_{{SIGCHLD}, SIG_DFL};
  pid_t id_ = 0;
  bool ended_ = false;
  bool succeeded_ = false;
};

// For the input or output of a child that is to have none.
FileDescriptor OpenNullDevice();

}  // namespace deskbase
