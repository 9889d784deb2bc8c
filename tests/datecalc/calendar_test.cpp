/*
 * Compares the calendar functions with std::chrono day by day from 1582 through 32767, then gives
 * them dates and day numbers they must refuse. Up to the year 10000 the same days also go through
 * the checks and serial numbers of DateEntry.
 */
#include "datecalc/calendar.h"

#include <gtest/gtest.h>

#include <chrono>

#include "datecalc/date_entry.h"

namespace deskbase {
namespace {

using namespace std::chrono;

TEST(Calendar, AgreesWithTheStandardLibraryOnEveryDate) {
  // sys_days counts from 1 January 1970, so adding that day's Julian number turns its count into a
  // Julian day.
  constexpr JulianDay kJulianDayOf1970 = 2440588;
  // Serial day 0 is 1 January of year 0, a leap year of 366 days.
  const sys_days serial_day_366 = 1y / January / 1;
  const sys_days last_day = 32767y / December / 31;

  for (sys_days today = 1582y / January / 1; today <= last_day; today += days{1}) {
    const year_month_day known{today};
    const CalendarDate date{static_cast<std::int16_t>(unsigned{known.month()}),
                            static_cast<std::int16_t>(unsigned{known.day()}),
                            static_cast<std::int16_t>(int{known.year()})};
    const auto number = static_cast<JulianDay>(today.time_since_epoch().count() + kJulianDayOf1970);

    // Starting two years early lets the loop see 1582 and 1583 refused here, though CheckEndDate
    // below accepts them.
    bool agrees = IsValidDate(date) == (date.year >= 1584);
    if (date.year >= 1584) {
      agrees = agrees && DateToJulianDay(date) == number && JulianDayToDate(number) == date &&
               JulianDayToWeekday(number) == static_cast<Weekday>(weekday{today}.c_encoding());
    }
    if (date.year <= 10000) {
      const DateEntry entry{static_cast<float>(date.month), static_cast<float>(date.day),
                            static_cast<float>(date.year)};
      agrees = agrees && CheckEndDate(entry) == DateEntryCheck::kValid &&
               SerialDayNumber(entry) == static_cast<float>((today - serial_day_366).count() + 366);
    }
    // Only the first disagreement is reported, since FAIL leaves the test.
    if (!agrees) FAIL() << date.month << '/' << date.day << '/' << date.year;
  }
}

TEST(Calendar, RefusesWhatIsNoDate) {
  for (const CalendarDate date : {CalendarDate{0, 0, 0},
                                  {12, 31, 1583},
                                  {2, 29, 1900},
                                  {2, 29, 2001},
                                  {2, 30, 2000},
                                  {4, 31, 2000},
                                  {13, 1, 2000},
                                  {0, 1, 2000},
                                  {1, 0, 2000},
                                  {1, 32, 2000},
                                  {-32768, -32768, -32768},
                                  {32767, 32767, 32767}}) {
    EXPECT_FALSE(IsValidDate(date)) << date.month << '/' << date.day << '/' << date.year;
    EXPECT_EQ(DateToJulianDay(date), 0);
  }
  // Day 2299603 is 31 December 1583, one before the first valid day.
  for (const JulianDay day : {0, 2299603, 2147483647})
    EXPECT_EQ(JulianDayToDate(day), std::nullopt);
}

}  // namespace
}  // namespace deskbase
