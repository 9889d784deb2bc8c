// The four built programs, used on a pseudo-terminal as a person would use them.

#include <gmock/gmock.h>

#include "tests/support/catalogue.h"
#include "tests/support/running_program.h"

namespace deskbase {
namespace {

using testing::ElementsAre;

TEST(Programs, AllFourStartAndHandOver) {
  for (const auto& [name, title] : {std::pair{"cdbase", "CD/CASSETTES DATABASE"},
                                    {"addrbase", "ADDRESS DATABASE"},
                                    {"bookbase", "BOOK DATABASE"},
                                    {"dateinfo", "DATE/TIME INFO"}}) {
    const TemporaryFolder folder;
    // The program hands over to this script, which does nothing and so ends with 0.
    WriteScript("manager.exe", "");
    RunningProgram program(name);
    ASSERT_TRUE(program.AwaitText(title));
    // Up from the first entry wraps to the last one, which leaves for manager.exe.
    program.Type("\033[A\r");
    EXPECT_EQ(program.AwaitEnd(), 0);
    // Merely starting and leaving creates no file.
    EXPECT_THAT(FileNames(), ElementsAre("manager.exe"));
  }
}

TEST(Programs, ACatalogueAddsBrowsesEditsFindsSortsAndPrints) {
  const Catalogue cds(kCds);
  WriteFile("LPT1", "");
  RunningProgram program("cdbase");
  // Waiting for a text after each batch of keys keeps the next batch from arriving before its
  // screen is there.
  const auto type_and_see = [&](std::string_view keys, const std::string& text) {
    program.Type(keys);
    return program.AwaitText(text);
  };

  ASSERT_TRUE(program.AwaitText("MAIN MENU"));
  // P moves down one entry, here to adding a record, and the closing sequence is Ctrl+F10, which
  // stores the form.
  ASSERT_TRUE(type_and_see("P\rBach\rToccata\033[21;5~", "NEXT RECORD ?"));
  ASSERT_TRUE(type_and_see("yHolst\rMars\033[21;5~nPP\r", "│Mars"));
  ASSERT_TRUE(type_and_see("\033[B\r", "[ 2 / 2 ]"));
  // The second record is edited, so that Mars becomes Jupiter.
  ASSERT_TRUE(type_and_see("e\r\033[1;5RJupiter\033[21;5~", "MAIN MENU"));
  // The search ignores case: jUP finds Jupiter.
  ASSERT_TRUE(type_and_see("\rjUP\r", "Find next match"));
  EXPECT_TRUE(program.Seen().Shows({7, 29}, {"Holst ", "Jupiter ", " "}, "4/7"));
  ASSERT_TRUE(type_and_see("nPPP\rPPPP\r\r", "MAIN MENU"));
  // The menu can be back before the printout is complete in the file, so the file itself is
  // awaited.
  ASSERT_TRUE(program.Await([] { return ReadFile("LPT1").find("Toccata") != std::string::npos; }));

  // Toccata was added first; Jupiter stands before it only because the records were sorted by
  // title.
  EXPECT_EQ(cds.Records(),
            kCds.RecordWith("Jupiter", "Holst") + kCds.RecordWith("Toccata", "Bach"));
  EXPECT_EQ(cds.Counter(), " 2 \r\n");
  EXPECT_THAT(ReadFile("LPT1"), testing::StartsWith("\r\n 1   Artist(s):        Holst "));
}

TEST(Programs, ACounterThatRunsAheadIsExplainedOnTheRestoredTerminal) {
  const Catalogue addresses(kAddresses, {"Austen"});
  // Nine records are claimed and one exists, so choosing to add ends the program with an
  // explanation instead of a form.
  addresses.SetCounter("9");
  RunningProgram program("addrbase");
  ASSERT_TRUE(program.AwaitText("MAIN MENU"));
  program.Type("P\r");
  EXPECT_EQ(program.AwaitEnd(), 0);
  EXPECT_TRUE(program.IsTerminalRestored());
  EXPECT_TRUE(program.Seen().Contains("prodata.dat counts 9 records, but record.dat holds 1."));
}

TEST(Programs, OnlyOneCatalogueRunsInAFolderUntilItHandsOver) {
  const TemporaryFolder folder;
  // The script waits for an answer, so the first process is still alive when the third program
  // starts below.
  WriteScript("manager.exe", "echo Managing; read answer");
  RunningProgram first("cdbase");
  ASSERT_TRUE(first.AwaitText("MAIN MENU"));

  RunningProgram second("bookbase");
  // The first catalogue holds the folder, so the second stops at once with 1.
  EXPECT_EQ(second.AwaitEnd(), 1);
  EXPECT_EQ(second.output(),
            "Another Deskbase catalogue is running in this folder. Leave it first.\r\n");

  first.Type("O\r");
  ASSERT_TRUE(first.AwaitText("Managing"));
  // This start succeeds although manager.exe still runs: the hold on the folder ended with the
  // handover.
  EXPECT_TRUE(RunningProgram("bookbase").AwaitText("BOOK DATABASE"));
}

TEST(Programs, TheDateCalculatorRefusesAndAnswers) {
  RunningProgram program("dateinfo");
  ASSERT_TRUE(program.AwaitText("MAIN MENU"));
  program.Type("\r2\r29\r1900\r");
  ASSERT_TRUE(program.AwaitShown({20, 31}, " We've got a problem ", "20/7"));
  // The leading blank only closes the error box; the answers after it begin a new count of 366
  // days, or 52.29 weeks.
  program.Type(" 1\r1\r2000\r1\r1\r2001\r");
  EXPECT_TRUE(program.AwaitShown({21, 50}, "52.29", "13/0"));
}

}  // namespace
}  // namespace deskbase
