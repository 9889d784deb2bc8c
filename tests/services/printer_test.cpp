/*
 * Checks the printer's two ways out: it appends to LPT1 in the current folder if that exists, and
 * otherwise feeds the command lp, found through PATH. The fixture puts a script of that name first
 * on PATH, which logs its jobs to a file, and tests replace the script to play a failing spooler.
 */
#include "services/printer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "services/signal_handler.h"
#include "tests/support/desk.h"

namespace deskbase {
namespace {

namespace fs = std::filesystem;

// Every test has a stand-in for the spooler's command ahead of the real one.
struct Printing : testing::Test {
  // The word "job" is written once per start, so the log shows how many jobs ran as well as their
  // bytes.
  Printing() { WriteScript("lp", "echo job >>jobs; cat >>jobs"); }

  // More than any pipe holds.
  static void PrintMuch(Printer& printer) {
    // Each line is 72 bytes with its line end, 1,440,000 in all, so a write has to wait or fail
    // unless somebody reads.
    for (int i = 0; i < 20000; ++i) printer.WriteLine(std::string(70, 'x'));
    printer.Close();
  }

  static FileDescriptor MakePipeWithReader() {
    EXPECT_EQ(mkfifo("LPT1", 0600), 0);
    // Without O_NONBLOCK, opening a FIFO for reading would wait for a writer that does not exist
    // yet.
    return FileDescriptor::Open("LPT1", O_RDONLY | O_NONBLOCK);
  }

  TemporaryFolder folder;
  // Must be declared after folder, since members are initialised in order and this one asks for
  // the current path. The old PATH stays behind it, so the scripts still find cat and sleep.
  EnvironmentVariable path{"PATH", fs::current_path().string() + ':' + std::getenv("PATH")};
  SignalHandler survival = SurviveFailedWrites();
  BreakCheck no_break = [] {};
};

TEST_F(Printing, AppendsToTheFileLineByLine) {
  WriteFile("LPT1", "before");
  Printer printer(no_break);
  printer.WriteInteger(1000);
  // " 1000 " has taken columns 1 to 6, so column 6 is already passed and the tab goes to the next
  // line, five blanks in.
  printer.TabToColumn(6);
  printer.WriteLine("a");
  EXPECT_EQ(ReadFile("LPT1"), "before 1000 \r\n     a\r\n");
  printer.WriteText("open");
  printer.Close();
  EXPECT_EQ(ReadFile("LPT1"), "before 1000 \r\n     a\r\nopen");
  EXPECT_FALSE(fs::exists("jobs"));
}

TEST_F(Printing, WithoutThePortIsOneJobThatStartsWithTheFirstByte) {
  // With SIGCHLD ignored, the system discards the exit statuses of children, and the printer must
  // still manage its job.
  const SignalHandler inherited({SIGCHLD}, SIG_IGN);
  Printer(no_break).Close();
  EXPECT_FALSE(fs::exists("jobs"));

  Printer printer(no_break);
  printer.WriteLine("one");
  printer.WriteLine("two");
  printer.Close();
  EXPECT_EQ(ReadFile("jobs"), "job\none\r\ntwo\r\n");
}

TEST_F(Printing, RaisesEachFailure) {
  const struct {
    const char* what;
    std::function<void()> arrange;
    int error;
  } cases[] = {
      {"a full device", [] { fs::create_symlink("/dev/full", "LPT1"); }, 27},
      {"an unplugged device", [] { fs::create_symlink("nowhere", "LPT1"); }, 24},
      {"a pipe that nobody reads", [] { MakePipeWithReader(); }, 24},
      {"a folder", [] { fs::create_directory("LPT1"); }, 57},
      {"a job refused at once", [] { WriteScript("lp", "exit 1"); }, 24},
      {"a job refused at its end", [] { WriteScript("lp", "cat; exit 1"); }, 24},
      {"a job taken only in part", [] { WriteScript("lp", "exit 0"); }, 25},
      {"no spooler", [] { setenv("PATH", "nowhere", 1); }, 24},
  };
  // Removing LPT1 deletes a link itself, not the device it points to. The scripts and PATH stay
  // changed for the cases that follow, so the one without a spooler has to be last.
  for (const auto& [what, arrange, error] : cases) {
    fs::remove("LPT1");
    arrange();
    Printer printer(no_break);
    EXPECT_EQ(ErrorOf([&] { PrintMuch(printer); }), error) << what;
  }
}

TEST_F(Printing, RaisesADeviceFaultWhenTheReaderLeaves) {
  FileDescriptor reader = MakePipeWithReader();
  // The pipe has a reader when printing starts, and the break check closes it, hence 25 and not
  // the 24 of a pipe without a reader from the start.
  Printer printer([&] { reader.Close(); });
  EXPECT_EQ(ErrorOf([&] { PrintMuch(printer); }), 25);
}

TEST_F(Printing, EndsAtABreakWhileTheSpoolerStalls) {
  // With exec, the sleep takes the place of the shell, so there is a single process to end.
  WriteScript("lp", "exec sleep 1000");
  Printer printer([] { throw Break(); });
  printer.WriteLine("one");
  EXPECT_THROW(printer.Close(), Break);
}

}  // namespace
}  // namespace deskbase
