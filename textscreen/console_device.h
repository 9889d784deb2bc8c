// The one interface between the programs and whatever shows their screen and has their keys.
#pragma once

#include <chrono>
#include <optional>

#include "textscreen/key_press.h"
#include "textscreen/picture.h"

namespace deskbase {

class ConsoleDevice {
 public:
  ConsoleDevice() = default;
  ConsoleDevice(const ConsoleDevice&) = delete;
  ConsoleDevice& operator=(const ConsoleDevice&) = delete;
  virtual ~ConsoleDevice() = default;

  virtual void Show(const Picture& picture) = 0;

  // These throw Break when the program has been told to end, or the device is gone.
  virtual KeyPress AwaitKey() = 0;
  virtual std::optional<KeyPress> PollKey() = 0;
  // Like PollKey, but it waits for a key that has begun to arrive, as Esc has for a moment.
  virtual std::optional<KeyPress> AwaitBegunKey() { return PollKey(); }

  virtual void Beep() = 0;
  // Returns when the tone has ended.
  virtual void PlayTone(int hertz, std::chrono::milliseconds duration) = 0;

  // Leaves the device as it was found, for another program. The next Show takes it again.
  virtual void Release() = 0;
};

}  // namespace deskbase
