/*
 * Shows why a date was refused, with tones and a box at a fixed place. RefuseEntry builds on
 * ShowInputErrorBox and adds the wait and the cleaning up.
 */
#include "datecalc/input_error_box.h"

#include "textscreen/boxes.h"
#include "textscreen/error_trap.h"

namespace deskbase {
namespace {

constexpr BoxPlace kPlace{.top_row = 20, .left_column = 10, .inner_width = 60};
constexpr ColourPair kHeadingColours{Blinking(Colour::kRed), Colour::kLightGrey};

}  // namespace

void ShowInputErrorBox(Console& console, const InputError& error) {
  PlayErrorTones(console.speaker);
  DrawProblemBox(console.screen, {kPlace, kHeadingColours, error.column}, error.message);
}

void RefuseEntry(Console& console, const InputError& error) {
  ShowInputErrorBox(console, error);
  console.keyboard.WaitForKey();
  // These rows follow kPlace, so moving the box moves the shading too.
  FillBackground(console.screen, {kPlace.top_row, kPlace.top_row + 1, kPlace.top_row + 2});
}

}  // namespace deskbase
