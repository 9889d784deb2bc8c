// SORT: bubble passes through the work file, until one moves nothing.
#pragma once

#include "recorddb/database.h"

namespace deskbase {

// Orders the records by the bytes of their key field; those with equal keys keep their order.
void SortRecords(Database& database);

}  // namespace deskbase
