// Works out the bytes that take a terminal from the last picture to the next. It does no output.
#pragma once

#include <optional>
#include <string>

#include "textscreen/picture.h"
#include "textscreen/terminal/dialect.h"

namespace deskbase {

struct TerminalSize {
  int rows = kScreenRows;
  int columns = kScreenColumns;
};

// A smaller terminal gets the top left part. The terminal must not wrap at its right edge.
class Painter {
 public:
  // A new painter knows nothing of what the terminal shows, so it paints its first picture whole.
  Painter(Dialect dialect, TerminalSize size);

  // Empty when nothing has changed.
  std::string Paint(const Picture& picture);

 private:
  void PaintRow(const Picture& picture, int row);
  void PaintCell(ScreenPosition position, Cell cell);
  void PaintCursor(const Cursor& cursor);
  void MoveTo(ScreenPosition position);
  void SetCursorVisible(bool visible);

  Dialect dialect_;
  TerminalSize visible_;
  std::string bytes_;

  // The terminal's state, as far as it is known.
  std::optional<Picture> shown_;
  std::optional<ScreenPosition> position_;
  std::optional<Attribute> attribute_;
  std::optional<bool> cursor_visible_;
  std::optional<CursorShape> cursor_shape_;
};

}  // namespace deskbase
