// Turns the bytes that a terminal sends into PC keys. It does no input and knows no clock: its
// owner tells it when it has waited long enough.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "textscreen/key_press.h"
#include "textscreen/terminal/paste.h"

namespace deskbase {

// Unknown sequences, characters outside the code page and broken UTF-8 give no key. A paste gives
// characters only.
class KeyDecoder {
 public:
  void Feed(char byte);

  // How long after the last byte the rest of an unfinished key or paste may still come; nothing
  // when neither is unfinished.
  std::optional<std::chrono::milliseconds> Patience() const;

  // The rest has not come: a lone ESC was the Esc key, and a paste is over.
  void GiveUp();

  std::optional<KeyPress> TakeKey();

 private:
  enum class State {
    kBetweenKeys,
    kInCharacter,   // Of UTF-8.
    kAfterEscape,   // The Esc key, Alt with a key, or the start of one of these:
    kInSequence,    // ESC [ or ESC O, up to a final byte.
    kBeforeString,  // ESC P: Alt+P, or the start of a string.
    kInString,      // A report of the terminal's, up to BEL or ESC backslash.
  };

  void Decode(std::uint8_t byte);
  void GiveUpKey();

  // Each takes a byte in its state, or returns false when the byte does not belong there.
  bool Continue(std::uint8_t byte);
  bool ContinueCharacter(std::uint8_t byte);
  bool ContinueEscape(std::uint8_t byte);
  bool ContinueSequence(std::uint8_t byte);
  bool ContinueString(std::uint8_t byte);

  void Begin(std::uint8_t byte);
  void Enter(State state, std::uint8_t first_byte);
  void Finish(std::optional<KeyPress> key);

  State state_ = State::kBetweenKeys;
  std::string unfinished_;  // Without the ESC.
  std::optional<Paste> paste_;
  std::deque<KeyPress> keys_;
};

}  // namespace deskbase
