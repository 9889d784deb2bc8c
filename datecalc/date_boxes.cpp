/*
 * Draws the frames of the date screens, each helper setting its colours before DrawDoubleBox,
 * which is given a place and rows but no colours.
 */
#include "datecalc/date_boxes.h"

namespace deskbase {

void DrawScreenTitle(TextScreen& screen, BoxPlace place, BoxRow title) {
  screen.SetColours({Colour::kCyan, Colour::kDarkGrey});
  DrawDoubleBox(screen, place, {title});
}

void DrawDateBox(TextScreen& screen, int top_row, int inner_rows) {
  screen.SetColours(kEntryColours);
  DrawDoubleBox(screen, {.top_row = top_row, .left_column = 15, .inner_width = 32},
                BoxRows(inner_rows));
}

}  // namespace deskbase
