// TableCache: see table_cache.h.
//
// The file: a magic and a fresh random IV, then the byte-order mark, the
// database's stamp, its seal, each table (its query, record and field
// counts, the record starts, the field kinds, the field cells, the texts),
// and last the GMAC of everything between the IV and it. The arrays are the loaded table's own
// memory, so a start reads them straight into place.
#include "platform/db/table_cache.h"

#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "platform/db/keyed_digest.h"
#include "platform/db/signing_key.h"
#include "platform/sys/file_lock.h"

namespace db {

namespace {

constexpr char kMagic[8] = {'Q', 'V', 'X', 'T', 'B', 'L', 'C', '1'};
// Numbers are written as they lie in memory. On a machine of the opposite byte order this reads as
// 0x04030201, and Parse refuses the file.
constexpr std::uint32_t kByteOrder = 0x01020304;
constexpr std::size_t kIvSize = 12;
constexpr std::size_t kMacSize = 16;
// Bounds that no real cache comes near, so that a damaged count is refused
// before anything is allocated for it.
constexpr std::uint32_t kMaxSeal = 1024;
constexpr std::uint32_t kMaxTables = 256;
constexpr std::uint32_t kMaxQuery = 1 << 16;
// A secret file of any other length counts as unusable and is replaced by InstallationKey.
constexpr std::size_t kSecretSize = 32;

// The cache's own 32-byte key, drawn from the database key.
std::string MacKey(const std::string& key) {
    // The prefix keeps this key apart from a plain digest of the same database key.
    return detail::KeyedDigest("quorvex table cache:" + key).Final();
}

// 2 s and 5 ns give 2000000005. The cast comes before the product so that it is worked out in 64
// bits.
std::int64_t Nanoseconds(const timespec& t) {
    return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// Buffered output to a file descriptor, MACed as it goes.
class Sink {
  public:
    // Magic and IV go through Write, not Put, so the MAC does not run over them; Source::Begin
    // reads them outside its MAC in the same way.
    Sink(int fd, const std::string& key, const std::string& iv) : fd_(fd), mac_(MacKey(key), iv) {
        Write(kMagic, sizeof kMagic);
        Write(iv.data(), iv.size());
    }

    void Put(const void* data, std::size_t size) {
        if (size == 0) return;  // an empty array has no memory
        mac_.Update(data, size);
        // A block as large as the buffer is written directly, but only after what is already
        // buffered, or the file's order would break.
        if (size >= sizeof buffer_) {
            Flush();
            Write(data, size);
            return;
        }
        // With 65530 bytes in use, 8 more would pass 65536, so the buffer is emptied first and the
        // 8 start at its front.
        if (used_ + size > sizeof buffer_) Flush();
        std::memcpy(buffer_ + used_, data, size);
        used_ += size;
    }
    template <class T>
    void Value(const T& v) {
        // Writes the bytes of `v` as they lie in memory, so T has to be a plain fixed-width number
        // that Source::Value reads back with the same type.
        Put(&v, sizeof v);
    }
    void Text(std::string_view text) {
        Value(static_cast<std::uint32_t>(text.size()));
        Put(text.data(), text.size());
    }

    // Writes the MAC; false when any write failed.
    bool Finish() {
        // The MAC bypasses the buffer, so the buffered bytes have to be in the file before it.
        Flush();
        const std::string mac = mac_.Final();
        Write(mac.data(), mac.size());
        return ok_;
    }

  private:
    void Flush() {
        Write(buffer_, used_);
        used_ = 0;
    }
    void Write(const void* data, std::size_t size) {
        const char* p = static_cast<const char*>(data);
        // Once a write has failed, ok_ stays false and later writes do nothing, so callers need to
        // ask only once, through Finish.
        while (ok_ && size > 0) {
            const ssize_t n = ::write(fd_, p, size);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                ok_ = false;
                break;
            }
            p += n;
            size -= static_cast<std::size_t>(n);
        }
    }

    int fd_;
    detail::KeyedDigest mac_;
    char buffer_[1 << 16];
    std::size_t used_ = 0;
    bool ok_ = true;
};

}  // namespace

// Input from the file or from memory, MACed as it is read; a read past the
// end fails instead of returning short.
class TableCache::Source {
  public:
    Source(int fd, std::uint64_t size) : fd_(fd), remaining_(size) {}
    explicit Source(std::string_view bytes) : bytes_(bytes), remaining_(bytes.size()) {}

    // Reads the magic and the IV; false when the input is no cache.
    bool Begin(const std::string& key) {
        char magic[sizeof kMagic];
        std::string iv(kIvSize, '\0');
        // Begin has to succeed before any Read, because only it creates mac_, which Read updates.
        if (!ReadRaw(magic, sizeof magic) || std::memcmp(magic, kMagic, sizeof kMagic) != 0 ||
            !ReadRaw(iv.data(), iv.size())) {
            return false;
        }
        mac_.emplace(MacKey(key), iv);
        return true;
    }

    std::uint64_t Remaining() const { return remaining_; }

    bool Read(void* out, std::size_t size) {
        // The MAC is compared only at the end of the input, so until then a value from here is
        // unproved and has to be checked before it sizes or indexes anything.
        if (!ReadRaw(out, size)) return false;
        mac_->Update(out, size);
        return true;
    }
    template <class T>
    bool Value(T& v) {
        return Read(&v, sizeof v);
    }
    bool Text(std::string& text, std::uint32_t limit) {
        std::uint32_t size = 0;
        // The length is held against what is left of the input before the resize, so a damaged
        // length of 4 billion allocates nothing.
        if (!Value(size) || size > limit || size > remaining_) return false;
        text.resize(size);
        return Read(text.data(), size);
    }

    // The MAC of the rest of the input, which must be exactly the MAC.
    bool MacMatches() {
        char stored[kMacSize];
        // Bytes left over after the tables are refused too. ReadRaw keeps the stored MAC out of
        // the one being computed.
        if (remaining_ != kMacSize || !ReadRaw(stored, kMacSize)) return false;
        const std::string actual = mac_->Final();
        return actual.size() == kMacSize && CRYPTO_memcmp(stored, actual.data(), kMacSize) == 0;
    }

  private:
    bool ReadRaw(void* out, std::size_t size) {
        if (size == 0) return true;  // an empty array has no memory to read into
        if (size > remaining_) return false;
        remaining_ -= size;
        // A negative descriptor marks a source that reads from memory.
        if (fd_ < 0) {
            std::memcpy(out, bytes_.data(), size);
            bytes_.remove_prefix(size);
            return true;
        }
        char* p = static_cast<char*>(out);
        while (size > 0) {
            const ssize_t n = ::read(fd_, p, size);
            if (n < 0 && errno == EINTR) continue;
            // Zero means that the file ended before the size it had when opened, for instance
            // because it was cut short meanwhile.
            if (n <= 0) return false;
            p += n;
            size -= static_cast<std::size_t>(n);
        }
        return true;
    }

    int fd_ = -1;
    std::string_view bytes_;
    std::uint64_t remaining_;
    std::optional<detail::KeyedDigest> mac_;
};

std::optional<FileStamp> FileStamp::Of(const std::string& path) {
    struct stat st {};
    // stat follows links, so the stamp is that of the file a link leads to.
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    FileStamp stamp;
    stamp.device = static_cast<std::uint64_t>(st.st_dev);
    stamp.inode = static_cast<std::uint64_t>(st.st_ino);
    stamp.size = static_cast<std::uint64_t>(st.st_size);
    stamp.modifiedNs = Nanoseconds(st.st_mtim);
    stamp.changedNs = Nanoseconds(st.st_ctim);
    return stamp;
}

bool FileStamp::Settled() const {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    // A file changed at 5.00 s is settled from 5.10 s on. A change time ahead of the clock gives a
    // negative difference and counts as unsettled.
    return Nanoseconds(now) - changedNs >= 100'000'000;
}

std::optional<std::string> TableCache::InstallationKey(const std::string& secretPath,
                                                       std::string_view publicKey) {
    auto usable = [&](std::string& secret) {
        return sys::ReadWholeFile(secretPath, &secret) && secret.size() == kSecretSize;
    };
    std::string secret;
    if (!usable(secret)) {
        std::error_code ec;
        // symlink_status does not follow a link, so even a dangling one counts as there and is
        // replaced. When nothing is there, `replace` stays false: of two programs starting
        // together one places its secret, and the other fails to and reads that one.
        const bool damaged =
            std::filesystem::exists(std::filesystem::symlink_status(secretPath, ec));
        std::string fresh(kSecretSize, '\0');
        if (RAND_bytes(reinterpret_cast<unsigned char*>(fresh.data()),
                       static_cast<int>(fresh.size())) != 1)
            return std::nullopt;
        if (WriteSecretFile(secretPath, fresh, damaged)) {
            secret = std::move(fresh);
        } else if (!usable(secret)) {  // another program may have made it meanwhile
            return std::nullopt;
        }
    }
    // The secret keys a digest of the public key, so a new signer's key gives another cache key,
    // under which older caches fail their MAC.
    detail::KeyedDigest key(secret);
    key.Update(publicKey.data(), publicKey.size());
    return key.Final();
}

TableCache TableCache::Checked(const std::string& path, const FileStamp& database,
                               const std::string& seal, const std::string& key) {
    TableCache cache;
    // Nothing is verified here: the caller vouches for the database. Parse calls this only after
    // MAC, stamp and seal have all matched.
    cache.trusted_ = true;
    cache.path_ = path;
    cache.key_ = key;
    cache.database_ = database;
    cache.seal_ = seal;
    return cache;
}

TableCache TableCache::Pending(const std::string& path, const FileStamp& database,
                               const std::string& seal, const std::string& key) {
    TableCache cache = Checked(path, database, seal, key);
    cache.trusted_ = false;
    cache.pending_ = true;
    return cache;
}

bool TableCache::Confirm() {
    if (!pending_) return false;
    // Cleared first, so a second Confirm returns false. The cache counts as trusted from here on
    // even if the rename fails; the result then speaks of the file alone.
    pending_ = false;
    trusted_ = true;
    // Release empties held_, whose destructor would otherwise remove whatever file has that name.
    // An empty name means that no written file is waiting, so there is nothing to place.
    const std::string written = held_.Release();
    if (written.empty()) return true;
    if (std::rename(written.c_str(), path_.c_str()) == 0) return true;
    ::unlink(written.c_str());
    return false;
}

TableCache::HeldFile& TableCache::HeldFile::operator=(HeldFile&& other) noexcept {
    if (this != &other) {
        // The file held so far is removed before the new name is taken over, or it would stay on
        // disk with nobody to delete it.
        Drop();
        path_ = std::exchange(other.path_, {});
    }
    return *this;
}

void TableCache::HeldFile::Drop() {
    if (!path_.empty()) ::unlink(path_.c_str());
    path_.clear();
}

TableCache TableCache::Read(const std::string& path, const FileStamp& database,
                            const std::string& seal, const std::string& key) {
    TableCache cache;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return cache;
    struct stat st {};
    // Size and kind are asked of the open descriptor, not of the path, so they belong to the very
    // file that is read even if the path is replaced meanwhile.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        Source source(fd, static_cast<std::uint64_t>(st.st_size));
        cache = Parse(source, database, seal, key);
    }
    ::close(fd);
    // Parse leaves the path empty, and Write refuses a cache without one.
    cache.path_ = path;
    return cache;
}

TableCache TableCache::FromBytes(std::string_view bytes, const FileStamp& database,
                                 const std::string& seal, const std::string& key) {
    // path_ stays empty here, so a cache made from bytes can be read but never written.
    Source source(bytes);
    return Parse(source, database, seal, key);
}

TableCache TableCache::Parse(Source& source, const FileStamp& database, const std::string& seal,
                             const std::string& key) {
    // The fields are read in the order Write puts them out; a change to either side needs the same
    // change in the other.
    std::uint32_t order = 0;
    FileStamp stamp;
    std::string storedSeal;
    std::uint32_t count = 0;
    if (!source.Begin(key) || !source.Value(order) || order != kByteOrder ||
        !source.Value(stamp.device) || !source.Value(stamp.inode) || !source.Value(stamp.size) ||
        !source.Value(stamp.modifiedNs) || !source.Value(stamp.changedNs) ||
        !source.Text(storedSeal, kMaxSeal) || !source.Value(count) || count > kMaxTables) {
        return TableCache();
    }
    std::map<std::string, LoadedTable, std::less<>> tables;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string query;
        LoadedTable table;
        if (!source.Text(query, kMaxQuery) || !ParseTable(source, table)) return TableCache();
        tables[std::move(query)] = std::move(table);
    }
    // This has to follow the loop, since the MAC covers every table. The rows stay local until it
    // holds, so a refused file yields an empty cache, not a partial one.
    if (!source.MacMatches() || !(stamp == database) || storedSeal != seal) return TableCache();
    TableCache cache = Checked({}, database, seal, key);
    cache.tables_ = std::move(tables);
    return cache;
}

bool TableCache::ParseTable(Source& source, LoadedTable& table) {
    std::uint64_t records = 0, cells = 0;
    std::uint32_t texts = 0;
    if (!source.Value(records) || !source.Value(cells) || !source.Value(texts)) return false;
    // Record starts are 32-bit; both counts below that keep the sums exact.
    if (records >= UINT32_MAX || cells >= UINT32_MAX) return false;
    // With 2 records, 6 cells and 1 text, the input must still hold 3 starts, 6 kinds, 6 cells and
    // one text length: 12 + 6 + 6 * sizeof(Cell) + 4 bytes. What gets allocated below is thus
    // bounded by the size of the input.
    if ((records + 1) * sizeof(std::uint32_t) + cells * (1 + sizeof(LoadedTable::Cell)) +
            std::uint64_t{texts} * sizeof(std::uint32_t) >
        source.Remaining()) {
        return false;
    }
    // One start more than there are records: record r has the cells from starts[r] up to, but not
    // including, starts[r + 1].
    std::uint32_t* starts = table.starts_.Resize(records + 1);
    std::uint8_t* kinds = table.kinds_.Resize(cells);
    LoadedTable::Cell* values = table.cells_.Resize(cells);
    if (!source.Read(starts, (records + 1) * sizeof *starts) ||
        !source.Read(kinds, cells * sizeof *kinds) ||
        !source.Read(values, cells * sizeof *values)) {
        return false;
    }
    table.texts_.reserve(texts);
    for (std::uint32_t i = 0; i < texts; ++i) {
        std::string text;
        // Texts have no limit of their own; Source::Text still refuses one longer than the rest of
        // the input.
        if (!source.Text(text, UINT32_MAX)) return false;
        // The text is entered under its position in texts_ before push_back moves it away.
        table.textIds_.emplace(text, i);
        table.texts_.push_back(std::move(text));
    }
    // Whatever the MAC says, the arrays are checked before anything reads
    // through them.
    if (starts[0] != 0 || starts[records] != cells) return false;
    // With 5 cells, the starts 0, 3, 3, 5 pass and give records of 3, 0 and 2 cells; 0, 4, 3, 5
    // fail at r = 1. As the first is 0 and the last is the cell count, starts that never fall all
    // lie within the cells.
    for (std::uint64_t r = 0; r < records; ++r)
        if (starts[r] > starts[r + 1]) return false;
    for (std::uint64_t c = 0; c < cells; ++c) {
        if (kinds[c] > LoadedTable::kText) return false;
        // A text cell holds an index into the texts: with 3 texts, 0 to 2 pass.
        if (kinds[c] == LoadedTable::kText && values[c].text >= texts) return false;
    }
    return true;
}

bool TableCache::Take(const std::string& query, LoadedTable& target) {
    auto found = tables_.find(query);
    if (found == tables_.end()) return false;
    // The rows are moved, not copied, and the entry is erased, so a second Take of the same query
    // returns false.
    target = std::move(found->second);
    tables_.erase(found);
    return true;
}

bool TableCache::Write(
    const std::vector<std::pair<std::string, const LoadedTable*>>& tables) const {
    // A pending cache may write although it is not yet trusted, because its file only waits under
    // a temporary name.
    if ((!trusted_ && !pending_) || path_.empty() || tables.size() > kMaxTables ||
        !database_.Settled())
        return false;
    // GMAC loses its strength when one key meets the same IV twice, so each file draws a new one.
    std::string iv(kIvSize, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(iv.data()), static_cast<int>(iv.size())) != 1)
        return false;
    // The temporary file lies in the same directory, so the rename stays within one file system
    // and swaps the file in a single step.
    std::string temporary = path_ + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return false;
    Sink sink(fd, key_, iv);
    sink.Value(kByteOrder);
    sink.Value(database_.device);
    sink.Value(database_.inode);
    sink.Value(database_.size);
    sink.Value(database_.modifiedNs);
    sink.Value(database_.changedNs);
    sink.Text(seal_);
    sink.Value(static_cast<std::uint32_t>(tables.size()));
    for (const auto& [query, table] : tables) {
        // starts_ holds one entry more than there are records, so even a table without records has
        // to bring its single start of 0.
        const std::uint64_t records = table->starts_.size() - 1;
        const std::uint64_t cells = table->cells_.size();
        sink.Text(query);
        sink.Value(records);
        sink.Value(cells);
        sink.Value(static_cast<std::uint32_t>(table->texts_.size()));
        sink.Put(table->starts_.data(), (records + 1) * sizeof(std::uint32_t));
        sink.Put(table->kinds_.data(), cells);
        sink.Put(table->cells_.data(), cells * sizeof(LoadedTable::Cell));
        for (const std::string& text : table->texts_) sink.Text(text);
    }
    const bool written = sink.Finish();
    // No fsync: a cache cut short by a crash fails its MAC and is read again.
    if (::close(fd) != 0 || !written) {
        ::unlink(temporary.c_str());
        return false;
    }
    if (pending_) {
        // Assigning drops a file still held from an earlier Write, so only the latest waits for
        // Confirm. held_ is mutable because Write is const.
        held_ = HeldFile(std::move(temporary));
        return true;
    }
    if (std::rename(temporary.c_str(), path_.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace db
