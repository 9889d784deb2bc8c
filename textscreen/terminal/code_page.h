// Code page 437 to and from UTF-8.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace deskbase {

// Every code has a glyph, so no stored byte reaches the terminal as a control.
std::string GlyphOf(char code);

// Nothing for a character outside the code page, and for the pictures of the codes below 32: a
// pasted "♪" must not press Enter.
std::optional<std::uint8_t> CodeOfGlyph(std::string_view utf8);

}  // namespace deskbase
