/*
 * Holds an input line as text, a position and an insert flag, and changes them by one key at a
 * time. Apply sends the key to one of two tables, since a character and a scan code can share a
 * number, and the outcome tells the caller whether to go on, refuse, finish or break. The position
 * stays between 0 and the length of the text, which the erasing and replacing calls rely on.
 */
#include "textscreen/line_editor.h"

#include "textscreen/picture.h"

namespace deskbase {
namespace {

using Outcome = LineEditor::Outcome;

bool IsWordCharacter(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsFunctionKey(KeyCode scan_code) {
  return (scan_code >= ScanCode::kF1 && scan_code <= ScanCode::kF10) ||
         scan_code == ScanCode::kF11 || scan_code == ScanCode::kF12;
}

}  // namespace

Outcome LineEditor::Apply(KeyPress key) {
  return key.extended ? ApplyScanCode(key.code) : ApplyCharacter(key.code);
}

Outcome LineEditor::ApplyCharacter(KeyCode character) {
  switch (character) {
    case CharCode::kEnter: MoveTo(text_.size()); return Outcome::kEntered;
    case CharCode::kEscape:
    case Ctrl('U'): return EraseFrom(0);
    case CharCode::kBackspace: return Backspace();
    case CharCode::kTab: return TypeTab();
    case Ctrl(']'): return MoveLeft();
    // This is kBreakKey, so a caller has to read with ReadKeyVerbatim, or the key would break
    // instead of moving.
    case Ctrl('\\'): return MoveRight();
    case Ctrl('K'): return MoveTo(0);
    case Ctrl('N'): return MoveTo(text_.size());
    case Ctrl('B'): return MoveTo(PreviousWord());
    case Ctrl('F'): return MoveTo(NextWord());
    case Ctrl('E'): return EraseFrom(position_);
    case Ctrl('R'): return ToggleInsertMode();
    // The position stays, but MoveTo ends insert mode.
    case Ctrl('J'): return MoveTo(position_);
    case Ctrl('T'): return Outcome::kEditing;
    case Ctrl('C'): return Outcome::kBreak;
    case Ctrl('@'):
    case Ctrl('G'):
    case Ctrl('L'):
    case Ctrl('^'):
    case Ctrl('_'): return Outcome::kRefused;
    default: return Type(static_cast<char>(character));
  }
}

Outcome LineEditor::ApplyScanCode(KeyCode scan_code) {
  switch (scan_code) {
    case ScanCode::kDelete: return Delete();
    case ScanCode::kLeft: return MoveLeft();
    case ScanCode::kRight: return MoveRight();
    case ScanCode::kHome: return MoveTo(0);
    case ScanCode::kEnd: return MoveTo(text_.size());
    case ScanCode::kCtrlLeft: return MoveTo(PreviousWord());
    case ScanCode::kCtrlRight: return MoveTo(NextWord());
    case ScanCode::kCtrlEnd: return EraseFrom(position_);
    case ScanCode::kInsert: return ToggleInsertMode();
    default: return IsFunctionKey(scan_code) ? Outcome::kEditing : Outcome::kRefused;
  }
}

Outcome LineEditor::Type(char character) {
  // At the end there is nothing to overwrite, so the text grows in either mode. A full line of 255
  // still takes overwriting, which keeps its length.
  const bool grows = insert_mode_ || position_ == text_.size();
  if (grows && text_.size() == kLongestLine) return Outcome::kRefused;
  text_.replace(position_++, grows ? 0 : 1, 1, character);
  return Outcome::kEditing;
}

Outcome LineEditor::TypeTab() {
  // Types at least one blank: from position 3 it goes to 8, and from 8 to 16. Blanks typed before
  // a refusal stay.
  do {
    if (Type(' ') == Outcome::kRefused) return Outcome::kRefused;
  } while (position_ % kTabWidth != 0);
  return Outcome::kEditing;
}

Outcome LineEditor::Delete() {
  text_.erase(position_, 1);
  return Outcome::kEditing;
}

Outcome LineEditor::Backspace() {
  // At position 0 nothing moves, and Delete takes the first character.
  if (position_ > 0) --position_;
  return Delete();
}

Outcome LineEditor::EraseFrom(std::size_t position) {
  text_.erase(position);
  return MoveTo(position);
}

Outcome LineEditor::ToggleInsertMode() {
  insert_mode_ = !insert_mode_;
  return Outcome::kEditing;
}

Outcome LineEditor::MoveTo(std::size_t position) {
  position_ = position;
  insert_mode_ = false;
  return Outcome::kEditing;
}

Outcome LineEditor::MoveLeft() { return MoveTo(position_ > 0 ? position_ - 1 : 0); }

Outcome LineEditor::MoveRight() {
  if (position_ < text_.size()) return MoveTo(position_ + 1);
  // At the end the move types a blank, which a full line refuses.
  insert_mode_ = false;
  return Type(' ');
}

// Passes back over separators and then over a word: in "ab, cd" position 4 leads to 0, and 6 leads
// to 4.
std::size_t LineEditor::PreviousWord() const {
  std::size_t position = position_;
  while (position > 0 && !IsWordCharacter(text_[position - 1])) --position;
  while (position > 0 && IsWordCharacter(text_[position - 1])) --position;
  return position;
}

// Passes over the rest of a word and then the separators: in "ab, cd" 0 leads to 4, and 4 to the
// end.
std::size_t LineEditor::NextWord() const {
  std::size_t position = position_;
  while (position < text_.size() && IsWordCharacter(text_[position])) ++position;
  while (position < text_.size() && !IsWordCharacter(text_[position])) ++position;
  return position;
}

}  // namespace deskbase
