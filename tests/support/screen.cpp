/*
 * Turns a picture into cells of UTF-8 text and colours, and compares such cells with what a test
 * expects. Positions count from 1 and the array from 0, so Row and Shows subtract 1 and use at(),
 * which throws for a position outside the screen.
 */
#include "tests/support/screen.h"

#include "textscreen/terminal/code_page.h"

namespace deskbase {

Screen Screen::Of(const Picture& picture) {
  Screen screen;
  for (int row = 0; row < kScreenRows; ++row) {
    for (int column = 0; column < kScreenColumns; ++column) {
      const auto [code, attribute] = picture.rows[row][column];
      // Blinking yellow, 14, on blue, 1, becomes "30/1".
      const int foreground = attribute.Foreground() + (attribute.IsBlinking() ? 16 : 0);
      screen.rows[row][column] = {
          GlyphOf(code), std::to_string(foreground) + '/' + std::to_string(attribute.Background())};
    }
  }
  return screen;
}

std::string Screen::Row(int row) const {
  std::string text;
  for (const Glyph& glyph : rows.at(row - 1)) text += glyph.text;
  return text;
}

bool Screen::Contains(const std::string& text) const {
  // Each row in the dump ends in a line break, so a text does not match across two rows.
  return Dump().find(text) != std::string::npos;
}

testing::AssertionResult Screen::Shows(ScreenPosition position,
                                       const std::vector<std::string>& lines,
                                       const std::string& colours) const {
  for (std::string_view rest : lines) {
    for (int column = position.column; !rest.empty(); ++column) {
      const Glyph& glyph = rows.at(position.row - 1).at(column - 1);
      // One cell uses up as many bytes as its glyph has: "═╝" is six bytes but two cells. Empty
      // colours match any.
      if (!rest.starts_with(glyph.text) || (!colours.empty() && glyph.colours != colours)) {
        return testing::AssertionFailure()
               << "row " << position.row << ", column " << column << " has \"" << glyph.text
               << "\" in " << glyph.colours << ", not \"" << rest << "\" in " << colours << '\n'
               << Dump();
      }
      rest.remove_prefix(glyph.text.size());
    }
    ++position.row;
  }
  return testing::AssertionSuccess();
}

std::string Screen::Dump() const {
  std::string text;
  for (int row = 1; row <= kScreenRows; ++row) text += Row(row) + '\n';
  return text;
}

std::string Repeated(const std::string& text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

std::string Padded(std::string text, std::size_t width) {
  // The width counts bytes, not characters, and a longer text is cut to it.
  text.resize(width, ' ');
  return text;
}

}  // namespace deskbase
