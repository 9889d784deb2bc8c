// The keys, in the order in which they were typed. Looking for one shows the screen as it stands.
#pragma once

#include <deque>
#include <optional>

#include "services/break.h"
#include "textscreen/console_device.h"
#include "textscreen/key_press.h"
#include "textscreen/text_screen.h"

namespace deskbase {

// Terminals have no Ctrl+Break, so their quit key stands in for it.
inline constexpr KeyPress kBreakKey = KeyPress::Ordinary(Ctrl('\\'));

// Every operation throws Break when there has been one. None echoes.
class Keyboard {
 public:
  Keyboard(ConsoleDevice& device, TextScreen& screen) : device_(device), screen_(screen) {}

  // Returns at once, with nothing when no key is waiting.
  std::optional<KeyPress> PollKey();

  // These sleep until a key comes.
  KeyPress ReadKey();
  char ReadChar() { return ReadKey().Character(); }
  void WaitForKey() { ReadKey(); }

  // For the line editor, in which the break key is an editing key.
  KeyPress ReadKeyVerbatim();

  // For long jobs: finds a break behind any keys typed ahead, and otherwise keeps them.
  void CheckForBreak();
  BreakCheck AsBreakCheck() {
    return [this] { CheckForBreak(); };
  }

  // Forgets every key typed so far, but for a break among them.
  void DropTypedAhead();

 private:
  ConsoleDevice& device_;
  TextScreen& screen_;
  std::deque<KeyPress> typed_ahead_;
};

}  // namespace deskbase
