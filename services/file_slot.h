// A place for one open file. It is closed, or owns one file in one mode.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <variant>

#include "services/file_descriptor.h"
#include "services/program_error.h"
#include "services/random_access_file.h"
#include "services/text_file.h"

namespace deskbase {

class FileSlot {
 public:
  FileSlot() = default;
  FileSlot(const FileSlot&) = delete;
  FileSlot& operator=(const FileSlot&) = delete;

  // Each of these closes what the slot held before. Open creates a missing file empty.
  RandomAccessFile& Open(std::string_view name, std::size_t record_length);
  RandomAccessFile& Adopt(FileDescriptor file, std::size_t record_length);
  TextFile::Reader& OpenForReading(std::string_view name);
  TextFile::Writer& OpenForWriting(std::string_view name);

  // Raises kBadFileNumber when the slot is closed, and kBadFileMode when it holds a text file.
  RandomAccessFile& Records() {
    if (!file_) throw ProgramError(ErrorNumber::kBadFileNumber);
    auto* records = std::get_if<RandomAccessFile>(file_.get());
    if (records == nullptr) throw ProgramError(ErrorNumber::kBadFileMode);
    return *records;
  }

  // Writes what is still buffered. The slot is closed afterwards even when that fails.
  void Close();

  // Closes without writing what is still buffered.
  void Abandon() { file_.reset(); }

 private:
  using OpenFile = std::variant<RandomAccessFile, TextFile::Reader, TextFile::Writer>;

  template <typename File, typename... Arguments>
  File& OpenAs(Arguments&&... arguments);

  RandomAccessFile::Buffers buffers_;  // Lent to one file after another.
  std::unique_ptr<OpenFile> file_;
};

}  // namespace deskbase
