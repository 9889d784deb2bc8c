/*
 * Moves the selection inside the page, and scrolls by one record once the selection stands at the
 * page's edge.
 */
#include "recorddb/browse_state.h"

#include <algorithm>

#include "recorddb/record.h"
#include "services/program_error.h"

namespace deskbase {

bool BrowseState::MoveUp() {
  if (SelectedRecordNumber() == 1) return false;
  if (selected_row_ > 1) {
    --selected_row_;
  } else {
    ScrollTo(top_index_ - 1);
  }
  return true;
}

void BrowseState::MoveDown() {
  if (selected_row_ < kRowCount) {
    ++selected_row_;
  } else {
    ScrollTo(top_index_ + 1);
  }
}

void BrowseState::PageUp() { ScrollTo(std::max(top_index_ - kRowCount, 0)); }

// From top index 0, records 1 to 13, this gives 12 + 1 = 13, records 14 to 26.
void BrowseState::PageDown() { ScrollTo(LastListedIndex() + 1); }

void BrowseState::ScrollTo(int top_index) {
  if (top_index + kRowCount > kLastRecordNumber) throw ProgramError(ErrorNumber::kOverflow);
  top_index_ = top_index;
}

}  // namespace deskbase
