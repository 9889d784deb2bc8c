// The date calculator, from its start to its main menu.
#pragma once

#include "textscreen/console.h"
#include "textscreen/error_trap.h"

namespace deskbase {

inline constexpr ErrorMessageTable kDateErrorMessageTable{
    .illegal_function_call = "NOT TEXT FILE, FILE TOO LARGE OR OUT OF RANGE ",
};

[[noreturn]] void StartProgram(Console& console);

}  // namespace deskbase
