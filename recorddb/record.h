// A record: thirteen fixed-width text fields, one after the other, with nothing between them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace deskbase {

inline constexpr std::size_t kFieldCount = 13;

// Record numbers count from 1, and fit 16 bits.
inline constexpr int kLastRecordNumber = std::numeric_limits<std::int16_t>::max();

struct FieldSpec {
  std::string_view name;
  int width;
  std::string_view card_label;
  std::string_view match_label = card_label;
  std::string_view form_label;
  std::string_view print_label;
  int offset = 0;  // Set by LayOut.
};

using Fields = std::array<FieldSpec, kFieldCount>;
using FieldTexts = std::array<std::string, kFieldCount>;

// Places each field right after the one before it.
constexpr Fields LayOut(Fields fields) {
  int offset = 0;
  for (FieldSpec& field : fields) {
    field.offset = offset;
    offset += field.width;
  }
  return fields;
}

// The text cut, or padded with blanks, on the right.
std::string FixedWidthText(std::string_view text, int width);

// The fields of a record whose bytes are kept elsewhere.
struct RecordView {
  // At the field's full width, trailing blanks included.
  std::string_view Field(const FieldSpec& field) const {
    return bytes.substr(field.offset, field.width);
  }
  FieldTexts Texts(const Fields& fields) const;

  std::string_view bytes;
};

struct Record {
  static Record FromTexts(const Fields& fields, const FieldTexts& texts);

  RecordView View() const { return {bytes}; }

  std::string bytes;
};

}  // namespace deskbase
