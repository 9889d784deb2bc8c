/*
 * Stands between the code and the system's file calls: the linker sends calls of open to
 * __wrap_open, which reaches the true one as __real_open, and likewise for the others. Depending
 * on which of three globals is set, the wrappers make a chosen call fail, write a journal of
 * changes, or refuse fchmod. A planned fault runs in a forked child, which reports its ending as
 * its exit status.
 */
#include "tests/support/file_faults.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <map>
#include <stdexcept>

#include "services/program_error.h"

namespace deskbase {
namespace {

// Exit statuses of the disturbed process, clear of those that a sanitizer uses.
constexpr int kFirstEndingStatus = 70;

// _exit runs no destructors and flushes nothing, so the files stay as the fault left them.
[[noreturn]] void End(Ending ending) { _exit(kFirstEndingStatus + static_cast<int>(ending)); }

struct stat StatusOf(int descriptor) {
  struct stat status{};
  fstat(descriptor, &status);
  return status;
}

// Counts calls down to the one that fails. A step of 0 strikes the first call; with 2, two calls
// pass, the third finds 0 and fails, and the count is negative from then on.
class Disturbance {
 public:
  Disturbance(Fault fault, int step) : fault_(fault), steps_left_(step) {}

  bool HasStruck() const { return steps_left_ < 0; }
  bool IsDue() const { return steps_left_ == 0; }

  // Counts a call, and tells whether it is to fail.
  bool Strikes() {
    const bool due = steps_left_-- == 0;
    // The bytes must go before End, which does not return.
    if (due && fault_ == Fault::kPowerCut) LoseUnsyncedBytes();
    if (due && (fault_ == Fault::kPowerCut || fault_ == Fault::kKill)) End(Ending::kDied);
    const bool fails = due || (HasStruck() && fault_ == Fault::kLastingFailure);
    if (fails) errno = EIO;
    return fails;
  }

  // Keeps the length from before the first write since the last sync: a file of 100 bytes that
  // grows to 150 and then 200 is cut back to 100. The inode identifies the file through renames,
  // and the duplicate descriptor still works after the code has closed its own.
  void NoteWrite(int descriptor) {
    const struct stat status = StatusOf(descriptor);
    if (!unsynced_.contains(status.st_ino)) {
      unsynced_[status.st_ino] = {dup(descriptor), status.st_size};
    }
  }
  void NoteSync(int descriptor) { unsynced_.erase(StatusOf(descriptor).st_ino); }

 private:
  struct UnsyncedFile {
    int descriptor;
    off_t synced_length;
  };

  void LoseUnsyncedBytes() const {
    for (const auto& [inode, file] : unsynced_) {
      if (ftruncate(file.descriptor, file.synced_length) == -1) std::abort();
    }
  }

  Fault fault_;
  int steps_left_;
  std::map<ino_t, UnsyncedFile> unsynced_;
};

struct Journal {
  std::map<int, std::string> names;  // Of the open descriptors.
  std::vector<std::string> changes;
};

// The wrapped calls have no other way to find these.
Disturbance* disturbance = nullptr;
Journal* journal = nullptr;
int chmod_error = 0;

// Gives one of them a value for as long as the code runs.
template <typename Value>
void RunWith(Value& setting, Value value, const std::function<void()>& code) {
  // Afterwards the setting is zero or null, not its former value, so runs that use the same
  // setting cannot be nested.
  setting = value;
  try {
    code();
  } catch (...) {
    setting = {};
    throw;
  }
  setting = {};
}

bool Fails() { return disturbance != nullptr && disturbance->Strikes(); }

void Note(const std::string& call, const std::string& names) {
  if (journal != nullptr) journal->changes.push_back(call + ' ' + names);
}

void Note(const std::string& call, int descriptor) {
  // A descriptor opened before the journal began is noted with an empty name.
  if (journal != nullptr) Note(call, journal->names[descriptor]);
}

// Since this is noexcept, an exception other than ProgramError terminates the child, which the
// parent then sees as a crash. So does a ProgramError raised before the fault has struck, through
// abort.
[[noreturn]] void RunDisturbed(Disturbance planned, const std::function<void()>& code) noexcept {
  disturbance = &planned;
  try {
    code();
  } catch (const ProgramError&) {
    if (!planned.HasStruck()) std::abort();
    End(Ending::kRaised);
  }
  End(planned.HasStruck() ? Ending::kReturned : Ending::kUndisturbed);
}

}  // namespace

Ending RunWithFault(Fault fault, int step, const std::function<void()>& code) {
  const pid_t child = fork();
  if (child == 0) RunDisturbed({fault, step}, code);
  int status = 0;
  // An end by a signal, or a status below 70, is no Ending. Otherwise 70 is subtracted again to
  // get it back.
  if (child == -1 || waitpid(child, &status, 0) == -1 || !WIFEXITED(status) ||
      WEXITSTATUS(status) < kFirstEndingStatus) {
    throw std::runtime_error("the disturbed process has crashed");
  }
  return static_cast<Ending>(WEXITSTATUS(status) - kFirstEndingStatus);
}

void RunWithoutChmod(int system_error, const std::function<void()>& code) {
  RunWith(chmod_error, system_error, code);
}

std::vector<std::string> DiskChangesOf(const std::function<void()>& code) {
  Journal kept;
  RunWith(journal, &kept, code);
  return kept.changes;
}

// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming): the linker's names.
extern "C" {

int __real_open(const char* name, int flags, ...);
int __real_close(int descriptor);
ssize_t __real_pread(int descriptor, void* bytes, size_t count, off_t offset);
ssize_t __real_pwrite(int descriptor, const void* bytes, size_t count, off_t offset);
int __real_fsync(int descriptor);
int __real_rename(const char* old_name, const char* new_name);
int __real_unlink(const char* name);
int __real_fstatat(int folder, const char* name, struct stat* status, int flags);
int __real_fchmod(int descriptor, mode_t mode);

int __wrap_open(const char* name, int flags, ...) {
  va_list rest;
  va_start(rest, flags);
  // The mode is passed only along with O_CREAT, and reading an argument that was not passed is
  // undefined.
  const mode_t mode = (flags & O_CREAT) != 0 ? va_arg(rest, mode_t) : 0;
  va_end(rest);
  const int descriptor = Fails() ? -1 : __real_open(name, flags, mode);
  // A reused descriptor number simply gets its new name, so closing need not remove the old one.
  if (journal != nullptr && descriptor != -1) journal->names[descriptor] = name;
  return descriptor;
}

int __wrap_close(int descriptor) {
  // The descriptor is really closed even when a failure is reported.
  const int result = __real_close(descriptor);
  return Fails() ? -1 : result;
}

ssize_t __wrap_pread(int descriptor, void* bytes, size_t count, off_t offset) {
  return Fails() ? -1 : __real_pread(descriptor, bytes, count, offset);
}

ssize_t __wrap_pwrite(int descriptor, const void* bytes, size_t count, off_t offset) {
  Note("pwrite", descriptor);
  if (disturbance != nullptr) {
    // The old length must be noted before the torn write changes it. IsDue does not count a step,
    // so the due call first writes half its bytes, 50 of 100, and then fails in Fails below.
    disturbance->NoteWrite(descriptor);
    if (disturbance->IsDue()) __real_pwrite(descriptor, bytes, count / 2, offset);
  }
  return Fails() ? -1 : __real_pwrite(descriptor, bytes, count, offset);
}

int __wrap_fsync(int descriptor) {
  Note("fsync", descriptor);
  // A failing sync returns before NoteSync, so a power cut at this very step still loses the
  // bytes.
  if (Fails()) return -1;
  if (disturbance == nullptr) return __real_fsync(descriptor);
  // The power cut is only played, so the real disk need not be waited for.
  disturbance->NoteSync(descriptor);
  return 0;
}

int __wrap_rename(const char* old_name, const char* new_name) {
  Note("rename", std::string(old_name) + ' ' + new_name);
  return Fails() ? -1 : __real_rename(old_name, new_name);
}

int __wrap_unlink(const char* name) {
  const int result = Fails() ? -1 : __real_unlink(name);
  // Noted only on success, since a failed unlink has changed nothing.
  if (result == 0) Note("unlink", name);
  return result;
}

int __wrap_fstatat(int folder, const char* name, struct stat* status, int flags) {
  return Fails() ? -1 : __real_fstatat(folder, name, status, flags);
}

int __wrap_fchmod(int descriptor, mode_t mode) {
  // This call is not counted as a step of a fault.
  if (chmod_error == 0) return __real_fchmod(descriptor, mode);
  errno = chmod_error;
  return -1;
}
}
// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)

}  // namespace deskbase
