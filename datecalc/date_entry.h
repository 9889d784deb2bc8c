// The dates of NUMBER OF DAYS: three numbers that may have fractions, their checks, and the count
// of days between two of them.
#pragma once

namespace deskbase {

struct DateEntry {
  float month = 0;
  float day = 0;
  float year = 0;
};

enum class DateEntryCheck { kValid, kInvalidEntry, kOutOfRange };

// A wrong month or day is kInvalidEntry whatever the year. The years run from 1584 for a start
// date, and from 1582 for an end date, to 10000.
DateEntryCheck CheckStartDate(const DateEntry& date);
DateEntryCheck CheckEndDate(const DateEntry& date);

// Counts on from 366 for 1 January of the year 1.
float SerialDayNumber(const DateEntry& date);

// Negative when the end lies before the start.
struct DaysBetweenResult {
  float days;
  float weeks;
  float years;  // Of 365 days each.
};

DaysBetweenResult DaysBetween(const DateEntry& start, const DateEntry& end);

}  // namespace deskbase
