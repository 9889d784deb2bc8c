/*
 * Prints record files through PrintRecords and compares the bytes that reach the printer. A file
 * named LPT1 in the folder stands for the printer, and without it the job goes to the lp command.
 * Enter confirms that the printer is ready and Esc cancels. Any key pressed during printing stops
 * it between records.
 */
#include "recorddb/print_records.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "tests/support/catalogue.h"

namespace deskbase {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(PrintRecords, SendsEachBuildsLayout) {
  const struct {
    const Build& build;
    int label_width;
    std::vector<std::string> labels;
  } cases[] = {
      {kCds,
       18,
       {"Artist(s):", "Title:", "CD/Album Title:", "Category:", "Author-Music:", "Author-Lyrics:",
        "Producer:", "Year of Release:", "Time:", "Location:", "Catalogue #:", "Date of Purchase:",
        "Comments:"}},
      {kAddresses,
       16,
       {"First Name:", "Last Name:", "Title:", "Company:", "Phone Number:", "Fax Number:",
        "E-Mail:", "Street:", "City:", "State:", "Post Code/Zip:", "Country:", "Note:"}},
      {kBooks,
       20,
       {"Author's First Name:", "Author's Last Name:", "Title:", "Category:", "Pages:", "Edition:",
        "Volume:", "ISBN",
        "Publisher:", "Location:", "Purchase Date:", "Catalogue #:", "Comment:"}},
  };
  for (const auto& [build, label_width, labels] : cases) {
    std::string record;
    std::string printout = "\r\n";
    for (int i = 0; i < 13; ++i) {
      const std::string value = Padded("\x82" + std::to_string(i), build.widths[i]);
      record += value;
      printout += (i == 0 ? " 1   " : "     ") + Padded(labels[i], label_width) + value + "\r\n";
    }
    // The file lacks the record's last byte, which is sent as NUL.
    record.pop_back();
    // The printout ends in the value's last byte, CR and LF, so the third character from the end
    // is the byte cut off above.
    printout[printout.size() - 3] = '\0';

    Catalogue catalogue(build);
    catalogue.SetRecords(record);
    WriteFile("LPT1", "");
    EXPECT_TRUE(catalogue.Run(PrintRecords, {kEnter}));
    EXPECT_EQ(ReadFile("LPT1"), printout);
  }
}

TEST(PrintRecords, ShowsItsBoxesAndGivesLongNumbersALineOfTheirOwn) {
  Catalogue cds(kCds, std::vector<std::string>(1000));
  WriteFile("LPT1", "");
  EXPECT_TRUE(cds.Run(PrintRecords, {kEnter}));
  const std::string printout = ReadFile("LPT1");
  EXPECT_THAT(printout, HasSubstr("\r\n\r\n 10  Artist(s):"));
  EXPECT_THAT(printout, HasSubstr("\r\n\r\n 999 Artist(s):"));
  // Numbers up to 999 fit the five cells before the label, as in " 999 ". " 1000 " needs six, so
  // it gets its own line and the label follows after five blanks.
  EXPECT_THAT(printout, HasSubstr("\r\n\r\n 1000 \r\n     Artist(s):"));

  EXPECT_TRUE(cds.Seen().Shows({4, 1}, Padded("", 80), "7/0"));
  EXPECT_TRUE(cds.Seen().Shows({5, 15}, {"┌────────┐", "│PRINTING│", "└────────┘"}, "1/2"));
  EXPECT_TRUE(cds.Seen().Shows({10, 12},
                               {"┌──────────────────────────────────────────┐",
                                "│PRESS ANY KEY IF YOU WANT TO STOP AND WAIT│",
                                "└──────────────────────────────────────────┘"},
                               "1/2"));
}

TEST(PrintRecords, SendsNothingAfterCancelOrForAnEmptyFile) {
  Catalogue books(kBooks);
  // Writing to /dev/full fails, so a Run that returns normally has sent nothing. After Esc there
  // is not even a record file.
  std::filesystem::create_symlink("/dev/full", "LPT1");
  EXPECT_TRUE(books.Run(PrintRecords, {kEsc}));
  EXPECT_TRUE(books.Seen().Contains(" Is the printer ready ?"));
  EXPECT_EQ(books.Records(), "(missing)");

  EXPECT_TRUE(books.Run(PrintRecords, {kEnter}));
  EXPECT_TRUE(books.Seen().Contains("PRINTING"));
  EXPECT_FALSE(books.Seen().Contains("PRESS ANY KEY"));
}

TEST(PrintRecords, StopsAtAKeyAndLeavesTheNextKeyToTheMenu) {
  Catalogue books(kBooks, {"Emma", "Persuasion"});
  WriteFile("LPT1", "");
  // Four downs reach PRINT, and the two Enters choose it and confirm the printer. Of the two
  // waiting downs, the first stops the printing after a complete record. The second moves the
  // restarted menu's bar from FIND RECORD to ADD RECORD.
  books.Start({{kDown, 4}, kEnter, kEnter, TypedAhead({kDown, 2})});
  EXPECT_THAT(ReadFile("LPT1"), HasSubstr("Comment:"));
  EXPECT_THAT(ReadFile("LPT1"), Not(HasSubstr("Persuasion")));
  EXPECT_TRUE(books.Seen().Shows({11, 61}, "   ADD RECORD   ", "6/3"));
}

TEST(PrintRecords, ReportsThePrintersFailure) {
  Catalogue books(kBooks, {"Emma"});
  std::filesystem::create_symlink("/dev/full", "LPT1");
  books.Start({{kDown, 4}, kEnter, kEnter});
  EXPECT_TRUE(books.Seen().Shows({19, 34}, "OUT OF PAPER"));
}

TEST(PrintRecords, ReportsAJobThatTheSpoolerRefusesAtItsEnd) {
  Catalogue books(kBooks, {"Emma"});
  // The script reads the whole job before it fails, so the error shows only in its exit status.
  // The old PATH stays behind "." because the script needs cat.
  WriteScript("lp", "cat; exit 1");
  const EnvironmentVariable path("PATH", std::string(".:") + std::getenv("PATH"));
  EXPECT_EQ(ErrorOf([&] { books.Run(PrintRecords, {kEnter}); }), 24);
}

TEST(PrintRecords, PrintsAFullFileAndRefusesALongerOne) {
  Catalogue books(kBooks, {"Emma"});
  WriteFile("LPT1", "");
  books.SetRecordCount(32768);
  EXPECT_EQ(ErrorOf([&] { books.Run(PrintRecords, {kEnter}); }), 6);
  EXPECT_EQ(ReadFile("LPT1"), "");

  // 32767 is the highest number allowed. One record more was refused above before a byte was sent.
  books.SetRecordCount(32767);
  EXPECT_TRUE(books.Run(PrintRecords, {kEnter}));
  EXPECT_NE(ReadFile("LPT1").rfind("\r\n 32767 \r\n"), std::string::npos);
}

}  // namespace
}  // namespace deskbase
