// Asking for a line or a number at the cursor, in the current colours. Ctrl+C breaks here.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "textscreen/console.h"

namespace deskbase {

// Writes the prompt, edits a line until Enter, and ends the line.
std::string ReadLine(Console& console, std::string_view prompt);

template <typename Number>
concept NumberKind = std::same_as<Number, std::int16_t> || std::same_as<Number, float>;

// ReadLine, again and again until the line is a number that fits. An empty line is 0.
template <NumberKind Number>
Number ReadNumber(Console& console, std::string_view prompt);

}  // namespace deskbase
