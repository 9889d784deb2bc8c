/*
 * Paints the shaded background and draws boxes by moving the screen's cursor and writing at it. A
 * box with text gets its inner rows first and its frame afterwards; a box with sides only goes
 * straight to the frame. The boxes use the colours current at the call, and filling the background
 * changes those, so set the colours in between.
 */
#include "textscreen/boxes.h"

#include <string>

namespace deskbase {
namespace {

constexpr char kLightShade = '\xB0';
constexpr ColourPair kBackgroundColours{Colour::kGreen, Colour::kBlue};

// Ending a line on row 24 would scroll the window and the box with it, so there the cursor stays
// behind the border.
void EndLineUnlessItScrolls(TextScreen& screen) {
  if (screen.cursor().position.row < kLastWindowRow) screen.EndLine();
}

void DrawBorders(TextScreen& screen, const FrameStyle& style, BoxPlace place, int row_count) {
  const std::string line(place.inner_width, style.horizontal);
  screen.MoveCursor({place.top_row, place.left_column});
  screen.WriteText(style.top_left + line + style.top_right);
  screen.MoveCursor({place.top_row + row_count + 1, place.left_column});
  screen.WriteText(style.bottom_left + line + style.bottom_right);
  EndLineUnlessItScrolls(screen);
}

void DrawSide(TextScreen& screen, const FrameStyle& style, ScreenPosition position) {
  screen.MoveCursor(position);
  // The side is a single char without a terminator, so the view needs an explicit length of 1.
  screen.WriteText({&style.side, 1});
}

void DrawFrame(TextScreen& screen, const FrameStyle& style, BoxPlace place, int row_count) {
  for (int row = place.top_row + 1; row <= place.top_row + row_count; ++row) {
    DrawSide(screen, style, {row, place.left_column});
    DrawSide(screen, style, {row, place.RightColumn()});
  }
  // The borders come last so that the cursor ends up below the box and not beside one of its rows.
  DrawBorders(screen, style, place, row_count);
}

}  // namespace

void FillBackground(TextScreen& screen) {
  screen.HideCursor({1, 1});
  // Going upwards leaves the cursor on row 1.
  for (int row = kScreenRows; row >= 1; --row) FillBackground(screen, {row});
}

void FillBackground(TextScreen& screen, std::initializer_list<int> rows) {
  const std::string shade(kScreenColumns, kLightShade);
  // Exactly 80 characters fill a row without wrapping, so even row 25 can be shaded without
  // scrolling the window.
  for (const int row : rows) screen.WriteAt({row, 1}, kBackgroundColours, shade);
}

// Each text must fit between the sides: if the cursor has passed the right side, TabToColumn goes
// to the next row instead of filling up with blanks. For a box at column 26 with an inner width of
// 28 the right side is column 26 + 28 + 1 = 55.
void DrawBox(TextScreen& screen, const FrameStyle& style, BoxPlace place, const BoxRows& rows) {
  int row = place.top_row;
  for (const auto& [text, column] : rows) {
    screen.MoveCursor({++row, place.left_column + 1});
    // TabToColumn would take 0 as column 1 and, being past it, start a new line.
    if (column != 0) screen.TabToColumn(column);
    screen.WriteText(text);
    screen.TabToColumn(place.RightColumn());
  }
  DrawFrame(screen, style, place, static_cast<int>(rows.size()));
}

void DrawDoubleBox(TextScreen& screen, BoxPlace place, const BoxRows& rows) {
  DrawBox(screen, kDoubleLine, place, rows);
}

void DrawSingleBox(TextScreen& screen, BoxPlace place, const BoxRows& rows) {
  DrawBox(screen, kSingleLine, place, rows);
}

void DrawDoubleBox(TextScreen& screen, BoxPlace place, SidesOnly rows) {
  DrawFrame(screen, kDoubleLine, place, rows.row_count);
}

void DrawSingleBox(TextScreen& screen, BoxPlace place, SidesOnly rows) {
  DrawFrame(screen, kSingleLine, place, rows.row_count);
}

}  // namespace deskbase
