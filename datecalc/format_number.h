// A number laid out by a mask such as "##,###.##".
#pragma once

#include <string>
#include <string_view>

namespace deskbase {

// Each "#" and "," before the point is one position, and a "," turns on thousands separators. Each
// "#" after the point is a decimal place; the exact value is rounded to them, half away from zero.
// A negative value keeps its sign even when it rounds to zero. A number too wide for the mask is
// written whole, behind a "%".
std::string FormatNumber(std::string_view mask, float value);

}  // namespace deskbase
