// A sequential file of text lines, in its two modes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "services/file_descriptor.h"
#include "services/text_output.h"

namespace deskbase::TextFile {

class Reader {
 public:
  // Raises kFileNotFound for a missing file.
  explicit Reader(std::string_view name);

  // Reads the next item, which ends at a comma or a line end; one that is no number reads as 0.
  // Raises kInputPastEnd when there is none, and kOverflow when it does not fit.
  std::int16_t ReadInteger();

  void Close() { file_.Close(); }

 private:
  std::optional<char> ReadByte();

  FileDescriptor file_;
  std::int64_t position_ = 0;
};

// The lines take the place of the file's old contents at Close, all at once or not at all.
class Writer : public StreamOutput {
 public:
  explicit Writer(std::string_view name) : name_(name) {}

  void Close();

 private:
  void Send(std::string_view bytes) override { contents_ += bytes; }

  std::string name_;
  std::string contents_;
};

}  // namespace deskbase::TextFile
