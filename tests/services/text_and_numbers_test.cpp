/*
 * Pins down the edges of the text and number helpers: which bytes have capitals, what empty and
 * missing strings give, and how numbers round, overflow and print.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "services/number_operations.h"
#include "services/text_operations.h"
#include "tests/support/desk.h"

namespace deskbase {
namespace {

using namespace std::string_literals;

TEST(UpperCase, ChangesTheSmallLettersAndNoOtherByte) {
  // The two strings pair up by position: each byte here must become the byte at the same index in
  // capitals.
  const std::string small =
      "abcdefghijklmnopqrstuvwxyz\x81\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8D\x91\x93\x94"
      "\x95\x96\x97\x98\x9B\xA0\xA1\xA2\xA3\xA4\xA6\xA7\xC6\xE4\xE7\xEC";
  const std::string capitals =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZ\x9A\x90\xB6\x8E\xB7\x8F\x80\xD2\xD3\xD4\xD8\xD7\xDE\x92\xE2\x99"
      "\xE3\xEA\xEB\x59\x9D\xB5\xD6\xE0\xE9\xA5\x41\x4F\xC7\xE5\xE8\xED";
  EXPECT_EQ(UpperCase(small), capitals);

  // Gathers the rest of the 256 byte values, NUL included, which must come back unchanged.
  std::string others;
  for (int code = 0; code < 256; ++code) {
    if (small.find(static_cast<char>(code)) == std::string::npos) others += static_cast<char>(code);
  }
  EXPECT_EQ(UpperCase(others), others);
}

TEST(TextOperations, KeepToTheirEdges) {
  EXPECT_EQ(FindSubstring("ABC", ""), 1U);
  EXPECT_EQ(FindSubstring("", ""), 0U);
  EXPECT_EQ(FindSubstring("ABCC", "C"), 3U);
  EXPECT_EQ(FindSubstring("AB", "ABC"), 0U);

  // Only blanks are trimmed, so a NUL or a tab stops it.
  EXPECT_EQ(TrimRight(" a\t\0  "s), " a\t\0"s);
  EXPECT_EQ(TrimLeft("  \ta "), "\ta ");
  EXPECT_EQ(TrimLeft("   "), "");

  EXPECT_TRUE(std::is_lt(CompareText("ABC", "ABC ")));
  EXPECT_TRUE(std::is_gt(CompareText("abc", "ABC")));
  // Bytes compare as unsigned; as a signed char, \x82 would be negative and sort before "A".
  EXPECT_TRUE(std::is_gt(CompareText("\x82", "A")));
}

// The range is checked after rounding: -32768.5 becomes -32768 and fits, while 32767.5 becomes
// 32768, which needs the 32-bit form.
TEST(RoundToInteger, TakesHalvesToTheEvenNeighbourAndRefusesWhatDoesNotFit) {
  for (const auto& [value, expected] :
       {std::pair{0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {32767.4, 32767}, {-32768.5, -32768}}) {
    EXPECT_EQ(RoundToInteger(value), expected) << value;
  }
  EXPECT_EQ(ErrorOf([] { RoundToInteger(32767.5); }), 6);
  EXPECT_EQ(RoundToInteger<std::int32_t>(32767.5), 32768);
}

TEST(FormatInteger, HasAPlaceForTheSignAndATrailingBlank) {
  EXPECT_EQ(FormatInteger(0), " 0 ");
  EXPECT_EQ(FormatInteger(1000), " 1000 ");
  EXPECT_EQ(FormatInteger(-32768), "-32768 ");
}

}  // namespace
}  // namespace deskbase
