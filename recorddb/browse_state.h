// The page and the selection of the record list. Nothing is drawn here.
#pragma once

namespace deskbase {

// The list knows nothing of the file's end, and runs on past it. A move that would list a record
// past the last possible number raises kOverflow and changes nothing.
class BrowseState {
 public:
  static constexpr int kRowCount = 13;

  int top_index() const { return top_index_; }        // How many records lie above the page.
  int selected_row() const { return selected_row_; }  // Counted from 1.
  int SelectedRecordNumber() const { return top_index_ + selected_row_; }
  int LastListedIndex() const { return top_index_ + kRowCount - 1; }

  void SelectFirstRow() { selected_row_ = 1; }

  // Returns false on the first record, which has none above it.
  [[nodiscard]] bool MoveUp();
  void MoveDown();
  void PageUp();
  void PageDown();

 private:
  void ScrollTo(int top_index);

  int top_index_ = 0;
  int selected_row_ = 1;
};

}  // namespace deskbase
