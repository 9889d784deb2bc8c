/*
 * Tries for an exclusive flock without waiting; only a refusal with EWOULDBLOCK counts as held
 * elsewhere.
 */
#include "services/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>

namespace deskbase {

FolderLock::FolderLock()
    : folder_(FileDescriptor::TryOpen(".", O_RDONLY)),
      held_elsewhere_(folder_.IsOpen() && flock(folder_.number(), LOCK_EX | LOCK_NB) == -1 &&
                      errno == EWOULDBLOCK) {}

}  // namespace deskbase
