#include "services/text_operations.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace deskbase {
namespace {

struct LetterPair {
  std::uint8_t small;
  std::uint8_t capital;
};

constexpr std::array<LetterPair, 32> kAccentedLetters{{
    {0x81, 0x9A}, {0x82, 0x90}, {0x83, 0xB6}, {0x84, 0x8E}, {0x85, 0xB7}, {0x86, 0x8F},
    {0x87, 0x80}, {0x88, 0xD2}, {0x89, 0xD3}, {0x8A, 0xD4}, {0x8B, 0xD8}, {0x8C, 0xD7},
    {0x8D, 0xDE}, {0x91, 0x92}, {0x93, 0xE2}, {0x94, 0x99}, {0x95, 0xE3}, {0x96, 0xEA},
    {0x97, 0xEB}, {0x98, 0x59}, {0x9B, 0x9D}, {0xA0, 0xB5}, {0xA1, 0xD6}, {0xA2, 0xE0},
    {0xA3, 0xE9}, {0xA4, 0xA5}, {0xA6, 0x41}, {0xA7, 0x4F}, {0xC6, 0xC7}, {0xE4, 0xE5},
    {0xE7, 0xE8}, {0xEC, 0xED},
}};

constexpr std::uint8_t kFirstAccentedCode = 0x80;

// Every other byte stands for itself.
constexpr auto kAccentedCapitals = [] {
  std::array<char, 256> capitals{};
  for (std::size_t code = 0; code < capitals.size(); ++code) {
    capitals[code] = static_cast<char>(code);
  }
  for (const auto& [small, capital] : kAccentedLetters) {
    capitals[small] = static_cast<char>(capital);
  }
  return capitals;
}();

}  // namespace

std::string UpperCase(std::string_view text) {
  std::string upper(text);
  // The compiler turns this loop into one over many bytes at a time, which a table would prevent.
  std::uint8_t all_bits = 0;
  for (char& byte : upper) {
    byte = byte >= 'a' && byte <= 'z' ? static_cast<char>(byte - 'a' + 'A') : byte;
    all_bits |= static_cast<std::uint8_t>(byte);
  }
  if (all_bits >= kFirstAccentedCode) {
    for (char& byte : upper) byte = kAccentedCapitals[static_cast<std::uint8_t>(byte)];
  }
  return upper;
}

std::size_t FindSubstring(std::string_view text, std::string_view pattern) {
  if (text.empty()) return 0;
  if (pattern.empty()) return 1;
  // Unlike string_view::find, this is not slowed by a pattern that begins with a blank in a text
  // that is full of them.
  const void* found = memmem(text.data(), text.size(), pattern.data(), pattern.size());
  return found == nullptr ? 0 : static_cast<const char*>(found) - text.data() + 1;
}

std::string TrimRight(std::string_view text) {
  while (text.ends_with(' ')) text.remove_suffix(1);
  return std::string(text);
}

std::string TrimLeft(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  return std::string(text);
}

}  // namespace deskbase
