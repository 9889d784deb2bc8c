// The help box, drawn over the main screen in the current colours.
#pragma once

#include <array>
#include <string_view>

#include "textscreen/console.h"

namespace deskbase {

// Each of at most 46 characters.
using HelpLines = std::array<std::string_view, 17>;

// Any key closes it.
void ShowHelp(Console& console, const HelpLines& lines);

}  // namespace deskbase
