/*
 * Starts one catalogue: takes the folder lock, sets up the terminal, and runs the main menu on a
 * Database that all menu items share. The lock is a local of RunDatabase, so it is held until the
 * terminal session returns.
 */
#include "recorddb/start_program.h"

#include <cstdlib>
#include <iostream>

#include "recorddb/add_records.h"
#include "recorddb/browse_records.h"
#include "recorddb/database.h"
#include "recorddb/find_records.h"
#include "recorddb/print_records.h"
#include "recorddb/sort_records.h"
#include "services/folder_lock.h"
#include "textscreen/error_trap.h"
#include "textscreen/help_screen.h"
#include "textscreen/main_menu.h"
#include "textscreen/terminal/run_in_terminal.h"

namespace deskbase {

int RunDatabase(const BuildProfile& profile) {
  // The whole folder, not just this build's files: the builds share the name of the work file.
  const FolderLock lock;
  // Checked before the terminal is taken over, so that the message goes to an ordinary standard
  // error.
  if (lock.IsHeldElsewhere()) {
    std::cerr << "Another Deskbase catalogue is running in this folder. Leave it first.\n";
    return EXIT_FAILURE;
  }
  return RunInTerminal([&](Console& console) { StartProgram(console, profile); });
}

void StartProgram(Console& console, const BuildProfile& profile) {
  Database database{console, profile};
  MenuBox menu;
  // The items hold references to locals of this function. That works because StartProgram is
  // declared never to return, so the locals last as long as the menu runs.
  menu.items = {
      {"   FIND RECORD  ", [&] { FindRecords(database); }},
      {"   ADD RECORD   ", [&] { AddRecords(database); }},
      {"   BROWSE/EDIT  ", [&] { BrowseRecords(database); }},
      {"   SORT         ", [&] { SortRecords(database); }},
      {"   PRINT        ", [&] { PrintRecords(database); }},
      {"   HELP         ", [&] { ShowHelp(console, profile.help_lines); }},
      {"   MAIN MENU    ", [&] { console.RunProgram(kManagerProgram); }},
  };
  console.screen.ClearScreen();
  RunMainLoop(console, profile.main_title, menu, ErrorMessageTable{});
}

}  // namespace deskbase
