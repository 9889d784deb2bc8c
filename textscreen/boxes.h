// The shaded background and framed boxes. A box takes the current colours and never scrolls.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "textscreen/text_screen.h"

namespace deskbase {

// Shades every cell and hides the cursor.
void FillBackground(TextScreen& screen);
// Shades these rows only.
void FillBackground(TextScreen& screen, std::initializer_list<int> rows);

// The code page 437 characters of a frame.
struct FrameStyle {
  char top_left;
  char top_right;
  char bottom_left;
  char bottom_right;
  char horizontal;
  char side;
};

inline constexpr FrameStyle kDoubleLine{'\xC9', '\xBB', '\xC8', '\xBC', '\xCD', '\xBA'};  // ╔╗╚╝═║
inline constexpr FrameStyle kSingleLine{'\xDA', '\xBF', '\xC0', '\xD9', '\xC4', '\xB3'};  // ┌┐└┘─│

struct BoxPlace {
  constexpr int RightColumn() const { return left_column + inner_width + 1; }

  int top_row;
  int left_column;
  int inner_width;
};

// An inner row: the text, with blanks around it from side to side.
struct BoxRow {
  std::string_view text;
  int column = 0;  // Left out: right after the side.
};
using BoxRows = std::vector<BoxRow>;

// Inner rows whose cells keep what they had.
struct SidesOnly {
  int row_count;
};

void DrawBox(TextScreen& screen, const FrameStyle& style, BoxPlace place, const BoxRows& rows);
void DrawDoubleBox(TextScreen& screen, BoxPlace place, const BoxRows& rows);
void DrawSingleBox(TextScreen& screen, BoxPlace place, const BoxRows& rows);
void DrawDoubleBox(TextScreen& screen, BoxPlace place, SidesOnly rows);
void DrawSingleBox(TextScreen& screen, BoxPlace place, SidesOnly rows);

}  // namespace deskbase
