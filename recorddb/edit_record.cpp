#include "recorddb/edit_record.h"

#include "recorddb/form_editor.h"
#include "recorddb/record_form.h"

namespace deskbase {

void EditRecord(Database& database) {
  TextScreen& screen = database.console.screen;
  const BuildProfile& profile = database.profile;
  RecordFile& record_file = database.record_file;
  const int number = database.browse_state.SelectedRecordNumber();

  screen.SetColours(kFormTextColours);
  screen.ClearScreen();
  screen.SetColours(kFormFieldColours);
  screen.WriteIntegerLine(number);
  const FieldTexts texts = RunRecordForm(database.console, profile.fields, profile.edit_form_column,
                                         record_file.CurrentRecord().Texts(profile.fields));

  record_file.Open();
  record_file.StoreRecord(number, Record::FromTexts(profile.fields, texts));
  record_file.Close();
}

}  // namespace deskbase
