/*
 * Converts between single code page bytes and UTF-8 through one table indexed by the byte. The way
 * back encodes table entries and compares them, so the two directions cannot disagree.
 */
#include "textscreen/terminal/code_page.h"

#include <string_view>

namespace deskbase {
namespace {

constexpr std::u32string_view kGlyphs =
    U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
    U" !\"#$%&'()*+,-./0123456789:;<=>?"
    U"@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"
    U"`abcdefghijklmnopqrstuvwxyz{|}~⌂"
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
static_assert(kGlyphs.size() == 256);

char ContinuationByte(char32_t bits) { return static_cast<char>(0x80 | (bits & 0x3F)); }

}  // namespace

std::string GlyphOf(char code) {
  // Without the cast, codes from 128 up would become negative indexes where char is signed.
  const char32_t glyph = kGlyphs[static_cast<std::uint8_t>(code)];
  if (glyph < 0x80) return {static_cast<char>(glyph)};
  // For "é", 0xE9, this gives 0xC0 | 3 and 0x80 | 0x29, the bytes C3 A9.
  if (glyph < 0x800) return {static_cast<char>(0xC0 | glyph >> 6), ContinuationByte(glyph)};
  return {static_cast<char>(0xE0 | glyph >> 12), ContinuationByte(glyph >> 6),
          ContinuationByte(glyph)};
}

std::optional<std::uint8_t> CodeOfGlyph(std::string_view utf8) {
  for (std::size_t code = ' '; code < kGlyphs.size(); ++code) {
    if (GlyphOf(static_cast<char>(code)) == utf8) return static_cast<std::uint8_t>(code);
  }
  return std::nullopt;
}

}  // namespace deskbase
