// Operations on texts, which are strings of 8-bit bytes.
#pragma once

#include <compare>
#include <cstddef>
#include <string>
#include <string_view>

namespace deskbase {

// Maps a to z and 32 accented small letters of code page 850 to their capitals.
std::string UpperCase(std::string_view text);

// The position of the first occurrence, counted from 1; 0 when there is none. An empty text holds
// nothing, not even an empty pattern.
std::size_t FindSubstring(std::string_view text, std::string_view pattern);

// These take off blanks only, not tabs or NULs.
std::string TrimRight(std::string_view text);
std::string TrimLeft(std::string_view text);

// Orders by unsigned bytes; a prefix comes before the longer text.
inline std::strong_ordering CompareText(std::string_view a, std::string_view b) { return a <=> b; }

}  // namespace deskbase
