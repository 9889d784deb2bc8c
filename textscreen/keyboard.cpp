#include "textscreen/keyboard.h"

namespace deskbase {

std::optional<KeyPress> Keyboard::PollKey() {
  CheckForBreak();
  if (typed_ahead_.empty()) return std::nullopt;
  return ReadKey();
}

KeyPress Keyboard::ReadKey() {
  const KeyPress key = ReadKeyVerbatim();
  if (key == kBreakKey) throw Break();
  return key;
}

KeyPress Keyboard::ReadKeyVerbatim() {
  screen_.Present();
  if (typed_ahead_.empty()) return device_.AwaitKey();
  // The device is asked all the same, since it may have a break to tell of.
  if (const std::optional<KeyPress> later = device_.PollKey()) typed_ahead_.push_back(*later);
  const KeyPress key = typed_ahead_.front();
  typed_ahead_.pop_front();
  return key;
}

void Keyboard::CheckForBreak() {
  screen_.Present();
  while (const std::optional<KeyPress> key = device_.PollKey()) {
    if (key == kBreakKey) {
      // The key stays, so that the break outlasts a failure in the job's clearing up.
      typed_ahead_ = {kBreakKey};
      throw Break();
    }
    typed_ahead_.push_back(*key);
  }
}

void Keyboard::DropTypedAhead() {
  while (!typed_ahead_.empty()) ReadKey();
  while (const std::optional<KeyPress> key = device_.AwaitBegunKey()) {
    if (key == kBreakKey) throw Break();
  }
}

}  // namespace deskbase
