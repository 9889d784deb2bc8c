// A question in a centred box, answered by one of two buttons.
#pragma once

#include <string_view>

#include "textscreen/console.h"

namespace deskbase {

enum class MessageBoxButtons { kOkCancel = 1, kYesNo = 4 };
enum class MessageBoxResult { kOk = 1, kCancel = 2, kYes = 6, kNo = 7 };

// Enter chooses the highlighted button, which is the first until Tab, Left or Right move on.
// Esc chooses Cancel, Y and N choose Yes and No. What the box covered is not restored.
MessageBoxResult ShowMessageBox(Console& console, std::string_view text, MessageBoxButtons buttons);

}  // namespace deskbase
