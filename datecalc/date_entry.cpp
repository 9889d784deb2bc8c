#include "datecalc/date_entry.h"

#include <cmath>

#include "datecalc/calendar.h"
#include "services/number_operations.h"

namespace deskbase {
namespace {

constexpr int kFirstEndYear = 1582;
constexpr int kLastYear = 10000;
constexpr int kDaysInLongMonth = 31;
constexpr int kDaysInYear = 365;
constexpr int kLeapDay = 29;
constexpr int kYearsInLeapCycle = 400;
constexpr int kAnyLeapYear = 2000;

// The year may be too large for any integer, but its place in the leap cycle never is.
bool HasLeapDay(double year) {
  return IsLeapYear(static_cast<int>(std::fmod(RoundToWhole(year), kYearsInLeapCycle)));
}

// A month with a fraction is none of the short ones.
int MostDaysIn(double month) {
  return month == Floor(month) ? DaysInMonth(static_cast<int>(month), kAnyLeapYear)
                               : kDaysInLongMonth;
}

DateEntryCheck CheckDate(double month, double day, double year, int first_year) {
  if (month < 1 || month > kMonthsInYear || day < 1 || day > MostDaysIn(month) ||
      (month == kFebruary && day == kLeapDay && !HasLeapDay(year))) {
    return DateEntryCheck::kInvalidEntry;
  }
  return year < first_year || year > kLastYear ? DateEntryCheck::kOutOfRange
                                               : DateEntryCheck::kValid;
}

// One in every fourth year, but for three centuries in four.
double LeapDaysThrough(double year) {
  return Floor(year / 4) - Floor((Floor(year / 100) + 1) * 3 / 4);
}

}  // namespace

DateEntryCheck CheckStartDate(const DateEntry& date) {
  return CheckDate(date.month, date.day, date.year, kFirstYear);
}

DateEntryCheck CheckEndDate(const DateEntry& date) {
  return CheckDate(date.month, date.day, date.year, kFirstEndYear);
}

// Only the result is rounded to single precision.
float SerialDayNumber(const DateEntry& date) {
  const double month = date.month;
  const double year = date.year;
  const bool is_past_february = month >= kMarch;

  // What the short months so far lack of 31 days. The two constants are single precision.
  const double shortfall = is_past_february ? Floor(0.4F * month + 2.3F) : 0;
  const double days_before_month = kDaysInLongMonth * (month - 1) - shortfall;
  const double leap_days = LeapDaysThrough(is_past_february ? year : year - 1);
  return static_cast<float>((kDaysInYear * year + date.day) + days_before_month + leap_days);
}

DaysBetweenResult DaysBetween(const DateEntry& start, const DateEntry& end) {
  const float days = SerialDayNumber(end) - SerialDayNumber(start);
  return {.days = days, .weeks = days / kDaysInWeek, .years = days / kDaysInYear};
}

}  // namespace deskbase
