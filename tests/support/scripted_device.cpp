/*
 * Plays a script to a program that asks for keys, and writes its sounds down as text. The front of
 * script_ is the current step. AwaitKey takes keys from any step and runs the actions it meets,
 * while PollKey sees only a front step that is typed ahead.
 */
#include "tests/support/scripted_device.h"

#include <utility>

namespace deskbase {

Step::Step(const std::string& text) {
  for (const char character : text) keys.push_back(KeyPress::Ordinary(character));
}

Step TypedAhead(Step step) {
  step.typed_ahead = true;
  return step;
}

Step Then(std::function<void()> action) {
  Step step("");
  step.action = std::move(action);
  return step;
}

std::string ScriptedDevice::TakeSounds() { return std::exchange(sounds_, {}); }

KeyPress ScriptedDevice::AwaitKey() {
  for (; !script_.empty(); script_.pop_front()) {
    if (!script_.front().keys.empty()) return TakeKey();
    if (script_.front().action) script_.front().action();
  }
  throw OutOfKeys();
}

std::optional<KeyPress> ScriptedDevice::PollKey() {
  on_poll();
  if (script_.empty() || !script_.front().typed_ahead) return std::nullopt;
  return TakeKey();
}

void ScriptedDevice::PlayTone(int hertz, std::chrono::milliseconds /*duration*/) {
  sounds_ += std::to_string(hertz) + ' ';
}

KeyPress ScriptedDevice::TakeKey() {
  std::deque<KeyPress>& keys = script_.front().keys;
  const KeyPress key = keys.front();
  keys.pop_front();
  // A used-up step goes at once, so PollKey finds the next one in front.
  if (keys.empty()) script_.pop_front();
  return key;
}

}  // namespace deskbase
