// EDIT: the record on the card, in the record form.
#pragma once

#include "recorddb/database.h"

namespace deskbase {

// Edits the CurrentRecord and stores it as the list's selected record, changed or not. Raises
// kFileAccess and writes nothing when the file no longer holds the CurrentRecord in that place.
void EditRecord(Database& database);

}  // namespace deskbase
