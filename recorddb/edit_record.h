// EDIT: the record on the card, in the record form.
#pragma once

#include "recorddb/database.h"

namespace deskbase {

// Edits the CurrentRecord and stores it as the list's selected record, changed or not.
void EditRecord(Database& database);

}  // namespace deskbase
