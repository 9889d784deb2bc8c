#include "services/printer.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <vector>

#include "services/file_system.h"
#include "services/program_error.h"

namespace deskbase {
namespace {

constexpr std::string_view kPortName = "LPT1";
constexpr const char* kSpoolerCommand = "lp";

ProgramError PrinterError(int system_error) {
  switch (system_error) {
    case ENOENT:  // A link to a printer that is unplugged.
    case ENODEV:
    case ENXIO:  // A pipe that nobody reads.
      return ProgramError(ErrorNumber::kDeviceTimeout);
    case ENOSPC: return ProgramError(ErrorNumber::kOutOfPaper);
    case EIO:
    case EPIPE: return ProgramError(ErrorNumber::kDeviceFault);
    default: return ProgramError(ErrorNumber::kDeviceError);
  }
}

}  // namespace

void Printer::Close() {
  SendOpenLine();
  if (!port_.TryClose()) throw PrinterError(errno);
  AwaitSpooler();
}

void Printer::Send(std::string_view bytes) {
  if (!port_.IsOpen()) Connect();
  while (!bytes.empty()) {
    const ssize_t count = write(port_.number(), bytes.data(), bytes.size());
    if (count > 0) {
      bytes.remove_prefix(count);
    } else if (count == 0 || errno == EAGAIN || errno == EINTR) {
      check_for_break_();
      port_.IsReadyWithin(POLLOUT, kBreakCheckInterval);
    } else {
      const int failure = errno;
      // A spooler that refuses a job stops reading it, and the refusal is the better explanation.
      if (failure == EPIPE) AwaitSpooler();
      throw PrinterError(failure);
    }
  }
}

void Printer::Connect() {
  if (!FileSystem::Exists(kPortName)) {
    StartSpooler();
    return;
  }
  // Non-blocking, so that a stalled printer never keeps us from looking for a break.
  port_ = FileDescriptor::TryOpen(kPortName, O_WRONLY | O_APPEND | O_NONBLOCK);
  if (!port_.IsOpen()) throw PrinterError(errno);
}

void Printer::StartSpooler() {
  Pipe job = Pipe::Open();
  job.write_end.MakeNonBlocking();
  try {
    spooler_.emplace(std::vector<std::string>{kSpoolerCommand}, job.read_end, OpenNullDevice());
  } catch (const std::system_error&) {
    throw ProgramError(ErrorNumber::kDeviceTimeout);
  }
  port_ = std::move(job.write_end);
}

void Printer::AwaitSpooler() {
  if (spooler_ && !spooler_->Wait(check_for_break_)) {
    throw ProgramError(ErrorNumber::kDeviceTimeout);
  }
}

}  // namespace deskbase
