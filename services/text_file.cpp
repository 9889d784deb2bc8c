#include "services/text_file.h"

#include <fcntl.h>

#include "services/file_system.h"
#include "services/number_operations.h"
#include "services/program_error.h"

namespace deskbase::TextFile {
namespace {

// Reading stops here, so that a large file without line ends costs neither time nor memory.
constexpr std::size_t kLongestItem = 255;

bool IsLineEnd(char byte) { return byte == '\r' || byte == '\n'; }

}  // namespace

// Non-blocking, or a pipe of that name would hold the program for ever.
Reader::Reader(std::string_view name) : file_(FileDescriptor::Open(name, O_RDONLY | O_NONBLOCK)) {}

std::int16_t Reader::ReadInteger() {
  std::optional<char> byte = ReadByte();
  while (byte && (*byte == ' ' || IsLineEnd(*byte))) byte = ReadByte();
  if (!byte) throw ProgramError(ErrorNumber::kInputPastEnd);

  std::string item;
  while (byte && *byte != ',' && !IsLineEnd(*byte) && item.size() < kLongestItem) {
    item += *byte;
    byte = ReadByte();
  }
  return RoundToInteger(ParseDecimal(item).value_or(0));
}

std::optional<char> Reader::ReadByte() {
  char byte = 0;
  if (file_.ReadAt(position_, {&byte, 1}) == 0) return std::nullopt;
  ++position_;
  return byte;
}

void Writer::Close() {
  SendOpenLine();
  FileSystem::ReplaceContents(name_, contents_);
}

}  // namespace deskbase::TextFile
