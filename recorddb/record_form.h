// The form of a record's thirteen fields, which ADD RECORD and EDIT share.
#pragma once

#include "recorddb/record.h"
#include "textscreen/console.h"

namespace deskbase {

// Draws the labels on a screen that the caller has cleared, and edits the texts from `column` on.
// The form can't be cancelled.
FieldTexts RunRecordForm(Console& console, const Fields& fields, int column, FieldTexts texts);

}  // namespace deskbase
