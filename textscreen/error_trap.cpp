/*
 * Keeps a program running through its failures. An exception from the menu or one of its items
 * unwinds to the loop, its number is turned into a fixed message, and the message stands in a box
 * until a key is pressed. The loop then draws the main screen anew, which also wipes the box.
 */
#include "textscreen/error_trap.h"

#include <new>

namespace deskbase {
namespace {

constexpr ColourPair kMessageColours{Colour::kLightGreen, Colour::kBrown};

constexpr ProblemBox kErrorBox{
    .place = {.top_row = 18, .left_column = 15, .inner_width = 50},
    .heading_colours = kNoticeColours,
    .message_column = 19,
};

}  // namespace

std::string_view ErrorMessageTable::MessageFor(ErrorNumber number) const {
  switch (number) {
    case ErrorNumber::kFileNotFound: return file_not_found;
    case ErrorNumber::kOutOfMemory: return out_of_memory;
    case ErrorNumber::kIllegalFunctionCall: return illegal_function_call;
    case ErrorNumber::kSubscriptOutOfRange: return out_of_range;
    case ErrorNumber::kDeviceFault: return device_fault;
    case ErrorNumber::kOutOfPaper: return out_of_paper;
    case ErrorNumber::kDeviceError: return device_error;
    default: return any_other;
  }
}

void RunMainLoop(Console& console, const TitleBox& title, const MenuBox& menu,
                 const ErrorMessageTable& messages) {
  for (;;) {
    try {
      ShowMainMenu(console, title, menu);
    } catch (const ProgramError& error) {
      // What is thrown in here, such as a Break from the wait for a key, is not caught by the
      // handlers beside it and leaves the loop.
      HandleError(console, error, messages);
    } catch (const std::bad_alloc&) {
      HandleError(console, ProgramError(ErrorNumber::kOutOfMemory), messages);
    }
  }
}

void HandleError(Console& console, const ProgramError& error, const ErrorMessageTable& messages) {
  ShowErrorBox(console, messages.MessageFor(error.number()));
}

void ShowErrorBox(Console& console, std::string_view message) {
  // The tones come first because each returns only when it has ended, so keys typed while they
  // sound are dropped too.
  PlayErrorTones(console.speaker);
  console.keyboard.DropTypedAhead();
  DrawProblemBox(console.screen, kErrorBox, message);
  console.keyboard.WaitForKey();
}

void DrawProblemBox(TextScreen& screen, const ProblemBox& box, std::string_view message) {
  const int top_row = box.place.top_row;
  screen.SetColours(kNoticeColours);
  // The box has to be drawn before the texts: heading and prompt go over its top and bottom
  // borders.
  DrawDoubleBox(screen, box.place, BoxRows(1));
  screen.WriteLineAt({top_row, 31}, box.heading_colours, " We've got a problem ");
  screen.WriteLineAt({top_row + 2, 28}, kNoticeColours, " Press any key to re-start ");
  screen.WriteLineAt({top_row + 1, box.message_column}, kMessageColours, message);
}

}  // namespace deskbase
