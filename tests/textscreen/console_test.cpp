/*
 * Loads scripted keys into the desk's device, runs a job on its console and compares the picture,
 * the answer or the error number with what is expected. Keys marked as typed ahead are there
 * before anyone waits for them; the others arrive when a key is awaited. A quit key or a signal
 * surfaces as a thrown Break, which has to get past kept keys, message boxes and error boxes
 * alike.
 */
#include "textscreen/console.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "tests/support/desk.h"
#include "textscreen/error_trap.h"
#include "textscreen/message_box.h"

namespace deskbase {
namespace {

using testing::ElementsAre;

TEST(Keyboard, GivesNulForAnExtendedKeyAndTakesCtrlCAsACharacter) {
  Desk desk;
  desk.device.Load({kF1, CtrlKey('C'), kQuit});
  // None of the loaded keys is typed ahead, so the poll finds nothing and F1 is still there for
  // the first ReadChar.
  EXPECT_EQ(desk.console.keyboard.PollKey(), std::nullopt);
  EXPECT_EQ(desk.console.keyboard.ReadChar(), '\0');
  EXPECT_EQ(desk.console.keyboard.ReadChar(), '\3');
  EXPECT_THROW(desk.console.keyboard.ReadChar(), Break);
}

TEST(Keyboard, KeepsKeysTypedAheadButFindsABreakBehindThem) {
  Desk desk;
  Keyboard& keyboard = desk.console.keyboard;
  desk.device.Load({TypedAhead("abc")});
  keyboard.CheckForBreak();
  EXPECT_EQ(keyboard.PollKey(), KeyPress::Ordinary('a'));
  EXPECT_EQ(keyboard.ReadChar(), 'b');

  desk.device.Load({TypedAhead("d"), TypedAhead(kQuit)});
  EXPECT_THROW(keyboard.CheckForBreak(), Break);
  // The thrown Break stays pending: a second request throws again instead of handing out the c and
  // d that were typed before it.
  EXPECT_THROW(keyboard.WaitForKey(), Break);
}

TEST(Keyboard, TakesASignalAheadOfTheKeysTypedAhead) {
  Desk desk;
  desk.device.Load({TypedAhead("a")});
  desk.console.keyboard.CheckForBreak();
  // The a is already in the keyboard's own store, so ReadChar must poll the device before it
  // serves that store, or it would return a here.
  desk.device.on_poll = [] { throw Break(); };
  EXPECT_THROW(desk.console.keyboard.ReadChar(), Break);
}

TEST(MessageBox, IsAnsweredByItsKeys) {
  using enum MessageBoxButtons;
  using enum MessageBoxResult;
  // Esc, x and Down leave a yes/no box open until n answers it, while an OK/cancel box ignores y
  // and n and takes Esc as cancel. A letter beats the highlight: Tab moves to No, yet Y still
  // gives yes.
  const struct {
    MessageBoxButtons buttons;
    Script keys;
    MessageBoxResult result;
  } cases[] = {
      {kYesNo, {kEnter}, kYes},
      {kYesNo, {kEsc, "x", kDown, "n"}, kNo},
      {kYesNo, {kTab, "Y"}, kYes},
      {kYesNo, {kRight, kEnter}, kNo},
      {kOkCancel, {"yn", kEnter}, kOk},
      {kOkCancel, {kEsc}, kCancel},
      {kOkCancel, {kTab, kEnter}, kCancel},
      {kOkCancel, {kRight, kLeft, kEnter}, kOk},
  };
  for (const auto& each : cases) {
    Desk desk;
    EXPECT_TRUE(desk.Drive(
        [&](Console& console) {
          EXPECT_EQ(ShowMessageBox(console, "?", each.buttons), each.result);
        },
        each.keys));
  }
}

TEST(MessageBox, StandsInTheMiddleAndHighlightsOneButton) {
  Desk desk;
  desk.Drive(
      [](Console& console) {
        ShowMessageBox(console, "    NEXT RECORD ?", MessageBoxButtons::kYesNo);
      },
      {kTab});
  // The box is 30 cells wide and 7 high, so columns 26 to 55 leave 25 free on each side and rows
  // 10 to 16 leave 9 above and below. The text loses its leading blanks before it is centred: 13
  // characters in 28 cells start after (28 - 13) / 2 = 7.
  EXPECT_TRUE(desk.Seen().Shows({10, 26}, {"╔════════════════════════════╗",  //
                                           "║                            ║",  //
                                           "║       NEXT RECORD ?        ║",  //
                                           "║                            ║",  //
                                           "║   [  Yes   ]  [   No   ]   ║",  //
                                           "║                            ║",  //
                                           "╚════════════════════════════╝"}));
  EXPECT_TRUE(desk.Seen().Shows({14, 30}, "[  Yes   ]", "11/6"));
  EXPECT_TRUE(desk.Seen().Shows({14, 42}, "[   No   ]", "4/7"));
}

TEST(HandleError, NamesTheFailure) {
  const struct {
    std::int16_t number;
    int indent;
    const char* words;
  } cases[] = {
      {53, 15, "FILE NOT FOUND"},    {7, 15, "OUT OF MEMORY"}, {5, 12, "ILLEGAL FUNCTION CALL"},
      {9, 15, "OUT OF RANGE"},       {25, 15, "DEVICE FAULT"}, {27, 15, "OUT OF PAPER"},
      {24, 13, "ERROR HAS OCCURED"}, {57, 15, "DEVICE ERROR"},
  };
  for (const auto& each : cases) {
    Desk desk;
    const ProgramError error{ErrorNumber{each.number}};
    EXPECT_TRUE(desk.Drive([&](Console& console) { HandleError(console, error, {}); }, {kF1}));
    // The message fills columns 19 to 64, so FILE NOT FOUND has 15 blanks before it and 17 after.
    // The indent is listed for each case because it does not follow from the length of the words.
    const std::string message = Padded(std::string(each.indent, ' ') + each.words, 46);
    EXPECT_TRUE(desk.Seen().Shows({19, 19}, message, "10/6"));
    EXPECT_TRUE(desk.Seen().Shows({19, 65}, " ║", "4/7"));
  }
}

TEST(ShowErrorBox, DropsTheKeysTypedAheadButNotABreak) {
  Desk desk;
  const auto show_box = [](Console& console) { ShowErrorBox(console, "Seen"); };
  // CheckForBreak moves this batch into the keyboard's store, while the next batch is still in the
  // device when the box opens. Both have to be dropped.
  desk.device.Load({TypedAhead("during a long job")});
  desk.console.keyboard.CheckForBreak();
  EXPECT_TRUE(desk.Drive(show_box, {TypedAhead("during the tones"), kEnter}));

  EXPECT_THROW(desk.Drive(show_box, {TypedAhead("a"), TypedAhead(kQuit)}), Break);

  // A break that has been found already, but whose job has failed in clearing up.
  desk.device.Load({TypedAhead(kQuit)});
  EXPECT_THROW(desk.console.keyboard.CheckForBreak(), Break);
  EXPECT_THROW(desk.Drive(show_box), Break);
}

TEST(RunProgram, RefusesWhatItCannotStart) {
  Desk desk;
  WriteFile("text.txt", "text");
  WriteFile("signed.txt", "MZ");
  WriteFile("text.Com", "text");
  WriteFile("no_interpreter.exe", "exit 0\n");
  // The file may be executed but has no #! line, so the system cannot start it. A fallback to the
  // shell, as in execvp, would run it and report no error.
  std::filesystem::permissions("no_interpreter.exe", std::filesystem::perms::owner_all);
  for (const auto& each : {std::pair{"sh", 53},
                           {"text.txt", 54},
                           {"signed.txt", 75},
                           {"text.Com", 75},
                           {"no_interpreter.exe", 75}}) {
    EXPECT_EQ(ErrorOf([&] { desk.console.RunProgram(each.first); }), each.second) << each.first;
  }
}

TEST(RunCommand, HasABuiltInRenameThatReplacesNothing) {
  Desk desk;
  WriteFile("a", "first");
  WriteFile("b", "second");
  desk.Drive([](Console& console) {
    // The first rename creates c, so the second meets an existing target and must leave both files
    // alone.
    for (const char* line : {"rename a c", "rename b c", "rm b"}) console.RunCommand(line);
  });
  EXPECT_THAT(FileNames(), ElementsAre("b", "c"));
  EXPECT_EQ(ReadFile("c"), "first");
  EXPECT_TRUE(desk.Seen().Shows({1, 1}, {"Cannot rename b to c ", "Unknown command ", " "}));
}

TEST(RunCommand, ShowsWhatTheNamedInterpreterWrites) {
  Desk desk;
  const EnvironmentVariable interpreter("COMSPEC", "./my interpreter");
  EXPECT_EQ(ErrorOf([&] { desk.console.RunCommand("anything"); }), 5);

  // The script reports two arguments, /C and the whole line, so nothing is split or expanded, and
  // even rename goes to the interpreter. Its error output is shown too, and its exit code 3 raises
  // no error. CR LF counts as one line end here, although WriteText would move down two rows for
  // it.
  WriteScript("my interpreter", R"(printf '%s|%s|%s\r\n' "$#" "$1" "$2"; printf oops >&2; exit 3)");
  desk.console.screen.MoveCursor({5, 3});
  desk.Drive([](Console& console) { console.RunCommand("rename $a; b"); });
  EXPECT_TRUE(desk.Seen().Shows({5, 1}, {"  2|/C|rename $a; b ", "oops ", " "}));

  WriteScript("my interpreter", "printf low");
  desk.console.screen.MoveCursor({25, 1});
  desk.Drive([](Console& console) { console.RunCommand("anything"); });
  EXPECT_TRUE(desk.Seen().Shows({25, 1}, "low"));
  // The output stopped on row 25, below the text window, so RunCommand ends the line and the
  // cursor returns to row 24.
  EXPECT_EQ(desk.SeenCursor().position, (ScreenPosition{24, 1}));
}

}  // namespace
}  // namespace deskbase
