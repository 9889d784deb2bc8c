/*
 * Asks for a date in one box and names its weekday in a second. DayOfWeek both checks the date and
 * reports a bad one, so the screen merely leaves out the name.
 */
#include "datecalc/day_of_week_screen.h"

#include <array>
#include <cstdint>

#include "datecalc/date_boxes.h"
#include "datecalc/input_error_box.h"

namespace deskbase {
namespace {

struct WeekdayName {
  std::string_view text;
  int column;
};

// Indexed by Weekday, so Sunday must stay first. The columns centre the names near column 30.
constexpr std::array<WeekdayName, kDaysInWeek> kWeekdayNames{{
    {"SUNDAY", 28},
    {"MONDAY", 28},
    {"TUESDAY", 28},
    {"WEDNESDAY", 26},
    {"THURSDAY", 27},
    {"FRIDAY", 28},
    {"SATURDAY", 27},
}};

CalendarDate AskForDate(Console& console) {
  DrawDateBox(console.screen, 8, 3);
  return {
      .month = ReadNumberAt<std::int16_t>(console, {9, 20}, "ENTER MONTH (MM)   "),
      .day = ReadNumberAt<std::int16_t>(console, {10, 20}, "ENTER DAY (DD)     "),
      .year = ReadNumberAt<std::int16_t>(console, {11, 20}, "ENTER YEAR (YYYY)  "),
  };
}

}  // namespace

void RunDayOfWeekScreen(Console& console) {
  DrawScreenTitle(console.screen, kNarrowTitleBox, {"DAY OF THE WEEK   ", 24});
  const CalendarDate date = AskForDate(console);

  DrawDateBox(console.screen, 15, 3);
  console.screen.WriteLineAt({16, 26}, kEntryColours, "THE DAY IS");
  // kNone is -1 and must not become an index.
  if (const Weekday weekday = DayOfWeek(console, date); weekday != Weekday::kNone) {
    const WeekdayName& name = kWeekdayNames[static_cast<std::size_t>(weekday)];
    console.screen.WriteLineAt({18, name.column}, kAnswerColours, name.text);
  }
  // ShowInputErrorBox does not wait, so this key ends the answer and the error alike.
  console.keyboard.WaitForKey();
}

Weekday DayOfWeek(Console& console, CalendarDate date) {
  if (!IsValidDate(date)) {
    ShowInputErrorBox(console, kInvalidOrOutOfRangeError);
    return Weekday::kNone;
  }
  // For 1 January 1584, day 2299604, this gives 2299605 % 7 = 0, a Sunday.
  return JulianDayToWeekday(DateToJulianDay(date));
}

}  // namespace deskbase
