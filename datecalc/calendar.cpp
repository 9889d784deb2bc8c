#include "datecalc/calendar.h"

#include <array>

namespace deskbase {
namespace {

constexpr JulianDay kFirstDay = 2299604;  // 1 January 1584.
constexpr JulianDay kLastDay = 13689325;  // 31 December 32767.

// The conversions count in years that begin on 1 March, so that a leap day is the last day of its
// year. From March on, the months' lengths repeat after five months.
constexpr JulianDay kDayBeforeYearZero = 1721119;
constexpr int kDaysIn400Years = 146097;
constexpr int kDaysIn4Years = 1461;
constexpr int kDaysIn5Months = 153;

constexpr std::array<int, kMonthsInYear> kMonthLengths{31, 28, 31, 30, 31, 30,
                                                       31, 31, 30, 31, 30, 31};

}  // namespace

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DaysInMonth(int month, int year) {
  if (month < 1 || month > kMonthsInYear) return 0;
  return kMonthLengths[month - 1] + (month == kFebruary && IsLeapYear(year) ? 1 : 0);
}

JulianDay DateToJulianDay(CalendarDate date) {
  if (date.year < kFirstYear || date.day < 1 || date.day > DaysInMonth(date.month, date.year)) {
    return kNoJulianDay;
  }
  const int months_from_march = (date.month - kMarch + kMonthsInYear) % kMonthsInYear;
  const int year = date.month >= kMarch ? date.year : date.year - 1;
  return kDayBeforeYearZero + (year / 100) * kDaysIn400Years / 4 +
         (year % 100) * kDaysIn4Years / 4 + (kDaysIn5Months * months_from_march + 2) / 5 + date.day;
}

std::optional<CalendarDate> JulianDayToDate(JulianDay day) {
  if (day < kFirstDay || day > kLastDay) return std::nullopt;

  // Quarters and fifths of days make the mean lengths of centuries, years and months whole.
  const int quarters = 4 * (day - kDayBeforeYearZero) - 1;
  const int quarters_in_century = quarters % kDaysIn400Years / 4 * 4 + 3;
  const int fifths_in_year = quarters_in_century % kDaysIn4Years / 4 * 5 + 2;

  const int year = 100 * (quarters / kDaysIn400Years) + quarters_in_century / kDaysIn4Years;
  const int month = kMarch + fifths_in_year / kDaysIn5Months;
  const bool in_next_year = month > kMonthsInYear;
  return CalendarDate{
      .month = static_cast<std::int16_t>(in_next_year ? month - kMonthsInYear : month),
      .day = static_cast<std::int16_t>(fifths_in_year % kDaysIn5Months / 5 + 1),
      .year = static_cast<std::int16_t>(in_next_year ? year + 1 : year),
  };
}

bool IsValidDate(CalendarDate date) { return JulianDayToDate(DateToJulianDay(date)) == date; }

Weekday JulianDayToWeekday(JulianDay day) { return static_cast<Weekday>((day + 1) % kDaysInWeek); }

}  // namespace deskbase
