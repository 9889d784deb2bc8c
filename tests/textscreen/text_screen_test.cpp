/*
 * Writes text and control codes to a TextScreen and checks the cells, colours and cursor that
 * result. Rows 1 to 24 form the window that scrolls and clears, while row 25 keeps its contents.
 * The cursor may rest in column 81 after a full row, and the wrap waits for the next character.
 */
#include "textscreen/text_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/desk.h"
#include "textscreen/boxes.h"

namespace deskbase {
namespace {

using namespace std::string_literals;

// Shown presents the picture before it looks, so that the writes made since the last look are
// included.
struct Writing : testing::Test, Desk {
  Screen Shown() {
    screen.Present();
    return Seen();
  }

  TextScreen& screen = console.screen;
  std::string shade = Repeated("░", 80);
  std::string blank = std::string(80, ' ');
};

TEST_F(Writing, ScrollsAndClearsOnlyTheTextWindow) {
  FillBackground(screen);
  EXPECT_TRUE(Shown().Shows({1, 1}, std::vector(25, shade), "2/1"));

  screen.WriteAt({2, 1}, kMenuColours, "second");
  screen.WriteAt({25, 79}, kNoticeColours, "abc");
  EXPECT_TRUE(Shown().Shows({1, 1}, "second", "11/6"));
  // The a and b fill columns 79 and 80 of row 25. The c wraps, which scrolls the window, moves
  // "second" up to row 1 and fills the new row 24 with the current colours.
  EXPECT_TRUE(Shown().Shows({24, 1}, Padded("c", 80), "4/7"));
  EXPECT_EQ(Shown().Row(25), Repeated("░", 78) + "ab");

  screen.ClearScreen();
  EXPECT_TRUE(Shown().Shows({1, 1}, std::vector(24, blank), "4/7"));
  EXPECT_TRUE(Shown().Shows({25, 1}, "░░░", "2/1"));
  EXPECT_EQ(screen.cursor().position, (ScreenPosition{1, 1}));
}

TEST_F(Writing, MovesTheCursorAsEachCodeSays) {
  // One character in column 80 leaves the cursor at 81, and a carriage return from there goes down
  // one row, not two. CR and LF each end a line, so the pair moves from row 5 to row 7. The last
  // case needs its s suffix, since a plain literal would end at the NUL.
  const struct {
    ScreenPosition from;
    std::string text;
    ScreenPosition to;
  } cases[] = {
      {{5, 80}, "x", {5, 81}},         {{5, 80}, "xy", {6, 2}},      {{5, 80}, "x\r", {6, 1}},
      {{5, 5}, "\r\n", {7, 1}},        {{24, 5}, "\n", {24, 1}},     {{25, 5}, "\n", {24, 1}},
      {{5, 1}, "\t", {5, 9}},          {{5, 8}, "\t", {5, 9}},       {{5, 75}, "\t", {5, 81}},
      {{5, 5}, "\x0B", {1, 1}},        {{5, 5}, "\x0C", {1, 1}},     {{5, 5}, "\x07", {5, 5}},
      {{5, 5}, "\x1C", {5, 6}},        {{5, 80}, "\x1C", {6, 1}},    {{24, 80}, "\x1C", {24, 80}},
      {{5, 2}, "\x1D\x1D", {5, 1}},    {{2, 5}, "\x1E\x1E", {1, 5}}, {{23, 5}, "\x1F\x1F", {24, 5}},
      {{5, 5}, "\0\x08\x1B"s, {5, 8}},
  };
  for (const auto& [from, text, to] : cases) {
    screen.MoveCursor(from);
    screen.WriteText(text);
    EXPECT_EQ(screen.cursor().position, to)
        << testing::PrintToString(text) << " from row " << from.row << ", column " << from.column;
  }
  // Of all these codes only \x07 sounds, and it does so once.
  EXPECT_EQ(device.TakeSounds(), "beep ");
}

TEST_F(Writing, TabsAndClearsWithBlanksButStepsOverCells) {
  FillBackground(screen);
  screen.WriteAt({1, 1}, kMenuColours, "a\tb\x1C\x01");
  // Tab blanks the cells up to column 8 and b lands in 9. \x1C steps over column 10, whose shade
  // stays, and \x01 is drawn as a face.
  EXPECT_TRUE(Shown().Shows({1, 1}, "a       b░☺░"));
  screen.WriteText("\x0C");
  EXPECT_TRUE(Shown().Shows({1, 1}, std::vector(24, blank), "11/6"));
}

TEST_F(Writing, TabToColumnStartsANewLineOnlyWhenPastIt) {
  // Columns below 1 count as 1, and those above 80 wrap round: 81 becomes 1, which column 2 is
  // already past, so a new line starts, while 90 becomes 10 on the same row.
  const struct {
    int from;
    int column;
    ScreenPosition to;
  } cases[] = {{55, 55, {3, 55}}, {56, 55, {4, 55}}, {1, 0, {3, 1}},  {1, -7, {3, 1}},
               {2, 81, {4, 1}},   {2, 80, {3, 80}},  {2, 90, {3, 10}}};
  for (const auto& [from, column, to] : cases) {
    screen.MoveCursor({3, from});
    screen.TabToColumn(column);
    EXPECT_EQ(screen.cursor().position, to) << from << " to " << column;
  }
}

TEST_F(Writing, KeepsBlinkAndDropsTheBackgroundsFourthBit) {
  screen.WriteAt({1, 1}, {Blinking(Colour::kWhite), Colour::kLightCyan}, "x");
  // Blinking white is 15 + 16 = 31, and light cyan as a background loses 8 and becomes 3.
  EXPECT_TRUE(Shown().Shows({1, 1}, "x", "31/3"));
}

TEST_F(Writing, RefusesValuesOutOfRange) {
  // Column 81 is refused here even though the cursor may come to rest there after a write.
  for (const ScreenPosition position : {ScreenPosition{0, 1}, {26, 1}, {1, 0}, {1, 81}}) {
    EXPECT_EQ(ErrorOf([&] { screen.MoveCursor(position); }), 5);
  }
  EXPECT_EQ(ErrorOf([&] { screen.ShowCursor({1, 1}, {6, 32}); }), 5);
  EXPECT_EQ(ErrorOf([&] { screen.SetColours({Colour{32}, Colour::kBlack}); }), 5);
  EXPECT_EQ(ErrorOf([&] { screen.SetColours({Colour::kBlack, Colour{16}}); }), 5);
  EXPECT_EQ(ErrorOf([&] { console.speaker.PlayTone(400, -1); }), 5);
}

}  // namespace
}  // namespace deskbase
