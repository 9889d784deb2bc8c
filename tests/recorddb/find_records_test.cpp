/*
 * Types a search text into FindRecords, answers its question after each match and checks which
 * records turn up. Most cases go through Matches, which boils a whole search down to a string of
 * one mark per record shown, so the test records carry a distinct first character. The rest look
 * at the screens, the sounds and the limit on the number of records.
 */
#include "recorddb/find_records.h"

#include <gmock/gmock.h>

#include "tests/support/catalogue.h"

namespace deskbase {
namespace {

// The first character of each record that a search shows.
std::string Matches(Catalogue& catalogue, const std::string& text) {
  std::string marks;
  Script keys{text, kEnter};
  // Runs whenever the search waits for an answer. An M in that cell begins "MATCH NOT FOUND", and
  // throwing OutOfKeys there ends the Run as an exhausted script would. Ten rounds are more than
  // the records of any caller can match, bar none of the marks being lost.
  const Step note_match = Then([&] {
    const Picture& picture = catalogue.device.picture();
    if (picture.At({24, 25}).code == 'M') throw OutOfKeys();
    marks += picture.At({7, catalogue.build.profile.card_value_column}).code;
  });
  for (int i = 0; i < 10; ++i) keys.insert(keys.end(), {note_match, "y"});
  catalogue.Run(FindRecords, keys);
  return marks;
}

TEST(FindRecords, AsksShowsAMatchAndClosesWithItsLine) {
  Catalogue books(kBooks, {"Emma", "Persuasion"});
  const Step card_is_shown = Then([&] {
    const Screen screen = books.Seen();
    EXPECT_TRUE(screen.Shows(
        {2, 5},
        {"╔" + Repeated("═", 70) + "╗", "║" + Padded("         Enter search string: SUA", 70) + "║",
         "╚" + Repeated("═", 70) + "╝"},
        "0/7"));
    EXPECT_TRUE(screen.Shows({6, 6}, "╔" + Repeated("═", 68) + "╗", "0/7"));
    EXPECT_TRUE(screen.Shows({9, 29}, "Persuasion ", "4/7"));
    EXPECT_TRUE(screen.Shows({18, 9}, "Catalogue # ", "0/7"));
    EXPECT_TRUE(screen.Shows({22, 29}, "Find next match (Y/N)?", "4/7"));
    EXPECT_TRUE(screen.Shows({23, 1}, std::vector(3, Repeated("░", 80)), "2/1"));
    EXPECT_EQ(books.device.TakeSounds(), "400 200 400 200 ");
  });
  // Esc and Down are no answers to the question: each gives one "400 200 " and leaves the card up.
  // F1 then serves as the key that closes the last message.
  EXPECT_TRUE(books.Run(FindRecords, {"SUA", kEnter, kEsc, kDown, card_is_shown, "Y", kF1}));
  EXPECT_TRUE(books.Seen().Shows({24, 25}, "MATCH NOT FOUND. Press any key.", "4/7"));
  EXPECT_TRUE(books.Seen().Shows({9, 29}, "Persuasion "));
  EXPECT_EQ(books.device.TakeSounds(), "400 200 ");
}

TEST(FindRecords, EndsAtOnceAtN) {
  Catalogue cds(kCds, {"One", "Two"});
  EXPECT_TRUE(cds.Run(FindRecords, {"o", kEnter, "N"}));
  EXPECT_TRUE(cds.Seen().Shows({19, 9}, "Comments: "));
  EXPECT_EQ(cds.device.TakeSounds(), "");
}

TEST(FindRecords, CreatesAMissingFileAndFindsNothingInIt) {
  Catalogue addresses(kAddresses);
  EXPECT_EQ(Matches(addresses, ""), "");
  EXPECT_TRUE(addresses.Seen().Shows({10, 35}, "Searching...", "0/7"));
  EXPECT_EQ(addresses.Records(), "");
}

TEST(FindRecords, LooksInTwelveFieldsWithoutRegardToCase) {
  for (const Build& build : kBuilds) {
    const std::size_t comment = build.record_length - build.widths.back();
    Catalogue catalogue(build);
    // The records are built around field borders. In the second, "end" closes the twelfth field
    // and "secret" opens the last, which is not searched. In the third, "ac" stands directly
    // before the key "ross", so "across" is found only by a search that runs over a border. The
    // text with 0x9A has to match the 0x81 in the first record, so case folding goes beyond ASCII.
    catalogue.SetRecords(build.RecordWith("M\x81ller and m\x9Aller", "1 miller") +
                         build.RecordWith("Miller", "2").replace(comment - 3, 9, "endsecret") +
                         build.RecordWith("ross", Padded("3", build.key_offset - 2) + "ac"));
    for (const auto& [text, marks] : {std::pair{"", "123"},
                                      {"mIlLeR", "12"},
                                      {"M\x9ALLER A", "1"},
                                      {"ross ", "3"},
                                      {" miller", "1"},
                                      {"end", "2"},
                                      {"secret", ""},
                                      {"across", ""},
                                      {"ends", ""}}) {
      EXPECT_EQ(Matches(catalogue, text), marks) << text;
    }
    EXPECT_EQ(Matches(catalogue, std::string(255, ' ')), "");
  }
}

TEST(FindRecords, ReachesAShortTailOnlyByTheBuildsAddend) {
  const struct {
    const Build& build;
    std::size_t tail;
    const char* marks;
  } cases[] = {{kCds, 146, "12"}, {kCds, 147, "123"}, {kAddresses, 1, "123"}, {kBooks, 1, "123"}};
  // Records of the CD build are 292 bytes long and the count is rounded, with halves going to the
  // even number: 584 + 146 bytes make 2.5 and count as 2, one byte more counts as 3. In the other
  // two builds a single byte is enough.
  for (const auto& [build, tail, marks] : cases) {
    Catalogue catalogue(build);
    catalogue.SetRecords(build.RecordWith("", "1") + build.RecordWith("", "2") + Padded("3", tail));
    EXPECT_EQ(Matches(catalogue, ""), marks) << build.record_file << ' ' << tail;
  }
}

TEST(FindRecords, SearchesAFullFileAndRefusesALongerOne) {
  Catalogue addresses(kAddresses);
  addresses.SetRecords(std::string(32766 * kAddresses.record_length, ' ') +
                       kAddresses.RecordWith("Last", "L"));
  EXPECT_EQ(Matches(addresses, "last"), "L");
  // The waiting quit key must break off a search that is still running through 32767 records.
  EXPECT_THROW(addresses.Run(FindRecords, {"last", kEnter, TypedAhead(kQuit)}), Break);
  addresses.SetRecordCount(32768);
  EXPECT_EQ(ErrorOf([&] { Matches(addresses, "last"); }), 6);
}

}  // namespace
}  // namespace deskbase
