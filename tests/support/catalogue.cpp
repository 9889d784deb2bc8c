/*
 * Builds record files byte by byte from a build's offsets and reads the keys back the same way, so
 * tests can check the files without the database code.
 */
#include "tests/support/catalogue.h"

#include <filesystem>

#include "recorddb/start_program.h"

namespace deskbase {

std::string Build::RecordWith(const std::string& key, const std::string& mark) const {
  return Padded(Padded(mark, key_offset) + key, record_length);
}

std::string Build::RecordsWith(const std::vector<std::string>& keys) const {
  std::string bytes;
  for (const std::string& key : keys) bytes += RecordWith(key);
  return bytes;
}

// Two keys give the counter " 2 \r\n". Without keys no record file is written at all.
Catalogue::Catalogue(const Build& which, const std::vector<std::string>& keys) : build(which) {
  if (!keys.empty()) SetRecords(build.RecordsWith(keys));
  SetCounter(' ' + std::to_string(keys.size()) + " \r\n");
}

void Catalogue::Start(const Script& script) {
  Desk::Drive([&](Console&) { StartProgram(console, build.profile); }, script);
}

void Catalogue::SetRecordCount(std::size_t count) const {
  std::filesystem::resize_file(build.record_file, count * build.record_length);
}

std::vector<std::string> Catalogue::Keys() const {
  const std::string bytes = Records();
  std::vector<std::string> keys;
  for (std::size_t at = build.key_offset; at < bytes.size(); at += build.record_length) {
    const std::string key = bytes.substr(at, build.key_width);
    // For a key of blanks only, find_last_not_of returns npos, and npos + 1 wraps to 0, which
    // gives an empty string.
    keys.push_back(key.substr(0, key.find_last_not_of(' ') + 1));
  }
  return keys;
}

}  // namespace deskbase
