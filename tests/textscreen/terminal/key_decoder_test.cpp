/*
 * Feeds terminal bytes to a KeyDecoder one at a time and compares the keys it hands out. Some byte
 * strings are both a whole key and the start of a longer one, so the decoder names a time it is
 * willing to wait, its patience, and GiveUp settles the matter when that has passed. Most cases
 * put an x or an Enter behind the bytes, to prove that a sequence ends exactly where it should.
 */
#include "textscreen/terminal/key_decoder.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "tests/support/keys.h"

namespace deskbase {
namespace {

using Keys = std::vector<KeyPress>;
using namespace std::chrono_literals;

// The keys that the bytes give when nothing follows them.
Keys Decode(const std::string& bytes) {
  KeyDecoder decoder;
  for (const char byte : bytes) decoder.Feed(byte);
  // A patience without a value means that nothing is pending; otherwise GiveUp plays the part of
  // the silence after the last byte.
  if (decoder.Patience()) decoder.GiveUp();
  Keys keys;
  while (const auto key = decoder.TakeKey()) keys.push_back(*key);
  return keys;
}

constexpr KeyPress kX = KeyPress::Ordinary('x');

TEST(KeyDecoder, KnowsEachTerminalsFormOfAKey) {
  // The number after the semicolon is one more than a set of bits in which 4 stands for Ctrl. So 5
  // and 69 (64 + 4 + 1) both give Ctrl+F10, while 2 and 129 lack that bit and leave a plain Up.
  const struct {
    KeyPress key;
    std::vector<std::string> forms;
  } cases[] = {
      {kUp, {"[A", "OA", "[1;2A", "[a", "[1;129A"}},
      {kDown, {"[B", "OB"}},
      {kRight, {"[C", "OC"}},
      {kLeft, {"[D", "OD"}},
      {kHome, {"[H", "OH", "[1~", "[7~"}},
      {kEnd, {"[F", "OF", "[4~", "[8~"}},
      {kIns, {"[2~", "[2$"}},
      {kDel, {"[3~"}},
      {kPageUp, {"[5~"}},
      {kPageDown, {"[6~"}},
      {kCtrlLeft, {"[1;5D", "Od"}},
      {kCtrlRight, {"[1;5C", "Oc"}},
      {kCtrlHome, {"[1;5H", "[7^", "[1;5~"}},
      {kCtrlEnd, {"[1;5F", "[8^", "[4;5~"}},
      {kCtrlPageDown, {"[6;5~", "[6^"}},
      {kF1, {"OP", "[P", "[11~", "[[A"}},
      {KeyPress::Extended(63), {"[15~", "[[E"}},
      {KeyPress::Extended(68), {"[21~"}},
      {kF12, {"[24~"}},
      {kCtrlF3, {"[1;5R", "[13;5~", "[13^", "O5R"}},
      {kCtrlF4, {"[1;5S", "[14^"}},
      {kCtrlF5, {"[15;5~", "[15^"}},
      {kCtrlF6, {"[17;5~", "[17^"}},
      {kCtrlF10, {"[21;5~", "[21^", "[21;69~"}},
      {kAltR, {"r", "R"}},
      {kAltO, {"o"}},
      {KeyPress::Extended(25), {"p", "P"}},
      {KeyPress::Extended(38), {"l"}},
      {KeyPress::Extended(50), {"m"}},
      {kEnter, {"OM"}},
  };
  for (const auto& [key, forms] : cases) {
    for (const std::string& form : forms) {
      EXPECT_EQ(Decode('\033' + form + 'x'), (Keys{key, kX})) << form;
    }
  }
}

TEST(KeyDecoder, PassesCharactersOnInTheCodePage) {
  Keys expected;
  // Both DEL and backspace arrive as 8, and the last three codes come from characters that take
  // two or three bytes in UTF-8.
  for (const int code : {8, 8, 3, 19, 17, 22, 26, 10, 13, 0x82, 0xE1, 0xB0}) {
    expected.push_back(KeyPress::Ordinary(static_cast<KeyCode>(code)));
  }
  EXPECT_EQ(Decode("\x7F\b\x03\x13\x11\x16\x1A\n\réß░"), expected);
}

TEST(KeyDecoder, DropsWhatItDoesNotKnowAndNothingAfterIt) {
  // The report ending in 12;40R looks like the 1;5R of Ctrl+F3 and is told apart by its numbers.
  // C0 8D is an overlong encoding of a carriage return and must not pass for Enter. A character
  // that is cut short must not swallow the x.
  const std::vector<std::string> unknown = {
      "\033[99~",
      "\033[201~",
      "\033[?1;2c",
      "\033[?1;2$y",
      "\033[<0;10;10M",
      "\033[12;40R",
      "\033[~",
      "\033[[Z",
      "\033Oz",
      "\033[" + std::string(100, '1') + '~',
      "\033]11;rgb:00/00/00\a",
      "\033P1$r0m\033\\",
      "\033.",
      "\033é",
      "€",
      "😀",
      "♪",
      "\x82",
      "\xC3",
      "\xE2\x96",
      "\xC0\x8D",
      "\xFF",
  };
  for (const std::string& bytes : unknown) {
    EXPECT_EQ(Decode(bytes + 'x'), Keys{kX}) << testing::PrintToString(bytes);
  }
  // An ESC or a control character cuts off an unfinished sequence and still counts itself, giving
  // Up and Enter; the last fragment vanishes at GiveUp.
  EXPECT_EQ(Decode("\033[1;\033[A\033[2\r\033[3"), (Keys{kUp, kEnter}));
}

// Each run of control characters in a paste becomes one blank, and a run at its end is dropped. CR
// LF therefore gives a single blank, and a pasted line end cannot act as Enter. Characters without
// a place in the code page vanish without a blank.
TEST(KeyDecoder, TakesOnlyCharactersFromAPaste) {
  const struct {
    std::string pasted;
    std::string typed;
  } cases[] = {
      {"", ""},
      {"one\r\ntwo\tthree\r\r", "one two three"},
      {"\na\x03\x1C\x7F\b!\033", " a !"},
      {"\033[21;5~\033[201x\033[200~\033[20", " [21;5~ [201x [200~ [20"},
      {"é€♪\xC3\n!\xC3", "é !"},
  };
  for (const auto& [pasted, typed] : cases) {
    EXPECT_EQ(Decode("\033[200~" + pasted + "\033[201~\r"), Decode(typed + '\r')) << typed;
  }
}

TEST(KeyDecoder, GivesUpAPasteAfterASecond) {
  KeyDecoder decoder;
  for (const char byte : std::string("\033[200~\r\033")) decoder.Feed(byte);
  // The last ESC could begin the end marker, yet within a paste the decoder waits the full second
  // and not the short time of a lone Esc.
  EXPECT_EQ(decoder.Patience(), 1s);
  decoder.GiveUp();
  decoder.Feed('\r');
  EXPECT_EQ(decoder.TakeKey(), kEnter);
}

TEST(KeyDecoder, TellsEscFromTheStartOfASequence) {
  EXPECT_EQ(Decode("\033"), Keys{kEsc});
  EXPECT_EQ(Decode("\033O"), Keys{kAltO});
  EXPECT_EQ(Decode("\033\033\033[B\033\r"), (Keys{kEsc, kEsc, kDown, kEsc, kEnter}));

  for (const std::string whole_key : {"\033", "\033O", "\033P", "\033]"}) {
    KeyDecoder decoder;
    for (const char byte : whole_key) decoder.Feed(byte);
    // Each of these may already be a complete key, so a long wait would make Esc or an Alt key
    // feel slow.
    EXPECT_THAT(decoder.Patience(), testing::Optional(testing::Lt(50ms)));
  }
}

}  // namespace
}  // namespace deskbase
