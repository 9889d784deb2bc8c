/*
 * Turns clock ticks into milliseconds for the device, and presents the screen first, so that it is
 * up to date while the tone sounds.
 */
#include "textscreen/speaker.h"

#include <chrono>
#include <ratio>

#include "services/program_error.h"

namespace deskbase {

void Speaker::PlayTone(int hertz, int ticks) {
  using ClockTicks = std::chrono::duration<int, std::ratio<10, 182>>;
  if (ticks < 0) throw ProgramError(ErrorNumber::kIllegalFunctionCall);
  screen_.Present();
  // One tick is 10/182 s, about 54.9 ms, which rounds to 55.
  device_.PlayTone(hertz, std::chrono::round<std::chrono::milliseconds>(ClockTicks(ticks)));
}

void PlayErrorTones(Speaker& speaker) {
  speaker.PlayTone(400, 1);
  speaker.PlayTone(200, 1);
}

}  // namespace deskbase
