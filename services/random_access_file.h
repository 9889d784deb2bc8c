// A file of fixed-length records, numbered from 1. Records that are read or written in ascending
// order travel in blocks of a fixed size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "services/file_descriptor.h"

namespace deskbase {

class RandomAccessFile {
 public:
  static constexpr std::size_t kBlockSize = std::size_t{64} * 1024;

  // The memory for the blocks. It outlives a file, so that the next one need not allocate it again.
  struct Buffers {
    std::string reading;
    std::string writing;
  };

  // The file has the buffers to itself for as long as it lives.
  RandomAccessFile(FileDescriptor file, std::size_t record_length, Buffers& buffers);

  // Bytes beyond the end of the file read as NUL. Returns the record buffer.
  std::string_view ReadRecord(std::int32_t number);

  // The record read last, or NULs before the first read. The view lasts until the next read.
  std::string_view record_buffer() const {
    return std::string_view(read_.bytes).substr(record_start_, record_length_);
  }

  // The record may wait in a buffer, so its failure may be raised by any later operation, Close at
  // the latest. A write that fails leaves the file no longer than it was.
  void WriteRecord(std::int32_t number, std::string_view record);

  // Returns when the record would survive a power cut. A failure puts the old bytes back.
  void StoreRecord(std::int32_t number, std::string_view record);

  std::int64_t LengthInBytes();

  // A file that is destroyed without this drops what it has buffered.
  void Close();

 private:
  // Neighbouring bytes of the file.
  struct Block {
    std::int64_t End() const { return offset + static_cast<std::int64_t>(bytes.size()); }

    std::string& bytes;
    std::int64_t offset = 0;
  };

  std::int64_t OffsetOf(std::int32_t number) const;
  void ReadBlock(std::int64_t offset);
  void Flush() { WriteOut(unwritten_.bytes.size()); }
  void WriteOut(std::size_t count);

  FileDescriptor file_;
  std::size_t record_length_;

  Block read_;
  bool read_is_current_ = false;
  std::size_t record_start_ = 0;  // Of the record buffer, in `read_`.

  Block unwritten_;
  std::int64_t length_before_writes_ = 0;  // Of the file, when the buffer was last empty.
};

}  // namespace deskbase
