/*
 * Replaces this process with another program, runs a command line, or ends by exception.
 * RunProgram checks the file before it calls before_start, so an unfit file is reported with
 * nothing yet done. RunCommand uses the interpreter from the environment, whose output arrives
 * through a pipe and is passed on piece by piece, with a look for a break after each round.
 * Without one, the built-in interpreter does the work in this process.
 */
#include "services/program_control.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <sstream>
#include <system_error>
#include <vector>

#include "services/child_process.h"
#include "services/file_descriptor.h"
#include "services/file_system.h"
#include "services/program_error.h"
#include "services/text_operations.h"

namespace deskbase::ProgramControl {
namespace {

void CheckProgramFile(std::string_view name) {
  // O_NONBLOCK keeps the open from waiting for a writer when the name belongs to a pipe.
  const FileDescriptor file = FileDescriptor::TryOpen(name, O_RDONLY | O_NONBLOCK);
  if (!file.IsOpen()) throw ProgramError(ErrorNumber::kFileNotFound);

  const std::string upper_name = UpperCase(name);
  if (upper_name.ends_with(".COM") || upper_name.ends_with(".EXE")) return;

  // A file of fewer than two bytes leaves NULs here, and so can't match.
  std::string signature(2, '\0');
  file.ReadAt(0, signature);
  if (signature != "MZ") throw ProgramError(ErrorNumber::kBadFileMode);
}

// Never replaces a file.
bool TryRename(const std::string& old_name, const std::string& new_name) {
  try {
    if (FileSystem::Exists(new_name)) return false;
    FileSystem::RenameFile(old_name, new_name);
    return true;
  } catch (const ProgramError&) {
    return false;
  }
}

void RunBuiltInInterpreter(std::string_view command_line, TextOutput& output) {
  std::istringstream line{std::string(command_line)};
  const std::vector<std::string> words(std::istream_iterator<std::string>(line), {});
  // Words are split at white space and quotes mean nothing, so a name with a blank in it makes too
  // many words.
  if (words.size() != 3 || words[0] != "rename") {
    output.WriteLine("Unknown command");
  } else if (!TryRename(words[1], words[2])) {
    output.WriteLine("Cannot rename " + words[1] + " to " + words[2]);
  }
}

// Returns false at the end of the output.
bool PassOnOutput(const FileDescriptor& source, TextOutput& output) {
  std::string text(BUFSIZ, '\0');
  const ssize_t count =
      RetryInterrupted([&] { return read(source.number(), text.data(), text.size()); });
  if (count == -1) throw FileError(errno);
  text.resize(count);
  // The screen would make two new lines of a CR LF.
  std::erase(text, '\r');
  output.WriteText(text);
  // Judged by the bytes read, not by what is left of them: a piece of nothing but CRs is not the
  // end.
  return count > 0;
}

ChildProcess StartInterpreter(const char* interpreter, std::string_view command_line,
                              const FileDescriptor& output) {
  try {
    return ChildProcess({interpreter, "/C", std::string(command_line)}, OpenNullDevice(), output);
  } catch (const std::system_error& error) {
    throw ProgramError(error.code() == std::errc::not_enough_memory
                           ? ErrorNumber::kOutOfMemory
                           : ErrorNumber::kIllegalFunctionCall);
  }
}

void RunInterpreter(const char* interpreter, std::string_view command_line, TextOutput& output,
                    const BreakCheck& check_for_break) {
  Pipe written = Pipe::Open();
  ChildProcess child = StartInterpreter(interpreter, command_line, written.write_end);
  // As long as we held this end too, reading would never report the end of the output.
  written.write_end.Close();

  // The output need not end with the interpreter: a program that it started may hold it open.
  for (bool more = true; more;) {
    // Asked before the wait, not after it, so that what the interpreter writes just before it ends
    // is still collected. Only a wait that began after its end and brought nothing stops the loop.
    const bool ended = child.HasEnded();
    more = written.read_end.IsReadyWithin(POLLIN, kBreakCheckInterval)
               ? PassOnOutput(written.read_end, output)
               : !ended;
    check_for_break();
  }
  child.Wait(check_for_break);
}

}  // namespace

void RunProgram(std::string_view name, const std::function<void()>& before_start) {
  CheckProgramFile(name);
  before_start();

  // Every descriptor of ours closes itself when this succeeds, and stays open when it fails.
  std::string path = "./" + std::string(name);
  const std::array<char*, 2> arguments{path.data(), nullptr};
  // Returns only on failure. By then before_start has run, so the caller meets the error with that
  // work already done.
  execv(path.c_str(), arguments.data());
  throw ProgramError(ErrorNumber::kFileAccess);
}

void RunCommand(std::string_view command_line, TextOutput& output,
                const BreakCheck& check_for_break) {
  const char* interpreter = std::getenv("COMSPEC");
  if (interpreter == nullptr || *interpreter == '\0') {
    RunBuiltInInterpreter(command_line, output);
  } else {
    RunInterpreter(interpreter, command_line, output, check_for_break);
  }
}

void EndProgram(const std::string& reason) { throw ProgramEnd(reason); }

}  // namespace deskbase::ProgramControl
