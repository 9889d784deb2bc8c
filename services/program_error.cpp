/*
 * Sorts errno values into the program's own error numbers, with kFileAccess for whatever has no
 * closer match.
 */
#include "services/program_error.h"

#include <cerrno>

namespace deskbase {

ProgramError FileError(int system_error) {
  switch (system_error) {
    case ENOENT: return ProgramError(ErrorNumber::kFileNotFound);
    case ENOTDIR: return ProgramError(ErrorNumber::kPathNotFound);
    case ENOMEM: return ProgramError(ErrorNumber::kOutOfMemory);
    case EIO: return ProgramError(ErrorNumber::kDeviceError);
    // Reaching a quota or a file size limit is reported like a full disk.
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return ProgramError(ErrorNumber::kDiskFull);
    default: return ProgramError(ErrorNumber::kFileAccess);
  }
}

}  // namespace deskbase
