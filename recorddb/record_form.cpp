/*
 * Lays a record's fields out as a form, one to a row, has EditForm edit them, and returns the
 * edited texts in field order.
 */
#include "recorddb/record_form.h"

#include <array>

#include "recorddb/build_profile.h"
#include "recorddb/form_editor.h"

namespace deskbase {

FieldTexts RunRecordForm(Console& console, const Fields& fields, int column, FieldTexts texts) {
  constexpr int kFirstRow = 6;

  std::array<FormField, kFieldCount> form;
  for (std::size_t i = 0; i < kFieldCount; ++i) {
    // Thirteen fields take rows 6 to 18.
    const int row = kFirstRow + static_cast<int>(i);
    console.screen.WriteLineAt({row, kFormLabelColumn}, kFormTextColours, fields[i].form_label);
    form[i] = {.row = row, .column = column, .text = texts[i], .width = fields[i].width};
  }
  EditForm(console, form);
  for (std::size_t i = 0; i < kFieldCount; ++i) texts[i] = form[i].text;
  return texts;
}

}  // namespace deskbase
