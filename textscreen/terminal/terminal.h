// The terminal on standard input and output, as the console's device.
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

#include "textscreen/console_device.h"
#include "textscreen/terminal/dialect.h"
#include "textscreen/terminal/key_decoder.h"
#include "textscreen/terminal/painter.h"
#include "textscreen/terminal/terminal_mode.h"
#include "textscreen/terminal/terminal_signals.h"

namespace deskbase {

// It takes the terminal with the first picture, and gives it back at Release or at its end.
class Terminal : public ConsoleDevice {
 public:
  Terminal();

  void Show(const Picture& picture) override;
  KeyPress AwaitKey() override;
  std::optional<KeyPress> PollKey() override;
  std::optional<KeyPress> AwaitBegunKey() override;
  void Beep() override;
  void PlayTone(int hertz, std::chrono::milliseconds duration) override;
  void Release() override { mode_.reset(); }

 private:
  using Clock = std::chrono::steady_clock;

  // Nothing when no key or paste is unfinished.
  std::optional<std::chrono::milliseconds> TimeLeftForKey() const;
  // Sleeps until there is input or a signal, or the time is up. Tells whether there is input.
  bool AwaitInput(std::optional<std::chrono::milliseconds> limit);
  void ReadByte();
  void AttendToSignals();
  void Repaint();
  void Send(std::string_view bytes);

  Dialect dialect_;
  TerminalSignals signals_;
  std::optional<TerminalMode> mode_;
  bool gone_ = false;

  Picture picture_;
  Painter painter_;

  KeyDecoder decoder_;
  Clock::time_point last_byte_time_;
};

}  // namespace deskbase
