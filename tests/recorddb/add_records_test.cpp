/*
 * Runs AddRecords with scripted keys over real files and compares the record file and the counter
 * afterwards. The tests rest on one order: the record reaches the disk before the counter that
 * includes it, so an interrupted add can leave the counter behind but not ahead. A lagging counter
 * is therefore repaired by the next add, while one that runs ahead ends the program. The last test
 * checks this with a fault at each step in turn.
 */
#include "recorddb/add_records.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "services/program_control.h"
#include "tests/support/catalogue.h"
#include "tests/support/file_faults.h"

namespace deskbase {
namespace {

using testing::AnyOf;
using testing::ElementsAre;

// In the book form two steps down lead past the author's names to the title; Ctrl+F10 stores the
// record and n declines another.
const Script kAddSanditon{kDown, kDown, "Sanditon", kCtrlF10, "n"};

TEST(AddRecords, ShowsEachBuildsFormAndStoresEveryFieldInItsPlace) {
  const struct {
    const Build& build;
    int column;
    std::vector<std::string> labels;
  } cases[] = {
      {kCds,
       26,
       {"ARTIST(S)", "TITLE", "CD/ALBUM TITLE", "CATEGORY", "AUTHOR-MUSIC", "AUTHOR-LYRICS",
        "PRODUCER", "YEAR OF RELEASE", "TIME", "LOCATION", "CATALOGUE #", "DATE OF PURCHASE",
        "COMMENTS"}},
      {kAddresses,
       20,
       {"FIRST NAME", "LAST NAME", "TITLE", "COMPANY", "PHONE NUMBER", "FAX NUMBER", "E-MAIL",
        "STREET", "CITY", "STATE", "POST CODE/ZIP", "COUNTRY", "NOTE"}},
      {kBooks,
       26,
       {"AUTHOR'S FIRST NAME", "AUTHOR'S LAST NAME", "TITLE", "CATEGORY", "PAGES", "EDITION",
        "VOLUME", "ISBN", "PUBLISHER", "LOCATION", "PURCHASE DATE", "CATALOGUE #", "COMMENT"}},
  };
  for (const auto& [build, column, labels] : cases) {
    Catalogue catalogue(build);
    catalogue.Start({kDown, kEnter});
    const Screen form = catalogue.Seen();
    EXPECT_TRUE(form.Shows({25, 1}, Repeated("░", 80), "2/1"));

    Script keys;
    std::string record;
    for (int i = 0; i < 13; ++i) {
      const int width = build.widths[i];
      // The label takes the columns before the field, the field its full width in other colours,
      // and the column after it returns to the form's own.
      EXPECT_TRUE(form.Shows({6 + i, 1}, Padded("     " + labels[i], column - 1), "0/7"));
      EXPECT_TRUE(form.Shows({6 + i, column}, std::string(width, ' '), "7/1"));
      EXPECT_TRUE(form.Shows({6 + i, column + width}, " ", "0/7"));
      // Each field is filled to its last column with a letter of its own, a for the first through
      // m for the thirteenth, so a shifted or shortened field would show in the stored record.
      const std::string text(width, static_cast<char>('a' + i));
      keys.emplace_back(text + '\r');
      record += text;
    }
    keys.insert(keys.end(), {kEnter, kEsc, kCtrlF10, "n"});

    EXPECT_TRUE(catalogue.Run(AddRecords, keys));
    // The keys after the last field store a second record that stays blank, so the file is two
    // records long and the counter says 2.
    EXPECT_EQ(catalogue.Records(), Padded(record, 2 * build.record_length));
    EXPECT_EQ(catalogue.Counter(), " 2 \r\n");
    EXPECT_EQ(catalogue.device.TakeSounds(), "beep ");
  }
}

TEST(AddRecords, AppendsWhenTheCounterLagsBehind) {
  // Each of these claims fewer than the two records present, "two" because text that is no number
  // reads as 0. The new record must become the third and not overwrite Persuasion.
  for (const char* counter : {" 1 \r\n", "0", "-5", "two"}) {
    Catalogue books(kBooks, {"Emma", "Persuasion"});
    books.SetCounter(counter);
    EXPECT_TRUE(books.Run(AddRecords, kAddSanditon));
    EXPECT_THAT(books.Keys(), ElementsAre("Emma", "Persuasion", "Sanditon")) << counter;
    EXPECT_EQ(books.Counter(), " 3 \r\n");
  }
}

TEST(AddRecords, AppendsToTheFileThatIsThereAfterTheForm) {
  const struct {
    std::vector<std::string> keys;
    const char* counter;
  } cases[] = {{{"A", "B", "C"}, " 4 \r\n"}, {{"A"}, " 2 \r\n"}};
  for (const auto& each : cases) {
    Catalogue books(kBooks, {"Emma", "Persuasion"});
    // Swaps the record file while the form is open. The new record has to follow the three records
    // or the one now there, not the two counted when the form appeared.
    const Step replace_file = Then([&] {
      std::filesystem::remove("brecord.dat");
      books.SetRecords(kBooks.RecordsWith(each.keys));
    });
    EXPECT_TRUE(books.Run(AddRecords, {kDown, kDown, "Sanditon", replace_file, kCtrlF10, "n"}));
    EXPECT_EQ(books.Records(), kBooks.RecordsWith(each.keys) + kBooks.RecordWith("Sanditon"));
    EXPECT_EQ(books.Counter(), each.counter);
  }
}

TEST(AddRecords, EndsTheProgramWhenTheCounterRunsAhead) {
  Catalogue books(kBooks);
  // Cut to 500 bytes, the file no longer holds the two whole records that the counter claims.
  const std::string records = kBooks.RecordsWith({"Emma", "Persuasion"}).substr(0, 500);
  books.SetRecords(records);
  books.SetCounter("2");
  EXPECT_THROW(books.Run(AddRecords), ProgramEnd);
  // The refusal must leave both files as they were, the partial record included.
  EXPECT_EQ(books.Records(), records);
  EXPECT_EQ(books.Counter(), "2");
}

TEST(AddRecords, ShowsNoFormWithoutAUsableCounter) {
  Catalogue books(kBooks);
  const auto add = [&] { books.Run(AddRecords); };
  // An empty counter file has no item to read, which raises 62. A counter of 32767 raises 6, as
  // the next number would not fit a 16-bit integer, and a missing file raises 53.
  books.SetCounter("");
  EXPECT_EQ(ErrorOf(add), 62);
  books.SetCounter("32767");
  EXPECT_EQ(ErrorOf(add), 6);
  std::filesystem::remove("bprodata.dat");
  EXPECT_EQ(ErrorOf(add), 53);
  // The failed attempt must not create the counter file anew.
  EXPECT_THAT(FileNames(), ElementsAre("brecord.dat"));
}

TEST(AddRecords, StopsAfterRecord32767) {
  Catalogue books(kBooks, {"Emma"});
  // One more record still fits and becomes number 32767; the y then asks for number 32768, which
  // overflows.
  books.SetRecordCount(32766);
  EXPECT_EQ(ErrorOf([&] { books.Run(AddRecords, {kCtrlF10, "y"}); }), 6);
  EXPECT_EQ(books.Counter(), " 32767 \r\n");
  // A low counter does not get round the limit, because the file itself already holds 32767
  // records.
  books.SetCounter("1");
  EXPECT_EQ(ErrorOf([&] { books.Run(AddRecords); }), 6);
}

TEST(AddRecords, SyncsTheRecordBeforeTheCounter) {
  Catalogue books(kBooks);
  // The record is written and synced before the counter is touched. The counter goes to a new file
  // that is synced and then renamed over the old one, so a crash leaves either the old or the new
  // counter whole; the last sync makes the rename itself lasting.
  EXPECT_THAT(
      DiskChangesOf([&] { books.Run(AddRecords, {kCtrlF10}); }),
      ElementsAre("fsync .", "pwrite brecord.dat", "fsync brecord.dat", "pwrite bprodata.dat.new",
                  "fsync bprodata.dat.new", "rename bprodata.dat.new bprodata.dat", "fsync ."));
}

TEST(AddRecords, LosesNothingWhateverGoesWrongAtAnyStep) {
  const std::string before = kBooks.RecordsWith({"Emma"});
  const std::string after = kBooks.RecordsWith({"Emma", "Sanditon"});
  for (const Fault fault : kFaults) {
    // Moves the fault one step later each time, until it lies beyond the last step and the run
    // ends undisturbed.
    for (int step = 0;; ++step) {
      SCOPED_TRACE(testing::Message() << "fault " << static_cast<int>(fault) << ", step " << step);
      Catalogue books(kBooks, {"Emma"});
      const Ending ending = RunWithFault(fault, step, [&] { books.Run(AddRecords, kAddSanditon); });

      const bool stored = books.Records() == after;
      // The counter may say 2 only if the second record is completely there.
      EXPECT_THAT(books.Counter(), AnyOf(" 1 \r\n", stored ? " 2 \r\n" : " 1 \r\n"));
      // An error reported to the user may leave the old records or the new ones, but no partial
      // record. Only a program that died may leave one behind.
      if (ending == Ending::kRaised) {
        EXPECT_THAT(books.Records(), AnyOf(before, after));
      } else if (ending != Ending::kDied) {
        EXPECT_TRUE(stored);
        EXPECT_EQ(books.Counter(), " 2 \r\n");
      }

      EXPECT_TRUE(books.Run(AddRecords, {kDown, kDown, "Next", kCtrlF10, "n"}));
      // If the earlier record was not stored whole, the next one takes its place, so remains of a
      // torn write are overwritten.
      EXPECT_EQ(books.Records(), (stored ? after : before) + kBooks.RecordWith("Next"));
      // A leftover bprodata.dat.new from an interrupted run must be gone after the next add.
      EXPECT_THAT(FileNames(), ElementsAre("bprodata.dat", "brecord.dat"));
      if (ending == Ending::kUndisturbed) {
        // Shows that at least steps 0 to 15 were really disturbed; otherwise the loop could end
        // early and prove nothing.
        EXPECT_GT(step, 15);
        break;
      }
    }
  }
}

}  // namespace
}  // namespace deskbase
