/*
 * Shows a page of record keys with one row selected, moves the selection as keys come in, and
 * leads from the chosen record to its card and on to the edit form. The page position lives in the
 * Database's browse state and outlasts a visit, while the selected row starts again at the top
 * whenever the list is set up anew. A redraw reads the selected record last, which leaves it as
 * the CurrentRecord that EditRecord depends on.
 */
#include "recorddb/browse_records.h"

#include "recorddb/edit_record.h"
#include "recorddb/record_card.h"
#include "services/number_operations.h"
#include "textscreen/boxes.h"

namespace deskbase {
namespace {

constexpr ColourPair kListColours{Colour::kBlue, Colour::kCyan};
constexpr ColourPair kKeyTextColours{Colour::kBlack, Colour::kBrown};
constexpr ColourPair kSelectionColours{Colour::kRed, Colour::kLightGrey};
constexpr ColourPair kListBoxColours{Colour::kBlack, Colour::kCyan};
constexpr ColourPair kScreenFrameColours{Colour::kRed, Colour::kCyan};

constexpr int kListBoxTopRow = 6;

// Reads the record of that row, which makes it the CurrentRecord.
void DrawKeyText(Database& database, int list_row, ColourPair colours) {
  // With 13 records above the page, row 1 shows record 13 + 1 = 14 on screen row 7.
  const RecordView record =
      database.record_file.ReadRecord(database.browse_state.top_index() + list_row);
  database.console.screen.WriteLineAt({kListBoxTopRow + list_row, kListBoxLeftColumn + 1}, colours,
                                      record.Field(database.profile.key_field));
}

void DrawKeyHelp(TextScreen& screen, int row, std::string_view text) {
  screen.MoveCursor({row, 10});
  screen.TabToColumn(26);
  screen.WriteLine(text);
}

// Leaves the record file open, with the selected record as its CurrentRecord.
void DrawRecordList(Database& database) {
  TextScreen& screen = database.console.screen;
  const BrowseState& state = database.browse_state;

  database.record_file.Open();
  for (int row = 1; row <= BrowseState::kRowCount; ++row) {
    DrawKeyText(database, row, kKeyTextColours);
    screen.WriteLineAt({kListBoxTopRow + row, 25}, kListColours,
                       FormatInteger(state.top_index() + row));
  }

  screen.SetColours(kListBoxColours);
  DrawKeyHelp(screen, 22, "<ENTER> ACCEPT");
  DrawKeyHelp(screen, 23, "<ESC> BACK TO THE MENU");
  DrawSingleBox(screen, {kListBoxTopRow, kListBoxLeftColumn, database.profile.ListBoxWidth()},
                SidesOnly{BrowseState::kRowCount});
  // Must stay the last read here: it paints over the plain row, and it also makes the selected
  // record the CurrentRecord again after the loop has read the whole page.
  DrawKeyText(database, state.selected_row(), kSelectionColours);

  screen.SetColours(kScreenFrameColours);
  DrawDoubleBox(screen, {1, 1, kScreenColumns - 2}, SidesOnly{kScreenRows - 2});
  screen.SetColours(kPlainColours);
}

void ResetRecordList(Database& database) {
  database.console.screen.SetColours(kListColours);
  database.console.screen.ClearScreen();
  database.browse_state.SelectFirstRow();
  DrawRecordList(database);
}

// Returns true when the user has chosen a record, and false after Esc.
bool HandleListKeys(Database& database) {
  BrowseState& state = database.browse_state;
  for (;;) {
    const KeyPress key = database.console.keyboard.ReadKey();
    if (key.Character() == CharCode::kEnter) return true;
    if (key.Character() == CharCode::kEscape) return false;
    // A plain character may have the same code as a scan code, so it must not reach the switch.
    if (!key.extended) continue;

    switch (key.code) {
      case ScanCode::kUp:
        if (!state.MoveUp()) database.console.speaker.Beep();
        break;
      case ScanCode::kDown: state.MoveDown(); break;
      case ScanCode::kPageUp: state.PageUp(); break;
      case ScanCode::kPageDown: state.PageDown(); break;
      // Goes on with the loop, not the switch, and so skips the redraw for a key that moves
      // nothing.
      default: continue;
    }
    DrawRecordList(database);
  }
}

}  // namespace

void BrowseRecords(Database& database) {
  do {
    ResetRecordList(database);
    // Esc ends the visit here without a card or an edit.
    if (!HandleListKeys(database)) return;
  } while (ShowRecordCard(database) == CardChoice::kBackToList);
  EditRecord(database);
}

}  // namespace deskbase
