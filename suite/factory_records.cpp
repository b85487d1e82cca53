/*
 * Turns field texts into comma-separated records and hands all the lines, as one CR LF text, to a
 * single atomic write.
 */
#include "suite/factory_records.h"

#include "platform/sys/file_lock.h"

namespace suite {

std::string FactoryField(const std::string& text) {
    std::string field = text;
    for (char& c : field) {
        if (c == '\r' || c == '\n') c = ' ';
        if (c == ',') c = ';';
    }
    return field;
}

std::string FactoryRecord(const std::vector<std::string>& fields) {
    std::string record;
    // Converting each field before the join leaves the separators as the only commas: "A,1" and
    // "B" give "A;1, B".
    for (size_t i = 0; i < fields.size(); ++i) record += (i ? ", " : "") + FactoryField(fields[i]);
    return record;
}

bool WriteFactoryRecords(const std::string& path, const std::vector<std::string>& lines,
                         std::string* error) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return sys::WriteFileAtomic(path, text, error);
}

}  // namespace suite
