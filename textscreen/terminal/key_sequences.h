// Which PC key a terminal means by an escape sequence. Nothing stands for an unknown one.
#pragma once

#include <optional>
#include <string_view>

#include "textscreen/key_press.h"

namespace deskbase {

// `sequence` is a whole sequence without its ESC, such as "[1;5R", "OP" or "[[A".
std::optional<KeyPress> KeyOfSequence(std::string_view sequence);

// The key that ESC and one letter or digit stand for.
std::optional<KeyPress> KeyWithAlt(char character);

}  // namespace deskbase
