#include "recorddb/add_records.h"

#include <cstdint>
#include <sstream>

#include "recorddb/counter_file.h"
#include "recorddb/form_editor.h"
#include "recorddb/record_form.h"
#include "services/program_control.h"
#include "services/program_error.h"
#include "textscreen/message_box.h"

namespace deskbase {
namespace {

// Records have gone missing, or the two files do not belong together. That is for the user to
// settle.
[[noreturn]] void EndOverHighCounter(const BuildProfile& profile, int counter, int record_count) {
  std::ostringstream reason;
  reason << profile.counter_file_name << " counts " << counter << " records, but "
         << profile.record_file_name << " holds " << record_count << ". To go on, put "
         << record_count << " in " << profile.counter_file_name << '.';
  ProgramControl::EndProgram(reason.str());
}

// The record file decides, not the counter: one that lags behind must not overwrite a record.
int NewRecordNumber(RecordFile& record_file) {
  const std::int64_t record_count = record_file.WholeRecordCount();
  if (record_count >= kLastRecordNumber) throw ProgramError(ErrorNumber::kOverflow);
  return static_cast<int>(record_count) + 1;
}

// So that nobody fills in a form whose record can't be added.
void CheckBeforeForm(Database& database, int counter) {
  const int record_count = NewRecordNumber(database.record_file) - 1;
  if (counter == kLastRecordNumber) throw ProgramError(ErrorNumber::kOverflow);
  if (counter > record_count) EndOverHighCounter(database.profile, counter, record_count);
}

void AddRecord(Database& database) {
  const BuildProfile& profile = database.profile;
  database.CloseFiles();
  database.console.screen.SetColours(kFormTextColours);
  database.console.screen.ClearScreen();

  database.record_file.Open();
  CounterFile counter_file(profile.counter_file_name, database.second_file);
  CheckBeforeForm(database, counter_file.Read());

  const FieldTexts texts =
      RunRecordForm(database.console, profile.fields, profile.add_form_column, FieldTexts{});

  // The file may have grown or been replaced while the form stood open.
  database.record_file.Open();
  const int number = NewRecordNumber(database.record_file);
  // In this order, so that the counter never runs ahead of the records.
  database.record_file.StoreRecord(number, Record::FromTexts(profile.fields, texts));
  counter_file.Write(number);
}

}  // namespace

void AddRecords(Database& database) {
  do {
    AddRecord(database);
  } while (ShowMessageBox(database.console, "    NEXT RECORD ?", MessageBoxButtons::kYesNo) ==
           MessageBoxResult::kYes);
}

}  // namespace deskbase
