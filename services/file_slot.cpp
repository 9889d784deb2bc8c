/*
 * Holds one file at a time, built in place in a heap-allocated variant once its predecessor has
 * been closed.
 */
#include "services/file_slot.h"

#include <fcntl.h>

#include <utility>

namespace deskbase {

template <typename File, typename... Arguments>
File& FileSlot::OpenAs(Arguments&&... arguments) {
  // Must come first: a new RandomAccessFile clears the shared buffers, and with them whatever the
  // old file had not written yet.
  Close();
  file_ =
      std::make_unique<OpenFile>(std::in_place_type<File>, std::forward<Arguments>(arguments)...);
  return std::get<File>(*file_);
}

RandomAccessFile& FileSlot::Open(std::string_view name, std::size_t record_length) {
  Close();  // Also when the file can't be opened.
  return Adopt(FileDescriptor::Open(name, O_RDWR | O_CREAT), record_length);
}

RandomAccessFile& FileSlot::Adopt(FileDescriptor file, std::size_t record_length) {
  return OpenAs<RandomAccessFile>(std::move(file), record_length, buffers_);
}

TextFile::Reader& FileSlot::OpenForReading(std::string_view name) {
  return OpenAs<TextFile::Reader>(name);
}

TextFile::Writer& FileSlot::OpenForWriting(std::string_view name) {
  return OpenAs<TextFile::Writer>(name);
}

void FileSlot::Close() {
  // The slot is emptied before the file is closed, so a flush that throws still leaves it closed.
  if (const std::unique_ptr<OpenFile> closing = std::move(file_)) {
    std::visit([](auto& file) { file.Close(); }, *closing);
  }
}

}  // namespace deskbase
