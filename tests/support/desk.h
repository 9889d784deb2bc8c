// A console whose keys come from a script, in a folder of its own.
#pragma once

#include <functional>
#include <optional>

#include "services/program_error.h"
#include "tests/support/screen.h"
#include "tests/support/scripted_device.h"
#include "tests/support/temporary_folder.h"
#include "textscreen/console.h"

namespace deskbase {

struct Desk {
  // Tells whether the code has returned, with every key used. When it waits for one more key
  // instead, it is left there, and its screen stays.
  bool Drive(const std::function<void(Console&)>& code, const Script& script = {}) {
    device.Load(script);
    try {
      code(console);
    } catch (const OutOfKeys&) {
      return false;
    }
    console.screen.Present();
    return !device.HasKeysLeft();
  }

  // What the user saw last.
  Screen Seen() const { return Screen::Of(device.picture()); }
  const Cursor& SeenCursor() const { return device.picture().cursor; }

  TemporaryFolder folder;
  EnvironmentVariable built_in_interpreter{"COMSPEC", std::nullopt};
  ScriptedDevice device;
  Console console{device};
};

// The number of the ProgramError that the code raises, or 0.
inline int ErrorOf(const std::function<void()>& code) {
  try {
    code();
  } catch (const ProgramError& error) {
    return static_cast<int>(error.number());
  }
  return 0;
}

}  // namespace deskbase
