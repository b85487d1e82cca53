// TableCache: tables read from a sealed, read-only database, kept in a file
// beside it so that the next start needs neither to check the seal again
// nor to read the tables again.
//
// The file is trusted only for the very database file it was written for
// (device, inode, size, modification and change times: any write to the
// database moves its change time, which no user can set back) and for the
// seal that file carries, and only when its MAC holds under this
// installation's cache key (InstallationKey), which nothing delivered with
// the programs gives away.
// A cache that is missing, damaged, stale or foreign is passed over: it
// costs the time of a full check, never a wrong row.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/db/loaded_table.h"

namespace db {

// What the file system records of a file's identity and last change.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;

    bool operator==(const FileStamp&) const = default;

    // File systems keep change times by the clock tick, so a change made in
    // the tick a stamp was taken in might not show: a stamp stands for the
    // file's content only once its change time is a tenth of a second old.
    bool Settled() const;

    // None when the file cannot be looked at.
    static std::optional<FileStamp> Of(const std::string& path);
};

class TableCache {
  public:
    // Trusts nothing and writes nothing.
    TableCache() = default;

    // The key this installation's caches are written and read under: drawn
    // from a random secret of its own kept at `secretPath` (made on first
    // use, readable by its owner only) and from `publicKey`, the key the
    // catalogue's signature is checked with, so a cache never outlives a
    // change of signer. None when the secret can neither be read nor made;
    // no cache is read or written then.
    static std::optional<std::string> InstallationKey(const std::string& secretPath,
                                                      std::string_view publicKey);

    // The cache at `path`, trusted when it was written under `key` for the
    // database file `database` carrying `seal`; untrusted otherwise.
    static TableCache Read(const std::string& path, const FileStamp& database,
                           const std::string& seal, const std::string& key);

    // The same from the file's bytes (the fuzz target reads through it).
    static TableCache FromBytes(std::string_view bytes, const FileStamp& database,
                                const std::string& seal, const std::string& key);

    // A new, empty cache for a database whose seal has just been checked
    // against its content, to be written to `path`.
    static TableCache Checked(const std::string& path, const FileStamp& database,
                              const std::string& seal, const std::string& key);

    // The same for a database whose check is still under way: untrusted, and
    // what Write writes waits under a temporary name until Confirm (the
    // check found the database as delivered) puts it in place. Dropped
    // unconfirmed, it leaves no file behind.
    static TableCache Pending(const std::string& path, const FileStamp& database,
                              const std::string& seal, const std::string& key);
    bool IsPending() const { return pending_; }
    // Trusts a pending cache and puts what it wrote in place; false when
    // it was not pending or its file could not be put in place.
    bool Confirm();

    // Whether the database it stands for was found as delivered: read from a
    // valid cache, or made by Checked.
    bool Trusted() const { return trusted_; }

    // Moves the cached rows of `query` into `target`; false (and `target`
    // untouched) when the cache holds none.
    bool Take(const std::string& query, LoadedTable& target);

    // Replaces the file with one holding `tables` (query and rows) for this
    // cache's database and seal (a pending cache: once confirmed). Writes
    // nothing for an untrusted cache, nor
    // for a database changed in the last tenth of a second (a change in the
    // same clock tick would not move its stamp).
    // A cache is a speed-up only, so a failure leaves no file behind and
    // returns false.
    bool Write(const std::vector<std::pair<std::string, const LoadedTable*>>& tables) const;

  private:
    // A written file waiting under its temporary name; removed unless
    // released.
    class HeldFile {
      public:
        HeldFile() = default;
        explicit HeldFile(std::string path) : path_(std::move(path)) {}
        HeldFile(HeldFile&& other) noexcept : path_(std::exchange(other.path_, {})) {}
        HeldFile& operator=(HeldFile&& other) noexcept;
        ~HeldFile() { Drop(); }
        void Drop();
        std::string Release() { return std::exchange(path_, {}); }

      private:
        std::string path_;
    };

    bool trusted_ = false;
    bool pending_ = false;
    mutable HeldFile held_;
    std::string path_;
    std::string key_;
    FileStamp database_;
    std::string seal_;
    std::map<std::string, LoadedTable, std::less<>> tables_;

    class Source;
    static TableCache Parse(Source& source, const FileStamp& database, const std::string& seal,
                            const std::string& key);
    static bool ParseTable(Source& source, LoadedTable& table);
};

}  // namespace db
