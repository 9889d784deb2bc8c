/*
 * Starts the whole program with scripted keys and checks the main screen: background, title, menu,
 * bar, help and error box. The menu's seven items occupy rows 10 to 16, and colour 6/3 marks the
 * one under the bar while the others have 11/6. Start can be called again on the same Catalogue
 * and then begins anew with the bar on the first item. Both the help screen and the error box wait
 * for a key, use it up and lead back to that same state.
 */
#include <gmock/gmock.h>

#include "tests/support/catalogue.h"

namespace deskbase {
namespace {

TEST(MainScreen, HasItsBackgroundMenuAndBar) {
  Catalogue books(kBooks);
  books.Start({});
  const Screen screen = books.Seen();
  // Rows 1 to 8 and 18 to 25 are pure background. Title and menu lie in the rows between them.
  EXPECT_TRUE(screen.Shows({1, 1}, std::vector(8, Repeated("░", 80)), "2/1"));
  EXPECT_TRUE(screen.Shows({18, 1}, std::vector(8, Repeated("░", 80)), "2/1"));
  EXPECT_TRUE(screen.Shows({9, 60}, "╔════════════════╗", "11/6"));
  EXPECT_TRUE(screen.Shows({10, 61}, "   FIND RECORD  ", "6/3"));
  EXPECT_TRUE(screen.Shows({11, 60},
                           {"║   ADD RECORD   ║",  //
                            "║   BROWSE/EDIT  ║",  //
                            "║   SORT         ║",  //
                            "║   PRINT        ║",  //
                            "║   HELP         ║",  //
                            "║   MAIN MENU    ║",  //
                            "╚════════════════╝"},
                           "11/6"));
  EXPECT_FALSE(books.SeenCursor().visible);
  // Starting creates the counter file but no record file.
  EXPECT_THAT(FileNames(), testing::ElementsAre("bprodata.dat"));
}

TEST(MainScreen, HasEachBuildsTitle) {
  const struct {
    const Build& build;
    int column;
    int inner_width;
    std::string middle;
  } cases[] = {
      {kCds, 16, 25, "║  CD/CASSETTES DATABASE  ║"},
      {kAddresses, 18, 20, "║  ADDRESS DATABASE  ║"},
      {kBooks, 18, 20, "║   BOOK DATABASE    ║"},
  };
  for (const auto& [build, column, inner_width, middle] : cases) {
    Catalogue catalogue(build);
    catalogue.Start({});
    const std::string line = Repeated("═", inner_width);
    EXPECT_TRUE(
        catalogue.Seen().Shows({10, column}, {"╔" + line + "╗", middle, "╚" + line + "╝"}, "0/7"));
  }
}

TEST(MainScreen, MovesTheBar) {
  // The bar wraps at both ends: up from row 10 gives 16, and down from there gives 10. Home goes
  // to the last item just as End does. Unlike the record list, the menu takes the capital letters
  // H, P, G and O for the keys whose scan codes have those values, so "PPH" is down, down, up and
  // ends in row 11. Small letters, digits, Esc and the other keys of the last case do nothing.
  const struct {
    Script keys;
    int row;
  } cases[] = {
      {{kDown, kDown, kUp}, 11},
      {{kUp}, 16},
      {{kUp, kDown}, 10},
      {{kHome}, 16},
      {{kEnd}, 16},
      {{"PPH"}, 11},
      {{"G"}, 16},
      {{"O"}, 16},
      {{kDown, "phgo1", kEsc, kF1, kPageDown}, 11},
  };
  for (const auto& [keys, bar_row] : cases) {
    Catalogue books(kBooks);
    books.Start(keys);
    // Looks at all seven rows, so a bar that was left behind on an old row fails the test too.
    for (int row = 10; row <= 16; ++row) {
      EXPECT_TRUE(books.Seen().Shows({row, 61}, "   ", row == bar_row ? "6/3" : "11/6"));
    }
  }
}

TEST(MainScreen, ShowsHelpUntilAKeyAndThenStartsAfresh) {
  Catalogue addresses(kAddresses);
  addresses.Start({});
  const Screen at_start = addresses.Seen();

  // Two ups wrap from row 10 to 16 and go on to 15, the HELP item. While the help is up, that row
  // has lost the colour of the bar, which the check on row 15 confirms.
  addresses.Start({kUp, kUp, kEnter});
  EXPECT_TRUE(addresses.Seen().Shows({3, 6},
                                     {"╔════════════════════════════════════════════════╗",
                                      "║  FIND    Any record can be found by entering   ║",
                                      "║          search string. FIND option will       ║",
                                      "║          search all record fields, except the  ║",
                                      "║          Note.                                 ║",
                                      "║  ADD     Allows unlimited number of entries.   ║",
                                      "║          Built-in editor supports all commands.║",
                                      "║  BROWSE/EDIT  Lists records forwards or        ║",
                                      "║          backwards. Records are sorted by      ║",
                                      "║          Last Name. EDIT option allows to      ║",
                                      "║          change any record.                    ║",
                                      "║  SORT    Sorts records by Last Name.           ║",
                                      "║  PRINT   Sends records to printer.             ║",
                                      "║  HELP    This screen.                          ║",
                                      "║  MAIN MENU  Exits the database and return to   ║",
                                      "║          the Main Menu.                        ║",
                                      "║                                                ║",
                                      "║                                                ║",
                                      "║                                                ║",
                                      "║          PRESS ANY KEY TO EXIT HELP            ║",
                                      "╚════════════════════════════════════════════════╝"},
                                     "11/6"));
  EXPECT_TRUE(addresses.Seen().Shows({15, 61}, "   HELP         ", "11/6"));

  // The Down closes the help and does nothing else. Had the menu acted on it as well, the bar
  // would be in row 11 and the screens would differ.
  addresses.Start({kUp, kUp, kEnter, kDown});
  EXPECT_TRUE(addresses.Seen() == at_start);
}

TEST(MainScreen, ComesBackAfterTheErrorBox) {
  Catalogue cds(kCds);
  // End and Enter choose MAIN MENU, which raises the error here. The checks have to run as a step
  // of the script, because the next key takes the box away.
  cds.Start({kEnd, kEnter, Then([&] {
               EXPECT_EQ(cds.device.TakeSounds(), "400 200 ");
               const Screen screen = cds.Seen();
               EXPECT_TRUE(screen.Shows(
                   {18, 15}, "╔═══════════════ We've got a problem ══════════════╗", "4/7"));
               EXPECT_TRUE(
                   screen.Shows({19, 15}, "║                  FILE NOT FOUND                  ║"));
               EXPECT_TRUE(screen.Shows(
                   {20, 15}, "╚════════════ Press any key to re-start ═══════════╝", "4/7"));
             }),
             kDown});
  // Row 19 held the message and is plain background again over its whole width, so nothing of the
  // box remains.
  EXPECT_EQ(cds.Seen().Row(19), Repeated("░", 80));
  EXPECT_TRUE(cds.Seen().Shows({10, 61}, "   FIND RECORD  ", "6/3"));
}

}  // namespace
}  // namespace deskbase
