/*
 * Asks for a year, repeating the whole screen while it is too early, and writes the verdict into
 * the answer box that AskForYear has left.
 */
#include "datecalc/leap_year_screen.h"

#include <cstdint>

#include "datecalc/calendar.h"
#include "datecalc/date_boxes.h"
#include "datecalc/input_error_box.h"

namespace deskbase {
namespace {

// Leaves the empty answer box on the screen.
int AskForYear(Console& console) {
  for (;;) {
    DrawScreenTitle(console.screen, kNarrowTitleBox, {" LEAP YEAR     ", 27});
    DrawDateBox(console.screen, 8, 1);
    const int year = ReadNumberAt<std::int16_t>(console, {9, 20}, "ENTER YEAR (YYYY)  ");
    // Drawn before the year is checked. It takes rows 17 to 19, just above the error box, which
    // starts at row 20.
    DrawDateBox(console.screen, 17, 1);
    if (year >= kFirstYear) return year;
    RefuseEntry(console, kOutOfRangeError);
  }
}

}  // namespace

void RunLeapYearScreen(Console& console) {
  if (IsLeapYear(AskForYear(console))) {
    console.screen.WriteLineAt({18, 27}, kAnswerColours, "LEAP YEAR");
  } else {
    console.screen.WriteLineAt({18, 25}, kAnswerColours, "NOT A LEAP YEAR");
  }
  console.keyboard.WaitForKey();
}

}  // namespace deskbase
