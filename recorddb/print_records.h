// PRINT: every record, field by field, on the printer.
#pragma once

#include "recorddb/database.h"

namespace deskbase {

// Any key stops it after the record being printed.
void PrintRecords(Database& database);

}  // namespace deskbase
