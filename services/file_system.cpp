#include "services/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "services/program_error.h"

namespace deskbase::FileSystem {
namespace {

using FileStatus = struct stat;

constexpr mode_t kPermissionBits = S_IRWXU | S_IRWXG | S_IRWXO;
constexpr auto kSameOwner = static_cast<uid_t>(-1);

// Only ENOENT means "missing": a file that can't be looked at must never pass for one that is gone.
std::optional<FileStatus> StatusOf(std::string_view name, int flags = 0) {
  FileStatus status{};
  if (fstatat(AT_FDCWD, std::string(name).c_str(), &status, flags) == 0) return status;
  if (errno == ENOENT) return std::nullopt;
  throw FileError(errno);
}

// The system lets a read-only file be deleted or replaced, but that is not what its owner meant.
void RefuseIfReadOnly(std::string_view name) {
  if (access(std::string(name).c_str(), W_OK) == -1 && errno == EACCES) throw FileError(errno);
}

// Not every user may set a file's owner or permissions, and not every file system keeps them.
bool IsRefusal(int system_error) { return system_error == EPERM || system_error == EOPNOTSUPP; }

void CopyPermissions(const FileStatus& model, const FileDescriptor& file) {
  FileStatus status{};
  if (fstat(file.number(), &status) == -1) throw FileError(errno);

  // Only root may give a file away, but a member of its group can at least keep the group.
  if ((status.st_uid != model.st_uid || status.st_gid != model.st_gid) &&
      fchown(file.number(), model.st_uid, model.st_gid) == -1 &&
      fchown(file.number(), kSameOwner, model.st_gid) == -1 && !IsRefusal(errno) &&
      errno != EINVAL) {
    throw FileError(errno);
  }
  // The umask may have taken some away. It adds none, so it is safe to go on without them.
  const mode_t permissions = model.st_mode & kPermissionBits;
  if ((status.st_mode & kPermissionBits) != permissions &&
      fchmod(file.number(), permissions) == -1 && !IsRefusal(errno)) {
    throw FileError(errno);
  }
}

}  // namespace

bool Exists(std::string_view name) { return StatusOf(name, AT_SYMLINK_NOFOLLOW).has_value(); }

std::optional<std::int64_t> LengthOf(std::string_view name) {
  const std::optional<FileStatus> status = StatusOf(name);
  if (!status) return std::nullopt;
  return status->st_size;
}

void DeleteFile(std::string_view name) {
  RefuseIfReadOnly(name);
  if (unlink(std::string(name).c_str()) == -1) {
    throw ProgramError(errno == ENOENT ? ErrorNumber::kFileNotFound : ErrorNumber::kFileAccess);
  }
}

void RemoveLeftover(std::string_view name) {
  if (unlink(std::string(name).c_str()) == -1 && errno != ENOENT) throw FileError(errno);
}

void RenameFile(std::string_view old_name, std::string_view new_name) {
  if (std::rename(std::string(old_name).c_str(), std::string(new_name).c_str()) == -1) {
    throw FileError(errno);
  }
}

FileDescriptor CreateSuccessor(std::string_view name, std::string_view model) {
  RemoveLeftover(name);
  constexpr int kFlags = O_RDWR | O_CREAT | O_EXCL;
  const std::optional<FileStatus> status = StatusOf(model);
  if (!status) return FileDescriptor::Open(name, kFlags);

  FileDescriptor file = FileDescriptor::Open(name, kFlags, status->st_mode & kPermissionBits);
  CopyPermissions(*status, file);
  return file;
}

void ReplaceContents(std::string_view name, std::string_view contents) {
  RefuseIfReadOnly(name);
  const std::string successor = std::string(name) + ".new";
  try {
    FileDescriptor file = CreateSuccessor(successor, name);
    file.WriteAt(0, contents);
    file.Sync();
    file.Close();
    RenameFile(successor, name);
  } catch (const ProgramError&) {
    RemoveLeftover(successor);
    throw;
  }
  SyncFolder();
}

void SyncFile(std::string_view name) { FileDescriptor::Open(name, O_RDONLY).Sync(); }

void SyncFolder() { SyncFile("."); }

}  // namespace deskbase::FileSystem
