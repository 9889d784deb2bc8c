// The record database program, from its start to its main menu.
#pragma once

#include "recorddb/build_profile.h"
#include "textscreen/console.h"

namespace deskbase {

// Runs one build in the terminal, on the files in the current directory. Returns the exit status.
int RunDatabase(const BuildProfile& profile);

[[noreturn]] void StartProgram(Console& console, const BuildProfile& profile);

}  // namespace deskbase
