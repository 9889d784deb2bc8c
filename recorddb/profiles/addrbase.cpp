/*
 * Runs the shared catalogue program with the address book's profile.
 */
#include "recorddb/profiles/address_book_profile.h"
#include "recorddb/start_program.h"

int main() { return deskbase::RunDatabase(deskbase::AddressBookProfile); }
