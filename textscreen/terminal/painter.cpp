#include "textscreen/terminal/painter.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "textscreen/terminal/code_page.h"

namespace deskbase {
namespace {

constexpr std::string_view kEraseAll = "\033[m\033[2J";

// Themes change the first sixteen entries of the 256-colour palette, so each PC colour is shown by
// the nearest of the fixed entries after them.
constexpr std::array<int, kColourCount> kPaletteEntries{16,  19, 34, 37, 124, 127, 130, 248,
                                                        240, 63, 83, 87, 203, 207, 227, 231};

// The Linux console has the PC's own colours, numbered with red and blue exchanged. Bold makes the
// light ones.
constexpr std::array<int, kColourCount / 2> kConsoleColours{0, 4, 2, 6, 1, 5, 3, 7};

std::string ColourSequence(Dialect dialect, Attribute attribute) {
  std::string sequence = attribute.IsBlinking() ? "\033[0;5" : "\033[0";
  const std::size_t foreground = attribute.Foreground();
  if (dialect == Dialect::kLinuxConsole) {
    if (foreground >= kConsoleColours.size()) sequence += ";1";
    sequence += ";3" + std::to_string(kConsoleColours[foreground % kConsoleColours.size()]);
    sequence += ";4" + std::to_string(kConsoleColours[attribute.Background()]);
  } else {
    sequence += ";38;5;" + std::to_string(kPaletteEntries[foreground]);
    sequence += ";48;5;" + std::to_string(kPaletteEntries[attribute.Background()]);
  }
  return sequence + 'm';
}

std::string_view ShapeSequence(Dialect dialect, CursorShape shape) {
  const bool is_block = shape.start_line < kOverwriteCursor.start_line;
  if (dialect == Dialect::kLinuxConsole) return is_block ? "\033[?6c" : "\033[?2c";
  return is_block ? "\033[1 q" : "\033[3 q";
}

}  // namespace

Painter::Painter(Dialect dialect, TerminalSize size)
    : dialect_(dialect),
      visible_{std::min(size.rows, kScreenRows), std::min(size.columns, kScreenColumns)} {}

std::string Painter::Paint(const Picture& picture) {
  if (!shown_) bytes_ += kEraseAll;
  for (int row = 1; row <= visible_.rows; ++row) PaintRow(picture, row);
  PaintCursor(picture.cursor);
  shown_ = picture;
  return std::exchange(bytes_, {});
}

void Painter::PaintRow(const Picture& picture, int row) {
  for (ScreenPosition position{row, 1}; position.column <= visible_.columns; ++position.column) {
    const Cell cell = picture.At(position);
    if (!shown_ || shown_->At(position) != cell) PaintCell(position, cell);
  }
}

void Painter::PaintCell(ScreenPosition position, Cell cell) {
  // A visible cursor would flicker across the screen.
  if (position_ != position) SetCursorVisible(false);
  MoveTo(position);
  if (attribute_ != cell.attribute) bytes_ += ColourSequence(dialect_, cell.attribute);
  attribute_ = cell.attribute;
  bytes_ += GlyphOf(cell.code);
  // Past the right edge this equals no cell's position, so the next cell is moved to.
  position_ = {position.row, position.column + 1};
}

void Painter::PaintCursor(const Cursor& cursor) {
  const ScreenPosition position{cursor.position.row,
                                std::min(cursor.position.column, kScreenColumns)};
  const bool visible =
      cursor.visible && position.row <= visible_.rows && position.column <= visible_.columns;
  if (visible) {
    MoveTo(position);
    if (cursor_shape_ != cursor.shape) bytes_ += ShapeSequence(dialect_, cursor.shape);
    cursor_shape_ = cursor.shape;
  }
  SetCursorVisible(visible);
}

void Painter::MoveTo(ScreenPosition position) {
  if (position_ == position) return;
  bytes_ += "\033[" + std::to_string(position.row) + ';' + std::to_string(position.column) + 'H';
  position_ = position;
}

void Painter::SetCursorVisible(bool visible) {
  if (cursor_visible_ == visible) return;
  bytes_ += visible ? "\033[?25h" : "\033[?25l";
  cursor_visible_ = visible;
}

}  // namespace deskbase
