/*
 * Asks whether the printer is ready, then prints the records in file order, each as a number
 * followed by labelled lines. The keyboard is polled after each record, so a stop never cuts one
 * in half. Running to the end and stopping early both lead to the same closing of printer and
 * record file.
 */
#include "recorddb/print_records.h"

#include "services/printer.h"
#include "textscreen/boxes.h"
#include "textscreen/message_box.h"

namespace deskbase {
namespace {

constexpr ColourPair kProgressColours{Colour::kBlue, Colour::kGreen};

void WriteRecordPrintout(TextOutput& printer, const Fields& fields, int number, RecordView record) {
  constexpr int kLabelColumn = 6;
  // The previous record ended with a finished line, so this leaves a blank line between two
  // records.
  printer.EndLine();
  // From 1000 on the number reaches past the label column, and so gets a line of its own.
  printer.WriteInteger(number);
  for (const FieldSpec& field : fields) {
    printer.TabToColumn(kLabelColumn);
    printer.WriteText(field.print_label);
    printer.WriteLine(record.Field(field));
  }
}

void ClearToBlack(TextScreen& screen) {
  screen.SetColours(kPlainColours);
  screen.ClearScreen();
}

void DrawProgressBox(TextScreen& screen, ScreenPosition corner, std::string_view text) {
  screen.SetColours(kProgressColours);
  // The inner width is the length of the text, so the box fits it without blanks.
  DrawSingleBox(screen, {corner.row, corner.column, static_cast<int>(text.size())}, {{text}});
}

}  // namespace

void PrintRecords(Database& database) {
  Console& console = database.console;
  if (ShowMessageBox(console, " Is the printer ready ?", MessageBoxButtons::kOkCancel) !=
      MessageBoxResult::kOk) {
    // Nothing has been opened or cleared yet, so there is nothing to undo.
    return;
  }
  ClearToBlack(console.screen);
  DrawProgressBox(console.screen, {5, 15}, "PRINTING");
  // Done before the file and the printer are opened, so that the screen already says PRINTING
  // while the first record is under way.
  console.screen.Present();

  RecordFile& record_file = database.record_file;
  record_file.Open();
  Printer printer(console.keyboard.AsBreakCheck());
  const int record_count = record_file.RoundedRecordCount();
  for (int number = 1; number <= record_count; ++number) {
    WriteRecordPrintout(printer, database.profile.fields, number, record_file.ReadRecord(number));
    DrawProgressBox(console.screen, {10, 12}, "PRESS ANY KEY IF YOU WANT TO STOP AND WAIT");
    if (console.keyboard.PollKey()) {
      ClearToBlack(console.screen);
      break;
    }
  }
  printer.Close();
  record_file.Close();
}

}  // namespace deskbase
