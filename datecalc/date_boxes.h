// The boxes and entries that the three date screens draw over the main screen.
#pragma once

#include <string_view>

#include "textscreen/boxes.h"
#include "textscreen/console.h"
#include "textscreen/line_input.h"

namespace deskbase {

inline constexpr ColourPair kEntryColours{Colour::kYellow, Colour::kBrown};
inline constexpr ColourPair kAnswerColours{Colour::kLightCyan, Colour::kBrown};

inline constexpr BoxPlace kNarrowTitleBox{.top_row = 2, .left_column = 21, .inner_width = 20};

void DrawScreenTitle(TextScreen& screen, BoxPlace place, BoxRow title);

// An empty box for entries or an answer. It leaves kEntryColours set.
void DrawDateBox(TextScreen& screen, int top_row, int inner_rows);

template <NumberKind Number>
Number ReadNumberAt(Console& console, ScreenPosition position, std::string_view prompt) {
  console.screen.MoveCursor(position);
  return ReadNumber<Number>(console, prompt);
}

}  // namespace deskbase
