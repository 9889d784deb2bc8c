// What the screen shows at one moment: 80 by 25 cells and a cursor.
#pragma once

#include <array>
#include <cstdint>

#include "textscreen/colours.h"

namespace deskbase {

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenColumns = 80;
inline constexpr int kTabWidth = 8;

// Counted from 1 at the top left corner.
struct ScreenPosition {
  bool operator==(const ScreenPosition&) const = default;

  int row = 1;
  int column = 1;
};

// A cell's colours in one byte: blink in bit 7, the background in bits 4 to 6, the foreground in
// bits 0 to 3.
class Attribute {
 public:
  constexpr explicit Attribute(ColourPair colours = kPlainColours)
      : bits_(static_cast<std::uint8_t>(
            (colours.foreground > Colour::kWhite ? kBlinkBit : 0) |
            (static_cast<int>(colours.background) << kBackgroundShift & kBackgroundBits) |
            (static_cast<int>(colours.foreground) & kForegroundBits))) {}

  bool operator==(const Attribute&) const = default;

  int Foreground() const { return bits_ & kForegroundBits; }
  int Background() const { return (bits_ & kBackgroundBits) >> kBackgroundShift; }
  bool IsBlinking() const { return (bits_ & kBlinkBit) != 0; }

 private:
  static constexpr int kBlinkBit = 0x80;
  static constexpr int kBackgroundBits = 0x70;
  static constexpr int kBackgroundShift = 4;
  static constexpr int kForegroundBits = 0x0F;

  std::uint8_t bits_;
};

struct Cell {
  bool operator==(const Cell&) const = default;

  char code = ' ';  // In code page 437.
  Attribute attribute;
};

// The scan lines that the cursor covers, of the cell's 0 to 7.
struct CursorShape {
  bool operator==(const CursorShape&) const = default;

  int start_line;
  int stop_line;
};

inline constexpr CursorShape kOverwriteCursor{6, 7};
inline constexpr CursorShape kInsertCursor{4, 7};

struct Cursor {
  bool operator==(const Cursor&) const = default;

  ScreenPosition position;  // Column 81 means that the last character written filled column 80.
  bool visible = false;
  CursorShape shape = kOverwriteCursor;
};

struct Picture {
  using Row = std::array<Cell, kScreenColumns>;

  Cell& At(ScreenPosition position) { return rows[position.row - 1][position.column - 1]; }
  const Cell& At(ScreenPosition position) const {
    return rows[position.row - 1][position.column - 1];
  }

  std::array<Row, kScreenRows> rows;
  Cursor cursor;
};

}  // namespace deskbase
