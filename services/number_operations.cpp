/*
 * Turns whole numbers into padded text, and strictly checked decimal text into doubles.
 */
#include "services/number_operations.h"

#include <algorithm>
#include <cstdlib>

#include "services/text_operations.h"

namespace deskbase {

std::string FormatInteger(std::int64_t value) {
  const std::string text = std::to_string(value) + ' ';
  return value < 0 ? text : ' ' + text;
}

std::optional<double> ParseDecimal(std::string_view text) {
  const std::string number = TrimLeft(TrimRight(text));
  std::string_view digits = number;
  if (digits.starts_with('+') || digits.starts_with('-')) digits.remove_prefix(1);

  // strtod alone would also take exponents, hexadecimal and "inf". Here "-.5" and "5." pass, while
  // "1e5", "+-5", "1.2.3", a lone "." and empty text give nothing.
  const bool is_decimal = digits.find_first_not_of("0123456789.") == std::string_view::npos &&
                          digits.find_first_not_of('.') != std::string_view::npos &&
                          std::ranges::count(digits, '.') <= 1;
  if (!is_decimal) return std::nullopt;
  // The programs never set a locale, so the decimal point is always ".".
  return std::strtod(number.c_str(), nullptr);
}

}  // namespace deskbase
