/*
 * Asks for a start and an end date, then shows the time between them in days, weeks and years. One
 * routine asks for both dates, guided by a DateQuestion that holds the row, the prompts and the
 * check. A refused date comes back as an empty optional, and the loop in AskForBothDates then
 * begins again, so DaysBetween gets only dates that passed their checks.
 */
#include "datecalc/days_between_screen.h"

#include <optional>

#include "datecalc/date_boxes.h"
#include "datecalc/date_entry.h"
#include "datecalc/format_number.h"
#include "datecalc/input_error_box.h"

namespace deskbase {
namespace {

constexpr ColourPair kResultColours{Colour::kLightMagenta, Colour::kDarkGrey};
constexpr BoxPlace kTitleBox{.top_row = 2, .left_column = 6, .inner_width = 50};
constexpr BoxPlace kResultBox{.top_row = 19, .left_column = 6, .inner_width = 50};

struct DateQuestion {
  int top_row;
  std::string_view month_prompt;
  std::string_view day_prompt;
  std::string_view year_prompt;
  // The two checks differ only in their first year: 1583 is out of range as a start but valid as
  // an end.
  DateEntryCheck (*check)(const DateEntry&);
};

constexpr DateQuestion kStartDate{
    .top_row = 6,
    .month_prompt = "ENTER START MONTH (MM)   ",
    .day_prompt = "ENTER START DAY (DD)     ",
    .year_prompt = "ENTER START YEAR (YYYY)  ",
    .check = CheckStartDate,
};

constexpr DateQuestion kEndDate{
    .top_row = 12,
    .month_prompt = "ENTER END MONTH (MM)     ",
    .day_prompt = "ENTER END DAY (DD)       ",
    .year_prompt = "ENTER END YEAR (YYYY)    ",
    .check = CheckEndDate,
};

// Gives nothing for a date that has been refused.
std::optional<DateEntry> AskForDate(Console& console, const DateQuestion& question) {
  constexpr int kPromptColumn = 17;
  const int top_row = question.top_row;
  DrawDateBox(console.screen, top_row, 3);
  const DateEntry date{
      .month = ReadNumberAt<float>(console, {top_row + 1, kPromptColumn}, question.month_prompt),
      .day = ReadNumberAt<float>(console, {top_row + 2, kPromptColumn}, question.day_prompt),
      .year = ReadNumberAt<float>(console, {top_row + 3, kPromptColumn}, question.year_prompt),
  };
  switch (question.check(date)) {
    case DateEntryCheck::kValid: return date;
    case DateEntryCheck::kInvalidEntry: RefuseEntry(console, kInvalidEntryError); break;
    case DateEntryCheck::kOutOfRange: RefuseEntry(console, kOutOfRangeError); break;
  }
  // By now RefuseEntry has waited for a key and shaded the error box's rows.
  return std::nullopt;
}

DaysBetweenResult AskForBothDates(Console& console) {
  for (;;) {
    DrawScreenTitle(console.screen, kTitleBox,
                    {"NUMBER OF DAYS (WEEKS, YEARS) BETWEEN TWO DATES ", 9});
    const std::optional<DateEntry> start = AskForDate(console, kStartDate);
    // Starting over redraws the title and asks for both dates, so a refused end date also discards
    // a good start date.
    if (!start) continue;
    const std::optional<DateEntry> end = AskForDate(console, kEndDate);
    // The order of the dates is not checked; an end before the start gives negative numbers.
    if (end) return DaysBetween(*start, *end);
  }
}

// The three decimal points stand under one another.
void DrawResult(TextScreen& screen, const DaysBetweenResult& result) {
  screen.SetColours(kResultColours);
  DrawDoubleBox(screen, kResultBox,
                {{"THE NUMBER OF DAYS BETWEEN DATES = ", 9},
                 {"THE NUMBER OF WEEKS   = ", 9},
                 {"THE NUMBER OF YEARS   = ", 9}});
  // Each column is 52 less the length of the mask before its point: 52 - 9 = 43, 52 - 10 = 42 and
  // 52 - 6 = 46. A changed mask needs a new column.
  screen.WriteLineAt({20, 43}, kResultColours, FormatNumber("#####,###.#", result.days));
  screen.WriteLineAt({21, 42}, kResultColours, FormatNumber("######,###.##", result.weeks));
  screen.WriteLineAt({22, 46}, kResultColours, FormatNumber("##,###.##", result.years));
}

}  // namespace

void RunDaysBetweenScreen(Console& console) {
  DrawResult(console.screen, AskForBothDates(console));
  console.keyboard.WaitForKey();
  console.screen.ClearScreen();
}

}  // namespace deskbase
