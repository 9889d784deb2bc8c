/*
 * Wraps the system calls on a file descriptor in an owner that can be moved, and turns their
 * failures into exceptions made from errno. Calls that a signal interrupts are mostly made again
 * through RetryInterrupted; poll and close are treated differently. Reads and writes name their
 * offset, so they neither use nor move the file position.
 */
#include "services/file_descriptor.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>

#include "services/program_error.h"

namespace deskbase {

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
  if (this != &other) {
    // A failed close goes unreported here, as a noexcept function can't throw.
    TryClose();
    number_ = std::exchange(other.number_, -1);
  }
  return *this;
}

FileDescriptor FileDescriptor::Open(std::string_view name, int flags, mode_t mode) {
  FileDescriptor file = TryOpen(name, flags, mode);
  if (!file.IsOpen()) throw FileError(errno);
  return file;
}

FileDescriptor FileDescriptor::TryOpen(std::string_view name, int flags, mode_t mode) {
  // A string_view need not end in NUL, which open requires.
  const std::string path(name);
  return FileDescriptor(
      RetryInterrupted([&] { return open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY, mode); }));
}

std::size_t FileDescriptor::ReadAt(std::int64_t offset, std::span<char> buffer) const {
  std::span<char> rest = buffer;
  while (!rest.empty()) {
    const ssize_t count =
        RetryInterrupted([&] { return pread(number_, rest.data(), rest.size(), offset); });
    if (count == -1) throw FileError(errno);
    // This is the end of the file. With 100 bytes left and a buffer of 292, the first round reads
    // 100, the second 0, and the caller gets 100.
    if (count == 0) break;
    rest = rest.subspan(count);
    offset += count;
  }
  return buffer.size() - rest.size();
}

void FileDescriptor::WriteAt(std::int64_t offset, std::string_view bytes) const {
  while (!bytes.empty()) {
    const ssize_t count =
        RetryInterrupted([&] { return pwrite(number_, bytes.data(), bytes.size(), offset); });
    // A write of 0 bytes is treated as a full disk; going round again might never end.
    if (count <= 0) throw FileError(count == 0 ? ENOSPC : errno);
    bytes.remove_prefix(count);
    offset += count;
  }
}

std::int64_t FileDescriptor::Length() const {
  struct stat status{};
  if (fstat(number_, &status) == -1) throw FileError(errno);
  return status.st_size;
}

void FileDescriptor::Truncate(std::int64_t length) const {
  if (RetryInterrupted([&] { return ftruncate(number_, length); }) == -1) throw FileError(errno);
}

void FileDescriptor::Sync() const {
  // EINVAL is a file system's word that it has no way to sync this kind of file.
  if (RetryInterrupted([&] { return fsync(number_); }) == -1 && errno != EINVAL) {
    throw FileError(errno);
  }
}

void FileDescriptor::MakeNonBlocking() const {
  // The present flags are read first so that the others stay set.
  const int flags = fcntl(number_, F_GETFL);
  if (flags == -1 || fcntl(number_, F_SETFL, flags | O_NONBLOCK) == -1) throw FileError(errno);
}

bool FileDescriptor::IsReadyWithin(short event, std::chrono::milliseconds limit) const {
  pollfd watched{.fd = number_, .events = event};
  const int ready = poll(&watched, 1, static_cast<int>(limit.count()));
  if (ready == -1 && errno != EINTR) throw FileError(errno);
  // An interrupted wait counts as not ready, so false can come before the limit is up. True can
  // also mean an error or a hang-up, which poll reports unasked.
  return ready == 1;
}

void FileDescriptor::Close() {
  if (!TryClose()) throw FileError(errno);
}

// The number is given up before the close, so a later call finds nothing to close twice.
bool FileDescriptor::TryClose() {
  // An interrupted close has still freed the number, so it must not be made again.
  return !IsOpen() || close(std::exchange(number_, -1)) == 0 || errno == EINTR;
}

Pipe Pipe::Open() {
  std::array<int, 2> ends{};
  if (pipe(ends.data()) == -1) throw FileError(errno);
  // Both ends have owners before the next step can throw, so a failure there closes them.
  Pipe opened{FileDescriptor(ends[0]), FileDescriptor(ends[1])};
  for (const int end : ends) {
    if (fcntl(end, F_SETFD, FD_CLOEXEC) == -1) throw FileError(errno);
  }
  return opened;
}

}  // namespace deskbase
