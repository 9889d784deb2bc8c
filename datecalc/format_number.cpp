#include "datecalc/format_number.h"

#include <algorithm>
#include <cmath>

namespace deskbase {
namespace {

// The digits of the rounded magnitude without its point: at least `decimals` of them, and no
// leading zeros beyond that.
std::string RoundedDigits(float value, std::size_t decimals) {
  // In double precision the product is exact, so that a half is seen as a half.
  const double scaled = std::round(std::fabs(double{value}) * std::pow(10, decimals));
  std::string digits = std::to_string(scaled);
  digits.erase(std::min(digits.find('.'), digits.size()));
  if (digits == "0") digits.clear();
  if (digits.size() < decimals) digits.insert(0, decimals - digits.size(), '0');
  return digits;
}

std::string WithSeparators(std::string digits) {
  constexpr std::size_t kGroupSize = 3;
  for (std::size_t rest = digits.size(); rest > kGroupSize;) {
    rest -= kGroupSize;
    digits.insert(rest, 1, ',');
  }
  return digits;
}

}  // namespace

std::string FormatNumber(std::string_view mask, float value) {
  const std::size_t positions = std::min(mask.find('.'), mask.size());
  const bool has_point = positions < mask.size();
  const std::size_t decimals = has_point ? mask.size() - positions - 1 : 0;

  const std::string digits = RoundedDigits(value, decimals);
  const std::string integer = digits.substr(0, digits.size() - decimals);
  const std::string fraction = has_point ? '.' + digits.substr(integer.size()) : "";

  std::string before_point = value < 0 ? "-" : "";
  before_point += mask.find(',') < positions ? WithSeparators(integer) : integer;
  if (before_point.size() > positions) return '%' + before_point + fraction;

  if (integer.empty() && before_point.size() < positions) before_point += '0';
  return std::string(positions - before_point.size(), ' ') + before_point + fraction;
}

}  // namespace deskbase
