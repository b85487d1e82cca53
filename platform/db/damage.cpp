/*
 * Keeps a process-wide list of database files found damaged and words what is wrong with a file.
 * Connection::GuardWrite enters a file here when StructureFault reports something, and asks
 * KnownDamaged before a write goes ahead. One mutex guards the list, so connections on several
 * threads can share it.
 */
#include "platform/db/damage.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>

#include "platform/db/connection.h"
#include "platform/db/file_stamp.h"

namespace db {

namespace {

struct Damaged {
    std::mutex mutex;
    // Keyed by the path as written, with the file's stamp when noted. Without a stamp no
    // replacement can be noticed, and the entry stays.
    std::map<std::string, std::optional<FileStamp>> files;
};

Damaged& Noted() {
    static auto* noted = new Damaged;  // in use to the end of the run
    return *noted;
}

}  // namespace

void NoteDamaged(const std::string& path) {
    Damaged& d = Noted();
    std::lock_guard lock(d.mutex);
    d.files[path] = FileStamp::Of(path);
}

bool KnownDamaged(const std::string& path) {
    Damaged& d = Noted();
    std::lock_guard lock(d.mutex);
    const auto it = d.files.find(path);
    if (it == d.files.end()) return false;
    // A file put in its place (a backup copied back) is judged afresh.
    if (it->second && FileStamp::Of(path) != it->second) {
        d.files.erase(it);
        return false;
    }
    return true;
}

std::string DamagedText(const std::string& path) {
    const std::filesystem::path file(path);
    return "The database " + path +
           " is damaged, so nothing more is written into it. Replace it with your last backup "
           "copy of " +
           file.filename().string() + ", then open the program again.";
}

std::string StructureFault(Connection& connection) {
    // The 1 ends the check at the first fault, so one row is enough: "ok" or the fault's text.
    RowSet rows = connection.Query("PRAGMA quick_check(1)");
    if (rows.Eof()) return "the check gave no answer";
    const std::string answer = rows.Fields(0).ToString();
    return answer == "ok" ? std::string() : answer;
}

std::string NotADatabase(const std::string& path) {
    // The 15 characters and the closing zero fill the 16 bytes, and all 16 are compared.
    static const char kHeader[16] = "SQLite format 3";  // and its closing zero
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    char header[sizeof kHeader] = {};
    in.read(header, sizeof header);
    // A count of 0 is an empty file, 1 to 15 one too short for the header. A file that cannot be
    // opened has already returned no fault.
    if (in.gcount() == 0) return "it is empty";
    if (in.gcount() < static_cast<std::streamsize>(sizeof header) ||
        std::memcmp(header, kHeader, sizeof kHeader) != 0)
        return "it does not begin as a database file does";
    return {};
}

}  // namespace db
