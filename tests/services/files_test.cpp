/*
 * Drives random-access and text files through one FileSlot in a temporary folder, then compares
 * what the reads return with the bytes left on disk. ErrorOf turns a raised failure into its
 * number, with 0 for none, so a table can mix successes and failures. Two tests change settings of
 * the whole process, the umask and the file size limit, and put them back before they end.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "services/file_slot.h"
#include "services/file_system.h"
#include "services/signal_handler.h"
#include "tests/support/desk.h"
#include "tests/support/file_faults.h"

namespace deskbase {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
namespace fs = std::filesystem;

struct Files : testing::Test {
  TemporaryFolder folder;
  FileSlot slot;
};

// Records count from 1, so record n of length 4 starts at byte (n - 1) * 4. Record 2 covers bytes
// 4 to 7, of which the file has only two, and record 3 starts at 8, past the end. NULs stand for
// what is missing, and reading them must leave the length at 6.
TEST_F(Files, ReadNulsBeyondTheEndAndGrowByWriting) {
  WriteFile("data", "aaaabb");
  RandomAccessFile& file = slot.Open("data", 4);
  EXPECT_EQ(file.ReadRecord(2), "bb\0\0"s);
  EXPECT_EQ(file.ReadRecord(3), "\0\0\0\0"s);
  EXPECT_EQ(file.LengthInBytes(), 6);

  file.WriteRecord(3, "cccc");
  EXPECT_EQ(file.ReadRecord(3), "cccc");
  // Record 4 ends at byte 16. Bytes 6 and 7 are never written, so they are the two NULs in the
  // final contents.
  file.WriteRecord(4, "dddd");
  EXPECT_EQ(file.LengthInBytes(), 16);
  file.WriteRecord(1, "AAAA");
  slot.Close();
  EXPECT_EQ(ReadFile("data"), "AAAAbb\0\0ccccdddd"s);
}

TEST_F(Files, KeepRecordsApartAcrossBlocks) {
  // An odd length such as 257 makes records straddle the edges of any block whose size is a power
  // of two.
  const auto record = [](int number) { return Padded(std::to_string(number), 257); };
  RandomAccessFile& file = slot.Open("data", 257);
  for (int number = 1; number <= 1000; ++number) file.WriteRecord(number, record(number));
  for (int number = 1; number <= 1000; ++number) ASSERT_EQ(file.ReadRecord(number), record(number));
  EXPECT_EQ(file.ReadRecord(7), record(7));
  // The slot is still open, so the last record must have reached the file without a Close.
  EXPECT_EQ(fs::file_size("data"), 257000U);
}

TEST_F(Files, InheritNothingFromTheFileBeforeThemInTheirSlot) {
  WriteFile("first", "aaaa");
  slot.Open("first", 4).ReadRecord(1);
  // This write is dropped by Abandon. Neither it nor "aaaa" may show in the next file's buffer,
  // and closing that file unwritten must leave it empty.
  slot.Records().WriteRecord(1, "lost");
  slot.Abandon();

  EXPECT_EQ(slot.Open("second", 4).record_buffer(), "\0\0\0\0"s);
  slot.Close();
  EXPECT_EQ(ReadFile("second"), "");
}

// The order counts: nothing is open for the first check, "data" does not exist until Open creates
// it, and the later checks use the slot as the lines before them left it. A slot open for reading
// gives 54 where an empty one gives 52.
TEST_F(Files, RaiseTheirErrorNumbers) {
  EXPECT_EQ(ErrorOf([&] { slot.Records(); }), 52);
  EXPECT_EQ(ErrorOf([&] { slot.OpenForReading("data"); }), 53);
  EXPECT_EQ(ErrorOf([&] { FileSystem::DeleteFile("data"); }), 53);
  EXPECT_EQ(ErrorOf([&] { slot.Open("data", 1).ReadRecord(0); }), 63);
  EXPECT_EQ(ErrorOf([&] { slot.Records().WriteRecord(0, "a"); }), 63);
  slot.OpenForReading("data");
  EXPECT_EQ(ErrorOf([&] { slot.Records(); }), 54);

  fs::create_directory("folder");
  EXPECT_EQ(ErrorOf([&] { slot.Open("folder", 1); }), 75);
  EXPECT_EQ(ErrorOf([&] { FileSystem::DeleteFile("folder"); }), 75);
}

TEST_F(Files, ThatAreReadOnlyAreNeitherDeletedNorReplaced) {
  WriteFile("data", "old");
  fs::permissions("data", fs::perms::owner_read);
  // Anyone may change the folder, so a refusal can only come from the file's own permissions.
  fs::permissions(".", fs::perms::all);
  // The body runs in a child process, so giving up root there does not touch the test itself. The
  // exit status is the sum of both errors, 150, and a call that wrongly succeeded would add 0.
  EXPECT_EXIT(
      {
        if (getuid() == 0 && setuid(65534) == -1) _exit(1);  // Nothing is read-only for root.
        const int deleting = ErrorOf([] { FileSystem::DeleteFile("data"); });
        const int replacing = ErrorOf([] { FileSystem::ReplaceContents("data", "new"); });
        _exit(deleting + replacing);
      },
      testing::ExitedWithCode(75 + 75), "");
  EXPECT_EQ(ReadFile("data"), "old");
}

TEST_F(Files, AreReplacedWithFewerPermissionsWhereTheSystemRefusesTheRest) {
  // A refused chmod is tolerated for the first two system errors, while EIO raises 57 and leaves
  // the old file whole. The mode 0640 is what the umask leaves of the old one: 0660 without 022.
  const struct {
    int system_error;
    int error;
    const char* contents;
    int permissions;
  } cases[] = {{EPERM, 0, "new", 0640}, {EOPNOTSUPP, 0, "new", 0640}, {EIO, 57, "old", 0660}};
  const mode_t usual_mask = umask(022);
  for (const auto& each : cases) {
    WriteFile("data", "old");
    fs::permissions("data", fs::perms(0660));
    RunWithoutChmod(each.system_error, [&] {
      EXPECT_EQ(ErrorOf([] { FileSystem::ReplaceContents("data", "new"); }), each.error);
    });
    EXPECT_EQ(ReadFile("data"), each.contents);
    EXPECT_EQ(fs::status("data").permissions(), fs::perms(each.permissions));
  }
  umask(usual_mask);
}

TEST_F(Files, RaiseABufferedWriteThatFailsAtClose) {
  WriteFile("data", "aaaa");
  slot.Open("data", 4).WriteRecord(2, "bbbb");

  // Writing past RLIMIT_FSIZE sends SIGXFSZ, which by default ends the process.
  const SignalHandler survival = SurviveFailedWrites();
  rlimit limit{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
  // The second record would bring the file to 8 bytes, so the limit cuts it in the middle, and the
  // check for "aaaa" demands that no part of it stays. The hard limit is kept, so the soft one can
  // be raised again.
  const rlimit six_bytes{6, limit.rlim_max};
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &six_bytes), 0);
  const int error = ErrorOf([&] { slot.Close(); });
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);

  EXPECT_EQ(error, 61);
  EXPECT_EQ(ReadFile("data"), "aaaa");
  // Even a failed Close leaves the slot empty.
  EXPECT_EQ(ErrorOf([&] { slot.Records(); }), 52);
}

TEST_F(Files, ReadIntegerTakesTheFirstItem) {
  // Leading blanks and line ends are skipped, a comma ends the item, and text that is no number
  // counts as 0. Contents without an item raise 62, and 32768 raises 6 because it exceeds 16 bits.
  // Where an error is raised, the assignment never happens and number stays 0.
  const struct {
    const char* contents;
    int number;
    int error;
  } cases[] = {
      {" 12 \r\n", 12, 0}, {"-32768 \r\n", -32768, 0}, {"\r\n\n  7", 7, 0},
      {"3,4", 3, 0},       {"2.5\n9", 2, 0},           {"many\n9", 0, 0},
      {"", 0, 62},         {" \r\n", 0, 62},           {"32768", 0, 6},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.contents);
    WriteFile("counter", each.contents);
    int number = 0;
    EXPECT_EQ(ErrorOf([&] { number = slot.OpenForReading("counter").ReadInteger(); }), each.error);
    EXPECT_EQ(number, each.number);
  }
}

TEST_F(Files, WrittenLinesReplaceTheContentsAndReadBack) {
  WriteFile("counter", "a much longer text");
  fs::permissions("counter", fs::perms(0660));
  TextFile::Writer& writer = slot.OpenForWriting("counter");
  writer.WriteIntegerLine(5);
  writer.WriteIntegerLine(-12);

  // Opening the same slot for reading must first bring the written lines into the file. The old
  // text was longer than the new, so any rest of it would show, and the list of names proves that
  // no helper file stays behind.
  TextFile::Reader& reader = slot.OpenForReading("counter");
  EXPECT_EQ(reader.ReadInteger(), 5);
  EXPECT_EQ(reader.ReadInteger(), -12);
  EXPECT_EQ(ReadFile("counter"), " 5 \r\n-12 \r\n");
  EXPECT_EQ(fs::status("counter").permissions(), fs::perms(0660));
  EXPECT_THAT(FileNames(), ElementsAre("counter"));
}

}  // namespace
}  // namespace deskbase
