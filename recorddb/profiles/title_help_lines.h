// The help of the two catalogues that are sorted by title.
#pragma once

#include "textscreen/help_screen.h"

namespace deskbase {

// The text names Title as the sort key, so it fits only a profile whose key_field is Title; one
// with another key needs lines of its own. The menu hands them to ShowHelp by way of the profile's
// help_lines.
inline constexpr HelpLines kTitleHelpLines{
    "FIND    Any record can be found by entering",
    "        search string. FIND option will    ",
    "        search all record fields, except the  ",
    "        Comment.                            ",
    "ADD     Allows unlimited number of entries. ",
    "        Built-in editor supports all commands.",
    "BROWSE/EDIT  Lists records forwards or       ",
    "        backwards. Records are sorted by  ",
    "        Title. EDIT option allows to change",
    "        any record.                 ",
    "SORT    Sorts records by Title.             ",
    "PRINT   Sends records to printer.            ",
    "HELP    This screen.                         ",
    "MAIN MENU  Returns to the Main Menu.        ",
    "                                 ",
    "                                            ",
    "                         ",
};

}  // namespace deskbase
