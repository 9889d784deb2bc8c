/*
 * Turns text and control codes into changes to a picture of cells, written at the cursor in the
 * current attribute. Each character goes through WriteCode, which either moves the cursor, clears,
 * beeps or stores a cell. Explicit positions are range-checked and throw, while cursor codes stop
 * at the edges instead. Only the bell reaches the device from here; cell changes wait in the
 * picture.
 */
#include "textscreen/text_screen.h"

#include <algorithm>

#include "services/program_error.h"

namespace deskbase {
namespace {

constexpr int kLastScanLine = 31;

enum ControlCode : char {
  kBell = 7,
  kTab = 9,
  kLineFeed = 10,
  kCursorHome = 11,
  kClear = 12,
  kReturn = 13,
  kCursorRight = 28,
  kCursorLeft = 29,
  kCursorUp = 30,
  kCursorDown = 31,
};

void RequireInRange(int value, int first, int last) {
  if (value < first || value > last) throw ProgramError(ErrorNumber::kIllegalFunctionCall);
}

}  // namespace

void TextScreen::MoveCursor(ScreenPosition position) {
  RequireInRange(position.row, 1, kScreenRows);
  RequireInRange(position.column, 1, kScreenColumns);
  picture_.cursor.position = position;
}

void TextScreen::HideCursor(ScreenPosition position) {
  MoveCursor(position);
  HideCursor();
}

// All checks come before the first change, so a bad shape or position leaves the cursor as it was.
void TextScreen::ShowCursor(ScreenPosition position, CursorShape shape) {
  RequireInRange(shape.start_line, 0, kLastScanLine);
  RequireInRange(shape.stop_line, 0, kLastScanLine);
  MoveCursor(position);
  picture_.cursor.visible = true;
  picture_.cursor.shape = shape;
}

// Only later writes and blanked rows take the new colours; cells already stored keep theirs.
void TextScreen::SetColours(ColourPair colours) {
  if (colours.foreground > Blinking(Colour::kWhite) || colours.background > Colour::kWhite) {
    throw ProgramError(ErrorNumber::kIllegalFunctionCall);
  }
  attribute_ = Attribute(colours);
}

void TextScreen::ClearScreen() {
  for (int row = 1; row <= kLastWindowRow; ++row) BlankRow(row);
  MoveCursor({1, 1});
}

void TextScreen::WriteText(std::string_view text) {
  for (const char code : text) WriteCode(code);
}

void TextScreen::EndLine() {
  const int row = picture_.cursor.position.row;
  if (row >= kLastWindowRow) {
    // Row 25 lies outside the text window, so it never scrolls.
    std::shift_left(picture_.rows.begin(), picture_.rows.begin() + kLastWindowRow, 1);
    // The shift leaves row 24 with stale cells, so it must be blanked.
    BlankRow(kLastWindowRow);
  }
  // From row 10 the cursor goes to row 11; from row 24 or 25 it ends on row 24.
  MoveCursor({std::min(row + 1, kLastWindowRow), 1});
}

// The cursor moves first, so it stays moved if the colours are then refused.
void TextScreen::WriteAt(ScreenPosition position, ColourPair colours, std::string_view text) {
  MoveCursor(position);
  SetColours(colours);
  WriteText(text);
}

void TextScreen::WriteLineAt(ScreenPosition position, ColourPair colours, std::string_view text) {
  WriteAt(position, colours, text);
  EndLine();
}

void TextScreen::WriteCode(char code) {
  ScreenPosition& position = picture_.cursor.position;
  switch (code) {
    case kBell: device_.Beep(); break;
    case kTab: WriteTab(); break;
    case kLineFeed:
    case kReturn: EndLine(); break;
    case kCursorHome: position = {1, 1}; break;
    case kClear: ClearScreen(); break;
    case kCursorRight: StepRight(); break;
    case kCursorLeft: position.column = std::max(position.column - 1, 1); break;
    case kCursorUp: position.row = std::max(position.row - 1, 1); break;
    case kCursorDown:
      if (position.row < kLastWindowRow) ++position.row;
      break;
    default: PutCharacter(code);
  }
}

void TextScreen::PutCharacter(char code) {
  // A full row is broken only by the character after it, so filling row 25 scrolls nothing.
  if (Column() > kScreenColumns) EndLine();
  picture_.At(picture_.cursor.position) = {code, attribute_};
  // After column 80 this leaves column 81, which MoveCursor would refuse.
  ++picture_.cursor.position.column;
}

// Writes at least one space, overwriting cells, even when the cursor is already on a tab stop.
void TextScreen::WriteTab() {
  do {
    PutCharacter(' ');
  } while (Column() % kTabWidth != 1);
}

void TextScreen::StepRight() {
  ScreenPosition& position = picture_.cursor.position;
  if (position.column < kScreenColumns) {
    ++position.column;
  } else if (position.row < kLastWindowRow) {
    position = {position.row + 1, 1};
  }
}

// Rows count from 1 but the array from 0, so row 24 is rows[23].
void TextScreen::BlankRow(int row) { picture_.rows[row - 1].fill({' ', attribute_}); }

}  // namespace deskbase
