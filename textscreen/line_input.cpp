/*
 * Reads a line or a number at the cursor. Each pass draws the line, then reads a key, which
 * presents the screen, and lets the editor apply it. The echo remembers a screen cell for each
 * character, so that the text can be drawn again across row ends and after a scroll. ReadNumber
 * repeats the whole, prompt included, until the entry is a number that fits.
 */
#include "textscreen/line_input.h"

#include <algorithm>
#include <concepts>
#include <optional>
#include <vector>

#include "services/break.h"
#include "services/number_operations.h"
#include "services/text_operations.h"
#include "textscreen/line_editor.h"

namespace deskbase {
namespace {

// Shows an input line from the cursor on, following it over the ends of rows and through scrolling.
class LineEcho {
 public:
  explicit LineEcho(TextScreen& screen) : screen_(screen), cursor_before_(screen.cursor()) {
    // Column 81 is no cell, so the line has to start on the next row.
    if (cursor_before_.position.column > kScreenColumns) screen_.EndLine();
    cells_.push_back(screen_.cursor().position);
  }

  void Draw(const LineEditor& line) {
    std::string shown = line.text();
    // Going from "abc" to "ab" draws "ab" and one blank.
    shown.resize(std::max(shown.size(), length_), ' ');  // Over the cells that the text gave up.
    length_ = line.text().size();
    for (std::size_t i = 0; i < shown.size(); ++i) {
      if (i == cells_.size()) AddCell();
      screen_.MoveCursor(cells_[i]);
      screen_.WriteText({&shown[i], 1});
    }
    screen_.ShowCursor(line.position() < cells_.size() ? cells_[line.position()] : CellAfterLast(),
                       line.insert_mode() ? kInsertCursor : kOverwriteCursor);
  }

  // Ends the line after its last character, and gives the cursor its old look.
  void Finish() {
    screen_.ShowCursor(cells_[length_ == 0 ? 0 : length_ - 1], cursor_before_.shape);
    if (!cursor_before_.visible) screen_.HideCursor();
    screen_.EndLine();
  }

 private:
  // The last cell itself when the one after it would take a scroll.
  ScreenPosition CellAfterLast() const {
    const ScreenPosition last = cells_.back();
    if (last.column < kScreenColumns) return {last.row, last.column + 1};
    return last.row < kLastWindowRow ? ScreenPosition{last.row + 1, 1} : last;
  }

  void AddCell() {
    // An unchanged position is the sign that only a scroll makes room.
    if (CellAfterLast() != cells_.back()) {
      cells_.push_back(CellAfterLast());
      return;
    }
    screen_.MoveCursor(cells_.back());
    screen_.EndLine();
    // The characters have moved up a row with the window. Their cells must follow, or the next
    // Draw would write them a row too low.
    for (ScreenPosition& cell : cells_) {
      if (cell.row <= kLastWindowRow) --cell.row;
    }
    cells_.push_back(screen_.cursor().position);
  }

  TextScreen& screen_;
  Cursor cursor_before_;
  std::vector<ScreenPosition> cells_;  // Where each character stands. Never empty.
  std::size_t length_ = 0;
};

}  // namespace

std::string ReadLine(Console& console, std::string_view prompt) {
  console.screen.WriteText(prompt);
  LineEditor line;
  // Made after the prompt is written, as it takes the cursor's place for its first cell.
  LineEcho echo(console.screen);
  for (;;) {
    echo.Draw(line);
    switch (line.Apply(console.keyboard.ReadKeyVerbatim())) {
      case LineEditor::Outcome::kEditing: break;
      case LineEditor::Outcome::kRefused: console.speaker.Beep(); break;
      case LineEditor::Outcome::kEntered: echo.Finish(); return line.text();
      case LineEditor::Outcome::kBreak: throw Break();
    }
  }
}

template <NumberKind Number>
Number ReadNumber(Console& console, std::string_view prompt) {
  for (;;) {
    const std::string entry = TrimLeft(ReadLine(console, prompt));
    if (entry.empty()) return 0;
    if (const std::optional<double> typed = ParseDecimal(entry)) {
      // Rounded before the range check, so that the value tested is the value cast.
      const double number = std::integral<Number> ? RoundToWhole(*typed) : *typed;
      if (IsInRangeOf<Number>(number)) return static_cast<Number>(number);
      console.screen.WriteLine("Overflow");
    }
    // Reached after an overflow too, which thus shows both messages.
    console.screen.WriteLine("Redo from start");
  }
}

// The template's body is in this file, so other files can link only to the types named here.
template std::int16_t ReadNumber<std::int16_t>(Console& console, std::string_view prompt);
template float ReadNumber<float>(Console& console, std::string_view prompt);

}  // namespace deskbase
