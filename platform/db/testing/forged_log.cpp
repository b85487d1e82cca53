/*
 * Changes a scratch copy of a database in write-ahead mode, then puts only the copy's log beside
 * the original.
 */
#include "platform/db/testing/forged_log.h"

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

namespace db::testing {

void ForgeLogBeside(const std::string& path, const std::string& sql) {
    namespace fs = std::filesystem;
    const std::string copy = path + ".forged";
    fs::copy_file(path, copy, fs::copy_options::overwrite_existing);
    {
        sqlite3* raw = nullptr;
        const int opened = sqlite3_open(copy.c_str(), &raw);
        // Takes the handle before the result is checked, since a failed sqlite3_open can still
        // return one that must be closed.
        const std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, sqlite3_close);
        auto run = [&](const std::string& text) {
            if (sqlite3_exec(raw, text.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
                throw std::runtime_error(text + ": " + sqlite3_errmsg(raw));
        };
        if (opened != SQLITE_OK) throw std::runtime_error("cannot open " + copy);
        // No checkpoint: the change stays in the log alone.
        run("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;");
        run(sql);
        // Copied while the connection is open: closing the last one would checkpoint the log into
        // the copy and delete it.
        fs::copy_file(copy + "-wal", path + "-wal", fs::copy_options::overwrite_existing);
    }
    fs::remove(copy);
}

}  // namespace db::testing
