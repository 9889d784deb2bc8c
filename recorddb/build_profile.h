// Everything in which the three catalogues differ.
#pragma once

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "recorddb/record.h"
#include "textscreen/boxes.h"
#include "textscreen/help_screen.h"
#include "textscreen/main_menu.h"

namespace deskbase {

// The columns that are the same in every build.
inline constexpr int kFormLabelColumn = 6;
inline constexpr int kCardLabelColumn = 9;
inline constexpr int kListBoxLeftColumn = 32;
inline constexpr BoxPlace kCardBox{.top_row = 6, .left_column = 6, .inner_width = 68};

struct BuildProfile {
  // The end of the last field, which is the whole length because no field lies beyond it.
  constexpr int RecordLength() const { return fields.back().offset + fields.back().width; }
  // The first label stands for them all; IsWellLaidOut checks that the others are just as long.
  constexpr int PrintLabelWidth() const { return static_cast<int>(fields[0].print_label.size()); }
  constexpr int ListBoxWidth() const { return key_field.width; }
  // One column past the text. A key of 25 characters fills columns 33 to 57, and the border stands
  // in 32 + 25 + 1 = 58.
  constexpr int ListBoxRightColumn() const { return kListBoxLeftColumn + ListBoxWidth() + 1; }

  // Gives, for example, "rename temp.dat record.dat". The names are not quoted, so neither may
  // contain a blank.
  std::string RenameCommand() const {
    return "rename " + std::string(work_file_name) + ' ' + std::string(record_file_name);
  }

  TitleBox main_title;
  std::string_view record_file_name;
  std::string_view counter_file_name;
  std::string_view work_file_name = "temp.dat";
  Fields fields;
  FieldSpec key_field;  // What the list shows and SORT orders by.
  int card_value_column;
  int add_form_column;
  int edit_form_column;
  int find_count_addend;  // How far FIND RECORD looks past RoundedRecordCount.
  HelpLines help_lines;
};

constexpr FieldSpec FieldNamed(const Fields& fields, std::string_view name) {
  for (const FieldSpec& field : fields) {
    if (field.name == name) return field;
  }
  // In a constant expression a throw does not compile, so a misspelt key field in a constexpr
  // profile stops the build.
  throw std::invalid_argument("no such field");
}

// Whether every label and value has room where the screens and the printout put it.
constexpr bool IsWellLaidOut(const BuildProfile& profile) {
  // The sum is the first column after the text, so a text may touch the limit but not cover it.
  const auto ends_before = [](int column, std::size_t width, int limit) {
    return column + static_cast<int>(width) <= limit;
  };
  const auto has_room = [&](const FieldSpec& field) {
    // ADD and EDIT share the label column, so labels must end before the leftmost value column,
    // and values must fit even from the rightmost one.
    const auto [first_form_column, last_form_column] =
        std::minmax(profile.add_form_column, profile.edit_form_column);
    return ends_before(kFormLabelColumn, field.form_label.size(), first_form_column) &&
           ends_before(last_form_column, field.width, kScreenColumns + 1) &&
           ends_before(kCardLabelColumn, field.card_label.size(), profile.card_value_column) &&
           ends_before(kCardLabelColumn, field.match_label.size(), profile.card_value_column) &&
           ends_before(profile.card_value_column, field.width, kCardBox.RightColumn()) &&
           static_cast<int>(field.print_label.size()) == profile.PrintLabelWidth();
  };
  // Strictly less, because the list screen's outer frame takes the last column.
  return std::ranges::all_of(profile.fields, has_room) &&
         profile.ListBoxRightColumn() < kScreenColumns;
}

}  // namespace deskbase
