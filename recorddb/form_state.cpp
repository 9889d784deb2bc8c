/*
 * Turns a key into a change of text, a move of the cursor or the end of the form, and returns an
 * outcome that tells the caller what to draw. Apply deals with Esc and printable characters itself
 * and passes other keys to ApplyCommand. Edits go through SetText, which restores the field's
 * width, and moves go through MoveTo and MoveToField, which clamp. Together they keep the position
 * inside the text, as the string operations require.
 */
#include "recorddb/form_state.h"

#include <algorithm>

#include "recorddb/record.h"
#include "services/text_operations.h"

namespace deskbase {
namespace {

using Outcome = FormState::Outcome;

// Each list includes the blank, so that a restricted field can still be blanked by typing.
bool IsTaken(InputKind kind, char character) {
  const auto is_one_of = [=](std::string_view allowed) {
    return allowed.find(character) != std::string_view::npos;
  };
  switch (kind) {
    case InputKind::kDigits: return is_one_of(" 0123456789");
    case InputKind::kNumeric: return is_one_of(" -.0123456789");
    case InputKind::kDigitsAndPunctuation: return is_one_of(" ()-./0123456789");
    default: return true;
  }
}

}  // namespace

FormState::FormState(std::span<FormField> fields) : fields_(fields) {
  for (FormField& field : fields_) field.text = FixedWidthText(field.text, field.width);
}

Outcome FormState::Apply(KeyPress key) {
  const char character = key.Character();
  if (character == CharCode::kEscape) {
    return CurrentField().escape_allowed ? Outcome::kEscaped : Outcome::kRefused;
  }
  if (character >= ' ' && character <= '~') return Type(character);
  return ApplyCommand(key.code);
}

ScreenPosition FormState::CursorPosition() const {
  return {CurrentField().row, CurrentField().column + position_};
}

// Control characters and scan codes share this table, so Alt+R acts as Ctrl+S and Alt+O as Ctrl+X.
Outcome FormState::ApplyCommand(KeyCode code) {
  switch (code) {
    case ScanCode::kRight:
    case Ctrl('D'): return MoveTo(position_ + 1);
    case ScanCode::kLeft:
    case Ctrl('S'): return MoveTo(position_ - 1);
    case ScanCode::kHome: return MoveTo(StartOfText());
    case ScanCode::kEnd: return MoveTo(EndOfText());
    case ScanCode::kCtrlHome: return MoveTo(0);
    case ScanCode::kCtrlEnd: return MoveTo(LastPosition());

    case ScanCode::kDown:
    case Ctrl('X'): return MoveToField(current_ + 1);
    case ScanCode::kUp:
    case Ctrl('E'): return MoveToField(current_ - 1);
    case ScanCode::kPageUp: return MoveToField(0);
    case ScanCode::kPageDown: return MoveToField(LastField());

    case CharCode::kBackspace: return Backspace();
    case ScanCode::kDelete: return Delete();
    case ScanCode::kInsert: insert_mode_ = !insert_mode_; return Outcome::kNothingToDraw;
    // The outcome of the move is dropped on purpose: the one from SetText gets the emptied field
    // drawn.
    case ScanCode::kCtrlF3: MoveTo(0); return SetText("");
    case ScanCode::kCtrlF4: field_clipboard_ = Text(); return Outcome::kNothingToDraw;
    // A text copied from a wider field is cut to the width of this one.
    case ScanCode::kCtrlF5: return SetText(field_clipboard_);
    case ScanCode::kCtrlF6: return Centre();

    case CharCode::kEnter:
      return current_ == LastField() ? Outcome::kAccepted : MoveToField(current_ + 1);
    case ScanCode::kCtrlF10: return Outcome::kAccepted;
    default: return Outcome::kNothingToDraw;
  }
}

Outcome FormState::Type(char character) {
  if (!IsTaken(CurrentField().input_kind, character)) return Outcome::kRefused;
  // Replacing no characters inserts. In a field of four with "ABCD" and the cursor on B, typing X
  // gives "AXCD" when overwriting; in insert mode "AXBCD" is cut to "AXBC", and the D is lost.
  SetText(std::string(Text()).replace(position_, insert_mode_ ? 0 : 1, 1, character));
  MoveTo(position_ + 1);
  // An insertion shifts everything after the cursor, so one redrawn character would not be enough.
  return insert_mode_ ? Outcome::kTextChanged : Outcome::kCharacterChanged;
}

Outcome FormState::Delete() { return SetText(std::string(Text()).erase(position_, 1)); }

Outcome FormState::Backspace() {
  if (position_ == 0) return Outcome::kNothingToDraw;
  MoveTo(position_ - 1);
  return Delete();
}

// In a field of 10, "ABC" gets (10 - 3) / 2 = 3 blanks before it and 4 after it. The cursor then
// goes to the next field, or to the start of this one if it is the last.
Outcome FormState::Centre() {
  const std::string words = TrimLeft(TrimRight(Text()));
  SetText(std::string((Text().size() - words.size()) / 2, ' ') + words);
  MoveToField(current_ + 1);
  return Outcome::kTextChanged;
}

Outcome FormState::SetText(std::string_view text) {
  fields_[current_].text = FixedWidthText(text, CurrentField().width);
  return Outcome::kTextChanged;
}

Outcome FormState::MoveTo(int position) {
  position_ = std::clamp(position, 0, LastPosition());
  return Outcome::kNothingToDraw;
}

Outcome FormState::MoveToField(int index) {
  // Down in the last field therefore stays there, but still puts the cursor back to its first
  // position.
  current_ = std::clamp(index, 0, LastField());
  return MoveTo(0);
}

int FormState::StartOfText() const {
  const std::size_t first = Text().find_first_not_of(' ');
  return first == std::string::npos ? 0 : static_cast<int>(first);
}

int FormState::EndOfText() const {
  const std::size_t last = Text().find_last_not_of(' ');
  // The position just after the text: 3 for "ABC". In a full field that is one too many, and
  // MoveTo brings it back to the last position, where a blank field also sends the cursor.
  return last == std::string::npos ? LastPosition() : static_cast<int>(last) + 1;
}

}  // namespace deskbase
