// The card that shows all fields of one record.
#pragma once

#include <string_view>

#include "recorddb/database.h"

namespace deskbase {

// &FieldSpec::card_label or &FieldSpec::match_label.
using LabelChoice = std::string_view FieldSpec::*;

// Draws over whatever is on the screen.
void DrawRecordCard(TextScreen& screen, const BuildProfile& profile, RecordView record,
                    LabelChoice label);

enum class CardChoice { kBackToList, kEdit };

// Shows the record selected in the list. Only one that the file holds whole can be edited.
CardChoice ShowRecordCard(Database& database);

}  // namespace deskbase
