#include "textscreen/terminal/paste.h"

#include <cctype>
#include <utility>

namespace deskbase {
namespace {

constexpr std::string_view kClosingBracket = "\033[201~";

}  // namespace

std::string Paste::Feed(char byte) {
  std::string text;
  for (held_ += byte; !kClosingBracket.starts_with(held_); held_.erase(0, 1)) {
    // The programs never set a locale, so these are the codes below 32, and 127.
    if (std::iscntrl(static_cast<unsigned char>(held_.front())) != 0) {
      blank_is_due_ = true;
    } else {
      if (std::exchange(blank_is_due_, false)) text += ' ';
      text += held_.front();
    }
  }
  return text;
}

bool Paste::HasEnded() const { return held_ == kClosingBracket; }

}  // namespace deskbase
