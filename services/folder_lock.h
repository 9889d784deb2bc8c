// An advisory lock on the current directory. It ends with its owner or at a hand-over.
#pragma once

#include "services/file_descriptor.h"

namespace deskbase {

class FolderLock {
 public:
  FolderLock();

  // False also where the file system has no such locks.
  bool IsHeldElsewhere() const { return held_elsewhere_; }

 private:
  FileDescriptor folder_;
  bool held_elsewhere_;
};

}  // namespace deskbase
