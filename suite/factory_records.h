// The factory's record files that Hubara and the heavy-glass programs write
// under an allocation number (the allocation file and the glass file): one
// record a line ended by CR LF, its fields between ", ". Used by the factory
// files of both kinds of program.
#pragma once

#include <string>
#include <vector>

namespace suite {

// A field as the factory reads it back: a line break or a comma typed into
// it would split its record, so they become a blank and a ";".
std::string FactoryField(const std::string& text);

// The fields, each a FactoryField, joined with ", ".
std::string FactoryRecord(const std::vector<std::string>& fields);

// Replaces `path` with the lines through the atomic writer: a full disk or
// a link that names nothing never leaves a part of a file there. False,
// with *error saying why, when it cannot be written.
bool WriteFactoryRecords(const std::string& path, const std::vector<std::string>& lines,
                         std::string* error);

}  // namespace suite
