// The box that refuses a date.
#pragma once

#include <string_view>

#include "textscreen/console.h"

namespace deskbase {

struct InputError {
  std::string_view message;
  int column;
};

inline constexpr InputError kInvalidOrOutOfRangeError{"INVALID ENTRY or OUT OF RANGE", 26};
inline constexpr InputError kOutOfRangeError{"OUT OF RANGE. Cannot continue.", 27};
inline constexpr InputError kInvalidEntryError{"INVALID ENTRY. Try again. ", 28};

// Sounds the error tones and draws the box. The key that it asks for is the caller's to read.
void ShowInputErrorBox(Console& console, const InputError& error);

// Shows the box until a key comes and then shades its rows, for a screen that starts again.
void RefuseEntry(Console& console, const InputError& error);

}  // namespace deskbase
