// A screen as a test reads it: texts in UTF-8, and colours written as "11/6".
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <concepts>
#include <string>
#include <vector>

#include "textscreen/picture.h"

namespace deskbase {

struct Screen {
  struct Glyph {
    bool operator==(const Glyph&) const = default;

    std::string text;
    std::string colours;  // The foreground has 16 added when it blinks.
  };

  static Screen Of(const Picture& picture);

  bool operator==(const Screen&) const = default;

  std::string Row(int row) const;
  bool Contains(const std::string& text) const;

  // Whether the lines stand one under the other from the position on. A test that gives colours
  // expects them in every cell of the lines.
  testing::AssertionResult Shows(ScreenPosition position, const std::vector<std::string>& lines,
                                 const std::string& colours = "") const;
  testing::AssertionResult Shows(ScreenPosition position,
                                 const std::convertible_to<std::string> auto& line,
                                 const std::string& colours = "") const {
    return Shows(position, std::vector<std::string>{line}, colours);
  }

  std::string Dump() const;

  std::array<std::array<Glyph, kScreenColumns>, kScreenRows> rows;
};

std::string Repeated(const std::string& text, int times);
// The text with blanks behind it up to the width.
std::string Padded(std::string text, std::size_t width);

}  // namespace deskbase
