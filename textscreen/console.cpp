/*
 * Hands programs and command lines to ProgramControl, lending it the device's release, the screen
 * and the keyboard's break check.
 */
#include "textscreen/console.h"

#include "services/program_control.h"

namespace deskbase {

void Console::RunProgram(std::string_view name) {
  ProgramControl::RunProgram(name, [this] { device_.Release(); });
}

void Console::RunCommand(std::string_view command_line) {
  ProgramControl::RunCommand(command_line, screen, keyboard.AsBreakCheck());
  // Output may stop on row 25, below the text window; ending the line brings the cursor back to
  // row 24.
  if (screen.cursor().position.row > kLastWindowRow) screen.EndLine();
}

}  // namespace deskbase
