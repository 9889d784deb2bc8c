/*
 * Shows the help lines with an exit prompt below them and waits for a key.
 */
#include "textscreen/help_screen.h"

#include "textscreen/boxes.h"

namespace deskbase {

void ShowHelp(Console& console, const HelpLines& lines) {
  BoxRows rows;
  for (const std::string_view line : lines) rows.push_back({.text = line, .column = 9});
  rows.push_back({});
  rows.push_back({.text = "PRESS ANY KEY TO EXIT HELP", .column = 17});

  // The 19 rows fill screen rows 4 to 22, between borders on 3 and 23.
  DrawDoubleBox(console.screen, {.top_row = 3, .left_column = 6, .inner_width = 48}, rows);
  console.keyboard.WaitForKey();
}

}  // namespace deskbase
