// The one kind of run-time failure. No feature handles it: it ends in the error trap.
#pragma once

#include <cstdint>
#include <exception>

namespace deskbase {

enum class ErrorNumber : std::int16_t {
  kIllegalFunctionCall = 5,
  kOverflow = 6,
  kOutOfMemory = 7,
  kSubscriptOutOfRange = 9,
  kDeviceTimeout = 24,
  kDeviceFault = 25,
  kOutOfPaper = 27,
  kBadFileNumber = 52,
  kFileNotFound = 53,
  kBadFileMode = 54,
  kDeviceError = 57,
  kDiskFull = 61,
  kInputPastEnd = 62,
  kBadRecordNumber = 63,
  kFileAccess = 75,
  kPathNotFound = 76,
};

class ProgramError : public std::exception {
 public:
  explicit ProgramError(ErrorNumber number) : number_(number) {}

  ErrorNumber number() const { return number_; }
  const char* what() const noexcept override { return "ProgramError"; }

 private:
  ErrorNumber number_;
};

// The failure that an errno value from a file operation stands for.
ProgramError FileError(int system_error);

}  // namespace deskbase
