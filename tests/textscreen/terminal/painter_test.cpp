/*
 * Checks the glyph table against iconv, then has a Painter turn pictures into terminal bytes and a
 * virtual terminal turn those bytes back into a screen to compare. One painter serves the whole
 * series of pictures, because it sends just the differences from what it painted before. The last
 * two tests cover a terminal smaller than the picture and the Linux console's own sequences.
 */
#include "textscreen/terminal/painter.h"

#include <gmock/gmock.h>
#include <iconv.h>

#include <random>
#include <string>

#include "tests/support/virtual_terminal.h"
#include "textscreen/terminal/code_page.h"

namespace deskbase {
namespace {

using testing::HasSubstr;

TEST(CodePage, AgreesWithTheSystemsTable) {
  std::string codes;
  std::string glyphs;
  // Codes below the blank are controls to iconv but pictures to GlyphOf, so a few of them are
  // checked by hand at the end.
  for (int code = ' '; code < 256; ++code) {
    if (code == 127) continue;  // The system's table has a control there.
    codes += static_cast<char>(code);
    glyphs += GlyphOf(codes.back());
  }

  // The buffer has the size of our own result: a longer conversion makes iconv fail, and a shorter
  // one leaves NULs that spoil the comparison.
  std::string expected(glyphs.size(), '\0');
  char* in = codes.data();
  char* out = expected.data();
  std::size_t in_left = codes.size();
  std::size_t out_left = expected.size();
  iconv_t converter = iconv_open("UTF-8", "CP437");
  EXPECT_EQ(iconv(converter, &in, &in_left, &out, &out_left), 0U);
  iconv_close(converter);

  EXPECT_EQ(glyphs, expected);
  EXPECT_EQ(GlyphOf(0) + GlyphOf(7) + GlyphOf(13) + GlyphOf(27) + GlyphOf(127), " •♪←⌂");
}

TEST(Painter, BringsATerminalToEachPictureInEveryCodeAndColour) {
  // The fixed seed makes each run paint the same pictures.
  std::mt19937 random(1);
  const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
  VirtualTerminal terminal(25, 80);
  // This turns automatic wrapping off, so a character in column 80 does not carry the cursor to
  // the next row.
  terminal.Receive("\033[?7l");
  Painter painter(Dialect::kXterm, {});
  Picture picture;

  // The first round makes ten draws for each of the 2000 cells and so touches nearly all of them.
  // Later rounds test ever smaller differences, down to a move of the cursor alone. The odd
  // counts, 5 and 1, use the insert cursor.
  for (const int changes : {20000, 300, 5, 1, 0}) {
    for (int i = 0; i < changes; ++i) {
      const ColourPair colours{static_cast<Colour>(below(32)), static_cast<Colour>(below(16))};
      picture.At({1 + below(25), 1 + below(80)}) = {static_cast<char>(below(256)),
                                                    Attribute(colours)};
    }
    const bool inserting = changes % 2 == 1;
    picture.cursor = {{1 + below(25), 1 + below(80)}, true, {inserting ? 4 : 6, 7}};
    terminal.Receive(painter.Paint(picture));

    EXPECT_TRUE(terminal.Seen() == Screen::Of(picture)) << terminal.Seen().Dump();
    EXPECT_EQ(terminal.CursorPosition(), picture.cursor.position);
    EXPECT_TRUE(terminal.state().cursor_visible);
    EXPECT_EQ(terminal.state().block_cursor, inserting);
    // Painting the same picture again must send nothing at all.
    EXPECT_EQ(painter.Paint(picture), "");
  }
  // Code 7 is among the random codes and has to arrive as a glyph, never as a raw bell.
  EXPECT_EQ(terminal.state().bells, 0);
}

TEST(Painter, LeavesOutWhatASmallTerminalHasNoRoomFor) {
  Picture picture;
  picture.At({2, 3}).code = 'a';
  picture.At({2, 4}).code = picture.At({3, 3}).code = 'b';
  picture.cursor = {.position = {3, 1}, .visible = true};
  VirtualTerminal terminal(2, 3);
  terminal.Receive(Painter(Dialect::kXterm, {2, 3}).Paint(picture));
  // The a sits in the last cell that fits; a question mark stands for a cell outside the terminal.
  EXPECT_TRUE(terminal.Seen().Shows({1, 1}, {"   ?", "  a?", "????"}));
  EXPECT_FALSE(terminal.state().cursor_visible);
}

TEST(Painter, UsesTheLinuxConsolesOwnColoursAndCursor) {
  Picture picture;
  picture.At({1, 1}) = {'a', Attribute({Colour::kLightCyan, Colour::kBrown})};
  picture.At({1, 2}) = {'b', Attribute({Blinking(Colour::kRed), Colour::kBlue})};
  picture.cursor.visible = true;
  const std::string bytes = Painter(Dialect::kLinuxConsole, {}).Paint(picture);
  // A light foreground is sent as bold plus its dark counterpart. The leading 0 resets the
  // attributes, so the bold of a does not carry over to b.
  EXPECT_THAT(bytes, HasSubstr("\033[0;1;36;43ma\033[0;5;31;44mb"));
  EXPECT_THAT(bytes, HasSubstr("\033[?2c"));
}

}  // namespace
}  // namespace deskbase
