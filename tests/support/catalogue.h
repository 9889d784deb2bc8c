// One of the three catalogues on real files, for a test to run its features on.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "recorddb/database.h"
#include "recorddb/profiles/address_book_profile.h"
#include "recorddb/profiles/book_profile.h"
#include "recorddb/profiles/cd_cassette_profile.h"
#include "tests/support/desk.h"

namespace deskbase {

// What a test knows of a build's files without asking its profile.
struct Build {
  // A record with this key, and the mark at the start of its first field.
  std::string RecordWith(const std::string& key, const std::string& mark = "") const;
  std::string RecordsWith(const std::vector<std::string>& keys) const;

  const BuildProfile& profile;
  const char* record_file;
  const char* counter_file;
  std::size_t record_length;
  std::size_t key_offset;
  std::size_t key_width;
  std::array<int, 13> widths;
};

// clang-format off
inline constexpr Build kCds{CdCassetteProfile, "crecord.dat", "cprodata.dat", 292, 35, 35,
                            {35, 35, 35, 15, 25, 25, 25, 4, 5, 25, 8, 10, 45}};
inline constexpr Build kAddresses{AddressBookProfile, "record.dat", "prodata.dat", 283, 25, 25,
                                  {25, 25, 15, 25, 20, 20, 20, 25, 25, 3, 10, 20, 50}};
inline constexpr Build kBooks{BookProfile, "brecord.dat", "bprodata.dat", 257, 50, 35,
                              {25, 25, 35, 15, 5, 4, 20, 13, 25, 25, 10, 10, 45}};
// clang-format on
inline constexpr std::array<Build, 3> kBuilds{kCds, kAddresses, kBooks};

struct Catalogue : Desk {
  // Lays out a record for each key, and a counter that counts them.
  explicit Catalogue(const Build& which, const std::vector<std::string>& keys = {});

  bool Run(void (*feature)(Database&), const Script& script = {}) {
    return Desk::Drive([&](Console&) { feature(database); }, script);
  }
  // From the main menu.
  void Start(const Script& script);

  std::string Records() const { return ReadFile(build.record_file); }
  void SetRecords(const std::string& bytes) const { WriteFile(build.record_file, bytes); }
  // Makes the file that long, filling it up with NULs.
  void SetRecordCount(std::size_t count) const;
  // Without their trailing blanks.
  std::vector<std::string> Keys() const;

  std::string Counter() const { return ReadFile(build.counter_file); }
  void SetCounter(const std::string& text) const { WriteFile(build.counter_file, text); }

  const Build& build;
  Database database{console, build.profile};
};

}  // namespace deskbase
