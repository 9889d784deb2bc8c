// A catalogue's file of records. It has the first of the two file slots to itself.
#pragma once

#include <cstdint>
#include <string>

#include "recorddb/build_profile.h"
#include "recorddb/record.h"
#include "services/file_slot.h"

namespace deskbase {

class RecordFile {
 public:
  explicit RecordFile(const BuildProfile& profile) : profile_(profile) {}

  // Opens the file afresh, and creates it when it is missing. What a SORT that was cut off had set
  // aside is put back first, and a file that stands in its way is kept under a free name.
  void Open();
  // For SORT, whose own set-aside file must stay where it is.
  void OpenForNextPass();
  void Close() { slot_.Close(); }

  // Makes the record the CurrentRecord. What the file lacks of it reads as NUL.
  RecordView ReadRecord(int number) { return {slot_.Records().ReadRecord(number)}; }
  // It lasts until the next read, or until the file is closed.
  RecordView CurrentRecord() { return {slot_.Records().record_buffer()}; }

  // Returns when the record would survive a power cut.
  void StoreRecord(int number, const Record& record);

  // The three counts differ only when the file ends in a part of a record. The first leaves that
  // part out, and the last counts it. RoundedRecordCount counts it from half a record on, and
  // raises kOverflow for a file of more records than there are numbers.
  std::int64_t WholeRecordCount();
  int RoundedRecordCount();
  std::int64_t BegunRecordCount();

  // From SetAside to DropSetAside the records are safe under a second name, whatever becomes of the
  // file under the first. The file must be closed for these.
  void SetAside();
  void DropSetAside();
  void PutBackSetAside();
  bool IsSetAside() const;

 private:
  void KeepAsReplaced() const;
  std::string SetAsideName() const;

  const BuildProfile& profile_;
  FileSlot slot_;
};

}  // namespace deskbase
