// The file that holds the number of the last record added. Only ADD RECORD uses it, and never
// creates it.
#pragma once

#include <string_view>

#include "services/file_slot.h"

namespace deskbase {

class CounterFile {
 public:
  CounterFile(std::string_view name, FileSlot& slot) : name_(name), slot_(slot) {}

  // Leaves the file open.
  int Read();

  // Whatever happens meanwhile, the file holds the old number or the new one.
  void Write(int counter);

 private:
  std::string_view name_;
  FileSlot& slot_;
};

}  // namespace deskbase
