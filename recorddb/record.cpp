/*
 * Joins field texts into the bytes of a record and cuts them out again, by each field's width and
 * offset.
 */
#include "recorddb/record.h"

namespace deskbase {

std::string FixedWidthText(std::string_view text, int width) {
  std::string fixed(text);
  // At width 4, "85" gains two blanks and "19855" becomes "1985".
  fixed.resize(width, ' ');
  return fixed;
}

Record Record::FromTexts(const Fields& fields, const FieldTexts& texts) {
  Record record;
  for (std::size_t i = 0; i < kFieldCount; ++i) {
    record.bytes += FixedWidthText(texts[i], fields[i].width);
  }
  return record;
}

FieldTexts RecordView::Texts(const Fields& fields) const {
  FieldTexts texts;
  for (std::size_t i = 0; i < kFieldCount; ++i) texts[i] = Field(fields[i]);
  return texts;
}

}  // namespace deskbase
