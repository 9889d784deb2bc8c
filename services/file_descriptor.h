// The owner of an open descriptor, and the system calls on it. Failures are raised as FileError.
#pragma once

#include <sys/types.h>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace deskbase {

// Makes a system call again for as long as a signal interrupts it.
template <typename Call>
auto RetryInterrupted(Call call) {
  for (;;) {
    const auto result = call();
    if (result != -1 || errno != EINTR) return result;
  }
}

class FileDescriptor {
 public:
  static constexpr mode_t kReadWriteForAll = 0666;

  FileDescriptor() = default;
  explicit FileDescriptor(int number) : number_(number) {}
  FileDescriptor(FileDescriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept;
  ~FileDescriptor() { TryClose(); }

  // No descriptor opened here passes to another program. TryOpen reports a failure by a closed
  // descriptor and errno.
  static FileDescriptor Open(std::string_view name, int flags, mode_t mode = kReadWriteForAll);
  static FileDescriptor TryOpen(std::string_view name, int flags, mode_t mode = kReadWriteForAll);

  bool IsOpen() const { return number_ != -1; }
  int number() const { return number_; }

  // Fills the buffer as far as the file reaches, and returns how many bytes that is.
  std::size_t ReadAt(std::int64_t offset, std::span<char> buffer) const;
  void WriteAt(std::int64_t offset, std::string_view bytes) const;
  std::int64_t Length() const;
  void Truncate(std::int64_t length) const;
  void Sync() const;
  void MakeNonBlocking() const;

  // Waits for POLLIN or POLLOUT, for the time at most. A signal ends the wait early.
  bool IsReadyWithin(short event, std::chrono::milliseconds limit) const;

  // The descriptor is closed afterwards even when this fails.
  void Close();
  bool TryClose();

 private:
  int number_ = -1;
};

struct Pipe {
  static Pipe Open();

  FileDescriptor read_end;
  FileDescriptor write_end;
};

}  // namespace deskbase
