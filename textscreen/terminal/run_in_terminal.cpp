#include "textscreen/terminal/run_in_terminal.h"

#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <iostream>

#include "services/break.h"
#include "services/program_control.h"
#include "services/signal_handler.h"
#include "textscreen/terminal/terminal.h"

namespace deskbase {
namespace {

// What a shell reports for an interrupted program.
constexpr int kBreakStatus = 130;

int RunToItsEnd(Terminal& terminal, const std::function<void(Console&)>& program) {
  try {
    Console console(terminal);
    program(console);
  } catch (const ProgramEnd& end) {
    terminal.Release();
    std::cerr << end.what() << '\n';
  } catch (const Break& request) {
    // The keys typed ahead were meant for us, not for the shell. A terminal that is gone has none.
    tcflush(STDIN_FILENO, TCIFLUSH);
    terminal.Release();
    std::cout << request.what() << '\n';
    return kBreakStatus;
  }
  return EXIT_SUCCESS;
}

}  // namespace

int RunInTerminal(const std::function<void(Console&)>& program) {
  if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) {
    std::cerr << "This program needs a terminal as its standard input and output.\n";
    return EXIT_FAILURE;
  }
  try {
    const SignalHandler failed_writes = SurviveFailedWrites();
    Terminal terminal;
    return RunToItsEnd(terminal, program);
  } catch (const std::exception& failure) {
    std::cerr << "This program cannot go on: " << failure.what() << '\n';
    return EXIT_FAILURE;
  }
}

}  // namespace deskbase
