#include "textscreen/terminal/terminal_signals.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace deskbase {
namespace {

// A signal handler has no other way to find it.
volatile std::sig_atomic_t note_descriptor = -1;

void NoteSignal(int signal) {
  const int interrupted_errno = errno;
  const auto note = static_cast<char>(signal);
  // This fails only when thousands of notes are unread, and a handler could tell nobody.
  [[maybe_unused]] const ssize_t count = write(note_descriptor, &note, 1);
  errno = interrupted_errno;
}

Pipe OpenNotes() {
  Pipe notes = Pipe::Open();
  notes.read_end.MakeNonBlocking();
  notes.write_end.MakeNonBlocking();
  note_descriptor = notes.write_end.number();
  return notes;
}

}  // namespace

TerminalSignals::TerminalSignals()
    : notes_(OpenNotes()),
      handler_({SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGWINCH, SIGCONT}, NoteSignal) {}

TerminalSignals::Arrived TerminalSignals::Collect() {
  Arrived arrived;
  for (char note = 0; read(descriptor(), &note, 1) == 1;) {
    switch (note) {
      case SIGWINCH: arrived.resized = true; break;
      case SIGCONT: arrived.continued = true; break;
      default: break_requested_ = true;
    }
  }
  arrived.break_requested = break_requested_;
  return arrived;
}

}  // namespace deskbase
