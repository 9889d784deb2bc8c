/*
 * Passes StartProgram to RunInTerminal and returns its result as exit status.
 */
#include "datecalc/start_program.h"
#include "textscreen/terminal/run_in_terminal.h"

int main() { return deskbase::RunInTerminal(deskbase::StartProgram); }
