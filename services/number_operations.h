// Rounding, and numbers to and from text.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "services/program_error.h"

namespace deskbase {

// The nearest whole number, halves to the even neighbour.
inline double RoundToWhole(double value) { return std::nearbyint(value); }

// The largest whole number not above the value.
inline double Floor(double value) { return std::floor(value); }

template <typename Number>
bool IsInRangeOf(double value) {
  return value >= std::numeric_limits<Number>::lowest() &&
         value <= std::numeric_limits<Number>::max();
}

// RoundToWhole as an integer. Raises kOverflow when it does not fit.
template <std::integral Integer = std::int16_t>
Integer RoundToInteger(double value) {
  const double whole = RoundToWhole(value);
  if (!IsInRangeOf<Integer>(whole)) throw ProgramError(ErrorNumber::kOverflow);
  return static_cast<Integer>(whole);
}

// A blank or "-", the digits, and one blank.
std::string FormatInteger(std::int64_t value);

// Reads an optional sign and digits with an optional decimal point, blanks around them allowed.
// Any other text gives nothing. A number beyond all range gives infinity.
std::optional<double> ParseDecimal(std::string_view text);

}  // namespace deskbase
