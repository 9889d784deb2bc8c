/*
 * Drives BrowseRecords with scripted keys and checks the screen, the sounds and the bytes of the
 * record file, first for the list, then for the record card and then for the editor. Run gives
 * true when the command ended by itself and false when the script ran out first, so a test can
 * look at the screen in mid-command. The list's position outlives a Run on the same Catalogue,
 * which the overflow test depends on. The last test lets a different file operation fail in each
 * round and looks for a half-stored record.
 */
#include "recorddb/browse_records.h"

#include <gmock/gmock.h>

#include "tests/support/catalogue.h"
#include "tests/support/file_faults.h"

namespace deskbase {
namespace {

using testing::ElementsAre;

std::vector<std::string> NumberedKeys(int count) {
  std::vector<std::string> keys;
  for (int number = 1; number <= count; ++number) keys.push_back("Key " + std::to_string(number));
  return keys;
}

TEST(BrowseList, ListsEachBuildsKeysAndRunsOnPastTheEnd) {
  for (const Build& build : kBuilds) {
    Catalogue catalogue(build, {"Emma", "Persuasion"});
    catalogue.Run(BrowseRecords);
    const Screen list = catalogue.Seen();
    const int width = static_cast<int>(build.key_width);

    EXPECT_TRUE(list.Shows({1, 1}, "╔" + Repeated("═", 78) + "╗", "4/3"));
    EXPECT_TRUE(list.Shows({2, 1}, std::vector<std::string>(23, "║"), "4/3"));
    EXPECT_TRUE(list.Shows({2, 80}, std::vector<std::string>(23, "║"), "4/3"));
    EXPECT_TRUE(list.Shows({25, 1}, "╚" + Repeated("═", 78) + "╝", "4/3"));

    EXPECT_TRUE(list.Shows({6, 32}, "┌" + Repeated("─", width) + "┐", "0/3"));
    EXPECT_TRUE(list.Shows({7, 32}, std::vector<std::string>(13, "│"), "0/3"));
    EXPECT_TRUE(list.Shows({7, 33 + width}, std::vector<std::string>(13, "│"), "0/3"));
    EXPECT_TRUE(list.Shows({20, 32}, "└" + Repeated("─", width) + "┘", "0/3"));

    EXPECT_TRUE(list.Shows({7, 24}, {"  1 ", "  2 ", "  3 "}, "1/3"));
    EXPECT_TRUE(list.Shows({19, 24}, "  13 ", "1/3"));
    EXPECT_TRUE(list.Shows({7, 33}, Padded("Emma", width), "4/7"));
    EXPECT_TRUE(list.Shows({8, 33}, {Padded("Persuasion", width), Padded("", width), " "}, "0/6"));
    EXPECT_TRUE(list.Shows({22, 10}, "                <ENTER> ACCEPT", "0/3"));
    EXPECT_TRUE(list.Shows({23, 10}, "                <ESC> BACK TO THE MENU", "0/3"));
  }
}

TEST(BrowseList, MovesAndPages) {
  const struct {
    Script keys;
    int first;
    int selected;
    const char* sounds = "";
  } cases[] = {
      {{kUp}, 1, 1, "beep "},
      {{kDown, kDown, kUp}, 1, 2},
      {{{kDown, 14}}, 3, 15},
      {{kDown, kPageDown, kPageDown}, 27, 28},
      {{kPageDown, kUp}, 13, 13},
      {{kPageDown, kPageDown, kDown, kPageUp}, 14, 15},
      {{{kDown, 14}, kPageUp}, 1, 13},
      {{kPageUp}, 1, 1},
      {{kDown, "HPIQe", kHome, kEnd, kLeft, kF1}, 1, 2},
      {{kPageDown, kDown, kEnter, kEsc}, 14, 14},
  };
  for (const auto& [keys, first, selected, sounds] : cases) {
    Catalogue books(kBooks, NumberedKeys(40));
    EXPECT_FALSE(books.Run(BrowseRecords, keys));
    EXPECT_TRUE(books.Seen().Shows({7, 26}, std::to_string(first) + ' '));
    EXPECT_TRUE(books.Seen().Shows({7 + selected - first, 33},
                                   "Key " + std::to_string(selected) + ' ', "4/7"));
    EXPECT_EQ(books.device.TakeSounds(), sounds);
  }
}

TEST(BrowseList, StaysUsableAtItsPageAfterAnOverflow) {
  Catalogue books(kBooks);
  // After k page downs the last row is 13 + 13k. The 2519th shows 32760, and the 2520th would need
  // numbers above 32767, so it raises error 6 and leaves the page as it was.
  EXPECT_EQ(ErrorOf([&] { books.Run(BrowseRecords, {{kPageDown, 2520}}); }), 6);
  EXPECT_TRUE(books.Seen().Shows({19, 26}, "32760"));
  // The bar starts on 32748, the page's first row. Nineteen downs reach 32767 and the twentieth
  // overflows.
  EXPECT_EQ(ErrorOf([&] { books.Run(BrowseRecords, {{kDown, 20}}); }), 6);
  EXPECT_TRUE(books.Run(BrowseRecords, {kEsc}));
  EXPECT_TRUE(books.Seen().Shows({19, 26}, "32767"));
}

TEST(RecordCard, ShowsEachBuildsLabelsAndValues) {
  const struct {
    const Build& build;
    int column;
    std::vector<std::string> labels;
  } cases[] = {
      {kCds,
       29,
       {"Artist(s):", "Title:", "CD/Album Title:", "Category:", "Author-Music:", "Author-Lyrics:",
        "Producer:", "Year of Release:", "Time:", "Location:", "Catalogue #:", "Date of Purchase:",
        "Comment:"}},
      {kAddresses,
       23,
       {"First Name:", "Last Name:", "Title:", "Company:", "Phone Number:", "Fax Number:",
        "E-Mail:", "Street:", "City:", "State:", "Post Code/Zip:", "Country:", "Note:"}},
      {kBooks,
       29,
       {"Author's First Name:", "Author's Last Name:", "Title:", "Category:", "Pages:", "Edition:",
        "Volume:", "ISBN:", "Publisher:", "Location:", "Purchase Date:", "Catalogue #:",
        "Comment:"}},
  };
  for (const auto& [build, column, labels] : cases) {
    std::vector<std::string> values;
    std::string record;
    for (const int width : build.widths) {
      // size() is read before the element is added, so the values run from "0" to "12" and a
      // swapped field shows.
      record += values.emplace_back(Padded(std::to_string(values.size()), width));
    }
    Catalogue catalogue(build);
    // Goes in right after the first record, so it becomes record 2 of 20.
    catalogue.SetRecords(build.RecordsWith(NumberedKeys(19)).insert(record.size(), record));
    EXPECT_FALSE(catalogue.Run(BrowseRecords, {kDown, kEnter, kEnter, "x", kDown}));

    const Screen card = catalogue.Seen();
    EXPECT_TRUE(card.Shows({5, 1}, Repeated("░", 80), "2/1"));
    EXPECT_TRUE(card.Shows({6, 6}, "╔" + Repeated("═", 43) + "[ 2 / 20 ]" + Repeated("═", 15) + "╗",
                           "0/7"));
    // The frame stands in column 6 and the labels start in 9, which leaves column - 9 cells for a
    // label. Behind the value, blanks run up to the right frame in column 75.
    for (int i = 0; i < 13; ++i) {
      const int end = column + build.widths[i];
      EXPECT_TRUE(card.Shows({7 + i, 6}, "║  " + Padded(labels[i], column - 9), "0/7"));
      EXPECT_TRUE(card.Shows({7 + i, end}, Padded("", 75 - end) + "║", "0/7"));
    }
    EXPECT_TRUE(card.Shows({7, column}, values, "4/7"));
    EXPECT_TRUE(card.Shows({20, 6}, "╚" + Repeated("═", 68) + "╝", "0/7"));
    EXPECT_TRUE(card.Shows({23, 10}, "<ESC> BACK", "4/7"));
    EXPECT_TRUE(card.Shows({23, 64}, "<E> EDIT", "4/7"));
  }
}

TEST(RecordCard, RefusesToEditARecordThatIsNotWhole) {
  Catalogue books(kBooks);
  // Two records take 514 bytes, so 500 hold one whole record and 243 bytes of the second. The card
  // still opens, but the count is 1.
  books.SetRecords(kBooks.RecordsWith({"Emma", "Sanditon"}).substr(0, 500));
  const Step box_is_shown = Then([&] {
    EXPECT_EQ(books.device.TakeSounds(), "400 200 ");
    EXPECT_TRUE(books.Seen().Shows({6, 50}, "[ 2 / 1 ]"));
    EXPECT_TRUE(books.Seen().Shows({2, 25},
                                   {"┌──────────────────────────────┐",  //
                                    "│          END OF FILE         │",  //
                                    "└──────────────────────────────┘"},
                                   "4/7"));
  });
  // The x only closes the box. A single Esc then ends the command, so the box gives way to the
  // list and not to the card.
  EXPECT_TRUE(books.Run(BrowseRecords, {kDown, kEnter, "E", box_is_shown, "x", kEsc}));
  EXPECT_EQ(books.Records().size(), 500U);
}

TEST(EditRecord, StoresTheChangedRecordUnderItsNumberAndReturnsToTheMenu) {
  for (const auto& [build, column] : {std::pair{&kCds, 26}, {&kAddresses, 20}, {&kBooks, 26}}) {
    Catalogue catalogue(*build);
    // The byte above 0x7F must come through the editor unchanged, while the NUL in the last byte
    // comes back as what RecordWith puts there.
    std::string stored = build->RecordWith("Caf\x82", "Old");
    stored.back() = '\0';
    catalogue.SetRecords(build->RecordWith("A") + stored + build->RecordWith("C"));

    EXPECT_TRUE(catalogue.Run(BrowseRecords, {kDown, kEnter, "e", kEnd, "er", kCtrlF10}));
    EXPECT_TRUE(catalogue.Seen().Shows({1, 1}, " 2 ", "7/1"));
    EXPECT_TRUE(catalogue.Seen().Shows({1, 4}, Padded("", 77), "0/7"));
    EXPECT_TRUE(catalogue.Seen().Shows({6, column}, "Older ", "7/1"));
    EXPECT_EQ(catalogue.Records(), build->RecordWith("A") + build->RecordWith("Caf\x82", "Older") +
                                       build->RecordWith("C"));
  }
}

TEST(EditRecord, StoresOnlyOverTheRecordThatTheCardShowed) {
  const std::string emma = kBooks.RecordWith("Emma");
  const std::string other = kBooks.RecordWith("Sanditon");
  // With an all-NUL record and an emptied file, bytes that cannot be read must not pass for the
  // NULs that the card was made from.
  const std::string nuls(257, '\0');
  const struct {
    const char* what;
    std::string before;
    std::string meanwhile;
    int error;
    // A refused store must leave the file as it was changed meanwhile, so only the case with error
    // 0 names another result.
    std::string after = meanwhile;
  } cases[] = {
      {"sorted", other + emma, emma + other, 75},
      {"changed in its last byte", emma, emma.substr(0, 256) + '!', 75},
      {"emptied", nuls, "", 75},
      {"added to", emma, emma + other, 0, kBooks.RecordWith("Emma", "Jane") + other},
  };
  for (const auto& each : cases) {
    Catalogue books(kBooks);
    books.SetRecords(each.before);
    const Script keys{kEnter, "eJane", Then([&] { books.SetRecords(each.meanwhile); }), kCtrlF10};
    EXPECT_EQ(ErrorOf([&] { books.Run(BrowseRecords, keys); }), each.error) << each.what;
    EXPECT_EQ(books.Records(), each.after) << each.what;
  }
}

// Changes both ends of the first record.
const Script kEditBothEnds{kEnter, "e", "Jane", kPageDown, kCtrlEnd, "!", kCtrlF10};

TEST(EditRecord, ReturnsOnlyWhenTheRecordIsOnTheDisk) {
  Catalogue books(kBooks, {"Emma"});
  // A single pwrite carries both changed ends. The folder is synced before it and the file after
  // it, before the command returns.
  EXPECT_THAT(DiskChangesOf([&] { books.Run(BrowseRecords, kEditBothEnds); }),
              ElementsAre("fsync .", "pwrite brecord.dat", "fsync brecord.dat"));
}

TEST(EditRecord, StoresAllOrNothingWhenAnyStepFails) {
  const std::string before = kBooks.RecordsWith({"Emma", "Sanditon"});
  const std::string after = std::string(before).replace(0, 4, "Jane").replace(256, 1, "!");
  Ending ending = Ending::kRaised;
  for (int step = 0; ending != Ending::kUndisturbed; ++step) {
    Catalogue books(kBooks, {"Emma", "Sanditon"});
    ending =
        RunWithFault(Fault::kOneFailure, step, [&] { books.Run(BrowseRecords, kEditBothEnds); });
    // After an error either version may stand, because the failing step can come after the write,
    // but never a mixture. A normal return demands the new one.
    EXPECT_THAT(books.Records(), testing::AnyOf(after, ending == Ending::kRaised ? before : after))
        << step;
  }
}

}  // namespace
}  // namespace deskbase
