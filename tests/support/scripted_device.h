// The console's device in tests: keys come from a script, and the picture and sounds are kept.
#pragma once

#include <deque>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/keys.h"
#include "textscreen/console_device.h"

namespace deskbase {

// One step of a script: a key, or a text, pressed when the program waits for it.
struct Step {
  Step(KeyPress key, int times = 1) : keys(times, key) {}
  Step(const std::string& text);
  Step(const char* text) : Step(std::string(text)) {}

  std::deque<KeyPress> keys;
  bool typed_ahead = false;
  std::function<void()> action;
};
using Script = std::vector<Step>;

// Keys that are there as soon as the program looks, also when it does not wait.
Step TypedAhead(Step step);

// Runs the action when the program waits for the next key.
Step Then(std::function<void()> action);

// Thrown when the program waits for a key and the script has no more.
class OutOfKeys : public std::exception {};

class ScriptedDevice : public ConsoleDevice {
 public:
  void Load(const Script& script) { script_.assign(script.begin(), script.end()); }
  bool HasKeysLeft() const { return !script_.empty(); }

  // What has been heard since the last call, such as "400 200 beep ".
  std::string TakeSounds();
  const Picture& picture() const { return picture_; }

  void Show(const Picture& picture) override { picture_ = picture; }
  KeyPress AwaitKey() override;
  std::optional<KeyPress> PollKey() override;
  void Beep() override { sounds_ += "beep "; }
  void PlayTone(int hertz, std::chrono::milliseconds duration) override;
  void Release() override {}

  // Called whenever the program looks for a key without waiting.
  std::function<void()> on_poll = [] {};

 private:
  KeyPress TakeKey();

  std::deque<Step> script_;
  Picture picture_;
  std::string sounds_;
};

}  // namespace deskbase
