// bookbase, the catalogue of books.
#pragma once

#include "recorddb/build_profile.h"
#include "recorddb/profiles/title_help_lines.h"

namespace deskbase {

// clang-format off
inline constexpr Fields kBookFields = LayOut({{
    {.name = "AuthorFirstName", .width = 25, .card_label = "Author's First Name:",
     .form_label = "AUTHOR'S FIRST NAME", .print_label = "Author's First Name:"},
    {.name = "AuthorLastName", .width = 25, .card_label = "Author's Last Name:",
     .form_label = "AUTHOR'S LAST NAME", .print_label = "Author's Last Name: "},
    {.name = "Title", .width = 35, .card_label = "Title:",
     .form_label = "TITLE", .print_label = "Title:              "},
    {.name = "Category", .width = 15, .card_label = "Category:",
     .form_label = "CATEGORY", .print_label = "Category:           "},
    {.name = "Pages", .width = 5, .card_label = "Pages:",
     .form_label = "PAGES", .print_label = "Pages:              "},
    {.name = "Edition", .width = 4, .card_label = "Edition:",
     .form_label = "EDITION", .print_label = "Edition:            "},
    {.name = "Volume", .width = 20, .card_label = "Volume:",
     .form_label = "VOLUME", .print_label = "Volume:             "},
    {.name = "Isbn", .width = 13, .card_label = "ISBN:",
     .form_label = "ISBN", .print_label = "ISBN                "},
    {.name = "Publisher", .width = 25, .card_label = "Publisher:",
     .form_label = "PUBLISHER", .print_label = "Publisher:          "},
    {.name = "Location", .width = 25, .card_label = "Location:",
     .form_label = "LOCATION", .print_label = "Location:           "},
    {.name = "PurchaseDate", .width = 10, .card_label = "Purchase Date:",
     .form_label = "PURCHASE DATE", .print_label = "Purchase Date:      "},
    {.name = "CatalogueNumber", .width = 10, .card_label = "Catalogue #:", .match_label = "Catalogue #",
     .form_label = "CATALOGUE #", .print_label = "Catalogue #:        "},
    {.name = "Comment", .width = 45, .card_label = "Comment:",
     .form_label = "COMMENT", .print_label = "Comment:            "},
}});
// clang-format on

inline constexpr BuildProfile BookProfile{
    .main_title = {.text = "BOOK DATABASE",
                   .top_row = 10,
                   .left_column = 18,
                   .inner_width = 20,
                   .text_column = 22},
    .record_file_name = "brecord.dat",
    .counter_file_name = "bprodata.dat",
    .fields = kBookFields,
    .key_field = FieldNamed(kBookFields, "Title"),
    .card_value_column = 29,
    .add_form_column = 26,
    .edit_form_column = 26,
    .find_count_addend = 1,
    .help_lines = kTitleHelpLines,
};

// 25 + 25 + 35 + 15 + 5 + 4 + 20 + 13 + 25 + 25 + 10 + 10 + 45 = 257. The sum guards the total
// only: widening one field and narrowing another by the same amount would still pass, yet shift
// the fields between them in files already stored.
static_assert(BookProfile.RecordLength() == 257, "stored files rely on it");
// The author's first name sets the limits here. Its card label has 20 characters from column 9 and
// ends right before the values in column 29; its form label has 19 from column 6, which leaves one
// blank before column 26. The print labels are all padded to 20 characters, so a new one needs the
// same length. Title, the key, is 35 wide and puts the list box's right border in column 32 + 35 +
// 1 = 68.
static_assert(IsWellLaidOut(BookProfile));

}  // namespace deskbase
