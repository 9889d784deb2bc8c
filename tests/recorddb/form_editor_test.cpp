/*
 * Runs EditForm on three fields of different widths and checks the cursor, the texts and the
 * sounds after scripted keys. Edit is true when the form was left and false when the keys ran out
 * inside it. The fields are edited in place, so their texts can be read in both cases: padded to
 * the width while editing, trimmed once accepted.
 */
#include "recorddb/form_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/desk.h"

namespace deskbase {
namespace {

using namespace std::string_literals;

struct Form : testing::Test, Desk {
  bool Edit(const Script& keys) {
    return Drive([&](Console&) { EditForm(console, fields); }, keys);
  }

  std::vector<FormField> fields{
      {.row = 2, .column = 11, .text = " abc", .width = 7},
      {.row = 3, .column = 11, .text = "123456", .width = 4},
      {.row = 4, .column = 11, .text = "", .width = 9},
  };
};

TEST_F(Form, FollowsEachKey) {
  const std::vector<std::string> untouched{" abc   ", "1234", "         "};
  // Each field starts in column 11. Home goes to the first character that is not blank (12 for "
  // abc") and End to the place behind the last one (15), but both stay inside the field, so End in
  // the full "1234" gives 14. Typing at the last position overwrites it, which turns "abcdef" into
  // "abcf" at width 4. With insert on, "ab" pushes "1234" to "ab12", and after switching it off
  // "c" replaces the 1. Ctrl-F6 centres: "ab" in 9 cells gets (9 - 2) / 2 = 3 blanks in front.
  const struct {
    Script keys;
    ScreenPosition cursor;
    std::vector<std::string> texts;
  } cases[] = {
      {{kLeft, kBackspace, kUp}, {2, 11}, untouched},
      {{kRight, CtrlKey('D'), kRight, kRight, kLeft, CtrlKey('S'), kAltR}, {2, 12}, untouched},
      {{{kRight, 9}}, {2, 17}, untouched},
      {{kHome}, {2, 12}, untouched},
      {{kEnd}, {2, 15}, untouched},
      {{kCtrlEnd}, {2, 17}, untouched},
      {{kEnd, kCtrlHome}, {2, 11}, untouched},
      {{kEnter, kEnd}, {3, 14}, untouched},
      {{kPageDown, kEnd}, {4, 19}, untouched},
      {{kPageDown, kEnd, kHome}, {4, 11}, untouched},
      {{CtrlKey('X'), kAltO, kRight, kDown}, {4, 11}, untouched},
      {{kPageDown, kRight, CtrlKey('E')}, {3, 11}, untouched},
      {{kPageDown, kRight, kPageUp}, {2, 11}, untouched},
      {{kTab, kF1, "\x03\x7F\x82", kCtrlF4}, {2, 11}, untouched},
      {{"HPKg`"}, {2, 16}, {"HPKg`  ", "1234", "         "}},
      {{kDown, "abcdef"}, {3, 14}, {" abc   ", "abcf", "         "}},
      {{kDown, kIns, "ab", kIns, "c"}, {3, 14}, {" abc   ", "abc2", "         "}},
      {{kHome, kDel, kDown, kEnd, kDel}, {3, 14}, {" bc    ", "123 ", "         "}},
      {{kEnd, kLeft, kBackspace}, {2, 13}, {" ac    ", "1234", "         "}},
      {{kEnd, kCtrlF3}, {2, 11}, {"       ", "1234", "         "}},
      {{kRight, kCtrlF5}, {2, 12}, {"       ", "1234", "         "}},
      {{"uvwxyz", kCtrlF4, kDown, kCtrlF5, kDown, kCtrlF5},
       {4, 11},
       {"uvwxyz ", "uvwx", "uvwxyz   "}},
      {{kCtrlF6}, {3, 11}, {"  abc  ", "1234", "         "}},
      {{kPageDown, "ab", kCtrlF6}, {4, 11}, {" abc   ", "1234", "   ab    "}},
  };
  const std::vector<FormField> given = fields;
  for (const auto& [keys, cursor, texts] : cases) {
    // Edit changes the fields in place, so each case needs them fresh.
    fields = given;
    EXPECT_FALSE(Edit(keys));
    EXPECT_TRUE(Seen().Shows({2, 11}, texts, "7/1"));
    EXPECT_EQ((std::vector{fields[0].text, fields[1].text, fields[2].text}), texts);
    EXPECT_EQ(SeenCursor(), (Cursor{cursor, true, {6, 7}})) << Seen().Dump();
    EXPECT_EQ(device.TakeSounds(), "");
  }
}

TEST_F(Form, HandsBackCleanTextsWhenAccepted) {
  // The s suffix keeps the NULs, giving five characters. End still counts the last NUL and stops
  // at 11 + 5 = 16. Only on acceptance do NULs turn into blanks and trailing blanks go.
  fields[2].text = "\0a\0b\0"s;
  EXPECT_TRUE(
      Edit({kEnter, kEnter, kIns, kEnd,
            Then([&] { EXPECT_EQ(SeenCursor(), (Cursor{{4, 16}, true, {4, 7}})); }), kEnter}));
  EXPECT_EQ(fields[0].text, " abc");
  EXPECT_EQ(fields[1].text, "1234");
  EXPECT_EQ(fields[2].text, " a b");
  EXPECT_FALSE(SeenCursor().visible);
}

TEST_F(Form, IsLeftByEscOnlyFromAFieldThatAllowsIt) {
  fields[1].escape_allowed = true;
  // The first Esc beeps because the first field does not allow it. The second leaves the form, and
  // the text keeps its padding.
  EXPECT_TRUE(Edit({kEsc, "x", kDown, kEsc}));
  EXPECT_EQ(device.TakeSounds(), "beep ");
  EXPECT_EQ(fields[0].text, "xabc   ");
  EXPECT_TRUE(SeenCursor().visible);
}

TEST_F(Form, BeepsAtWhatAFieldDoesNotTake) {
  const struct {
    InputKind kind;
    const char* text;
    int beeps;
  } cases[] = {
      {InputKind::kAnyChar, "(1) -./a9", 0},
      {InputKind::kDigits, "1 9", 6},
      {InputKind::kNumeric, "1 -.9", 4},
      {InputKind::kDigitsAndPunctuation, "(1) -./9", 1},
  };
  for (const auto& [kind, text, beeps] : cases) {
    fields = {{.row = 1, .column = 1, .width = 12, .input_kind = kind}};
    EXPECT_TRUE(Edit({"(1) -./a9", kCtrlF10}));
    EXPECT_EQ(fields[0].text, text);
    EXPECT_EQ(device.TakeSounds(), Repeated("beep ", beeps));
  }
}

}  // namespace
}  // namespace deskbase
