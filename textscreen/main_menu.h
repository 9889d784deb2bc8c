// The main screen of all four programs: background, title box, menu box, and the bar over it.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "textscreen/boxes.h"
#include "textscreen/console.h"

namespace deskbase {

// The program that MAIN MENU hands over to.
inline constexpr std::string_view kManagerProgram = "manager.exe";

struct TitleBox {
  std::string_view text;
  int top_row;
  int left_column;
  int inner_width;
  int text_column;
};

struct MenuItem {
  static constexpr int kWidth = 16;

  std::string_view text;  // kWidth characters.
  std::function<void()> action;
};

struct MenuBox {
  int FirstItemRow() const { return top_row + 1; }

  FrameStyle style = kDoubleLine;
  ColourPair colours = kMenuColours;  // The bar has them swapped.
  int top_row = 9;
  int left_column = 60;
  std::vector<MenuItem> items;
};

// Draws the whole main screen anew and runs the bar.
void ShowMainMenu(Console& console, const TitleBox& title, const MenuBox& menu);

void DrawMenuBox(TextScreen& screen, const MenuBox& menu);

// Moves the bar until Enter, and then runs the item under it. The item finds the cursor hidden,
// nothing highlighted, and the menu's colours current.
void RunMenuBar(Console& console, const MenuBox& menu);

}  // namespace deskbase
