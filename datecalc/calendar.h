// The Gregorian calendar from 1584 on.
#pragma once

#include <cstdint>
#include <optional>

namespace deskbase {

inline constexpr int kFirstYear = 1584;
inline constexpr int kFebruary = 2;
inline constexpr int kMarch = 3;
inline constexpr int kMonthsInYear = 12;
inline constexpr int kDaysInWeek = 7;

// Any three numbers; the routines decide what is a date.
struct CalendarDate {
  bool operator==(const CalendarDate&) const = default;

  std::int16_t month = 0;
  std::int16_t day = 0;
  std::int16_t year = 0;
};

// The Julian Day Number.
using JulianDay = std::int32_t;
inline constexpr JulianDay kNoJulianDay = 0;

enum class Weekday : std::int16_t {
  kNone = -1,
  kSunday,
  kMonday,
  kTuesday,
  kWednesday,
  kThursday,
  kFriday,
  kSaturday,
};

bool IsLeapYear(int year);

// 0 for a month that does not exist.
int DaysInMonth(int month, int year);

// kNoJulianDay for what is no date, or lies before kFirstYear.
JulianDay DateToJulianDay(CalendarDate date);

// Nothing for a day before kFirstYear, or after the last year that fits a CalendarDate.
std::optional<CalendarDate> JulianDayToDate(JulianDay day);

bool IsValidDate(CalendarDate date);

Weekday JulianDayToWeekday(JulianDay day);

}  // namespace deskbase
