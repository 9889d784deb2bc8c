// What the screen, the printer and a text file have in common: lines of text, and a column.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace deskbase {

class TextOutput {
 public:
  TextOutput(const TextOutput&) = delete;
  TextOutput& operator=(const TextOutput&) = delete;
  virtual ~TextOutput() = default;

  virtual void WriteText(std::string_view text) = 0;
  virtual void EndLine() = 0;

  void WriteLine(std::string_view text);
  void WriteInteger(std::int64_t value);
  void WriteIntegerLine(std::int64_t value);

  // Writes blanks up to the column, on a new line when the output has already passed it.
  void TabToColumn(int column);

 protected:
  explicit TextOutput(int line_width) : line_width_(line_width) {}

 private:
  // Where the next character goes, counted from 1.
  virtual int Column() const = 0;

  int line_width_;
};

// Output that leaves as a stream of bytes, a line at a time, each ended by CR LF and none broken.
class StreamOutput : public TextOutput {
 public:
  void WriteText(std::string_view text) final { line_ += text; }
  void EndLine() final;

 protected:
  StreamOutput() : TextOutput(std::numeric_limits<int>::max()) {}

  // Sends what has been written since the last line end, if anything.
  void SendOpenLine();

 private:
  int Column() const final { return static_cast<int>(line_.size()) + 1; }
  virtual void Send(std::string_view bytes) = 0;

  std::string line_;
};

}  // namespace deskbase
