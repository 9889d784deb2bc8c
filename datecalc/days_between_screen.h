// NUMBER OF DAYS: the days, weeks and years between two dates. A refused date starts it again.
#pragma once

#include "textscreen/console.h"

namespace deskbase {

void RunDaysBetweenScreen(Console& console);

}  // namespace deskbase
