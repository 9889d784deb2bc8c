// What each key does to an input line. Nothing is drawn here.
#pragma once

#include <cstddef>
#include <string>

#include "textscreen/key_press.h"

namespace deskbase {

class LineEditor {
 public:
  static constexpr std::size_t kLongestLine = 255;

  enum class Outcome { kEditing, kRefused, kEntered, kBreak };

  Outcome Apply(KeyPress key);

  const std::string& text() const { return text_; }
  std::size_t position() const { return position_; }  // Counted from 0.
  bool insert_mode() const { return insert_mode_; }

 private:
  Outcome ApplyCharacter(KeyCode character);
  Outcome ApplyScanCode(KeyCode scan_code);

  Outcome Type(char character);
  Outcome TypeTab();
  Outcome Delete();
  Outcome Backspace();
  Outcome EraseFrom(std::size_t position);
  Outcome ToggleInsertMode();

  // Every move ends insert mode.
  Outcome MoveTo(std::size_t position);
  Outcome MoveLeft();
  Outcome MoveRight();
  std::size_t PreviousWord() const;
  std::size_t NextWord() const;

  std::string text_;
  std::size_t position_ = 0;
  bool insert_mode_ = false;
};

}  // namespace deskbase
