// LEAP YEAR: asks for a year until it gets one from 1584 on, and says whether it is a leap year.
#pragma once

#include "textscreen/console.h"

namespace deskbase {

void RunLeapYearScreen(Console& console);

}  // namespace deskbase
