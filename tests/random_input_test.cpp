// Random keys and random terminal bytes, over files of random bytes and lengths. The sanitizers and
// the test's time limit are the judges. DESKBASE_RANDOM_KEYS sets how many keys are pressed, and
// DESKBASE_RANDOM_SEED which.

#include <gmock/gmock.h>

#include <array>
#include <cstdlib>
#include <random>
#include <string>

#include "datecalc/start_program.h"
#include "recorddb/start_program.h"
#include "services/program_control.h"
#include "tests/support/catalogue.h"
#include "tests/support/running_program.h"
#include "textscreen/terminal/key_decoder.h"
#include "textscreen/terminal/painter.h"

namespace deskbase {
namespace {

// Falls back to the given value when the variable is unset; std::stol throws if it is set to
// something that does not begin with a number.
long Setting(const char* name, long otherwise) {
  const char* value = std::getenv(name);
  return value == nullptr ? otherwise : std::stol(value);
}

// The source of all random choices in a test. The standard fixes the output of mt19937, and a
// plain remainder adds no library-dependent distribution, so a seed reproduces its numbers.
class Chance {
 public:
  explicit Chance(long seed) : random_(seed) {}

  // Yields 0 to limit - 1; the limit must not be 0, since it is a divisor.
  std::size_t Below(std::size_t limit) { return random_() % limit; }

  std::string Bytes(std::size_t count) {
    std::string bytes(count, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random_());
    return bytes;
  }

  // Mostly keys that lead somewhere.
  std::string TerminalInput() {
    // Entries listed more than once are drawn more often: Enter is 4 of 39.
    static constexpr std::array kInputs{
        "\r",       "\r",       "\r",         "\r",        "\033[B",     "\033[B",
        "\033[A",   "\033\033", "\033[C",     "\033[D",    "\033[H",     "\033[F",
        "\033[2~",  "\033[3~",  "\033[5~",    "\033[6~",   "\033[1;5R",  "\033[1;5S",
        "\033[15^", "\033[17^", "\033[21;5~", "\033[1;5D", "\033[1;5F",  "\x7F",
        "\t",       "y",        "n",          "e",         " ",          "2\r",
        "29\r",     "2000\r",   "-",          ".",         "9999999999", "1\r1\r1999\r",
        "\033[",    "\033O",    "é"};
    // Of 40 draws, on average 37 come from the table, two are one to four random bytes, and one is
    // an escape sequence with random bytes or, once in twenty, a run of 300 digits.
    switch (Below(40)) {
      case 0:
      case 1: return Bytes(1 + Below(4));
      case 2: return Below(20) == 0 ? std::string(300, '7') : "\033[" + Bytes(2);
      default: return kInputs[Below(kInputs.size())];
    }
  }

 private:
  std::mt19937 random_;
};

void LayOutFiles(const Build& build, Chance& chance) {
  const std::size_t count = chance.Below(20);
  // Leaves part of a record at the end in about half the files. It is shorter than a record, so
  // the number of whole records remains count.
  const std::size_t tail = chance.Below(2) * chance.Below(build.record_length);
  WriteFile(build.record_file, chance.Bytes(count * build.record_length + tail));
  // Either up to seven random bytes or a number from 0 to count + 1, so that the counter may lag
  // behind, agree or run ahead by one.
  WriteFile(build.counter_file, chance.Below(2) == 0 ? chance.Bytes(chance.Below(8))
                                                     : std::to_string(chance.Below(count + 2)));
  WriteFile("LPT1", "");
}

// Returns at least count keys; the last input may add a few more, because the size is checked only
// between inputs.
Script DecodedKeys(Chance& chance, std::size_t count) {
  KeyDecoder decoder;
  Script script;
  while (script.size() < count) {
    for (const char byte : chance.TerminalInput()) decoder.Feed(byte);
    // Calling this only now and then lets some unfinished sequences run into the next input and
    // cuts others short.
    if (chance.Below(4) == 0) decoder.GiveUp();
    while (const auto key = decoder.TakeKey()) script.emplace_back(*key);
  }
  return script;
}

TEST(RandomInput, NeitherCrashesNorHangsNorShortensACatalogue) {
  Chance chance(Setting("DESKBASE_RANDOM_SEED", 1));
  const long key_count = Setting("DESKBASE_RANDOM_KEYS", 30000);

  long pressed = 0;
  // Counts the keys really pressed, not those scripted, because a break can end a run before its
  // 500 keys are used.
  for (std::size_t run = 0; pressed < key_count; ++run) {
    Desk desk;
    const Build& build = kBuilds[run % kBuilds.size()];
    LayOutFiles(build, chance);
    // The division drops a partial record at the end, which the program may overwrite; only whole
    // records must survive.
    const std::size_t whole_records = ReadFile(build.record_file).size() / build.record_length;

    Painter painter(Dialect::kXterm, {24, 80});
    Script script;
    for (const Step& key : DecodedKeys(chance, 500)) {
      // Runs ahead of each key, and every sixteenth time paints the current picture, so the
      // painter meets random screens too.
      script.push_back(Then([&] {
        if (++pressed % 16 == 0) painter.Paint(desk.device.picture());
      }));
      script.push_back(key);
    }

    try {
      desk.Drive(
          [&](Console& console) {
            // Runs 3, 7, 11 and so on pass through the date calculator before the catalogue, on
            // the same console and with the same keys.
            if (run % 4 == 3) StartProgram(console);
            StartProgram(console, build.profile);
          },
          script);
    } catch (const Break&) {
      SUCCEED() << "random keys may break off";
    } catch (const ProgramEnd&) {
      SUCCEED() << "a random counter may run ahead";
    }
    // Adding may lengthen the file, but however the run ended it must not hold fewer whole records
    // than before.
    ASSERT_GE(ReadFile(build.record_file).size() / build.record_length, whole_records) << run;
  }
}

// Far fewer keys, since every error tone takes its time here.
TEST(RandomInput, LeavesTheBuiltProgramsAbleToGiveTheTerminalBack) {
  Chance chance(Setting("DESKBASE_RANDOM_SEED", 1));
  for (const char* name : {"cdbase", "addrbase", "bookbase", "dateinfo"}) {
    const TemporaryFolder folder;
    // Files for every build are laid out, so whichever program is started finds its own.
    for (const Build& build : kBuilds) LayOutFiles(build, chance);
    std::string bytes;
    for (int i = 0; i < 200; ++i) bytes += chance.TerminalInput();

    RunningProgram program(name);
    ASSERT_TRUE(program.AwaitText("MAIN MENU"));
    program.Type(bytes + "\x1C\x03");  // One of the two is a break on any screen.
    // 130 is the customary exit code after an interrupt: 128 plus signal number 2.
    EXPECT_THAT(program.AwaitEnd(), testing::AnyOf(0, 130)) << name;
    EXPECT_TRUE(program.IsTerminalRestored()) << name;
  }
}

}  // namespace
}  // namespace deskbase
