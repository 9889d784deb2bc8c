#include "textscreen/terminal/key_sequences.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <memory>
#include <system_error>

namespace deskbase {
namespace {

// A key has up to three names: a letter as in ESC [ A and ESC O A, and numbers as in ESC [ 2 ~.
struct NamedKey {
  char letter = 0;
  std::array<int, 2> numbers{};
  // Its scan codes:
  KeyCode alone;
  KeyCode with_shift;
  KeyCode with_ctrl;
  KeyCode with_alt;
};

constexpr std::array<NamedKey, 22> kNamedKeys{{
    {'A', {}, 72, 72, 141, 152},      // Up
    {'B', {}, 80, 80, 145, 160},      // Down
    {'C', {}, 77, 77, 116, 157},      // Right
    {'D', {}, 75, 75, 115, 155},      // Left
    {'H', {1, 7}, 71, 71, 119, 151},  // Home
    {'F', {4, 8}, 79, 79, 117, 159},  // End
    {0, {2}, 82, 82, 146, 162},       // Ins
    {0, {3}, 83, 83, 147, 163},       // Del
    {0, {5}, 73, 73, 132, 153},       // PgUp
    {0, {6}, 81, 81, 118, 161},       // PgDn
    {'P', {11}, 59, 84, 94, 104},     // F1
    {'Q', {12}, 60, 85, 95, 105},     // F2
    {'R', {13}, 61, 86, 96, 106},     // F3
    {'S', {14}, 62, 87, 97, 107},     // F4
    {0, {15}, 63, 88, 98, 108},       // F5
    {0, {17}, 64, 89, 99, 109},       // F6
    {0, {18}, 65, 90, 100, 110},      // F7
    {0, {19}, 66, 91, 101, 111},      // F8
    {0, {20}, 67, 92, 102, 112},      // F9
    {0, {21}, 68, 93, 103, 113},      // F10
    {0, {23}, 133, 135, 137, 139},    // F11
    {0, {24}, 134, 136, 138, 140},    // F12
}};

// Scan codes count along the rows of the keyboard.
struct KeyboardRow {
  std::string_view keys;
  KeyCode first_with_alt;
};

constexpr std::array<KeyboardRow, 7> kKeyboardRows{{
    {"1234567890", 120},
    {"qwertyuiop", 16},
    {"QWERTYUIOP", 16},
    {"asdfghjkl", 30},
    {"ASDFGHJKL", 30},
    {"zxcvbnm", 44},
    {"ZXCVBNM", 44},
}};

// A sequence's modifier parameter is 1 plus the sum of these.
enum Modifier { kShift = 1, kAlt = 2, kCtrl = 4 };

struct Parameters {
  int number = 1;
  int modifiers = 0;
};

std::optional<int> ParsePositive(std::string_view digits) {
  int number = 0;
  const char* const end = std::to_address(digits.end());
  const auto [stop, error] = std::from_chars(std::to_address(digits.begin()), end, number);
  if (error != std::errc() || stop != end || number < 1) return std::nullopt;
  return number;
}

// Reads "", "NUMBER" or "NUMBER;MODIFIER".
std::optional<Parameters> ParseParameters(std::string_view text) {
  if (text.empty()) return Parameters{};
  const std::size_t separator = text.find(';');
  const std::optional<int> number = ParsePositive(text.substr(0, separator));
  const std::optional<int> modifier =
      separator == std::string_view::npos ? 1 : ParsePositive(text.substr(separator + 1));
  if (!number || !modifier) return std::nullopt;
  return Parameters{*number, *modifier - 1};
}

template <typename Predicate>
std::optional<KeyPress> FindKey(Predicate is_meant, int modifiers) {
  const auto key = std::ranges::find_if(kNamedKeys, is_meant);  // NOLINT(*-qualified-auto)
  if (key == kNamedKeys.end()) return std::nullopt;
  if ((modifiers & kAlt) != 0) return KeyPress::Extended(key->with_alt);
  if ((modifiers & kCtrl) != 0) return KeyPress::Extended(key->with_ctrl);
  return KeyPress::Extended((modifiers & kShift) != 0 ? key->with_shift : key->alone);
}

std::optional<KeyPress> KeyOfLetter(char letter, int modifiers) {
  return FindKey([=](const NamedKey& key) { return key.letter == letter; }, modifiers);
}

std::optional<KeyPress> KeyOfNumber(int number, int modifiers) {
  return FindKey([=](const NamedKey& key) { return std::ranges::count(key.numbers, number) > 0; },
                 modifiers);
}

}  // namespace

std::optional<KeyPress> KeyOfSequence(std::string_view sequence) {
  const char last = sequence.back();
  if (sequence == "[Z") return KeyPress::Extended(ScanCode::kShiftTab);
  if (sequence == "OM") return KeyPress::Ordinary(CharCode::kEnter);  // On the keypad.
  if (sequence.starts_with("[[") && last >= 'A' && last <= 'E') {     // The Linux console.
    return KeyPress::Extended(static_cast<KeyCode>(ScanCode::kF1 + (last - 'A')));
  }
  if (sequence.size() == 2 && last >= 'a' && last <= 'd') {  // The arrows of rxvt.
    return KeyOfLetter(static_cast<char>('A' + (last - 'a')), sequence[0] == 'O' ? kCtrl : kShift);
  }

  const auto parameters = ParseParameters(sequence.substr(1, sequence.size() - 2));
  if (!parameters) return std::nullopt;
  const auto [number, modifiers] = *parameters;
  if (last >= 'A' && last <= 'Z') {
    if (number == 1) return KeyOfLetter(last, modifiers);
    // In ESC O 5 R the only parameter is the modifier.
    return sequence[0] == 'O' ? KeyOfLetter(last, number - 1) : std::nullopt;
  }
  if (sequence.size() == 2) return std::nullopt;
  switch (last) {
    case '~': return KeyOfNumber(number, modifiers);
    // rxvt tells the modifiers by the last character.
    case '$': return KeyOfNumber(number, kShift);
    case '^': return KeyOfNumber(number, kCtrl);
    case '@': return KeyOfNumber(number, kCtrl | kShift);
    default: return std::nullopt;
  }
}

std::optional<KeyPress> KeyWithAlt(char character) {
  for (const auto& [keys, first_with_alt] : kKeyboardRows) {
    if (const std::size_t index = keys.find(character); index != std::string_view::npos) {
      return KeyPress::Extended(static_cast<KeyCode>(first_with_alt + index));
    }
  }
  return std::nullopt;
}

}  // namespace deskbase
