/*
 * Runs the form on the CurrentRecord and stores the result under the list's selected number,
 * provided that the reopened file still holds the same bytes there.
 */
#include "recorddb/edit_record.h"

#include "recorddb/form_editor.h"
#include "recorddb/record_form.h"
#include "services/program_error.h"

namespace deskbase {

void EditRecord(Database& database) {
  TextScreen& screen = database.console.screen;
  const BuildProfile& profile = database.profile;
  RecordFile& record_file = database.record_file;
  const int number = database.browse_state.SelectedRecordNumber();
  // An own copy, since the ReadRecord below makes another reading the CurrentRecord and the
  // comparison needs the bytes as they were shown.
  const Record shown{std::string(record_file.CurrentRecord().bytes)};

  screen.SetColours(kFormTextColours);
  screen.ClearScreen();
  screen.SetColours(kFormFieldColours);
  screen.WriteIntegerLine(number);
  const FieldTexts texts = RunRecordForm(database.console, profile.fields, profile.edit_form_column,
                                         shown.View().Texts(profile.fields));

  // The file may have been sorted or replaced while the form stood open.
  record_file.Open();
  // The count is tested first, so that a file grown shorter is never read past its end.
  if (number > record_file.WholeRecordCount() ||
      record_file.ReadRecord(number).bytes != shown.bytes) {
    throw ProgramError(ErrorNumber::kFileAccess);
  }
  record_file.StoreRecord(number, Record::FromTexts(profile.fields, texts));
  record_file.Close();
}

}  // namespace deskbase
