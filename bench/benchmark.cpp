// Times SORT and FIND RECORD against yardsticks on the same files, in the same run.

#include <fcntl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "recorddb/find_records.h"
#include "recorddb/profiles/cd_cassette_profile.h"
#include "recorddb/sort_records.h"
#include "services/child_process.h"
#include "services/file_system.h"
#include "tests/support/scripted_device.h"
#include "tests/support/temporary_folder.h"

namespace deskbase {
namespace {

constexpr const BuildProfile& kProfile = CdCassetteProfile;
constexpr int kSortedRecords = 2000;
constexpr int kSortRounds = 5;
constexpr int kFindRounds = 21;

using Job = std::function<void()>;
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

void RunFeature(void (*feature)(Database&), const Script& keys) {
  ScriptedDevice device;
  device.Load(keys);
  Console console(device);
  Database database{console, kProfile};
  feature(database);
}

double Milliseconds(const Job& job) {
  const auto start = std::chrono::steady_clock::now();
  job();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

// The two take turns, so that a change in the machine's load meets both.
void Compare(const std::string& title, int rounds, const Job& prepare, const Job& ours,
             const Job& yardstick) {
  std::vector<double> our_times;
  std::vector<double> yardstick_times;
  for (int round = 0; round < rounds; ++round) {
    prepare();
    our_times.push_back(Milliseconds(ours));
    prepare();
    yardstick_times.push_back(Milliseconds(yardstick));
  }
  const double our_time = Median(our_times);
  const double yardstick_time = Median(yardstick_times);
  std::printf("%s\n  %.1f ms / %.1f ms = %.2f\n", title.c_str(), our_time, yardstick_time,
              our_time / yardstick_time);
}

void CompareSort() {
  const Records records = RandomRecords(kSortedRecords);
  const int passes = PassesToSort(records);
  Compare(
      "SORT of " + std::to_string(kSortedRecords) + " records / " + std::to_string(passes) +
          " times copy, delete and rename",
      kSortRounds, [&] { WriteRecordFile(records); }, [] { RunFeature(SortRecords, {}); },
      [&] { CopyDeleteAndRename(passes); });
}

// No record holds the text, so both read the whole file.
void CompareFind(const std::string& text) {
  Compare(
      "FIND RECORD of \"" + text + "\" in 32767 records / LC_ALL=C grep -aic", kFindRounds, [] {},
      [&] {
        RunFeature(FindRecords, {text, kEnter, kEnter});
      },
      [&] { Grep(text); });
}

void RunBenchmark() {
  const TemporaryFolder folder;
  const EnvironmentVariable built_in_interpreter("COMSPEC", std::nullopt);
  const EnvironmentVariable plain_locale("LC_ALL", "C");

  CompareSort();
  WriteRecordFile(RandomRecords(kLastRecordNumber));
  for (const char* text : {"Beethoven", "No 9", " the ninth", "Symphony No 5 in C minor"})
    CompareFind(text);
}

}  // namespace
}  // namespace deskbase

int main() {
  try {
    deskbase::RunBenchmark();
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "The benchmark has failed: %s\n", failure.what());
    return 1;
  }
}
