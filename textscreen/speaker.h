// Tones and the beep.
#pragma once

#include "textscreen/console_device.h"
#include "textscreen/text_screen.h"

namespace deskbase {

class Speaker {
 public:
  Speaker(ConsoleDevice& device, TextScreen& screen) : device_(device), screen_(screen) {}

  // Returns when the tone has ended. A clock tick is 1/18.2 of a second; a negative number of them
  // raises kIllegalFunctionCall.
  void PlayTone(int hertz, int ticks);
  void Beep() { device_.Beep(); }

 private:
  ConsoleDevice& device_;
  TextScreen& screen_;
};

// The falling two-tone signal of errors and refusals.
void PlayErrorTones(Speaker& speaker);

}  // namespace deskbase
