// The main loop, and the trap in it that turns every failure into a box and a new main screen.
#pragma once

#include <string_view>

#include "services/program_error.h"
#include "textscreen/boxes.h"
#include "textscreen/console.h"
#include "textscreen/main_menu.h"

namespace deskbase {

// Every message has 46 characters.
struct ErrorMessageTable {
  std::string_view MessageFor(ErrorNumber number) const;

  std::string_view file_not_found = "               FILE NOT FOUND                 ";
  std::string_view out_of_memory = "               OUT OF MEMORY                  ";
  std::string_view illegal_function_call = "            ILLEGAL FUNCTION CALL             ";
  std::string_view out_of_range = "               OUT OF RANGE                   ";
  std::string_view device_fault = "               DEVICE FAULT                   ";
  std::string_view out_of_paper = "               OUT OF PAPER                   ";
  std::string_view device_error = "               DEVICE ERROR                   ";
  std::string_view any_other = "             ERROR HAS OCCURED                ";
};

// Shows the main screen again after every item and every failure. Only a hand-over, a Break or a
// ProgramEnd leaves it.
[[noreturn]] void RunMainLoop(Console& console, const TitleBox& title, const MenuBox& menu,
                              const ErrorMessageTable& messages);

void HandleError(Console& console, const ProgramError& error, const ErrorMessageTable& messages);

// Sounds the error tones, draws the box over whatever is there, and waits for a key. Keys
// typed before the box is shown are dropped: they would wipe it unseen.
void ShowErrorBox(Console& console, std::string_view message);

// The three-row box that reports a problem.
struct ProblemBox {
  BoxPlace place;
  ColourPair heading_colours;
  int message_column;
};

void DrawProblemBox(TextScreen& screen, const ProblemBox& box, std::string_view message);

}  // namespace deskbase
