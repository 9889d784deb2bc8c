/*
 * Builds the shared line and column operations on the virtual WriteText and EndLine; a stream
 * holds its line back until SendOpenLine.
 */
#include "services/text_output.h"

#include <algorithm>
#include <utility>

#include "services/number_operations.h"

namespace deskbase {

void TextOutput::WriteLine(std::string_view text) {
  WriteText(text);
  EndLine();
}

void TextOutput::WriteInteger(std::int64_t value) { WriteText(FormatInteger(value)); }

void TextOutput::WriteIntegerLine(std::int64_t value) { WriteLine(FormatInteger(value)); }

void TextOutput::TabToColumn(int column) {
  // With 80 columns, 85 becomes 5, while 160 leaves remainder 0 and is raised to 1.
  const int target = std::max(column > line_width_ ? column % line_width_ : column, 1);
  if (Column() > target) EndLine();
  WriteText(std::string(target - Column(), ' '));
}

void StreamOutput::EndLine() {
  line_ += "\r\n";
  SendOpenLine();
}

void StreamOutput::SendOpenLine() {
  if (!line_.empty()) Send(std::exchange(line_, {}));
}

}  // namespace deskbase
