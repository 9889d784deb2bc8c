#include "recorddb/record_file.h"

#include "services/file_system.h"
#include "services/number_operations.h"

namespace deskbase {

void RecordFile::Open() {
  Close();
  if (IsSetAside()) {
    KeepAsReplaced();
    PutBackSetAside();
  }
  OpenForNextPass();
}

void RecordFile::OpenForNextPass() {
  slot_.Open(profile_.record_file_name, profile_.RecordLength());
}

void RecordFile::StoreRecord(int number, const Record& record) {
  // A record is no safer than its file's name, which is fresh when Open created or put back the
  // file.
  FileSystem::SyncFolder();
  slot_.Records().StoreRecord(number, record.bytes);
}

std::int64_t RecordFile::WholeRecordCount() {
  return slot_.Records().LengthInBytes() / profile_.RecordLength();
}

int RecordFile::RoundedRecordCount() {
  const auto length = static_cast<double>(slot_.Records().LengthInBytes());
  return RoundToInteger(length / profile_.RecordLength());
}

std::int64_t RecordFile::BegunRecordCount() {
  return (slot_.Records().LengthInBytes() + profile_.RecordLength() - 1) / profile_.RecordLength();
}

void RecordFile::SetAside() {
  FileSystem::SyncFile(profile_.record_file_name);
  FileSystem::RenameFile(profile_.record_file_name, SetAsideName());
  FileSystem::SyncFolder();
}

void RecordFile::DropSetAside() {
  // The bytes and the name of the new file must be on the disk before the old one leaves it.
  FileSystem::SyncFile(profile_.record_file_name);
  FileSystem::SyncFolder();
  FileSystem::DeleteFile(SetAsideName());
  FileSystem::SyncFolder();
}

void RecordFile::PutBackSetAside() {
  if (!IsSetAside()) return;
  // A rename command may have outlived the sort. It must find nothing to put in the file's place.
  FileSystem::RemoveLeftover(profile_.work_file_name);
  FileSystem::RenameFile(SetAsideName(), profile_.record_file_name);
  FileSystem::SyncFolder();
}

bool RecordFile::IsSetAside() const { return FileSystem::Exists(SetAsideName()); }

// Nothing tells a pass of the sort that was cut off from a newer file, such as a restored backup.
void RecordFile::KeepAsReplaced() const {
  if (FileSystem::LengthOf(profile_.record_file_name).value_or(0) == 0) return;

  const std::string first_name = std::string(profile_.record_file_name) + ".replaced";
  std::string name = first_name;
  for (int number = 2; FileSystem::Exists(name); ++number) {
    name = first_name + '.' + std::to_string(number);
  }
  FileSystem::RenameFile(profile_.record_file_name, name);
  // The new name must be on the disk before the old one goes to another file.
  FileSystem::SyncFolder();
}

std::string RecordFile::SetAsideName() const {
  return std::string(profile_.record_file_name) + ".unsorted";
}

}  // namespace deskbase
