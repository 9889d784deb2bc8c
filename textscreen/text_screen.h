// The 80 by 25 colour text screen. Writing changes the cells; the user sees them at Present.
#pragma once

#include <string_view>

#include "services/text_output.h"
#include "textscreen/console_device.h"
#include "textscreen/picture.h"

namespace deskbase {

// The text window, rows 1 to 24, is all that scrolls and all that is cleared.
inline constexpr int kLastWindowRow = kScreenRows - 1;

// A position, colour or scan line out of range raises kIllegalFunctionCall.
class TextScreen : public TextOutput {
 public:
  explicit TextScreen(ConsoleDevice& device) : TextOutput(kScreenColumns), device_(device) {}

  void MoveCursor(ScreenPosition position);
  void HideCursor() { picture_.cursor.visible = false; }
  void HideCursor(ScreenPosition position);
  void ShowCursor(ScreenPosition position, CursorShape shape);
  const Cursor& cursor() const { return picture_.cursor; }

  void SetColours(ColourPair colours);
  void ClearScreen();

  // Codes 7, 9 to 13 and 28 to 31 are controls; every other code is a character.
  void WriteText(std::string_view text) override;
  void EndLine() override;

  // MoveCursor, SetColours, and WriteText or WriteLine.
  void WriteAt(ScreenPosition position, ColourPair colours, std::string_view text);
  void WriteLineAt(ScreenPosition position, ColourPair colours, std::string_view text);

  // The keyboard and the speaker call this before they keep the user waiting.
  void Present() { device_.Show(picture_); }

 private:
  int Column() const override { return picture_.cursor.position.column; }
  void WriteCode(char code);
  void PutCharacter(char code);
  void WriteTab();
  void StepRight();
  void BlankRow(int row);

  ConsoleDevice& device_;
  Picture picture_;
  Attribute attribute_;
};

}  // namespace deskbase
