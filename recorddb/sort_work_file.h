// The file that a SORT pass writes, and the way in which it becomes the record file without a
// moment in which a record could be lost.
//
// The passes are not synced, and all three builds use the same work file name. So the first pass
// does not delete the record file but sets it aside, and there it stays until Settle has the
// sorted file safely on the disk. If the program dies before that, RecordFile::Open puts it back.
#pragma once

#include <cstdint>

#include "recorddb/database.h"

namespace deskbase {

class SortWorkFile {
 public:
  explicit SortWorkFile(Database& database) : database_(database) {}

  // Begins a pass with an empty file that has the record file's permissions.
  void Open();

  void WriteRecord(int slot, RecordView record) {
    database_.second_file.Records().WriteRecord(slot, record.bytes);
  }

  // Ends a pass: closes both files, takes the record file away and runs the rename command. Raises
  // kFileAccess when the command has not done its job.
  void ReplaceRecordFile();

  // Ends the sort, however far it got. The latest whole pass becomes the record file for good, or
  // failing that the set-aside file; no other file stays behind.
  void Settle();

 private:
  bool HoldsWholePass(std::string_view name) const;
  void KeepLatestPass();

  Database& database_;
  bool pass_is_complete_ = false;
  std::int64_t pass_length_ = 0;
};

}  // namespace deskbase
