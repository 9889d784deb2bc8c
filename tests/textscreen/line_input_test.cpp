/*
 * Types scripted keys at the prompts of ReadLine and ReadNumber and checks the result together
 * with beeps, cursor and screen. The fixture is itself a Desk, so its helpers and the tests work
 * on the same console and device. Cases within one test share that desk, which is why the screen
 * is cleared and the sounds are taken between them.
 */
#include "textscreen/line_input.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/support/desk.h"

namespace deskbase {
namespace {

struct Input : testing::Test, Desk {
  std::string Line(Script keys) {
    // Enter ends every script, so the cases list editing keys alone.
    keys.emplace_back(kEnter);
    std::string line;
    EXPECT_TRUE(Drive([&](Console&) { line = ReadLine(console, "> "); }, keys));
    return line;
  }

  template <typename Number>
  Number Value(const std::string& entries) {
    console.screen.ClearScreen();
    // Starting on row 5 puts whatever follows the first Enter on row 6, where the tests of
    // repeated prompts look. The entries may hold a '\r' of their own to answer such a prompt.
    console.screen.MoveCursor({5, 10});
    Number value = 0;
    EXPECT_TRUE(
        Drive([&](Console&) { value = ReadNumber<Number>(console, "N "); }, {entries + '\r'}));
    return value;
  }
};

TEST_F(Input, EditsTheLine) {
  // Tab stops count from the start of the line, not of the screen: Tab after one character goes to
  // offset 8, blanking what it passes or, in insert mode, pushing it along. Insert mode survives
  // Backspace and Del but ends at Right: with XY inserted before abc, Backspace and Del leave Xbc,
  // Z gives XZbc, and W typed after a second Ins overwrites the b.
  const struct {
    Script keys;
    std::string line;
  } cases[] = {
      {{"a \x82\xFF\x01\x04\x0F\x10\x11\x13\x16\x17\x18\x19\x1A "},
       "a \x82\xFF\x01\x04\x0F\x10\x11\x13\x16\x17\x18\x19\x1A "},
      {{"abc", kHome, "X", kEnd, "Y"}, "XbcY"},
      {{"abc", CtrlKey('K'), "X", CtrlKey('N'), "Y"}, "XbcY"},
      {{"abc", {kLeft, 9}, kRight, "X"}, "aXc"},
      {{"abc", {CtrlKey(']'), 3}, CtrlKey('\\'), "X"}, "aXc"},
      {{"a", kRight, kRight, "b"}, "a  b"},
      {{"abc", kEsc, "d"}, "d"},
      {{"abc", kLeft, CtrlKey('U')}, ""},
      {{"abc", kLeft, kBackspace}, "ac"},
      {{"abc", kHome, kBackspace}, "bc"},
      {{"abc", kDel, kHome, kDel}, "bc"},
      {{"abc", kLeft, kLeft, kCtrlEnd}, "a"},
      {{"abc", kLeft, CtrlKey('E')}, "ab"},
      {{"a", kTab, kTab, "b"}, "a               b"},
      {{"0123456789", kHome, kRight, kTab}, "0       89"},
      {{"ab", kLeft, kIns, kTab}, "a       b"},
      {{"one, 2wo", kCtrlLeft, "X", kCtrlLeft, CtrlKey('B'), "Y"}, "Yne, Xwo"},
      {{"one, two.", kHome, kCtrlRight, "X", CtrlKey('F'), "Y"}, "one, Xwo.Y"},
      {{"..a", kLeft, kCtrlLeft, "X"}, "X.a"},
      {{"abc", kHome, kIns, "XY", kBackspace, kDel, "Z", kIns, "W"}, "XZWc"},
      {{"abc", kHome, CtrlKey('R'), kF1, kF12, CtrlKey('T'), "X"}, "Xabc"},
      {{"abc", kHome, kIns, CtrlKey('J'), "X"}, "Xbc"},
      {{"abc", kHome, kIns, kRight, "X"}, "aXc"},
  };
  for (const auto& [keys, line] : cases) {
    console.screen.ClearScreen();
    EXPECT_EQ(Line(keys), line);
    EXPECT_EQ(device.TakeSounds(), "") << line;
  }
}

TEST_F(Input, BeepsAtKeysWithoutMeaningAndAtThe256thCharacter) {
  EXPECT_EQ(Line({kUp, kDown, kCtrlHome, kCtrlPageDown, kAltR, {{0, 7, 12, 30, 31}}}), "");
  // Five named keys and five control codes make ten beeps.
  EXPECT_EQ(device.TakeSounds(), Repeated("beep ", 10));

  // A line holds 255 characters. The 256th a, Right and Tab at the full end and the inserted c
  // beep, while b merely overwrites the first character.
  EXPECT_EQ(Line({std::string(256, 'a'), kRight, kTab, kHome, "b", kIns, "c"}),
            'b' + std::string(254, 'a'));
  EXPECT_EQ(device.TakeSounds(), Repeated("beep ", 4));
}

TEST_F(Input, ShowsTheCursorOnlyWhileItEdits) {
  console.screen.HideCursor({3, 1});
  const auto cursor_is = [&](Cursor cursor) {
    // The check runs later, between two keys, so it needs its own copy of the expected cursor.
    return Then([this, cursor] { EXPECT_EQ(SeenCursor(), cursor); });
  };
  Line({"ab", cursor_is({{3, 5}, true, {6, 7}}), kHome, kIns, cursor_is({{3, 3}, true, {4, 7}})});
  EXPECT_EQ(SeenCursor(), (Cursor{{4, 1}, false}));
}

TEST_F(Input, FollowsALongLineThroughScrollingAndBlanksWhatItGivesUp) {
  console.screen.WriteAt({24, 70}, kMenuColours, "");
  Line({"abcdefghijklm",
        Then([&] {
          // The prompt began on row 24, and going past column 80 scrolled it to row 23. The editor
          // must move its idea of the line's start along, or Home and Del would redraw the wrong
          // row.
          EXPECT_TRUE(Seen().Shows({23, 70}, "> abcdefghi"));
          EXPECT_TRUE(Seen().Shows({24, 1}, "jklm "));
        }),
        kHome,
        {kDel, 5}});
  EXPECT_TRUE(Seen().Shows({23, 70}, "> fghijklm ", "11/6"));
  EXPECT_TRUE(Seen().Shows({24, 1}, "    ", "11/6"));
  EXPECT_EQ(SeenCursor().position, (ScreenPosition{24, 1}));
}

// ReadChar passes Ctrl+C on as a character, so it is line input that has to turn it into a Break.
TEST_F(Input, BreaksAtCtrlC) { EXPECT_THROW(Line({"a", CtrlKey('C')}), Break); }

TEST_F(Input, ReadsNumbers) {
  // Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The range is tested after
  // rounding, which lets 32767.4 through.
  for (const auto& [entry, number] : {std::pair{"12", 12},
                                      {" \t+12  ", 12},
                                      {"", 0},
                                      {"  ", 0},
                                      {"2.5", 2},
                                      {"3.5", 4},
                                      {"-1.5", -2},
                                      {"5.", 5},
                                      {".6", 1},
                                      {"-32768", -32768},
                                      {"32767.4", 32767}}) {
    EXPECT_EQ(Value<std::int16_t>(entry), number) << entry;
  }
  EXPECT_EQ(Value<float>("40000.1"), 40000.1F);
}

TEST_F(Input, AsksAgainBelowWhatIsNoNumber) {
  // The C library's strtof would accept inf, nan and 0x1, so they have to be refused separately.
  for (const std::string entry : {"12a", "-", ".", "inf", "nan", "1 2", "1.2.3", "--1", "0x1"}) {
    EXPECT_EQ(Value<float>(entry + "\r7"), 7) << entry;
    EXPECT_TRUE(Seen().Shows({6, 1}, {"Redo from start ", "N 7 ", " "}));
  }
}

TEST_F(Input, AsksAgainBelowANumberThatDoesNotFit) {
  EXPECT_EQ(Value<std::int16_t>("32768\r7"), 7);
  EXPECT_TRUE(Seen().Shows({6, 1}, {"Overflow ", "Redo from start ", "N 7 "}));
  // Thirty-nine nines come to about 1e39, beyond the largest float of about 3.4e38.
  EXPECT_EQ(Value<float>('-' + std::string(39, '9') + "\r7"), 7);
  EXPECT_TRUE(Seen().Shows({6, 1}, {"Overflow ", "Redo from start ", "N 7 "}));
}

}  // namespace
}  // namespace deskbase
