// An empty folder that is the current directory while it lives, and ways to fill and inspect it.
#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace deskbase {

class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

 private:
  std::filesystem::path previous_ = std::filesystem::current_path();
  std::filesystem::path path_;
};

void WriteFile(std::string_view name, std::string_view contents);
// An executable shell script.
void WriteScript(std::string_view name, std::string_view commands);
// "(missing)" for a missing file.
std::string ReadFile(std::string_view name);
std::set<std::string> FileNames();

// Sets an environment variable while it lives. No value unsets it.
class EnvironmentVariable {
 public:
  EnvironmentVariable(const char* name, const std::optional<std::string>& value);
  EnvironmentVariable(const EnvironmentVariable&) = delete;
  EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;
  ~EnvironmentVariable() { Set(previous_); }

 private:
  void Set(const std::optional<std::string>& value);

  const char* name_;
  std::optional<std::string> previous_;
};

}  // namespace deskbase
