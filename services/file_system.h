// Operations on whole files, named by bare names in the current directory.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "services/file_descriptor.h"

namespace deskbase::FileSystem {

// A link counts even when it leads nowhere.
bool Exists(std::string_view name);

// Nothing for a missing file.
std::optional<std::int64_t> LengthOf(std::string_view name);

// Raises kFileNotFound for a missing file, and kFileAccess for a read-only one or any other that
// can't be deleted.
void DeleteFile(std::string_view name);

// Removes whatever a run that was cut off may have left under the name.
void RemoveLeftover(std::string_view name);

// A file that has the new name already is replaced, in one step.
void RenameFile(std::string_view old_name, std::string_view new_name);

// Creates an empty file that is to take the place of `model`, and so has its permissions, or
// fewer where the file system refuses them. A leftover of that name is removed, never written
// through.
FileDescriptor CreateSuccessor(std::string_view name, std::string_view model);

// Whatever happens meanwhile, the file holds either its old contents or the new ones.
void ReplaceContents(std::string_view name, std::string_view contents);

// Afterwards the file's bytes, or the folder's names, would survive a power cut.
void SyncFile(std::string_view name);
void SyncFolder();

}  // namespace deskbase::FileSystem
