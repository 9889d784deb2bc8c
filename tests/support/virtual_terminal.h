// A terminal in memory, made of libvterm: bytes in, screen out.
#pragma once

#include <vterm.h>

#include <memory>
#include <string_view>

#include "tests/support/screen.h"

namespace deskbase {

class VirtualTerminal {
 public:
  struct State {
    bool alternate_screen = false;
    bool cursor_visible = true;
    bool block_cursor = true;
    int bells = 0;
  };

  VirtualTerminal(int rows, int columns);
  VirtualTerminal(const VirtualTerminal&) = delete;
  VirtualTerminal& operator=(const VirtualTerminal&) = delete;

  void Receive(std::string_view bytes);
  void Resize(int rows, int columns);

  // The top left 80 by 25 cells; those that the terminal lacks are "?". A colour is -1 unless it is
  // the fixed palette entry nearest to one of the PC's.
  Screen Seen() const;
  ScreenPosition CursorPosition() const;
  bool BracketsPastes() const;
  const State& state() const { return state_; }

 private:
  std::unique_ptr<VTerm, decltype(&vterm_free)> terminal_;
  VTermScreen* screen_;
  State state_;
};

}  // namespace deskbase
