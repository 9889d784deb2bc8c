// A key as the PC keyboard reports it: a character, or the scan code of an extended key.
#pragma once

#include <cstdint>

namespace deskbase {

// A character or a scan code. The two ranges overlap: 72 is both "H" and Up.
using KeyCode = std::uint8_t;

// The character that a capital letter or one of [\]^_ gives with Ctrl held.
constexpr KeyCode Ctrl(char capital) { return static_cast<KeyCode>(capital - '@'); }

struct CharCode {
  static constexpr KeyCode kBackspace = 8;
  static constexpr KeyCode kTab = 9;
  static constexpr KeyCode kEnter = 13;
  static constexpr KeyCode kEscape = 27;
};

struct ScanCode {
  static constexpr KeyCode kShiftTab = 15;
  static constexpr KeyCode kF1 = 59;  // F2 to F9 lie between this and F10.
  static constexpr KeyCode kF10 = 68;
  static constexpr KeyCode kHome = 71;
  static constexpr KeyCode kUp = 72;
  static constexpr KeyCode kPageUp = 73;
  static constexpr KeyCode kLeft = 75;
  static constexpr KeyCode kRight = 77;
  static constexpr KeyCode kEnd = 79;
  static constexpr KeyCode kDown = 80;
  static constexpr KeyCode kPageDown = 81;
  static constexpr KeyCode kInsert = 82;
  static constexpr KeyCode kDelete = 83;
  static constexpr KeyCode kCtrlF3 = 96;
  static constexpr KeyCode kCtrlF4 = 97;
  static constexpr KeyCode kCtrlF5 = 98;
  static constexpr KeyCode kCtrlF6 = 99;
  static constexpr KeyCode kCtrlF10 = 103;
  static constexpr KeyCode kCtrlLeft = 115;
  static constexpr KeyCode kCtrlRight = 116;
  static constexpr KeyCode kCtrlEnd = 117;
  static constexpr KeyCode kCtrlHome = 119;
  static constexpr KeyCode kF11 = 133;
  static constexpr KeyCode kF12 = 134;
};

struct KeyPress {
  static constexpr KeyPress Ordinary(KeyCode character) { return {character, false}; }
  static constexpr KeyPress Extended(KeyCode scan_code) { return {scan_code, true}; }

  bool operator==(const KeyPress&) const = default;

  // NUL for an extended key.
  constexpr char Character() const { return extended ? '\0' : static_cast<char>(code); }

  KeyCode code;
  bool extended;
};

}  // namespace deskbase
