/*
 * Runs the shared database program on CdCassetteProfile and returns its exit status.
 */
#include "recorddb/profiles/cd_cassette_profile.h"
#include "recorddb/start_program.h"

int main() { return deskbase::RunDatabase(deskbase::CdCassetteProfile); }
