// A write-ahead log forged beside a database file, as anyone with a copy of
// the file and the engine alone can make one, for tests that the programs
// read only the bytes they checked.
#pragma once

#include <string>

namespace db::testing {

// Puts beside `path` the "-wal" of a copy of it turned to write-ahead
// logging and changed by `sql`; the file itself stays as it was. Raises
// std::runtime_error when the engine refuses a step.
void ForgeLogBeside(const std::string& path, const std::string& sql);

}  // namespace db::testing
