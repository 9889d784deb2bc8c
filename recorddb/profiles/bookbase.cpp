/*
 * Runs the shared database program on BookProfile and returns its exit status.
 */
#include "recorddb/profiles/book_profile.h"
#include "recorddb/start_program.h"

int main() { return deskbase::RunDatabase(deskbase::BookProfile); }
