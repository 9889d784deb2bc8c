// cdbase, the catalogue of CDs and cassettes.
#pragma once

#include "recorddb/build_profile.h"
#include "recorddb/profiles/title_help_lines.h"

namespace deskbase {

// clang-format off
inline constexpr Fields kCdCassetteFields = LayOut({{
    {.name = "Artists", .width = 35, .card_label = "Artist(s):",
     .form_label = "ARTIST(S)", .print_label = "Artist(s):        "},
    {.name = "Title", .width = 35, .card_label = "Title:",
     .form_label = "TITLE", .print_label = "Title:            "},
    {.name = "AlbumTitle", .width = 35, .card_label = "CD/Album Title:",
     .form_label = "CD/ALBUM TITLE", .print_label = "CD/Album Title:   "},
    {.name = "Category", .width = 15, .card_label = "Category:",
     .form_label = "CATEGORY", .print_label = "Category:         "},
    {.name = "MusicAuthor", .width = 25, .card_label = "Author-Music:",
     .form_label = "AUTHOR-MUSIC", .print_label = "Author-Music:     "},
    {.name = "LyricsAuthor", .width = 25, .card_label = "Author-Lyrics:",
     .form_label = "AUTHOR-LYRICS", .print_label = "Author-Lyrics:    "},
    {.name = "Producer", .width = 25, .card_label = "Producer:",
     .form_label = "PRODUCER", .print_label = "Producer:         "},
    {.name = "ReleaseYear", .width = 4, .card_label = "Year of Release:",
     .form_label = "YEAR OF RELEASE", .print_label = "Year of Release:  "},
    {.name = "PlayingTime", .width = 5, .card_label = "Time:",
     .form_label = "TIME", .print_label = "Time:             "},
    {.name = "Location", .width = 25, .card_label = "Location:",
     .form_label = "LOCATION", .print_label = "Location:         "},
    {.name = "CatalogueNumber", .width = 8, .card_label = "Catalogue #:",
     .form_label = "CATALOGUE #", .print_label = "Catalogue #:      "},
    {.name = "PurchaseDate", .width = 10, .card_label = "Date of Purchase:",
     .form_label = "DATE OF PURCHASE", .print_label = "Date of Purchase: "},
    {.name = "Comment", .width = 45, .card_label = "Comment:", .match_label = "Comments:",
     .form_label = "COMMENTS", .print_label = "Comments:         "},
}});
// clang-format on

inline constexpr BuildProfile CdCassetteProfile{
    .main_title = {.text = "CD/CASSETTES DATABASE",
                   .top_row = 10,
                   .left_column = 16,
                   .inner_width = 25,
                   .text_column = 19},
    .record_file_name = "crecord.dat",
    .counter_file_name = "cprodata.dat",
    .fields = kCdCassetteFields,
    .key_field = FieldNamed(kCdCassetteFields, "Title"),
    .card_value_column = 29,
    .add_form_column = 26,
    .edit_form_column = 26,
    .find_count_addend = 0,
    .help_lines = kTitleHelpLines,
};

// The widths add up to 292: three of 35 make 105, 15 makes 120, three of 25 make 195, and 4, 5,
// 25, 8, 10 and 45 bring the rest. The number of records is the file's length divided by this sum,
// so a stored file of 2920 bytes holds 10. Were one width to grow by 1, the same file would count
// as 9 whole records, and fields would be read from the wrong bytes. Two fields that trade places
// keep the sum and pass here, though stored bytes would then change their meaning.
static_assert(CdCassetteProfile.RecordLength() == 292, "stored files rely on it");
// The key is picked from fields that LayOut has already placed, so it carries Title's offset of
// 35. SORT cuts the key out of a record by that offset; at the default of 0 it would compare
// Artists instead.
static_assert(IsWellLaidOut(CdCassetteProfile));

}  // namespace deskbase
