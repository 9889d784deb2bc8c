// addrbase, the address book.
#pragma once

#include "recorddb/build_profile.h"

namespace deskbase {

// clang-format off
inline constexpr Fields kAddressBookFields = LayOut({{
    {.name = "FirstName", .width = 25, .card_label = "First Name:",
     .form_label = "FIRST NAME", .print_label = "First Name:     "},
    {.name = "LastName", .width = 25, .card_label = "Last Name:",
     .form_label = "LAST NAME", .print_label = "Last Name:      "},
    {.name = "Title", .width = 15, .card_label = "Title:",
     .form_label = "TITLE", .print_label = "Title:          "},
    {.name = "Company", .width = 25, .card_label = "Company:",
     .form_label = "COMPANY", .print_label = "Company:        "},
    {.name = "PhoneNumber", .width = 20, .card_label = "Phone Number:",
     .form_label = "PHONE NUMBER", .print_label = "Phone Number:   "},
    {.name = "FaxNumber", .width = 20, .card_label = "Fax Number:",
     .form_label = "FAX NUMBER", .print_label = "Fax Number:     "},
    {.name = "EMail", .width = 20, .card_label = "E-Mail:",
     .form_label = "E-MAIL", .print_label = "E-Mail:         "},
    {.name = "Street", .width = 25, .card_label = "Street:",
     .form_label = "STREET", .print_label = "Street:         "},
    {.name = "City", .width = 25, .card_label = "City:",
     .form_label = "CITY", .print_label = "City:           "},
    {.name = "State", .width = 3, .card_label = "State:",
     .form_label = "STATE", .print_label = "State:          "},
    {.name = "PostCode", .width = 10, .card_label = "Post Code/Zip:",
     .form_label = "POST CODE/ZIP", .print_label = "Post Code/Zip:  "},
    {.name = "Country", .width = 20, .card_label = "Country:",
     .form_label = "COUNTRY", .print_label = "Country:        "},
    {.name = "Note", .width = 50, .card_label = "Note:",
     .form_label = "NOTE", .print_label = "Note:           "},
}});
// clang-format on

inline constexpr HelpLines kAddressBookHelpLines{
    "FIND    Any record can be found by entering",
    "        search string. FIND option will    ",
    "        search all record fields, except the  ",
    "        Note.                               ",
    "ADD     Allows unlimited number of entries. ",
    "        Built-in editor supports all commands.",
    "BROWSE/EDIT  Lists records forwards or       ",
    "        backwards. Records are sorted by  ",
    "        Last Name. EDIT option allows to ",
    "        change any record.                 ",
    "SORT    Sorts records by Last Name.         ",
    "PRINT   Sends records to printer.            ",
    "HELP    This screen.                         ",
    "MAIN MENU  Exits the database and return to ",
    "        the Main Menu.           ",
    "                                            ",
    "                         ",
};

// The list shows LastName and SORT orders by it; at 25 characters its box spans columns 32 to 58.
// The card's value column is as far left as it can be: "Post Code/Zip:" has 14 characters and
// starts in column 9, so it ends right before column 23. On the forms "POST CODE/ZIP" takes
// columns 6 to 18, which leaves one blank before column 20. The title's 16 characters start in
// column 21 and so have two blanks on either side within the box. The work file keeps its default
// name.
inline constexpr BuildProfile AddressBookProfile{
    .main_title = {.text = "ADDRESS DATABASE",
                   .top_row = 10,
                   .left_column = 18,
                   .inner_width = 20,
                   .text_column = 21},
    .record_file_name = "record.dat",
    .counter_file_name = "prodata.dat",
    .fields = kAddressBookFields,
    .key_field = FieldNamed(kAddressBookFields, "LastName"),
    .card_value_column = 23,
    .add_form_column = 20,
    .edit_form_column = 20,
    .find_count_addend = 2,
    .help_lines = kAddressBookHelpLines,
};

// 25 + 25 + 15 + 25 + 20 + 20 + 20 + 25 + 25 + 3 + 10 + 20 + 50 = 283. A changed width or a field
// more or less alters the sum and stops the build. Swapping two fields does not, although their
// data would then be read from the wrong places in existing files.
static_assert(AddressBookProfile.RecordLength() == 283, "stored files rely on it");
// Evaluated by the compiler, so a label or value that no longer fits cannot get into a running
// program. With card_value_column at 22, for instance, 9 + 14 = 23 would be past the limit.
static_assert(IsWellLaidOut(AddressBookProfile));

}  // namespace deskbase
