// All that one run of a catalogue keeps from one feature to the next.
#pragma once

#include "recorddb/browse_state.h"
#include "recorddb/build_profile.h"
#include "recorddb/record_file.h"
#include "services/file_slot.h"
#include "textscreen/console.h"

namespace deskbase {

// A file may stay open after a feature or a failure; the next feature opens it afresh.
struct Database {
  void CloseFiles() {
    record_file.Close();
    second_file.Close();
  }

  Console& console;
  const BuildProfile& profile;
  RecordFile record_file{profile};
  FileSlot second_file;  // The counter file in ADD RECORD, the work file in SORT.
  BrowseState browse_state{};
};

// A long job looks for a break before its first record and then now and again: a look costs more
// than a record does.
inline void CheckForBreakBefore(Keyboard& keyboard, int record_number) {
  constexpr int kRecordsBetweenChecks = 4096;
  if (record_number % kRecordsBetweenChecks == 1) keyboard.CheckForBreak();
}

}  // namespace deskbase
