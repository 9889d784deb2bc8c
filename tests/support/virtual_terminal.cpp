/*
 * Lets libvterm interpret a program's bytes and reads the result back as a Screen with PC colour
 * numbers. While Receive runs, libvterm calls NoteProperty and NoteBell, which record in state_
 * what the cells don't show. libvterm keeps the address of state_, so the object must stay where
 * it is.
 */
#include "tests/support/virtual_terminal.h"

#include <algorithm>
#include <array>
#include <climits>
#include <string>

namespace deskbase {
namespace {

using Rgb = std::array<int, 3>;

// The index is the PC's colour number, with blue 1 and red 4. Terminals number these two the other
// way round.
constexpr std::array<Rgb, 16> kPcColours{{
    {0, 0, 0},
    {0, 0, 170},
    {0, 170, 0},
    {0, 170, 170},
    {170, 0, 0},
    {170, 0, 170},
    {170, 85, 0},
    {170, 170, 170},
    {85, 85, 85},
    {85, 85, 255},
    {85, 255, 85},
    {85, 255, 255},
    {255, 85, 85},
    {255, 85, 255},
    {255, 255, 85},
    {255, 255, 255},
}};

// Entries 16 to 231 are a cube of six levels, and 232 to 255 are greys.
constexpr Rgb PaletteEntry(int index) {
  constexpr std::array kLevels{0, 95, 135, 175, 215, 255};
  const int grey = 8 + 10 * (index - 232);
  if (index >= 232) return {grey, grey, grey};
  // Index 130 is 114 into the cube: 114 / 36 = 3, 19 % 6 = 1 and 114 % 6 = 0, which gives {175,
  // 95, 0}.
  return {kLevels[(index - 16) / 36], kLevels[(index - 16) / 6 % 6], kLevels[(index - 16) % 6]};
}

// Compares squared distances, and the first of equals wins. The PC's brown {170, 85, 0} gets entry
// 130 at distance 25 + 100 = 125. Entries 0 to 15 are passed over because terminals choose those
// colours themselves.
constexpr int NearestEntry(const Rgb& colour) {
  int nearest = 0;
  int least_distance = INT_MAX;
  for (int index = 16; index < 256; ++index) {
    const Rgb entry = PaletteEntry(index);
    int distance = 0;
    for (int i = 0; i < 3; ++i) distance += (entry[i] - colour[i]) * (entry[i] - colour[i]);
    if (distance < least_distance) nearest = index;
    least_distance = std::min(least_distance, distance);
  }
  return nearest;
}

constexpr auto kNearestEntries = [] {
  std::array<int, 16> entries{};
  std::ranges::transform(kPcColours, entries.begin(), NearestEntry);
  return entries;
}();

// A default colour or a direct RGB value gives -1 as well, so a test notices when a program paints
// with one.
int PcColourOf(const VTermColor& colour) {
  for (int i = 0; i < 16; ++i) {
    if (VTERM_COLOR_IS_INDEXED(&colour) && colour.indexed.idx == kNearestEntries[i]) return i;
  }
  return -1;
}

// The property decides which member of the value may be read. The 1 tells libvterm that the
// property was accepted.
int NoteProperty(VTermProp property, VTermValue* value, void* user) {
  auto& state = *static_cast<VirtualTerminal::State*>(user);
  if (property == VTERM_PROP_ALTSCREEN) state.alternate_screen = value->boolean != 0;
  if (property == VTERM_PROP_CURSORVISIBLE) state.cursor_visible = value->boolean != 0;
  if (property == VTERM_PROP_CURSORSHAPE) {
    state.block_cursor = value->number == VTERM_PROP_CURSORSHAPE_BLOCK;
  }
  return 1;
}

int NoteBell(void* user) { return ++static_cast<VirtualTerminal::State*>(user)->bells; }

constexpr VTermScreenCallbacks kCallbacks{.settermprop = NoteProperty, .bell = NoteBell};

}  // namespace

// screen_ belongs to the VTerm and isn't freed here. The callbacks are set before the reset, so
// that they hear of the properties it sets.
VirtualTerminal::VirtualTerminal(int rows, int columns)
    : terminal_(vterm_new(rows, columns), vterm_free),
      screen_(vterm_obtain_screen(terminal_.get())) {
  vterm_set_utf8(terminal_.get(), 1);
  vterm_screen_enable_altscreen(screen_, 1);
  vterm_screen_set_callbacks(screen_, &kCallbacks, &state_);
  vterm_screen_reset(screen_, 1);
}

void VirtualTerminal::Receive(std::string_view bytes) {
  vterm_input_write(terminal_.get(), bytes.data(), bytes.size());
}

void VirtualTerminal::Resize(int rows, int columns) {
  vterm_set_size(terminal_.get(), rows, columns);
}

Screen VirtualTerminal::Seen() const {
  Screen seen;
  for (int row = 0; row < kScreenRows; ++row) {
    for (int column = 0; column < kScreenColumns; ++column) {
      Screen::Glyph& glyph = seen.rows[row][column];
      VTermScreenCell cell{};
      // Fails for a cell outside the terminal, such as row 25 of one with 24 rows. Its colours
      // stay empty.
      if (vterm_screen_get_cell(screen_, {row, column}, &cell) == 0) {
        glyph.text = "?";
        continue;
      }
      // An erased cell yields no text, and then the blank remains. The zeros behind it end the
      // string.
      std::array<char, 32> text{' '};
      vterm_screen_get_text(screen_, text.data(), text.size(), {row, row + 1, column, column + 1});
      glyph.text = text.data();
      glyph.colours = std::to_string(PcColourOf(cell.fg) + (cell.attrs.blink != 0 ? 16 : 0)) + '/' +
                      std::to_string(PcColourOf(cell.bg));
    }
  }
  return seen;
}

// libvterm tells this only by what it sends at the start of a paste.
bool VirtualTerminal::BracketsPastes() const {
  vterm_keyboard_start_paste(terminal_.get());
  std::array<char, 16> bracket{};
  // Reading also takes the bracket out of libvterm's buffer, so it can't be mistaken for the
  // answer to a later call.
  return vterm_output_read(terminal_.get(), bracket.data(), bracket.size()) > 0;
}

ScreenPosition VirtualTerminal::CursorPosition() const {
  VTermPos position{};
  vterm_state_get_cursorpos(vterm_obtain_state(terminal_.get()), &position);
  // libvterm counts from 0, a ScreenPosition from 1.
  return {position.row + 1, position.col + 1};
}

}  // namespace deskbase
