/*
 * Creates the work file for each pass, swaps it with the record file, and at the end decides which
 * file survives. The length noted when a pass ends is the measure by which later steps tell a
 * whole file from a damaged or missing one.
 */
#include "recorddb/sort_work_file.h"

#include "services/file_system.h"
#include "services/program_error.h"

namespace deskbase {

void SortWorkFile::Open() {
  const BuildProfile& profile = database_.profile;
  pass_is_complete_ = false;
  database_.second_file.Adopt(
      FileSystem::CreateSuccessor(profile.work_file_name, profile.record_file_name),
      profile.RecordLength());
}

void SortWorkFile::ReplaceRecordFile() {
  const BuildProfile& profile = database_.profile;
  // The length must be read while the file is still open.
  pass_length_ = database_.second_file.Records().LengthInBytes();
  database_.CloseFiles();
  // Set only after the close, so a pass whose close failed never counts as complete.
  pass_is_complete_ = true;

  if (database_.record_file.IsSetAside()) {
    // From the second pass on, the record file is merely the output of the pass before, and the
    // original is set aside already.
    FileSystem::DeleteFile(profile.record_file_name);
  } else {
    database_.record_file.SetAside();
  }

  database_.console.RunCommand(profile.RenameCommand());
  if (FileSystem::Exists(profile.work_file_name) || !HoldsWholePass(profile.record_file_name)) {
    throw ProgramError(ErrorNumber::kFileAccess);
  }
}

void SortWorkFile::Settle() {
  RecordFile& record_file = database_.record_file;
  database_.second_file.Abandon();
  try {
    record_file.Close();
    if (record_file.IsSetAside()) KeepLatestPass();
  } catch (const ProgramError&) {
    record_file.PutBackSetAside();
    throw;
  }
  FileSystem::RemoveLeftover(database_.profile.work_file_name);
}

bool SortWorkFile::HoldsWholePass(std::string_view name) const {
  // An empty optional equals no length, not even 0.
  return FileSystem::LengthOf(name) == pass_length_;
}

void SortWorkFile::KeepLatestPass() {
  const BuildProfile& profile = database_.profile;
  // The rename command may not have run, which leaves the whole pass under the work file's name.
  if (pass_is_complete_ && HoldsWholePass(profile.work_file_name)) {
    FileSystem::RenameFile(profile.work_file_name, profile.record_file_name);
  }
  if (HoldsWholePass(profile.record_file_name)) {
    database_.record_file.DropSetAside();
  } else {
    database_.record_file.PutBackSetAside();
  }
}

}  // namespace deskbase
