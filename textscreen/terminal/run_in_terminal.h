// The frame around a program's whole run: it gets a console, and its end becomes an exit status.
#pragma once

#include <functional>

#include "textscreen/console.h"

namespace deskbase {

// Returns 0 after EndProgram, 130 after a break, and 1 when there is no terminal. Last words are
// written after the terminal has been given back, where they stay readable.
int RunInTerminal(const std::function<void(Console&)>& program);

}  // namespace deskbase
