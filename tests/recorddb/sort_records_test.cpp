/*
 * Checks SortRecords for its order, its screen and above all for what is left in the folder when
 * something goes wrong. The sort works in passes: each writes the records to temp.dat and has the
 * command interpreter named by COMSPEC rename that to the record file. The original waits under
 * the name ending in .unsorted until the result is on the disk. If a sort was cut off, the next
 * command that opens the records, here BrowseRecords, puts the original back and keeps a non-empty
 * record file under a name with .replaced.
 */
#include "recorddb/sort_records.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <random>

#include "recorddb/browse_records.h"
#include "tests/support/catalogue.h"
#include "tests/support/file_faults.h"

namespace deskbase {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
namespace fs = std::filesystem;

TEST(SortRecords, OrdersByTheKeysBytesAndKeepsEqualKeysInOrder) {
  // Padding makes "B" and "B " equal keys and "" a key of blanks, which comes after the NUL key.
  // 0x82 must sort behind the letters, as an unsigned byte.
  const std::vector<std::string> keys{"b", "B", "Ba", "\x82", "", {'\0'}, "a", "B ", "Z"};
  for (const Build& build : kBuilds) {
    std::mt19937 random(2);
    std::string records;
    std::map<std::string, std::string> records_by_key;
    for (int mark = 999; mark >= 700; --mark) {  // More than one block.
      const std::string key = Padded(keys[random() % keys.size()], build.key_width);
      const std::string record = build.RecordWith(key, std::to_string(mark));
      records += record;
      records_by_key[key] += record;
    }
    Catalogue catalogue(build);
    catalogue.SetRecords(records);
    EXPECT_TRUE(catalogue.Run(SortRecords));

    std::string sorted;
    // The map compares its keys as unsigned bytes, and each entry collected its records in file
    // order. Joined together they are what a stable sort must give.
    for (const auto& [key, of_that_key] : records_by_key) sorted += of_that_key;
    EXPECT_TRUE(catalogue.Records() == sorted) << build.record_file;
    EXPECT_THAT(FileNames(), UnorderedElementsAre(build.record_file, build.counter_file));
  }
}

TEST(SortRecords, ShowsItsBoxOverTheMainScreenAndKeepsKeysTypedMeanwhile) {
  Catalogue books(kBooks, {"B", "A"});
  std::optional<Screen> sorting;
  // Keeps the screen of the first poll, since value_or returns what is already there on later
  // ones.
  books.device.on_poll = [&] { sorting = sorting.value_or(books.Seen()); };
  books.Start({{kDown, 3}, kEnter, TypedAhead({kDown, 2})});
  EXPECT_TRUE(sorting.value().Shows({15, 18},
                                    {"╔════════════════════╗",  //
                                     "║      Sorting...    ║",  //
                                     "║  It may take time  ║",  //
                                     "╚════════════════════╝"},
                                    "11/6"));
  EXPECT_TRUE(sorting.value().Contains("BOOK DATABASE"));
  EXPECT_TRUE(books.Seen().Shows({12, 61}, "   BROWSE/EDIT  ", "6/3"));
}

TEST(SortRecords, RunsTheRenameCommandOnceForEveryPass) {
  // A pass that changes nothing ends the sort, and it is renamed too. Z, Y, X becomes Y, X, Z,
  // then X, Y, Z, and the third pass finds it in order.
  const struct {
    std::vector<std::string> keys;
    int passes;
  } cases[] = {
      {{}, 1}, {{"X"}, 1}, {{"X", "X", "Y"}, 1}, {{"Z", "X", "Y"}, 2}, {{"Z", "Y", "X"}, 3}};
  for (const auto& [keys, passes] : cases) {
    Catalogue cds(kCds, keys);
    const EnvironmentVariable interpreter("COMSPEC", "./interpreter");
    // Splits the command into its words and moves the file only if the target is gone, so the sort
    // has to clear the old name before it calls.
    WriteScript("interpreter", R"(echo "$2" >>log; set -- $2; [ ! -e "$3" ] && mv "$2" "$3")");
    EXPECT_TRUE(cds.Run(SortRecords));
    EXPECT_EQ(ReadFile("log"), Repeated("rename temp.dat crecord.dat\n", passes));
    // WhenSorted sorts only the left side, so the two agree only if the keys were in order
    // already.
    EXPECT_THAT(cds.Keys(), testing::WhenSorted(cds.Keys()));
    EXPECT_EQ(cds.Keys().size(), keys.size());
  }
}

TEST(SortRecords, CompletesATailThatCountsAndDropsOneThatDoesNot) {
  const std::string whole = kCds.RecordsWith({"B", "C", "D", "A"});
  // The count is length / 292, with halves rounded to the even number: 730 is 2.5 and gives 2, but
  // 1022 is 3.5 and gives 4. A counted tail is filled up to a whole record.
  for (const auto& [length, count] :
       {std::pair{100, 0}, {730, 2}, {731, 3}, {1021, 3}, {1022, 4}}) {
    Catalogue cds(kCds);
    cds.SetRecords(whole.substr(0, length));
    EXPECT_TRUE(cds.Run(SortRecords));
    EXPECT_EQ(cds.Records().size(), count * 292U) << length;
  }
}

TEST(SortRecords, KeepsThePermissionsAndNeverWritesThroughALeftover) {
  Catalogue books(kBooks, {"B", "A"});
  fs::permissions("brecord.dat", fs::perms(0660));
  const std::string other = kBooks.RecordsWith({"X", "Y", "Z"});
  WriteFile("other", other);
  // A sort that opened temp.dat without removing it first would write through this link into
  // "other".
  fs::create_symlink("other", "temp.dat");

  EXPECT_TRUE(books.Run(SortRecords));
  EXPECT_THAT(books.Keys(), ElementsAre("A", "B"));
  EXPECT_EQ(fs::symlink_status("brecord.dat").permissions(), fs::perms(0660));
  EXPECT_EQ(ReadFile("other"), other);
  EXPECT_THAT(FileNames(), ElementsAre("bprodata.dat", "brecord.dat", "other"));
}

TEST(SortRecords, SortsAFullFileAndLeavesALongerOneUntouched) {
  Catalogue books(kBooks, {"Emma"});
  // The added records sort before "Emma", so she has to travel from the first place to the last,
  // index 32766.
  books.SetRecordCount(32767);
  EXPECT_TRUE(books.Run(SortRecords));
  EXPECT_EQ(books.Keys().at(32766), "Emma");

  books.SetRecordCount(32768);
  EXPECT_EQ(ErrorOf([&] { books.Run(SortRecords); }), 6);
  EXPECT_EQ(books.Keys().at(32766), "Emma");
  EXPECT_THAT(FileNames(), ElementsAre("bprodata.dat", "brecord.dat"));
}

TEST(SortRecords, NoticesARenameCommandThatHasNotDoneItsJob) {
  // The keys show which version must survive. If temp.dat is still whole after the failed rename,
  // that pass is kept, even beside a partial record file of 300 bytes. If the pass is lost, the
  // original order returns. The script that overwrites itself does one rename properly and nothing
  // the second time, so the second pass is the one kept.
  const struct {
    const char* commands;
    int error;
    std::vector<std::string> keys;
  } cases[] = {
      {nullptr, 5, {"Y", "X", "Z"}},
      {"exit 0", 75, {"Y", "X", "Z"}},
      {"echo No; exit 1", 75, {"Y", "X", "Z"}},
      {"head -c 300 temp.dat >brecord.dat", 75, {"Y", "X", "Z"}},
      {"mv temp.dat brecord.dat; printf '#!/bin/sh' >\"$0\"; exit", 75, {"X", "Y", "Z"}},
      {"rm temp.dat", 75, {"Z", "Y", "X"}},
      {"rm temp.dat; : >brecord.dat", 75, {"Z", "Y", "X"}},
  };
  for (const auto& [commands, error, keys] : cases) {
    SCOPED_TRACE(commands == nullptr ? "no interpreter" : commands);
    Catalogue books(kBooks, {"Z", "Y", "X"});
    const EnvironmentVariable interpreter("COMSPEC", "./interpreter");
    if (commands != nullptr) WriteScript("interpreter", commands);
    EXPECT_EQ(ErrorOf([&] { books.Run(SortRecords); }), error);
    EXPECT_EQ(books.Keys(), keys);
    fs::remove("interpreter");
    EXPECT_THAT(FileNames(), ElementsAre("bprodata.dat", "brecord.dat"));
  }
}

TEST(SortRecords, KeepsTheLatestWholePassAtABreak) {
  const std::vector<std::string> passes[] = {{"Z", "Y", "X"}, {"Y", "X", "Z"}, {"X", "Y", "Z"}};
  for (int done = 0; done < 3; ++done) {
    Catalogue books(kBooks, passes[0]);
    // The sort polls once per pass here, so a break at poll number done finds that many passes
    // finished.
    int polls = 0;
    books.device.on_poll = [&] {
      if (polls++ == done) throw Break();
    };
    EXPECT_THROW(books.Run(SortRecords), Break);
    EXPECT_EQ(books.Keys(), passes[done]);
    EXPECT_THAT(FileNames(), ElementsAre("bprodata.dat", "brecord.dat"));
  }
}

TEST(SortRecords, LeavesNoPartOfTheRenameCommandRunningAfterABreak) {
  Catalogue books(kBooks, {"B", "A"});
  const EnvironmentVariable interpreter("COMSPEC", "./interpreter");
  // The subshell is a child of the interpreter and holds the pipe open for writing. Stopping the
  // interpreter alone would leave it asleep and later moving files.
  WriteScript("interpreter", "(touch started; sleep 100; mv temp.dat brecord.dat) >alive; true");
  ASSERT_EQ(mkfifo("alive", 0600), 0);
  const FileDescriptor alive = FileDescriptor::Open("alive", O_RDONLY | O_NONBLOCK);
  books.device.on_poll = [] {
    if (fs::exists("started")) throw Break();
  };
  EXPECT_THROW(books.Run(SortRecords), Break);
  EXPECT_THAT(books.Keys(), ElementsAre("A", "B"));
  // Nothing is ever written to the pipe, so it becomes ready only by the hangup when its writers
  // are gone. Thirty seconds is well below the sleep of 100.
  EXPECT_TRUE(alive.IsReadyWithin(POLLIN, std::chrono::seconds(30)));  // Its last writer has gone.
}

TEST(SortRecords, ThatWasCutOffIsUndoneWithItsWorkFile) {
  Catalogue books(kBooks, {"A"});
  WriteFile("brecord.dat.unsorted", kBooks.RecordsWith({"B", "A"}));
  WriteFile("temp.dat", kBooks.RecordsWith({"A", "B"}));
  EXPECT_TRUE(books.Run(BrowseRecords, {kEsc}));
  EXPECT_THAT(books.Keys(), ElementsAre("B", "A"));
  EXPECT_THAT(FileNames(), ElementsAre("bprodata.dat", "brecord.dat", "brecord.dat.replaced"));
}

TEST(SortRecords, ThatWasCutOffKeepsOnlyARecordFileThatHoldsSomething) {
  Catalogue books(kBooks, {"Newer"});
  const auto recover = [&] {
    WriteFile("brecord.dat.unsorted", kBooks.RecordsWith({"Older"}));
    return DiskChangesOf([&] { books.Run(BrowseRecords, {kEsc}); });
  };
  // The newer file gets its own name, and the folder is synced, before the original takes its
  // place. An empty record file is simply replaced.
  EXPECT_THAT(recover(), ElementsAre("rename brecord.dat brecord.dat.replaced", "fsync .",
                                     "rename brecord.dat.unsorted brecord.dat", "fsync ."));
  books.SetRecords("");
  EXPECT_THAT(recover(), ElementsAre("rename brecord.dat.unsorted brecord.dat", "fsync ."));
}

TEST(SortRecords, ThatWasCutOffCostsNoFileWhateverGoesWrongInTheRecovery) {
  for (const Fault fault : kFaults) {
    Ending ending = Ending::kRaised;
    for (int step = 0; ending != Ending::kUndisturbed; ++step) {
      SCOPED_TRACE(testing::Message() << "fault " << static_cast<int>(fault) << ", step " << step);
      Catalogue books(kBooks, {"Newer"});
      WriteFile("brecord.dat.unsorted", kBooks.RecordsWith({"Older"}));
      WriteFile("brecord.dat.replaced", "Earlier");
      ending = RunWithFault(fault, step, [&] { books.Run(BrowseRecords, {kEsc}); });

      // An undisturbed second run must finish what the fault cut short, without touching the
      // earlier .replaced file or setting the newer records aside twice.
      EXPECT_TRUE(books.Run(BrowseRecords, {kEsc}));
      EXPECT_THAT(books.Keys(), ElementsAre("Older"));
      EXPECT_EQ(ReadFile("brecord.dat.replaced"), "Earlier");
      EXPECT_EQ(ReadFile("brecord.dat.replaced.2"), kBooks.RecordsWith({"Newer"}));
      EXPECT_THAT(FileNames(), testing::SizeIs(4));
    }
  }
}

TEST(SortRecords, SyncsOnlyAtItsStartAndBeforeTheSetAsideFileGoes) {
  Catalogue addresses(kAddresses, {"B", "A"});
  // The original is synced and set aside first. As long as it exists a recovery can return to it,
  // so the passes in between need no sync. It is deleted only after the final record file and the
  // folder have been synced.
  EXPECT_EQ(DiskChangesOf([&] { addresses.Run(SortRecords); }),
            (std::vector<std::string>{
                "pwrite temp.dat", "fsync record.dat", "rename record.dat record.dat.unsorted",
                "fsync .", "rename temp.dat record.dat", "pwrite temp.dat", "unlink record.dat",
                "rename temp.dat record.dat", "fsync record.dat", "fsync .",
                "unlink record.dat.unsorted", "fsync ."}));
}

TEST(SortRecords, LosesNoRecordWhateverGoesWrongAtAnyStep) {
  const std::vector<std::string> keys{"Z", "Y", "X"};
  for (const Fault fault : kFaults) {
    for (int step = 0;; ++step) {
      SCOPED_TRACE(testing::Message() << "fault " << static_cast<int>(fault) << ", step " << step);
      Catalogue books(kBooks, keys);
      const Ending ending = RunWithFault(fault, step, [&] { books.Run(SortRecords); });
      if (ending == Ending::kReturned || ending == Ending::kUndisturbed) {
        EXPECT_THAT(books.Keys(), ElementsAre("X", "Y", "Z"));
        EXPECT_THAT(FileNames(), ElementsAre("bprodata.dat", "brecord.dat"));
      }

      // Another build sorts in the folder before this catalogue is used again.
      WriteFile("crecord.dat", kCds.RecordsWith({"B", "A"}));
      Database cds{books.console, CdCassetteProfile};
      SortRecords(cds);
      EXPECT_EQ(ReadFile("crecord.dat"), kCds.RecordsWith({"A", "B"}));

      EXPECT_TRUE(books.Run(BrowseRecords, {kEsc}));
      EXPECT_THAT(books.Keys(), testing::UnorderedElementsAreArray(keys));
      EXPECT_EQ(books.Records(), kBooks.RecordsWith(books.Keys()));
      // Only a sort that could not clear up may have left a pass for the recovery to keep.
      if (fault != Fault::kOneFailure) fs::remove("brecord.dat.replaced");
      EXPECT_THAT(FileNames(), ElementsAre("bprodata.dat", "brecord.dat", "crecord.dat"));
      if (ending == Ending::kUndisturbed) {
        // Guards against a loop that ends early because the faults never reached the sort's file
        // operations.
        EXPECT_GT(step, 50);
        break;
      }
    }
  }
}

}  // namespace
}  // namespace deskbase
