// One run of output to the printer: to LPT1 in the current directory where that exists (a file, a
// pipe or a link to a device), otherwise as one job for the system's spooler.
#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "services/break.h"
#include "services/child_process.h"
#include "services/file_descriptor.h"
#include "services/text_output.h"

namespace deskbase {

// Raises kDeviceTimeout when there is no printer or the spooler refuses the job, and otherwise
// kOutOfPaper, kDeviceFault or kDeviceError. Use it under SurviveFailedWrites.
class Printer : public StreamOutput {
 public:
  // Nothing is opened or started before the first byte.
  explicit Printer(BreakCheck check_for_break) : check_for_break_(std::move(check_for_break)) {}

  // Ends the run. The spooler's answer is known only now.
  void Close();

 private:
  void Send(std::string_view bytes) override;
  void Connect();
  void StartSpooler();
  void AwaitSpooler();

  BreakCheck check_for_break_;
  // In this order, so that an abandoned job sees the end of its input before it is waited for.
  std::optional<ChildProcess> spooler_;
  FileDescriptor port_;
};

}  // namespace deskbase
