// ADD RECORD: one empty form after another, each stored as a new last record.
#pragma once

#include "recorddb/database.h"

namespace deskbase {

// Ends the program when the counter file counts more records than the record file holds.
void AddRecords(Database& database);

}  // namespace deskbase
