// Text that a terminal sends between two brackets, so that it can be told from typed keys.
#pragma once

#include <string>
#include <string_view>

namespace deskbase {

// One paste, from behind its opening bracket. It lets no control byte through, so it presses no
// key: each run of them becomes one blank, and a run at its end becomes nothing.
class Paste {
 public:
  static constexpr std::string_view kOpeningSequence = "[200~";  // Without its ESC.

  // Returns the text that this byte settles.
  std::string Feed(char byte);
  bool HasEnded() const;

 private:
  std::string held_;  // What may yet turn out to be the closing bracket.
  bool blank_is_due_ = false;
};

}  // namespace deskbase
