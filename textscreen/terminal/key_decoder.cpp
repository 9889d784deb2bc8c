#include "textscreen/terminal/key_decoder.h"

#include <bit>

#include "textscreen/terminal/code_page.h"
#include "textscreen/terminal/key_sequences.h"

namespace deskbase {
namespace {

using namespace std::chrono_literals;

// What may be a whole key, such as Esc or Alt+O, must feel instant and not swallow the keys after
// it. Anything else that is unfinished has most likely been held up on its way.
constexpr auto kShortPatience = 40ms;
constexpr auto kLongPatience = 500ms;
constexpr auto kPastePatience = 1000ms;

// Longer than any key's. Further bytes are swallowed, but not kept.
constexpr std::size_t kLongestSequence = 16;

constexpr std::uint8_t kBell = 7;
constexpr std::uint8_t kRubOut = 127;

bool IsControl(std::uint8_t byte) { return byte < ' '; }
bool IsParameter(std::uint8_t byte) { return byte >= ' ' && byte < '@'; }
bool IsFinal(std::uint8_t byte) { return byte >= '@' && byte <= '~'; }

// In UTF-8 the leading ones of a first byte count the character's bytes; later bytes have one.
bool IsUtf8Continuation(std::uint8_t byte) { return std::countl_one(byte) == 1; }
std::size_t Utf8Length(char first) { return std::countl_one(static_cast<std::uint8_t>(first)); }

}  // namespace

void KeyDecoder::Feed(char byte) {
  if (paste_) {
    const std::string text = paste_->Feed(byte);
    if (paste_->HasEnded()) GiveUp();
    for (const char text_byte : text) Decode(text_byte);
  } else {
    Decode(byte);
  }
}

std::optional<std::chrono::milliseconds> KeyDecoder::Patience() const {
  if (paste_) return kPastePatience;
  if (state_ == State::kBetweenKeys) return std::nullopt;
  const bool needs_more =
      state_ == State::kInCharacter || (state_ == State::kInSequence && unfinished_ != "O");
  return needs_more ? kLongPatience : kShortPatience;
}

void KeyDecoder::GiveUp() {
  paste_.reset();
  GiveUpKey();
}

std::optional<KeyPress> KeyDecoder::TakeKey() {
  if (keys_.empty()) return std::nullopt;
  const KeyPress key = keys_.front();
  keys_.pop_front();
  return key;
}

void KeyDecoder::Decode(std::uint8_t byte) {
  if (Continue(byte)) return;
  GiveUpKey();
  Begin(byte);
}

void KeyDecoder::GiveUpKey() {
  if (state_ == State::kAfterEscape) {
    Finish(KeyPress::Ordinary(CharCode::kEscape));
  } else if (unfinished_ == "O" || unfinished_ == "P") {
    Finish(KeyWithAlt(unfinished_[0]));
  } else {
    Finish(std::nullopt);
  }
}

bool KeyDecoder::Continue(std::uint8_t byte) {
  switch (state_) {
    case State::kBetweenKeys: return false;
    case State::kInCharacter: return ContinueCharacter(byte);
    case State::kAfterEscape: return ContinueEscape(byte);
    case State::kInSequence: return ContinueSequence(byte);
    case State::kBeforeString: return IsParameter(byte) && ContinueString(byte);
    case State::kInString: return ContinueString(byte);
  }
  return false;
}

bool KeyDecoder::ContinueCharacter(std::uint8_t byte) {
  if (!IsUtf8Continuation(byte)) return false;
  unfinished_ += static_cast<char>(byte);
  if (unfinished_.size() == Utf8Length(unfinished_[0])) {
    const std::optional<KeyCode> code = CodeOfGlyph(unfinished_);
    Finish(code ? std::optional(KeyPress::Ordinary(*code)) : std::nullopt);
  }
  return true;
}

bool KeyDecoder::ContinueEscape(std::uint8_t byte) {
  if (IsControl(byte)) return false;
  switch (byte) {
    case '[':
    case 'O': Enter(State::kInSequence, byte); break;
    case 'P': Enter(State::kBeforeString, byte); break;
    case ']':
    case '^':
    case '_': Enter(State::kInString, byte); break;
    default: Finish(KeyWithAlt(static_cast<char>(byte)));
  }
  return true;
}

bool KeyDecoder::ContinueSequence(std::uint8_t byte) {
  if (!IsParameter(byte) && !IsFinal(byte)) return false;

  // Two terminals bend the rules: "[" is no final byte in the Linux console's ESC [ [ A, and "$"
  // is one in rxvt's ESC [ 2 $.
  const bool goes_on = byte == '[' && unfinished_ == "[";
  const bool ends_early =
      byte == '$' && unfinished_.find_first_not_of("0123456789", 1) == std::string::npos;
  const bool ends = (IsFinal(byte) && !goes_on) || ends_early;

  const bool fits = unfinished_.size() < kLongestSequence;
  if (fits) unfinished_ += static_cast<char>(byte);
  if (unfinished_ == Paste::kOpeningSequence) paste_.emplace();
  if (ends) Finish(fits ? KeyOfSequence(unfinished_) : std::nullopt);
  return true;
}

bool KeyDecoder::ContinueString(std::uint8_t byte) {
  state_ = State::kInString;
  unfinished_.clear();
  if (byte == kBell) Finish(std::nullopt);
  // The ESC backslash that ends a string is dropped as an unknown sequence of its own.
  return byte == kBell || !IsControl(byte);
}

void KeyDecoder::Begin(std::uint8_t byte) {
  if (byte == CharCode::kEscape) {
    state_ = State::kAfterEscape;
  } else if (byte <= kRubOut) {
    Finish(KeyPress::Ordinary(byte == kRubOut ? CharCode::kBackspace : byte));
  } else if (!IsUtf8Continuation(byte)) {
    Enter(State::kInCharacter, byte);
  }
}

void KeyDecoder::Enter(State state, std::uint8_t first_byte) {
  state_ = state;
  unfinished_.assign(1, static_cast<char>(first_byte));
}

void KeyDecoder::Finish(std::optional<KeyPress> key) {
  if (key) keys_.push_back(*key);
  state_ = State::kBetweenKeys;
  unfinished_.clear();
}

}  // namespace deskbase
