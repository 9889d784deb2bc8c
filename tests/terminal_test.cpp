// What only a built program on a pseudo-terminal can show of the terminal layer.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "tests/support/catalogue.h"
#include "tests/support/running_program.h"

namespace deskbase {
namespace {

using testing::HasSubstr;

struct InATerminal : testing::Test {
  // The selected menu line is recognised by its colours alone: three blanks in "6/3" from column
  // 61. The bar starts in row 10.
  static testing::AssertionResult AwaitBar(RunningProgram& program, int row) {
    return program.AwaitShown({row, 61}, "   ", "6/3");
  }

  // The last cell is the last one painted.
  static testing::AssertionResult AwaitMainScreen(RunningProgram& program) {
    return program.AwaitShown({25, 80}, "░", "2/1");
  }

  static void ExpectBreak(RunningProgram& program) {
    // 130 is 128 + 2, the shell's status for an interrupt, and every kind of break ends with it.
    // AwaitEnd has to come first, since it takes in the last output that the other two checks look
    // at.
    EXPECT_EQ(program.AwaitEnd(), 130);
    EXPECT_TRUE(program.IsTerminalRestored());
    EXPECT_TRUE(program.Seen().Shows({1, 1}, {"*Break* ", " "}));
  }

  Catalogue books{kBooks, {"Emma"}};
};

TEST_F(InATerminal, ThePictureIsExactAndMovingTheBarCostsLittle) {
  RunningProgram program("bookbase");
  ASSERT_TRUE(AwaitMainScreen(program));
  books.Start({});
  EXPECT_TRUE(program.Seen() == books.Seen()) << program.Seen().Dump();
  EXPECT_TRUE(program.terminal().state().alternate_screen);
  EXPECT_FALSE(program.terminal().state().cursor_visible);

  // Only the bytes sent after this point count. The screen has 2000 cells, so a full repaint could
  // not stay below 200 bytes.
  const std::size_t sent = program.output().size();
  program.Type("\033[B");
  ASSERT_TRUE(program.AwaitShown({11, 61}, "   ADD RECORD   ", "6/3"));
  EXPECT_LT(program.output().size() - sent, 200U);
}

TEST_F(InATerminal, AnIdleProgramSleeps) {
  RunningProgram program("bookbase");
  ASSERT_TRUE(AwaitMainScreen(program));
  const std::string status = "/proc/" + std::to_string(program.id()) + "/status";
  // Painting the last cell may come just before the program goes to sleep, so the state is awaited
  // and not read once.
  EXPECT_TRUE(
      program.Await([&] { return ReadFile(status).find("sleeping") != std::string::npos; }));
}

TEST_F(InATerminal, TwentyFourRowsShowTheTopAndAResizeRepaints) {
  RunningProgram program("bookbase", 24);
  ASSERT_TRUE(AwaitBar(program, 10));
  // P has the character code 80, the extended code of Down, and moves the bar down as that key
  // does. In the same way O, 79, acts as End in the tests below.
  program.Type("PP\r");
  ASSERT_TRUE(program.AwaitShown({24, 80}, "║"));
  EXPECT_TRUE(program.Seen().Shows({1, 1}, "╔═"));
  EXPECT_TRUE(program.Seen().Shows({24, 1}, "║  "));

  // The box's bottom edge is in row 25, which the 24 rows lacked, so its corner can only appear
  // through a repaint.
  program.Resize(30, 100);
  ASSERT_TRUE(program.AwaitShown({25, 79}, "═╝", "4/3"));
  books.Start({"PP\r"});
  EXPECT_TRUE(program.Seen() == books.Seen()) << program.Seen().Dump();
}

TEST_F(InATerminal, AfterAStopTheTerminalIsTakenAgainAndRepainted) {
  RunningProgram program("bookbase");
  ASSERT_TRUE(AwaitMainScreen(program));
  const Screen before = program.Seen();
  // Leaves the first modes, no bracketed paste and a wiped screen, all of which the program has to
  // set right after SIGCONT.
  program.StopForShell();
  program.Signal(SIGCONT);
  ASSERT_TRUE(program.Await([&] { return program.Seen() == before; }));
  EXPECT_TRUE(program.terminal().BracketsPastes());
  // A terminal in its first modes holds input back until Enter. That a lone P moves the bar shows
  // that the program has set its own modes again.
  program.Type("P");
  EXPECT_TRUE(AwaitBar(program, 11));
  program.Type("\x1C");
  ExpectBreak(program);
}

TEST_F(InATerminal, KeysArriveAsTheyWereMeant) {
  RunningProgram program("bookbase");
  ASSERT_TRUE(AwaitBar(program, 10));
  program.Type("\033[");
  // Waits until the program has read the first half of the Down sequence. Otherwise both halves
  // could arrive in one read and the split would go untested.
  ASSERT_TRUE(program.Await([&] { return program.UnreadInput() == 0; }));
  program.Type("B");
  ASSERT_TRUE(AwaitBar(program, 11));

  // Ctrl+C, Ctrl+S, Ctrl+Q, Ctrl+V and Ctrl+Z mean nothing to the terminal, nor Ctrl+\ in a line.
  program.Type("\x03\033OA\r\x13\x11\x16\x1A\x1Cé\033[99~x\x7F!");
  // \033OA moves the bar back to row 10 and Enter opens the line. There 0x13, 0x11, 0x16 and 0x1A
  // show as the PC's glyphs ‼◄▬→ and 0x1C as a blank. The unknown sequence \033[99~ leaves
  // nothing, and \x7F deletes the x.
  ASSERT_TRUE(program.AwaitShown({3, 36}, "‼◄▬→ é! "));
  ASSERT_TRUE(program.Await([&] { return program.terminal().state().cursor_visible; }));
  EXPECT_FALSE(program.terminal().state().block_cursor);
  // No byte follows, so the program has to decide by itself that this is the Esc key and not the
  // start of a sequence.
  program.Type("\033");
  ASSERT_TRUE(program.AwaitShown({3, 36}, "        "));
  // The menu ignored this key above, but in a line it is a break.
  program.Type("\x03");
  ExpectBreak(program);
}

TEST_F(InATerminal, APasteStaysInItsFieldThoughItsBracketsComeInPieces) {
  RunningProgram program("bookbase");
  ASSERT_TRUE(AwaitBar(program, 10));
  EXPECT_TRUE(program.terminal().BracketsPastes());
  // The pieces split the opening bracket after "20" and the closing one after its escape
  // character. Inside the paste, Enter and 0x1C turn into blanks and the last Enter is dropped,
  // which makes "Signed in Oxford" before the typed "!".
  for (const char* piece : {"P\r\033[6~\033[20", "0~Signed\rin\x1COxford\r\033", "[201~!"}) {
    program.Type(piece);
    ASSERT_TRUE(program.Await([&] { return program.UnreadInput() == 0; }));
  }
  EXPECT_TRUE(program.AwaitShown({18, 26}, "Signed in Oxford! "));
  // No record was added, so the pasted Enters did not complete the form.
  EXPECT_THAT(books.Keys(), testing::ElementsAre("Emma"));
}

TEST_F(InATerminal, EveryKindOfBreakGivesTheTerminalBack) {
  // 0 stands for the break key, the others for signals from outside.
  for (const int signal : {0, SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    RunningProgram program("bookbase");
    ASSERT_TRUE(AwaitBar(program, 10));
    program.Type("P\r");
    ASSERT_TRUE(program.AwaitText("COMMENT"));
    if (signal == 0) {
      // What is typed behind the break must be thrown away, or the shell would read it as a
      // command. The check for unread input below shows that it is gone.
      program.Type("\x1Cnot for the shell\r");
    } else {
      program.Signal(signal);
    }
    ExpectBreak(program);
    EXPECT_EQ(program.UnreadInput(), 0);
  }
}

TEST_F(InATerminal, ATerminalThatGoesAwayIsABreak) {
  RunningProgram program("bookbase");
  ASSERT_TRUE(AwaitBar(program, 10));
  program.CloseTerminal();
  // With our side closed no more output can be read, so the exit status is all that is left to
  // check.
  EXPECT_EQ(program.AwaitEnd(), 130);
}

TEST_F(InATerminal, ABreakEndsTheWaitForAStalledPrinter) {
  books.SetRecordCount(5000);
  ASSERT_EQ(mkfifo("LPT1", 0600), 0);
  // Opened for reading and writing, the FIFO has a reader, so the program can open it to print.
  // Nobody takes anything out.
  const FileDescriptor idle_reader = FileDescriptor::Open("LPT1", O_RDWR | O_NONBLOCK);
  // Fills the FIFO until a write is refused, so that the program gets stuck when it prints.
  while (write(idle_reader.number(), "x", 1) == 1) {
  }
  RunningProgram program("bookbase");
  ASSERT_TRUE(AwaitBar(program, 10));
  program.Type("PPPP\r\r");
  ASSERT_TRUE(program.AwaitText("PRINTING"));
  // The break comes behind another key, so the program has to look past the x to find it.
  program.Type("x\x1C");
  ExpectBreak(program);
}

TEST_F(InATerminal, AFatalSignalGivesTheTerminalBack) {
  for (const int signal : {SIGSEGV, SIGABRT, SIGRTMIN}) {
    RunningProgram program("bookbase");
    ASSERT_TRUE(AwaitMainScreen(program));
    program.Signal(signal);
    // The program has to restore the terminal and still die of the same signal, so that its parent
    // learns the true cause.
    EXPECT_EQ(program.AwaitEnd(), -signal);
    EXPECT_TRUE(program.IsTerminalRestored());
  }
}

TEST_F(InATerminal, MainMenuHandsOverTheProcessTheTerminalAndTheKeys) {
  // $$ is the script's own process number. It can equal the program's only if the script replaced
  // the program in the same process. head reads the five letters typed before the script began.
  WriteScript("manager.exe", "echo \"$$ has $# arguments and $(head -c 5)\"; exit 7");
  RunningProgram program("bookbase");
  ASSERT_TRUE(AwaitBar(program, 10));
  program.Type("\033[F\rahead");
  EXPECT_EQ(program.AwaitEnd(), 7);
  EXPECT_TRUE(program.IsTerminalRestored());
  EXPECT_TRUE(program.Seen().Contains(std::to_string(program.id()) + " has 0 arguments and ahead"));
}

TEST_F(InATerminal, AManagerThatCannotBeExecutedLeavesTheScreenIntact) {
  // WriteFile gives no permission to execute, so the file is there but can't be started.
  WriteFile("manager.exe", "MZ");
  RunningProgram program("bookbase");
  ASSERT_TRUE(AwaitBar(program, 10));
  program.Type("O\r");
  ASSERT_TRUE(program.AwaitText("re-start"));
  EXPECT_TRUE(program.Seen().Contains("ERROR HAS OCCURED"));
  EXPECT_TRUE(program.Seen().Contains("BOOK DATABASE"));
  EXPECT_EQ(program.terminal().state().bells, 2);
  // The x closes the error box, and only then does P move the bar.
  program.Type("xP");
  EXPECT_TRUE(AwaitBar(program, 11));
}

TEST_F(InATerminal, NoKeyTypedAheadWipesTheErrorBox) {
  RunningProgram program("bookbase");
  ASSERT_TRUE(AwaitBar(program, 10));
  // There is no manager.exe here, which brings up the error box. The n and the Esc are typed
  // before it appears and must not close it.
  program.Type("O\rn\033");  // Esc is not known to be a whole key when it is read.
  ASSERT_TRUE(program.AwaitText("FILE NOT FOUND"));
  program.Type("\rPP");  // Were the box closed already, Enter would start FIND RECORD.
  EXPECT_TRUE(AwaitBar(program, 12));
}

TEST_F(InATerminal, TonesHaveTheirPitchOnTheLinuxConsole) {
  RunningProgram program("bookbase", 25, "linux");
  ASSERT_TRUE(program.AwaitText("MAIN MENU"));
  program.Type("O\r");
  // Searches the raw output, not the screen, because the tone sequences below leave nothing on the
  // screen.
  ASSERT_TRUE(
      program.Await([&] { return program.output().find("re-start") != std::string::npos; }));
  // On the Linux console, \033[10;400] sets the bell to 400 Hz and \033[11;55] to 55 ms. After the
  // bell, the forms without a number restore the defaults, and then the 200 Hz tone begins.
  EXPECT_THAT(program.output(), HasSubstr("\033[10;400]\033[11;55]\a\033[10]\033[11]\033[10;200]"));
}

TEST_F(InATerminal, NoProgramStartsWithoutOne) {
  const int status =
      std::system(('\'' + PathOfProgram("dateinfo") + "' >out 2>err </dev/null").c_str());
  // The status from std::system is encoded as waitpid's is, so the exit status has to be
  // extracted.
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(ReadFile("out"), "");
  EXPECT_EQ(ReadFile("err"), "This program needs a terminal as its standard input and output.\n");
}

}  // namespace
}  // namespace deskbase
