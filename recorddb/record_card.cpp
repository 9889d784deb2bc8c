/*
 * Shows one record as a box of labels and values, and waits until the user goes back or asks to
 * edit. ShowRecordCard reads nothing itself: it draws the record file's CurrentRecord, so the
 * selected record must have been read before the call. The caller acts on the returned choice.
 */
#include "recorddb/record_card.h"

#include "textscreen/boxes.h"

namespace deskbase {
namespace {

constexpr ColourPair kValueColours{Colour::kRed, Colour::kLightGrey};

void DrawHeader(Database& database) {
  TextScreen& screen = database.console.screen;
  // The total leaves out a part of a record at the file's end. With 10 whole records and such a
  // part, a selected record 11 shows as [11/10].
  screen.WriteAt({kCardBox.top_row, 50}, kPanelColours, "[");
  screen.WriteInteger(database.browse_state.SelectedRecordNumber());
  screen.WriteText("/");
  screen.WriteInteger(database.record_file.WholeRecordCount());
  screen.WriteLine("]");
}

CardChoice AskForChoice(Keyboard& keyboard) {
  for (;;) {
    switch (keyboard.ReadChar()) {
      case CharCode::kEscape: return CardChoice::kBackToList;
      case 'E':
      case 'e': return CardChoice::kEdit;
      default: break;
    }
  }
}

void ShowEndOfFileBox(Console& console) {
  PlayErrorTones(console.speaker);
  console.screen.SetColours(kNoticeColours);
  DrawSingleBox(console.screen, {.top_row = 2, .left_column = 25, .inner_width = 30},
                {{"END OF FILE", 36}});
  console.keyboard.WaitForKey();
}

}  // namespace

void DrawRecordCard(TextScreen& screen, const BuildProfile& profile, RecordView record,
                    LabelChoice label) {
  BoxRows labels;
  // The member pointer picks which label to take, so one routine serves both sets of labels.
  for (const FieldSpec& field : profile.fields) labels.push_back({field.*label, kCardLabelColumn});
  screen.SetColours(kPanelColours);
  DrawDoubleBox(screen, kCardBox, labels);

  int row = kCardBox.top_row;
  for (const FieldSpec& field : profile.fields) {
    // The row is raised before it is used, because the box's top edge takes the first row.
    screen.WriteLineAt({++row, profile.card_value_column}, kValueColours, record.Field(field));
  }
}

CardChoice ShowRecordCard(Database& database) {
  TextScreen& screen = database.console.screen;
  FillBackground(screen);
  DrawRecordCard(screen, database.profile, database.record_file.CurrentRecord(),
                 &FieldSpec::card_label);
  DrawHeader(database);
  screen.WriteLineAt({23, 10}, kNoticeColours, "<ESC> BACK");
  screen.WriteLineAt({23, 64}, kNoticeColours, "<E> EDIT");

  const CardChoice choice = AskForChoice(database.console.keyboard);
  // A record that the file holds only in part can be looked at but not edited.
  if (choice == CardChoice::kEdit &&
      database.browse_state.SelectedRecordNumber() > database.record_file.WholeRecordCount()) {
    ShowEndOfFileBox(database.console);
    return CardChoice::kBackToList;
  }
  return choice;
}

}  // namespace deskbase
