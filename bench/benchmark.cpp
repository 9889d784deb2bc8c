// Times SORT and FIND RECORD in the built cdbase, on a pseudo-terminal, against yardsticks on the
// same files in the same run.

#include <fcntl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "recorddb/profiles/cd_cassette_profile.h"
#include "services/child_process.h"
#include "services/file_system.h"
#include "services/random_access_file.h"
#include "tests/support/pseudo_terminal.h"
#include "tests/support/temporary_folder.h"

namespace deskbase {
namespace {

using namespace std::chrono_literals;

constexpr const BuildProfile& kProfile = CdCassetteProfile;
constexpr int kFindRounds = 21;

// Prepares a job, does it, and returns the milliseconds that the job alone has taken.
using Trial = std::function<double()>;
using Records = std::vector<Record>;

// Fields of small letters and blanks, filled to a random length.
Records RandomRecords(int count) {
  constexpr std::string_view kCharacters = "abcdefghijklmnopqrstuvwxyz    ";
  std::mt19937 random(1);
  Records records;
  for (int i = 0; i < count; ++i) {
    FieldTexts texts;
    for (std::size_t field = 0; field < kFieldCount; ++field) {
      texts[field].resize(1 + random() % kProfile.fields[field].width);
      for (char& character : texts[field]) character = kCharacters[random() % kCharacters.size()];
    }
    records.push_back(Record::FromTexts(kProfile.fields, texts));
  }
  return records;
}

void WriteRecordFile(const Records& records) {
  std::string bytes;
  for (const Record& record : records) bytes += record.bytes;
  WriteFile(kProfile.record_file_name, bytes);
  FileSystem::SyncFile(kProfile.record_file_name);
}

std::string SortedBytes(const Records& records) {
  // Equal keys stay in the order of their insertion.
  std::multimap<std::string_view, std::string_view> by_key;
  for (const Record& record : records) {
    by_key.emplace(record.View().Field(kProfile.key_field), record.bytes);
  }
  std::string bytes;
  for (const auto& [key, record] : by_key) bytes += record;
  return bytes;
}

// A pass moves a record forward by one place at most, and a last pass moves nothing.
int PassesToSort(const Records& records) {
  std::ptrdiff_t longest_way = 0;
  for (auto record = records.begin(); record != records.end(); ++record) {
    const auto sorts_later = [&](const Record& earlier) {
      return earlier.View().Field(kProfile.key_field) > record->View().Field(kProfile.key_field);
    };
    longest_way = std::max(longest_way, std::count_if(records.begin(), record, sorts_later));
  }
  return static_cast<int>(longest_way) + 1;
}

void CopyDeleteAndRename(int times) {
  std::string block(RandomAccessFile::kBlockSize, '\0');
  for (int i = 0; i < times; ++i) {
    FileDescriptor source = FileDescriptor::Open(kProfile.record_file_name, O_RDONLY);
    FileDescriptor copy = FileDescriptor::Open(kProfile.work_file_name, O_WRONLY | O_CREAT);
    std::int64_t offset = 0;
    while (const std::size_t count = source.ReadAt(offset, block)) {
      copy.WriteAt(offset, {block.data(), count});
      offset += static_cast<std::int64_t>(count);
    }
    source.Close();
    copy.Close();
    FileSystem::RemoveLeftover(kProfile.record_file_name);
    FileSystem::RenameFile(kProfile.work_file_name, kProfile.record_file_name);
  }
}

void Grep(const std::string& text) {
  // Not the null device: grep takes that as leave to do less.
  const FileDescriptor count = FileDescriptor::Open("count", O_WRONLY | O_CREAT);
  ChildProcess({"grep", "-aic", text, std::string(kProfile.record_file_name)}, OpenNullDevice(),
               count)
      .Wait([] {});
  if (ReadFile("count") != "0\n") throw std::runtime_error("grep has not searched the file");
}

// The program, from its first main screen on.
class Cdbase {
 public:
  explicit Cdbase(const std::string& path) : line_(path, kScreenRows, "xterm") {
    TypeAndAwait("", "MAIN MENU");
  }

  // Only cells that change are sent, so the text must be new on the screen, or in new colours.
  void TypeAndAwait(const std::string& keys, const std::string& text) {
    line_.Type(keys);
    while (output_.find(text) == std::string::npos) {
      if (output_.find("We've got a problem") != std::string::npos || line_.PollEnd()) {
        throw std::runtime_error("cdbase has failed before it showed \"" + text + '"');
      }
      output_ += line_.Read(1s);
    }
    output_.erase(0, output_.find(text) + text.size());
  }

 private:
  PseudoTerminal line_;
  std::string output_;  // Since the text awaited last.
};

double Milliseconds(const std::function<void()>& job) {
  const auto start = std::chrono::steady_clock::now();
  job();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

// From Enter to the main screen.
double TimeSort(const std::string& program, const Records& records) {
  WriteRecordFile(records);
  Cdbase cdbase(program);
  cdbase.TypeAndAwait("\033[B\033[B\033[B", "SORT");
  const double time = Milliseconds([&] {
    cdbase.TypeAndAwait("\r", "Sorting...");
    cdbase.TypeAndAwait("", "FIND RECORD");
  });
  if (ReadFile(kProfile.record_file_name) != SortedBytes(records)) {
    throw std::runtime_error("the file has not come out sorted");
  }
  return time;
}

// From the first key of the text to the first of the tones at the end of the file.
double TimeFind(const std::string& program, const std::string& text) {
  Cdbase cdbase(program);
  cdbase.TypeAndAwait("\r", "Enter search string");
  const double time = Milliseconds([&] { cdbase.TypeAndAwait(text + '\r', "\a"); });
  cdbase.TypeAndAwait("", "MATCH NOT FOUND");
  return time;
}

// The two take turns, so that a change in the machine's load meets both.
void Compare(const std::string& title, int rounds, const Trial& ours, const Trial& yardstick) {
  std::vector<double> our_times;
  std::vector<double> yardstick_times;
  for (int round = 0; round < rounds; ++round) {
    our_times.push_back(ours());
    yardstick_times.push_back(yardstick());
  }
  const double our_time = Median(our_times);
  const double yardstick_time = Median(yardstick_times);
  std::printf("%s\n  %.1f ms / %.1f ms = %.2f\n", title.c_str(), our_time, yardstick_time,
              our_time / yardstick_time);
}

void CompareSort(const std::string& program, int count, int rounds) {
  const Records records = RandomRecords(count);
  const int passes = PassesToSort(records);
  Compare(
      "SORT of " + std::to_string(count) + " records / " + std::to_string(passes) +
          " times copy, delete and rename",
      rounds, [&] { return TimeSort(program, records); },
      [&] {
        WriteRecordFile(records);
        return Milliseconds([&] { CopyDeleteAndRename(passes); });
      });
}

// No record holds the text, so both read the whole file.
void CompareFind(const std::string& program, const std::string& text) {
  Compare(
      "FIND RECORD of \"" + text + "\" in 32767 records / LC_ALL=C grep -aic", kFindRounds,
      [&] { return TimeFind(program, text); }, [&] { return Milliseconds([&] { Grep(text); }); });
}

void RunBenchmark(const std::string& program) {
  const TemporaryFolder folder;
  const EnvironmentVariable plain_locale("LC_ALL", "C");

  CompareSort(program, 500, /*rounds=*/21);
  CompareSort(program, 2000, /*rounds=*/9);
  CompareSort(program, 10000, /*rounds=*/1);
  WriteRecordFile(RandomRecords(kLastRecordNumber));
  for (const char* text : {"Beethoven", "No 9", " the ninth", "Symphony No 5 in C minor"})
    CompareFind(program, text);
}

}  // namespace
}  // namespace deskbase

int main(int count, char** arguments) {
  try {
    if (count != 2) throw std::invalid_argument("it takes the path of cdbase");
    deskbase::RunBenchmark(std::filesystem::absolute(arguments[1]));
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "The benchmark has failed: %s\n", failure.what());
    return 1;
  }
}
