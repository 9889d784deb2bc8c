/*
 * Describes the date program's title, menu and help text and gives them to RunMainLoop. The menu
 * items open the three date screens or the help, all on the same console, while MAIN MENU runs
 * kManagerProgram instead.
 */
#include "datecalc/start_program.h"

#include "datecalc/day_of_week_screen.h"
#include "datecalc/days_between_screen.h"
#include "datecalc/leap_year_screen.h"
#include "textscreen/help_screen.h"
#include "textscreen/main_menu.h"

namespace deskbase {
namespace {

constexpr TitleBox kTitle{
    .text = "DATE/TIME INFO  ",
    .top_row = 8,
    .left_column = 18,
    .inner_width = 20,
    .text_column = 22,
};

constexpr HelpLines kHelpLines{
    "NUMBER OF DAYS  Computes number of days,   ",
    "                weeks and years between two   ",
    "                dates since 1584. The program ",
    "                is aware of leap years.     ",
    "DAY OF WEEK     Computes day of the week for",
    "                input date (since 1584). Aware",
    "                of leap years.               ",
    "LEAP YEAR       Computes leap or not leap ",
    "                year for input date (since   ",
    "                1584).                       ",
    "HELP            This screen.                 ",
    "MAIN MENU       Returns to the Main Menu.    ",
    "                                             ",
    "                                            ",
    "                                 ",
    "                                            ",
    "                         ",
};

}  // namespace

void StartProgram(Console& console) {
  // The items capture console by reference, and the menu is a local variable. Both stay alive
  // while the loop runs, since StartProgram is declared never to return.
  MenuBox menu;
  menu.items = {
      {" NUMBER OF DAYS ", [&] { RunDaysBetweenScreen(console); }},
      {" DAY OF THE WEEK", [&] { RunDayOfWeekScreen(console); }},
      {" LEAP YEAR      ", [&] { RunLeapYearScreen(console); }},
      {" HELP           ", [&] { ShowHelp(console, kHelpLines); }},
      {" MAIN MENU      ", [&] { console.RunProgram(kManagerProgram); }},
  };
  // Nothing may follow this call, and it must not come back, or the [[noreturn]] promise is
  // broken. The table gives this program its own wording for an illegal function call.
  RunMainLoop(console, kTitle, menu, kDateErrorMessageTable);
}

}  // namespace deskbase
