// FIND RECORD: a search for a text, whatever its case, in every field but the last.
#pragma once

#include "recorddb/database.h"

namespace deskbase {

void FindRecords(Database& database);

}  // namespace deskbase
