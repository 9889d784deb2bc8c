/*
 * Sorts the record file by repeated passes, each of which reads it from front to back and writes a
 * work file that then takes its place. A pass carries the largest key so far in memory and writes
 * the smaller records ahead of it. The passes stop after one that exchanged nothing, and Settle
 * then makes the result last, also when an exception cut the sort short.
 */
#include "recorddb/sort_records.h"

#include <compare>

#include "recorddb/sort_work_file.h"
#include "services/text_operations.h"
#include "textscreen/boxes.h"

namespace deskbase {
namespace {

struct Pass {
  int record_count = 0;
  Record held_record;  // The one with the largest key so far.
  bool records_exchanged = false;
};

void DrawWaitBox(TextScreen& screen) {
  DrawDoubleBox(screen, {.top_row = 15, .left_column = 18, .inner_width = 20},
                {{"Sorting...", 25}, {"It may take time  ", 21}});
}

// Writes every slot of the work file but the last.
Pass SortPass(Database& database, SortWorkFile& work_file) {
  const FieldSpec& key = database.profile.key_field;
  Pass pass{.record_count = database.record_file.RoundedRecordCount()};
  for (int number = 1; number <= pass.record_count; ++number) {
    CheckForBreakBefore(database.console.keyboard, number);
    const RecordView record = database.record_file.ReadRecord(number);
    const RecordView held = pass.held_record.View();
    if (number == 1) {
      // The bytes are copied, since the view of a record lasts only until the next read.
      pass.held_record.bytes = record.bytes;
    } else if (std::is_lteq(CompareText(held.Field(key), record.Field(key)))) {
      // Keys C, A, B show the pass: C is held, A goes to slot 1, B to slot 2, and FinishSortPass
      // puts C in slot 3. On equal keys the held record, which came first, is written first, so
      // their order stays. It must be written before the next line overwrites the bytes that it
      // views.
      work_file.WriteRecord(number - 1, held);
      pass.held_record.bytes = record.bytes;
    } else {
      work_file.WriteRecord(number - 1, record);
      pass.records_exchanged = true;
    }
  }
  return pass;
}

void FinishSortPass(const Pass& pass, SortWorkFile& work_file) {
  // An empty file has no held record to write.
  if (pass.record_count > 0) work_file.WriteRecord(pass.record_count, pass.held_record.View());
  work_file.ReplaceRecordFile();
}

void RunPasses(Database& database, SortWorkFile& work_file) {
  work_file.Open();
  DrawWaitBox(database.console.screen);
  for (;;) {
    const Pass pass = SortPass(database, work_file);
    FinishSortPass(pass, work_file);
    if (!pass.records_exchanged) return;
    database.record_file.OpenForNextPass();
    work_file.Open();
  }
}

}  // namespace

void SortRecords(Database& database) {
  database.CloseFiles();
  database.record_file.Open();

  // Settling can fail, and that must be heard of, so it is no work for a destructor.
  SortWorkFile work_file(database);
  try {
    RunPasses(database, work_file);
  } catch (...) {
    // This also runs for a Break. Should Settle itself throw, its exception takes the place of the
    // first.
    work_file.Settle();
    throw;
  }
  work_file.Settle();
}

}  // namespace deskbase
