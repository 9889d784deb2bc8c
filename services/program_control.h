// Handing over to another program, running a command line, and ending.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "services/break.h"
#include "services/text_output.h"

namespace deskbase {

// Thrown by EndProgram. It passes the error trap and closes every file on its way out; what() is
// the line for standard error.
class ProgramEnd : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace ProgramControl {

// Replaces this process with the program in the current directory, calling `before_start` once the
// file has been found fit. Raises kFileNotFound when it can't be opened, kBadFileMode when it is no
// MZ executable and not named .COM or .EXE, and kFileAccess when it can't be executed.
[[noreturn]] void RunProgram(std::string_view name, const std::function<void()>& before_start);

// Runs the line through the interpreter that COMSPEC names, or else through a built-in one that
// knows "rename OLD NEW". What it writes goes to `output`; whether it succeeded is not reported.
// Raises kOutOfMemory or kIllegalFunctionCall when the interpreter can't be started.
void RunCommand(std::string_view command_line, TextOutput& output,
                const BreakCheck& check_for_break);

// Ends the program with exit code 0. The reason is shown once the terminal has been given back.
[[noreturn]] void EndProgram(const std::string& reason);

}  // namespace ProgramControl
}  // namespace deskbase
