// What each key does to a form. Nothing is drawn here.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "textscreen/key_press.h"
#include "textscreen/picture.h"

namespace deskbase {

// Which of the printable characters a field takes.
enum class InputKind { kAnyChar, kDigits, kNumeric, kDigitsAndPunctuation };

struct FormField {
  int row;
  int column;
  bool escape_allowed = false;
  std::string text;
  int width;
  InputKind input_kind = InputKind::kAnyChar;
};

// Edits the fields' texts in place, and keeps each exactly as long as its field is wide.
class FormState {
 public:
  // What a key has done to the field that was current before it.
  enum class Outcome {
    kNothingToDraw,
    kCharacterChanged,  // The one at the cursor.
    kTextChanged,
    kRefused,
    kAccepted,
    kEscaped,
  };

  // There must be at least one field.
  explicit FormState(std::span<FormField> fields);

  Outcome Apply(KeyPress key);

  const FormField& CurrentField() const { return fields_[current_]; }
  ScreenPosition CursorPosition() const;
  bool insert_mode() const { return insert_mode_; }

 private:
  Outcome ApplyCommand(KeyCode code);

  Outcome Type(char character);
  Outcome Delete();
  Outcome Backspace();
  Outcome Centre();
  Outcome SetText(std::string_view text);

  // These stop at the ends of the field and of the form.
  Outcome MoveTo(int position);
  Outcome MoveToField(int index);

  const std::string& Text() const { return CurrentField().text; }
  int LastPosition() const { return CurrentField().width - 1; }
  int LastField() const { return static_cast<int>(fields_.size()) - 1; }
  int StartOfText() const;
  int EndOfText() const;

  std::span<FormField> fields_;
  int current_ = 0;
  int position_ = 0;  // In the current field, counted from 0.
  bool insert_mode_ = false;
  std::string field_clipboard_;
};

}  // namespace deskbase
