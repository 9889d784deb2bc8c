/*
 * Asks a question and waits until a key picks one of two buttons. Box and buttons are centred from
 * their widths, and each pass draws both buttons again to show the highlight. A key is tried as
 * Enter, then as a shortcut, then as a change of button, and is otherwise ignored.
 */
#include "textscreen/message_box.h"

#include <algorithm>
#include <array>
#include <string>

#include "services/text_operations.h"
#include "textscreen/boxes.h"

namespace deskbase {
namespace {

struct Button {
  std::string_view label;  // "&" marks the access letter.
  MessageBoxResult result;
};
using ButtonPair = std::array<Button, 2>;

constexpr ButtonPair kOkCancel{
    {{"OK", MessageBoxResult::kOk}, {"Cancel", MessageBoxResult::kCancel}}};
constexpr ButtonPair kYesNo{{{"&Yes", MessageBoxResult::kYes}, {"&No", MessageBoxResult::kNo}}};

constexpr int kTopRow = 10;
constexpr int kButtonRow = 14;
constexpr int kMargin = 3;
constexpr int kButtonWidth = 10;
constexpr int kButtonGap = 2;
constexpr int kButtonsWidth = 2 * kButtonWidth + kButtonGap;

int WidthOf(std::string_view text) { return static_cast<int>(text.size()); }

int CentredColumn(int width) { return (kScreenColumns - width) / 2 + 1; }

void DrawQuestion(TextScreen& screen, std::string_view text) {
  // Blanks that the text begins with count as margin, so that its words stand in the middle.
  const int indent = WidthOf(text) - WidthOf(TrimLeft(text));
  // "  Delete it?" has 12 characters and an indent of 2, so it is centred as 14 from column 34,
  // and its words stand in columns 36 to 45.
  const int text_width = WidthOf(text) + indent;
  // An even width leaves equal space on both sides of the 80 columns. A text width of 14 gives
  // max(14, 22) + 6 = 28.
  const int inner_width = std::max(text_width + text_width % 2, kButtonsWidth) + 2 * kMargin;

  screen.HideCursor();
  screen.SetColours(kMenuColours);
  DrawDoubleBox(screen, {kTopRow, CentredColumn(inner_width) - 1, inner_width},
                {{}, {text, CentredColumn(text_width)}, {}, {}, {}});
}

void DrawButton(TextScreen& screen, const Button& button, int column, bool highlighted) {
  std::string label(button.label);
  std::erase(label, '&');
  const ColourPair colours = highlighted ? kNoticeColours : kMenuColours;
  screen.WriteAt({kButtonRow, column}, colours, '[' + std::string(kButtonWidth - 2, ' ') + ']');
  // Goes over the blanks between the brackets: "OK" starts 4 columns in, "Cancel" 2.
  screen.WriteAt({kButtonRow, column + (kButtonWidth - WidthOf(label)) / 2}, colours, label);
}

bool IsShortcutFor(const Button& button, KeyPress key) {
  if (button.result == MessageBoxResult::kCancel) return key.Character() == CharCode::kEscape;
  const std::size_t mark = button.label.find('&');
  // Without a mark, mark + 1 would wrap round to 0, and "OK" would answer to the letter O.
  return mark != std::string_view::npos &&
         UpperCase(std::string(1, key.Character())) == button.label.substr(mark + 1, 1);
}

bool IsButtonChange(KeyPress key) {
  // Extended keys are told apart first, since the code of Left, 75, is also "K".
  if (!key.extended) return key.code == CharCode::kTab;
  return key.code == ScanCode::kLeft || key.code == ScanCode::kRight ||
         key.code == ScanCode::kShiftTab;
}

}  // namespace

MessageBoxResult ShowMessageBox(Console& console, std::string_view text,
                                MessageBoxButtons buttons) {
  const auto& [first, second] = buttons == MessageBoxButtons::kYesNo ? kYesNo : kOkCancel;
  const int column = CentredColumn(kButtonsWidth);

  DrawQuestion(console.screen, text);
  for (bool on_first = true;;) {
    DrawButton(console.screen, first, column, on_first);
    DrawButton(console.screen, second, column + kButtonWidth + kButtonGap, !on_first);

    const KeyPress key = console.keyboard.ReadKey();
    if (key.Character() == CharCode::kEnter) return on_first ? first.result : second.result;
    if (IsShortcutFor(first, key)) return first.result;
    if (IsShortcutFor(second, key)) return second.result;
    // With two buttons, Left, Right, Tab and Shift+Tab all come to the same.
    if (IsButtonChange(key)) on_first = !on_first;
  }
}

}  // namespace deskbase
