/*
 * Checks which typed dates pass as a start or an end, and how fractions of a day or month enter
 * the count between two dates.
 */
#include "datecalc/date_entry.h"

#include <gtest/gtest.h>

namespace deskbase {
namespace {

TEST(DateEntry, IsCheckedAsAStartAndAsAnEnd) {
  using enum DateEntryCheck;
  // The years 1582 and 1583 pass only as an end. An impossible month wins over a year out of
  // range, as 13/1/32768 shows. With a fractional year, 29 February passes at 2000.5 but not at
  // 2000.6.
  const struct {
    DateEntry date;
    DateEntryCheck as_start;
    // A case that names one result expects it for both checks.
    DateEntryCheck as_end = as_start;
  } cases[] = {
      {{1, 1, 1584}, kValid},
      {{12, 31, 10000}, kValid},
      {{12, 31, 1583}, kOutOfRange, kValid},
      {{1, 1, 1582}, kOutOfRange, kValid},
      {{12, 31, 1581}, kOutOfRange},
      {{1, 1, 10000.5F}, kOutOfRange},
      {{1, 1, 32768}, kOutOfRange},
      {{1, 1, -3e38F}, kOutOfRange},
      {{2, 29, 40000}, kOutOfRange},
      {{2, 29, 1e10F}, kOutOfRange},
      {{0, 1, 2000}, kInvalidEntry},
      {{12.5F, 1, 2000}, kInvalidEntry},
      {{13, 1, 32768}, kInvalidEntry},
      {{3e38F, 3e38F, 3e38F}, kInvalidEntry},
      {{1, 0.5F, 2000}, kInvalidEntry},
      {{1, 32, 2000}, kInvalidEntry},
      {{4, 31, 2000}, kInvalidEntry},
      {{11, 30.5F, 2000}, kInvalidEntry},
      {{2, 29.5F, 2000}, kInvalidEntry},
      {{2, 29, 1901}, kInvalidEntry},
      {{2, 29, 1900}, kInvalidEntry},
      {{2, 29, 2100}, kInvalidEntry},
      {{2, 29, 1500}, kInvalidEntry},
      {{2, 29, 2000.6F}, kInvalidEntry},
      {{2, 29, 2000.5F}, kValid},
      {{2, 28.5F, 1901}, kValid},
      {{2.5F, 31, 1901}, kValid},
  };
  for (const auto& [date, as_start, as_end] : cases) {
    SCOPED_TRACE(testing::Message() << date.month << '/' << date.day << '/' << date.year);
    EXPECT_EQ(CheckStartDate(date), as_start);
    EXPECT_EQ(CheckEndDate(date), as_end);
  }
}

TEST(DateEntry, CountsFractions) {
  EXPECT_EQ(DaysBetween({1, 1, 2000}, {1, 2.5F, 2000}).days, 1.5F);
  // One and a half months of 31 days make 46.5; February's shorter length takes nothing off here.
  EXPECT_EQ(DaysBetween({1, 1, 2000}, {2.5F, 1, 2000}).days, 46.5F);
  // In single precision 0.4 × 4.25 + 2.3 stays just below 4.
  EXPECT_EQ(DaysBetween({4, 1, 2000}, {4.25F, 1, 2000}).days, 7.75F);
}

}  // namespace
}  // namespace deskbase
