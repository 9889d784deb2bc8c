#include "recorddb/find_records.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>

#include "recorddb/record_card.h"
#include "services/text_operations.h"
#include "textscreen/boxes.h"
#include "textscreen/line_input.h"

namespace deskbase {
namespace {

std::string AskForSearchText(Console& console) {
  FillBackground(console.screen);
  console.screen.SetColours(kPanelColours);
  DrawDoubleBox(console.screen, {.top_row = 2, .left_column = 5, .inner_width = 70}, BoxRows(1));
  console.screen.MoveCursor({3, 15});
  return ReadLine(console, "Enter search string: ");
}

// The addend may reach a part of a record at the file's end, but never a record that is not there.
int ScanCount(Database& database) {
  RecordFile& file = database.record_file;
  const int count = file.RoundedRecordCount() + database.profile.find_count_addend;
  return static_cast<int>(
      std::min<std::int64_t>({count, file.BegunRecordCount(), kLastRecordNumber}));
}

// `key` is in upper case.
bool IsMatch(RecordView record, const Fields& fields, std::string_view key) {
  const Record upper{UpperCase(record.bytes)};
  // One look at the whole record rules out nearly all, and is much quicker than twelve.
  if (FindSubstring(upper.bytes, key) == 0) return false;

  // The last field, the comment or note, is never searched.
  const std::span searched = std::span(fields).first(kFieldCount - 1);
  return std::ranges::any_of(searched, [&](const FieldSpec& field) {
    return FindSubstring(upper.View().Field(field), key) != 0;
  });
}

// Returns false when the user has seen enough.
bool AskForNextMatch(Console& console) {
  for (;;) {
    console.screen.WriteLineAt({22, 29}, kNoticeColours, "Find next match (Y/N)?");
    switch (console.keyboard.ReadChar()) {
      case 'Y':
      case 'y': return true;
      case 'N':
      case 'n': return false;
      default: PlayErrorTones(console.speaker);
    }
  }
}

// Returns false when the user has broken the search off.
bool ShowMatches(Database& database, std::string_view search_text) {
  Console& console = database.console;
  const std::string key = UpperCase(search_text);
  const int scan_count = ScanCount(database);
  for (int number = 1; number <= scan_count; ++number) {
    CheckForBreakBefore(console.keyboard, number);
    const RecordView record = database.record_file.ReadRecord(number);
    if (!IsMatch(record, database.profile.fields, key)) continue;

    DrawRecordCard(console.screen, database.profile, record, &FieldSpec::match_label);
    if (!AskForNextMatch(console)) return false;
  }
  return true;
}

// This ends every search that reaches the end of the file, also one that had matches.
void ShowClosingLine(Console& console) {
  PlayErrorTones(console.speaker);
  console.screen.WriteAt({24, 25}, kNoticeColours, "MATCH NOT FOUND. Press any key.");
  console.keyboard.WaitForKey();
}

}  // namespace

void FindRecords(Database& database) {
  database.record_file.Open();
  const std::string search_text = AskForSearchText(database.console);
  database.console.screen.WriteLineAt({10, 35}, kPanelColours, "Searching...");
  if (ShowMatches(database, search_text)) ShowClosingLine(database.console);
  database.record_file.Close();
}

}  // namespace deskbase
