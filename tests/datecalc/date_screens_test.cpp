/*
 * Runs the date calculator from its main menu with scripted keys and compares the screen, and for
 * refusals the sounds, with what is expected. After starts the program afresh and returns the
 * screen it leaves; ExpectInputErrorBox looks at that same screen, so it has to follow the After
 * call it judges. Comparing with main_screen shows that a calculation leads back to an unchanged
 * menu.
 */
#include <gtest/gtest.h>

#include "datecalc/start_program.h"
#include "tests/support/desk.h"

namespace deskbase {
namespace {

struct DateScreens : testing::Test, Desk {
  // From the main menu.
  Screen After(const Script& keys) {
    // Drops the tones of earlier runs, or the exact comparison in ExpectInputErrorBox would count
    // them as well.
    device.TakeSounds();
    Drive(StartProgram, keys);
    return Seen();
  }

  // The column is where the message begins, which differs from one message to the next.
  void ExpectInputErrorBox(int column, const std::string& message) {
    const Screen screen = Seen();
    EXPECT_EQ(device.TakeSounds(), "400 200 ");
    EXPECT_TRUE(screen.Shows({20, 10}, "╔" + Repeated("═", 20), "4/7"));
    // The corner in column 10 and twenty bars fill the columns through 30, so the title begins in
    // 31.
    EXPECT_TRUE(screen.Shows({20, 31}, " We've got a problem ", "20/7"));
    // The border stands in column 10 and blanks fill the rest up to the message: for column 27
    // that is 16 blanks, in columns 11 to 26.
    EXPECT_TRUE(screen.Shows({21, 10}, "║" + Padded("", column - 11), "4/7"));
    EXPECT_TRUE(screen.Shows({21, column}, message, "10/6"));
    EXPECT_TRUE(screen.Shows(
        {22, 10}, "╚" + Repeated("═", 17) + " Press any key to re-start " + Repeated("═", 16) + "╝",
        "4/7"));
  }

  // Initialised before each test's body by a run without keys, so every test starts with a picture
  // of the untouched menu.
  Screen main_screen = After({});
  // The background of rows 20 to 22, which the error box covers while it is open.
  std::vector<std::string> three_shaded_rows = std::vector(3, Repeated("░", 80));
};

TEST_F(DateScreens, HaveTheirOwnMainScreenHelpAndErrorMessage) {
  EXPECT_TRUE(main_screen.Shows(
      {8, 18}, {"╔════════════════════╗", "║   DATE/TIME INFO   ║", "╚════════════════════╝"},
      "0/7"));
  EXPECT_TRUE(main_screen.Shows({9, 60}, {"╔════════════════╗",  //
                                          "║ NUMBER OF DAYS ║",  //
                                          "║ DAY OF THE WEEK║",  //
                                          "║ LEAP YEAR      ║",  //
                                          "║ HELP           ║",  //
                                          "║ MAIN MENU      ║",  //
                                          "╚════════════════╝"}));
  // The menu wraps round: one step up from the first entry is MAIN MENU, the second is HELP.
  EXPECT_TRUE(After({kUp, kUp, kEnter})
                  .Shows({9, 6}, "║                  input date (since 1584). Aware║", "11/6"));
  // MAIN MENU hands over to another program, and without one to start the error shows on the
  // screen.
  EXPECT_TRUE(After({kUp, kEnter}).Shows({19, 34}, "FILE NOT FOUND"));
  EXPECT_EQ(kDateErrorMessageTable.MessageFor(ErrorNumber{5}),
            "NOT TEXT FILE, FILE TOO LARGE OR OUT OF RANGE ");
}

TEST_F(DateScreens, CountTheDaysBetweenTwoDates) {
  // The first Enter chooses the first menu entry; the six answers are month, day and year of the
  // start and then of the end. As 2000 is a leap year the result is 366 days, 366 / 7 = 52.29
  // weeks and 366 / 365 = 1.00 years.
  const Screen screen = After({"\r1\r1\r2000\r1\r1\r2001\r"});
  EXPECT_TRUE(screen.Shows({3, 6}, "║  NUMBER OF DAYS (WEEKS, YEARS) BETWEEN TWO DATES ║", "3/0"));
  EXPECT_TRUE(screen.Shows({6, 15},
                           {"╔════════════════════════════════╗",  //
                            "║ ENTER START MONTH (MM)   1     ║",  //
                            "║ ENTER START DAY (DD)     1     ║",  //
                            "║ ENTER START YEAR (YYYY)  2000  ║",  //
                            "╚════════════════════════════════╝",  //
                            "",                                    //
                            "╔════════════════════════════════╗",  //
                            "║ ENTER END MONTH (MM)     1     ║",  //
                            "║ ENTER END DAY (DD)       1     ║",  //
                            "║ ENTER END YEAR (YYYY)    2001  ║",  //
                            "╚════════════════════════════════╝"},
                           "14/6"));
  EXPECT_TRUE(screen.Shows({19, 6},
                           {"╔══════════════════════════════════════════════════╗",
                            "║  THE NUMBER OF DAYS BETWEEN DATES =      366.0   ║",
                            "║  THE NUMBER OF WEEKS   =                  52.29  ║",
                            "║  THE NUMBER OF YEARS   =                   1.00  ║",
                            "╚══════════════════════════════════════════════════╝"},
                           "13/0"));

  // An end before the start counts backwards. The % marks a number too wide for its field. The
  // weeks are 439,282.2857 exactly, but single precision holds only steps of 1/32 at this size, so
  // the nearest value is 439,282.28125 and prints as .28.
  EXPECT_TRUE(After({"\r12\r31\r10000\r1\r1\r1582\r"})
                  .Shows({20, 41}, {" =%-3,074,976.0", "   -439,282.28", "     -8,424.59"}));
  EXPECT_TRUE(After({"\r1\r1\r2000\r1\r1\r2001\r", kDown}) == main_screen);
}

TEST_F(DateScreens, StartTheCountAgainAfterARefusal) {
  // The start date is judged as soon as its year is entered, before the end is asked for.
  After({"\r1\r1\r32768\r"});
  ExpectInputErrorBox(27, "OUT OF RANGE. Cannot continue.");
  // 2100 is divisible by 100 but not by 400, so it has no 29 February.
  After({"\r1\r1\r2000\r2\r29\r2100\r"});
  ExpectInputErrorBox(28, "INVALID ENTRY. Try again. ");

  // Escape closes the box and the count begins again at the start month. "May" is no number, so
  // the message appears below the prompt, in row 8, and the question is repeated in row 9.
  const Screen again = After({"\r1\r1\r2000\r2\r29\r2100\r", kEsc, "May\r"});
  EXPECT_TRUE(again.Shows({20, 1}, three_shaded_rows, "2/1"));
  EXPECT_TRUE(again.Shows({8, 1}, {"Redo from start ", "ENTER START MONTH (MM)   "}, "14/6"));
  // Starting again leaves the earlier answers on the screen until they are overwritten.
  EXPECT_TRUE(again.Shows({15, 17}, "ENTER END YEAR (YYYY)    2100"));
}

TEST_F(DateScreens, NameTheDayOfTheWeek) {
  const Screen screen = After({kDown, "\r7\r4\r1776\r"});
  EXPECT_TRUE(screen.Shows({3, 21}, "║  DAY OF THE WEEK   ║", "3/0"));
  // The name of the day goes in row 18, which is left open here and checked in the loop below.
  EXPECT_TRUE(screen.Shows({8, 15},
                           {"╔════════════════════════════════╗",  //
                            "║    ENTER MONTH (MM)   7        ║",  //
                            "║    ENTER DAY (DD)     4        ║",  //
                            "║    ENTER YEAR (YYYY)  1776     ║",  //
                            "╚════════════════════════════════╝",  //
                            "", "",                                //
                            "╔════════════════════════════════╗",  //
                            "║          THE DAY IS            ║",  //
                            "║                                ║",  //
                            "",                                    //
                            "╚════════════════════════════════╝"},
                           "14/6"));

  // 1 January 1584 was a Sunday, so days 1 to 7 give the weekdays in this order. Longer names
  // begin further left: WEDNESDAY in column 26, SUNDAY in 28.
  int day = 1;
  for (const auto& [name, column] : {std::pair{"SUNDAY", 28},
                                     {"MONDAY", 28},
                                     {"TUESDAY", 28},
                                     {"WEDNESDAY", 26},
                                     {"THURSDAY", 27},
                                     {"FRIDAY", 28},
                                     {"SATURDAY", 27}}) {
    EXPECT_TRUE(After({kDown, "\r1\r", std::to_string(day++), "\r1584\r"})
                    .Shows({18, column}, name, "11/6"));
  }
}

TEST_F(DateScreens, GiveNoDayForWhatIsNoDate) {
  // In the last script 40000 does not fit a 16-bit integer and x is no number, so the year is
  // asked for again each time until 1583, which is then refused as out of range.
  for (const char* date : {"2\r29\r1900\r", "0\r0\r0\r", "1\r1\r40000\rx\r1583\r"}) {
    // The 32 columns inside the box stay blank, so no weekday is named beside the error.
    EXPECT_TRUE(After({kDown, kEnter, date}).Shows({18, 16}, Padded("", 32), "14/6"));
    ExpectInputErrorBox(26, "INVALID ENTRY or OUT OF RANGE");
    EXPECT_TRUE(After({kDown, kEnter, date, kDown}) == main_screen);
  }
}

TEST_F(DateScreens, TellLeapYears) {
  const Screen screen = After({kDown, kDown, "\r1584\r"});
  EXPECT_TRUE(screen.Shows({3, 21}, "║      LEAP YEAR     ║", "3/0"));
  EXPECT_TRUE(screen.Shows({9, 15}, "║    ENTER YEAR (YYYY)  1584     ║", "14/6"));
  EXPECT_TRUE(screen.Shows({17, 15}, {"╔═", "║ ", "╚═"}, "14/6"));
  EXPECT_TRUE(screen.Shows({18, 27}, "LEAP YEAR", "11/6"));

  After({kDown, kDown, "\r1583\r"});
  ExpectInputErrorBox(27, "OUT OF RANGE. Cannot continue.");
  // After the refusal, "?" is asked again and 1900 is accepted; it is divisible by 100 but not by
  // 400, hence no leap year.
  const Screen again = After({kDown, kDown, "\r1583\r", kEsc, "?\r1900\r"});
  EXPECT_TRUE(again.Shows({10, 1}, {"Redo from start", "ENTER YEAR (YYYY)  1900"}));
  EXPECT_TRUE(again.Shows({18, 25}, "NOT A LEAP YEAR", "11/6"));
  EXPECT_TRUE(again.Shows({20, 1}, three_shaded_rows, "2/1"));
}

}  // namespace
}  // namespace deskbase
