// The screen, keyboard and speaker of one running program, and the ways of lending them to another.
#pragma once

#include <string_view>

#include "textscreen/console_device.h"
#include "textscreen/keyboard.h"
#include "textscreen/speaker.h"
#include "textscreen/text_screen.h"

namespace deskbase {

class Console {
 public:
  explicit Console(ConsoleDevice& device)
      : screen(device), keyboard(device, screen), speaker(device, screen), device_(device) {}

  // ProgramControl's operations of these names, on this console.
  [[noreturn]] void RunProgram(std::string_view name);
  void RunCommand(std::string_view command_line);

  TextScreen screen;
  Keyboard keyboard;
  Speaker speaker;

 private:
  ConsoleDevice& device_;
};

}  // namespace deskbase
