/*
 * Checks how a mask of digits, commas and a point lays out a number, including signs, rounding and
 * values too wide for it.
 */
#include "datecalc/format_number.h"

#include <gtest/gtest.h>

namespace deskbase {
namespace {

TEST(FormatNumber, LaysTheValueOutByItsMask) {
  // A value wider than its mask is printed whole after a %. Halves round away from zero: 0.25
  // gives 0.3 and -0.125 gives -0.13. A small negative keeps its sign even as -0.00, but negative
  // zero prints without one. Without room for it, the zero before the point is dropped, as in -.5.
  const struct {
    const char* mask;
    float value;
    const char* text;
  } cases[] = {
      {"#####,###.#", 366, "      366.0"},
      {"#####,###.#", 0, "        0.0"},
      {"#####,###.#", -0.0F, "        0.0"},
      {"#####,###.#", -365, "     -365.0"},
      {"#####,###.#", 1234567, "1,234,567.0"},
      {"#####,###.#", -999999, " -999,999.0"},
      {"#####,###.#", -1234567, "%-1,234,567.0"},
      {"#####,###.#", 0.25F, "        0.3"},
      {"######,###.##", 1234567.0F / 7, "   176,366.72"},
      {"######,###.##", -1.0F / 7, "        -0.14"},
      {"##,###.##", -1234567.0F / 365, "-3,382.38"},
      {"##,###.##", -1.0F / 365, "    -0.00"},
      {"##,###.##", -0.125F, "    -0.13"},
      {"##,###.##", 0.05F, "     0.05"},
      {"##,###.##", 1.005F, "     1.00"},  // The value stored is just below the half.
      {"##,###.##", 999.999F, " 1,000.00"},
      {"##,###.##", 0x1p70F, "%1,180,591,620,717,411,303,424.00"},
      {"#.#", -0.5F, "-.5"},
      {"####.#", 1234, "1234.0"},
  };
  for (const auto& [mask, value, text] : cases) EXPECT_EQ(FormatNumber(mask, value), text);
}

}  // namespace
}  // namespace deskbase
