// The full-screen form editor.
#pragma once

#include <span>

#include "recorddb/form_state.h"
#include "textscreen/colours.h"
#include "textscreen/console.h"

namespace deskbase {

inline constexpr ColourPair kFormTextColours{Colour::kBlack, Colour::kLightGrey};
inline constexpr ColourPair kFormFieldColours{Colour::kLightGrey, Colour::kBlue};

// Shows the fields over what is on the screen, and lets the user edit their texts.
//
// When the form is accepted, the texts come back with blanks for NULs and no trailing blanks, the
// cursor is hidden, and kFormTextColours are set. Esc, from a field that allows it, leaves
// everything as it stands.
void EditForm(Console& console, std::span<FormField> fields);

}  // namespace deskbase
