/*
 * Runs the keyboard loop of a form. The fields are drawn once in full; after that each key goes to
 * a FormState, and its outcome decides how little is drawn again. FormState edits the caller's own
 * fields, so the drawing functions find the new text in the same span.
 */
#include "recorddb/form_editor.h"

#include <algorithm>

#include "services/text_operations.h"

namespace deskbase {
namespace {

void DrawCharacter(TextScreen& screen, const FormField& field, int column) {
  screen.WriteAt({field.row, column}, kFormFieldColours,
                 field.text.substr(column - field.column, 1));
}

// Cell by cell, so that a control code in a stored text does not shift the characters after it.
void DrawFields(TextScreen& screen, std::span<const FormField> fields) {
  for (const FormField& field : fields) {
    for (int i = 0; i < field.width; ++i) DrawCharacter(screen, field, field.column + i);
  }
}

void Accept(TextScreen& screen, std::span<FormField> fields) {
  for (FormField& field : fields) {
    // Must come before the trimming, so that NULs at the end are cut off along with the blanks.
    std::ranges::replace(field.text, '\0', ' ');
    field.text = TrimRight(field.text);
  }
  screen.HideCursor();
  screen.SetColours(kFormTextColours);
}

}  // namespace

void EditForm(Console& console, std::span<FormField> fields) {
  using Outcome = FormState::Outcome;
  TextScreen& screen = console.screen;

  // The constructor brings each text to its field's width, which DrawFields needs because it takes
  // a character for every cell.
  FormState form(fields);
  screen.HideCursor();
  DrawFields(screen, fields);
  for (;;) {
    // Both are taken before Apply, which may move on to another position or field, while the
    // outcome speaks of the old one.
    const FormField& field = form.CurrentField();
    const ScreenPosition cursor = form.CursorPosition();
    screen.ShowCursor(cursor, form.insert_mode() ? kInsertCursor : kOverwriteCursor);

    switch (form.Apply(console.keyboard.ReadKey())) {
      case Outcome::kNothingToDraw: break;
      case Outcome::kCharacterChanged: DrawCharacter(screen, field, cursor.column); break;
      case Outcome::kTextChanged:
        screen.WriteAt({field.row, field.column}, kFormFieldColours, field.text);
        break;
      case Outcome::kRefused: console.speaker.Beep(); break;
      case Outcome::kAccepted: Accept(screen, fields); return;
      case Outcome::kEscaped: return;
    }
  }
}

}  // namespace deskbase
