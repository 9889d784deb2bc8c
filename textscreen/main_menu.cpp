/*
 * Draws the main screen and moves a highlighted bar over its menu until Enter runs an item. The
 * bar is kept as a screen row, from which the item is found, and it moves by drawing one row plain
 * and the next one swapped. One item ends the run, and the caller has to draw the screen again for
 * another.
 */
#include "textscreen/main_menu.h"

namespace deskbase {
namespace {

void DrawTitleBox(TextScreen& screen, const TitleBox& title) {
  screen.SetColours(kPanelColours);
  DrawDoubleBox(screen, {title.top_row, title.left_column, title.inner_width},
                {{title.text, title.text_column}});
}

// The row is not checked and must be one of the menu's: with top_row 9, row 10 is items[0].
const MenuItem& ItemOnRow(const MenuBox& menu, int row) {
  return menu.items[row - menu.FirstItemRow()];
}

void DrawItem(TextScreen& screen, const MenuBox& menu, int row, ColourPair colours) {
  screen.HideCursor();
  screen.WriteLineAt({row, menu.left_column + 1}, colours, ItemOnRow(menu, row).text);
}

}  // namespace

void ShowMainMenu(Console& console, const TitleBox& title, const MenuBox& menu) {
  FillBackground(console.screen);
  DrawTitleBox(console.screen, title);
  DrawMenuBox(console.screen, menu);
  RunMenuBar(console, menu);
}

void DrawMenuBox(TextScreen& screen, const MenuBox& menu) {
  BoxRows lines;
  for (const MenuItem& item : menu.items) lines.push_back({item.text});
  screen.SetColours(menu.colours);
  DrawBox(screen, menu.style, {menu.top_row, menu.left_column, MenuItem::kWidth}, lines);
}

void RunMenuBar(Console& console, const MenuBox& menu) {
  // The menu needs at least one item, since the first is drawn before any key is read.
  const int first_row = menu.FirstItemRow();
  const int last_row = first_row + static_cast<int>(menu.items.size()) - 1;

  for (int bar_row = first_row;;) {
    DrawItem(console.screen, menu, bar_row, menu.colours.Swapped());
    const KeyPress key = console.keyboard.ReadKey();
    // Done before the key is looked at, so that the bar is gone when an item starts.
    DrawItem(console.screen, menu, bar_row, menu.colours);

    // The code alone decides, so H, P, G and O act as Up, Down, Home and End.
    switch (key.code) {
      case CharCode::kEnter: ItemOnRow(menu, bar_row).action(); return;
      case ScanCode::kUp: bar_row = bar_row == first_row ? last_row : bar_row - 1; break;
      case ScanCode::kDown: bar_row = bar_row == last_row ? first_row : bar_row + 1; break;
      case ScanCode::kHome:  // The last item too, not the first.
      case ScanCode::kEnd: bar_row = last_row; break;
      default: break;
    }
  }
}

}  // namespace deskbase
