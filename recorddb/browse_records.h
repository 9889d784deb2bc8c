// BROWSE/EDIT: the scrolling list of records, and the way from it to the card and to EDIT.
#pragma once

#include "recorddb/database.h"

namespace deskbase {

// Opens at the page where the last visit left off. Returns after Esc, or after an edit.
void BrowseRecords(Database& database);

}  // namespace deskbase
