/*
 * Gives a test an empty current directory and puts the old one back afterwards. The file helpers
 * take names relative to the current directory, so a TemporaryFolder has to exist before they are
 * used. EnvironmentVariable likewise restores what it changed.
 */
#include "tests/support/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace deskbase {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() {
  std::string name = fs::temp_directory_path() / "deskbase-XXXXXX";
  // mkdtemp writes the folder's final name over the X's, so it needs a string that can be changed.
  if (mkdtemp(name.data()) == nullptr) throw std::system_error(errno, std::generic_category());
  path_ = name;
  fs::current_path(path_);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  // The folder is left before it is removed. Errors are dropped, as an exception from a destructor
  // would end the test process.
  fs::current_path(previous_, ignored);
  fs::remove_all(path_, ignored);
}

void WriteFile(std::string_view name, std::string_view contents) {
  // The flush brings a write error out while the stream can still be tested; the destructor would
  // hide it.
  if (!(std::ofstream(fs::path(name), std::ios::binary) << contents << std::flush)) {
    throw std::runtime_error("cannot write " + std::string(name));
  }
}

void WriteScript(std::string_view name, std::string_view commands) {
  WriteFile(name, "#!/bin/sh\n" + std::string(commands) + '\n');
  fs::permissions(name, fs::perms::owner_all);
}

std::string ReadFile(std::string_view name) {
  const std::ifstream file(fs::path(name), std::ios::binary);
  if (!file) return "(missing)";
  std::ostringstream contents;
  contents << file.rdbuf();
  return contents.str();
}

std::set<std::string> FileNames() {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(".")) names.insert(entry.path().filename());
  return names;
}

EnvironmentVariable::EnvironmentVariable(const char* name, const std::optional<std::string>& value)
    : name_(name) {
  // The value is copied, as setenv may invalidate the pointer.
  if (const char* previous = std::getenv(name)) previous_ = previous;
  Set(value);
}

void EnvironmentVariable::Set(const std::optional<std::string>& value) {
  if (value) {
    setenv(name_, value->c_str(), 1);
  } else {
    unsetenv(name_);
  }
}

}  // namespace deskbase
