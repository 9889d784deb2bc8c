/*
 * Moves fixed-length records through two buffers, one holding a block read ahead and one
 * collecting writes. A read is served from its block while that is current; a buffered write makes
 * it stale, and the next read flushes before it loads a new block. Writes gather while each record
 * directly follows the last, and any other position sends the waiting bytes out first. StoreRecord
 * flushes and syncs at once.
 */
#include "services/random_access_file.h"

#include <algorithm>
#include <utility>

#include "services/program_error.h"

namespace deskbase {
namespace {

// As many whole records as fit a block.
std::size_t ReadLengthFor(std::size_t record_length) {
  // Records of 100 bytes give 655 * 100 = 65500 bytes, while one of 100000 bytes is read alone.
  // The length must not be 0.
  return std::max<std::size_t>(RandomAccessFile::kBlockSize / record_length, 1) * record_length;
}

}  // namespace

RandomAccessFile::RandomAccessFile(FileDescriptor file, std::size_t record_length, Buffers& buffers)
    : file_(std::move(file)),
      record_length_(record_length),
      read_{buffers.reading},
      unwritten_{buffers.writing} {
  read_.bytes.resize(ReadLengthFor(record_length));
  std::fill_n(read_.bytes.begin(), record_length, '\0');  // The record buffer.
  unwritten_.bytes.clear();
}

std::string_view RandomAccessFile::ReadRecord(std::int32_t number) {
  const std::int64_t offset = OffsetOf(number);
  if (!read_is_current_ || offset < read_.offset || offset >= read_.End()) ReadBlock(offset);
  record_start_ = offset - read_.offset;
  return record_buffer();
}

void RandomAccessFile::WriteRecord(std::int32_t number, std::string_view record) {
  const std::int64_t offset = OffsetOf(number);
  if (record.size() != record_length_) throw ProgramError(ErrorNumber::kIllegalFunctionCall);

  if (offset != unwritten_.End()) Flush();
  if (unwritten_.bytes.empty()) {
    unwritten_.offset = offset;
    length_before_writes_ = file_.Length();
  }
  unwritten_.bytes += record;
  read_is_current_ = false;
  // Exactly a block, though that splits a record: whole pages cost the system much less.
  if (unwritten_.bytes.size() >= kBlockSize) WriteOut(kBlockSize);
}

void RandomAccessFile::StoreRecord(std::int32_t number, std::string_view record) {
  const std::int64_t offset = OffsetOf(number);
  // This flushes too, so the old bytes read next include a record that was still waiting.
  const std::int64_t old_length = LengthInBytes();
  std::string old_bytes(record_length_, '\0');
  old_bytes.resize(file_.ReadAt(offset, old_bytes));
  try {
    WriteRecord(number, record);
    Flush();
    file_.Sync();
  } catch (const ProgramError&) {
    if (file_.Length() > old_length) file_.Truncate(old_length);
    file_.WriteAt(offset, old_bytes);
    throw;
  }
}

std::int64_t RandomAccessFile::LengthInBytes() {
  Flush();
  return file_.Length();
}

void RandomAccessFile::Close() {
  Flush();
  file_.Close();
}

std::int64_t RandomAccessFile::OffsetOf(std::int32_t number) const {
  if (number < 1) throw ProgramError(ErrorNumber::kBadRecordNumber);
  return (number - 1) * static_cast<std::int64_t>(record_length_);
}

void RandomAccessFile::ReadBlock(std::int64_t offset) {
  Flush();
  // Stays false if the read throws, since the buffer may no longer match its offset.
  read_is_current_ = false;
  read_.offset = offset;
  const std::size_t count = file_.ReadAt(offset, read_.bytes);
  std::ranges::fill(std::span(read_.bytes).subspan(count), '\0');
  read_is_current_ = true;
}

void RandomAccessFile::WriteOut(std::size_t count) {
  try {
    file_.WriteAt(unwritten_.offset, std::string_view(unwritten_.bytes).substr(0, count));
  } catch (const ProgramError&) {
    // What has been reported as lost must not be written later after all.
    const std::int64_t lost_end = unwritten_.End();
    unwritten_.bytes.clear();
    // The length dates from when the buffer was last empty, so blocks appended since then are cut
    // off as well.
    if (lost_end > length_before_writes_) file_.Truncate(length_before_writes_);
    throw;
  }
  // With 100-byte records from number 1 on, the 656th makes 65600 bytes: 65536 go out and 64 stay,
  // now at offset 65536, so End() still meets the next record.
  unwritten_.bytes.erase(0, count);
  unwritten_.offset += static_cast<std::int64_t>(count);
}

}  // namespace deskbase
