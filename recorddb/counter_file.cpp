/*
 * Reads and writes a single integer through a file slot it does not own.
 */
#include "recorddb/counter_file.h"

namespace deskbase {

int CounterFile::Read() { return slot_.OpenForReading(name_).ReadInteger(); }

void CounterFile::Write(int counter) {
  slot_.OpenForWriting(name_).WriteIntegerLine(counter);
  slot_.Close();
}

}  // namespace deskbase
