// DAY OF THE WEEK: one date, its day's name, and a key.
#pragma once

#include "datecalc/calendar.h"
#include "textscreen/console.h"

namespace deskbase {

void RunDayOfWeekScreen(Console& console);

// For an invalid date it shows the input-error box, without waiting, and gives Weekday::kNone.
Weekday DayOfWeek(Console& console, CalendarDate date);

}  // namespace deskbase
