#include "platform/db/seal.h"

#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/basic/error.h"
#include "platform/db/errors.h"
#include "platform/db/statement.h"
#include "platform/sys/file_lock.h"

namespace db {

namespace {

// Version 1 was an HMAC keyed by the database password, which every copy
// carries; it is refused like a changed seal.
constexpr long long kSealVersion = 2;
// The digest is fed in pieces of this size: one call per value would cost
// more than the reading.
constexpr std::size_t kFlushBytes = 1 << 16;
// What is signed: this text, then the raw digest, so that a signature made
// with the same key for anything else never passes for a seal.
constexpr std::string_view kSignedPrefix = "quorvex catalogue seal 2\n";
// The same for the signature of the file's bytes.
constexpr std::string_view kFileSignedPrefix = "quorvex catalogue file 1\n";
// What the file's signature replaces, once, when the file is signed; its
// bytes are signed with this in the signature's place.
constexpr std::string_view kFileSlot =
    "quorvex catalogue: this file's signature goes in place of this..";
static_assert(kFileSlot.size() == 64);

// SHA-256 over a stream of tagged, length-prefixed values, so that no two
// different contents give the same stream.
class Digest {
  public:
    Digest() : ctx_(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
        if (!ctx_ || EVP_DigestInit_ex(ctx_.get(), EVP_sha256(), nullptr) != 1) Fail();
        buffer_.reserve(kFlushBytes + 256);
    }

    void Tag(char tag) { buffer_ += tag; }

    void Number(std::uint64_t v) {
        char bytes[8];
        for (int i = 0; i < 8; ++i) bytes[i] = static_cast<char>(v >> (56 - 8 * i));
        buffer_.append(bytes, sizeof bytes);
    }

    void Bytes(const void* data, std::size_t size) {
        Number(size);
        if (size > 0) buffer_.append(static_cast<const char*>(data), size);
        if (buffer_.size() >= kFlushBytes) Flush();
    }

    void Text(const std::string& text) { Bytes(text.data(), text.size()); }

    // Raw bytes, without a length.
    void Raw(const void* data, std::size_t size) {
        Flush();
        if (size > 0 && EVP_DigestUpdate(ctx_.get(), data, size) != 1) Fail();
    }

    // The raw digest; the digest is spent afterwards.
    std::string Final() {
        Flush();
        unsigned char out[EVP_MAX_MD_SIZE];
        unsigned int size = 0;
        if (EVP_DigestFinal_ex(ctx_.get(), out, &size) != 1) Fail();
        return std::string(reinterpret_cast<const char*>(out), size);
    }

  private:
    [[noreturn]] static void Fail() {
        throw basic::RuntimeError(kErrProvider, "Could not compute the database seal.");
    }
    void Flush() {
        if (!buffer_.empty() && EVP_DigestUpdate(ctx_.get(), buffer_.data(), buffer_.size()) != 1)
            Fail();
        buffer_.clear();
    }

    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx_;
    std::string buffer_;
};

std::string SignedMessage(std::string_view digest) {
    return std::string(kSignedPrefix) + std::string(digest);
}

using Stmt = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// The prepared statement, or none when `sql` does not compile.
Stmt TryPrepare(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &raw, nullptr) != SQLITE_OK) {
        sqlite3_finalize(raw);
        raw = nullptr;
    }
    return Stmt(raw, sqlite3_finalize);
}

Stmt Prepare(sqlite3* db, const std::string& sql, const std::string& path) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &raw, nullptr);
    Stmt stmt(raw, sqlite3_finalize);
    if (rc != SQLITE_OK) detail::RaiseEngineError(db, rc, path);
    return stmt;
}

void AddColumn(Digest& digest, sqlite3_stmt* s, int i) {
    // The field's value once: each column call finds it again.
    sqlite3_value* v = sqlite3_column_value(s, i);
    switch (sqlite3_value_type(v)) {
        case SQLITE_NULL:
            digest.Tag('N');
            break;
        case SQLITE_INTEGER:
            digest.Tag('I');
            digest.Number(static_cast<std::uint64_t>(sqlite3_value_int64(v)));
            break;
        case SQLITE_FLOAT: {
            digest.Tag('F');
            double d = sqlite3_value_double(v);
            std::uint64_t bits;
            std::memcpy(&bits, &d, sizeof bits);
            digest.Number(bits);
            break;
        }
        case SQLITE_TEXT: {
            digest.Tag('T');
            const unsigned char* text = sqlite3_value_text(v);
            digest.Bytes(text, static_cast<std::size_t>(sqlite3_value_bytes(v)));
            break;
        }
        default: {
            digest.Tag('B');
            const void* blob = sqlite3_value_blob(v);
            digest.Bytes(blob, static_cast<std::size_t>(sqlite3_value_bytes(v)));
            break;
        }
    }
}

void AddRows(Digest& digest, sqlite3* db, sqlite3_stmt* s, const std::string& path) {
    const int columns = sqlite3_column_count(s);
    digest.Number(static_cast<std::uint64_t>(columns));
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        digest.Tag('R');
        for (int i = 0; i < columns; ++i) AddColumn(digest, s, i);
    }
    if (rc != SQLITE_DONE) detail::RaiseEngineError(db, rc, path);
    digest.Tag('E');
}

void AddTable(Digest& digest, sqlite3* db, const std::string& table, const std::string& path) {
    const std::string name = QuoteName(table);
    Stmt rows = TryPrepare(db, "SELECT _rowid_, * FROM " + name + " ORDER BY _rowid_");
    if (!rows) {
        // A table without row ids: every column in order gives a total order.
        Stmt probe = Prepare(db, "SELECT * FROM " + name, path);
        std::string order;
        for (int i = 1; i <= sqlite3_column_count(probe.get()); ++i)
            order += (i > 1 ? ", " : "") + std::to_string(i);
        rows = Prepare(db, "SELECT * FROM " + name + " ORDER BY " + order, path);
    }
    digest.Tag('S');
    digest.Text(table);
    AddRows(digest, db, rows.get(), path);
}

// The raw digest of everything the seal covers.
std::string ComputeDigest(sqlite3* db, const std::string& path) {
    Digest digest;
    Stmt schema = Prepare(db,
                          "SELECT type, name, tbl_name, sql FROM sqlite_master "
                          "WHERE name <> 'QuorvexSeal' ORDER BY type, name",
                          path);
    std::vector<std::string> tables;
    int rc;
    while ((rc = sqlite3_step(schema.get())) == SQLITE_ROW) {
        digest.Tag('M');
        for (int i = 0; i < 4; ++i) AddColumn(digest, schema.get(), i);
        const auto* type = sqlite3_column_text(schema.get(), 0);
        if (type && std::strcmp(reinterpret_cast<const char*>(type), "table") == 0)
            tables.emplace_back(
                reinterpret_cast<const char*>(sqlite3_column_text(schema.get(), 1)));
    }
    if (rc != SQLITE_DONE) detail::RaiseEngineError(db, rc, path);
    for (const std::string& table : tables) AddTable(digest, db, table, path);
    return digest.Final();
}

// Runs `walk` through a cache of a few pages, the connection's own size put
// back after: a walk over every row reads each page once, and the engine's
// default cache would fill some 2 MB of fresh memory that stays with the
// process (in a checking worker's arena) once freed.
template <class Walk>
auto WithSmallCache(sqlite3* db, Walk&& walk) {
    constexpr long long kWalkPages = 16;
    auto set = [db](long long size) {
        sqlite3_exec(db, ("PRAGMA cache_size = " + std::to_string(size)).c_str(), nullptr, nullptr,
                     nullptr);
    };
    Stmt read = TryPrepare(db, "PRAGMA cache_size");
    if (!read || sqlite3_step(read.get()) != SQLITE_ROW) return walk();
    struct Restore {
        decltype(set)& put;
        long long size;
        ~Restore() { put(size); }
    } restore{set, sqlite3_column_int64(read.get(), 0)};
    read.reset();
    set(kWalkPages);
    return walk();
}

struct Stored {
    bool present = false;
    long long version = 0;
    std::string digest, signature, fileSignature;
};

// The digest of the file's bytes with the first copy of `signature` read
// as kFileSlot; none when the file cannot be read, holds no such copy, or
// no longer matches `stamp` (the file the connection opened) as it is read.
std::optional<std::string> FileDigest(const std::string& path, const FileStamp& stamp,
                                      const std::string& signature) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    if (FileStamp::OfOpen(fd) != stamp) return std::nullopt;
    // Read in pieces through one buffer: a copy of the whole file would cost
    // a page fault every 4 KiB. The last bytes of a piece wait for the next,
    // so a copy across two pieces is found.
    constexpr std::size_t kPiece = 1 << 17;
    const std::size_t keep = kFileSlot.size() - 1;
    std::vector<char> buffer(kPiece + keep);
    std::size_t held = 0;
    bool found = false;
    Digest digest;
    for (;;) {
        const ssize_t n = ::read(fd, buffer.data() + held, kPiece);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        held += static_cast<std::size_t>(n);
        if (!found) {
            // memmem scans a word at a time; std::search went byte by byte
            // through the whole catalogue.
            void* at = ::memmem(buffer.data(), held, signature.data(), signature.size());
            if (at) {
                std::copy(kFileSlot.begin(), kFileSlot.end(), static_cast<char*>(at));
                found = true;
            }
        }
        const std::size_t later = n == 0 ? 0 : std::min(held, keep);
        digest.Raw(buffer.data(), held - later);
        std::memmove(buffer.data(), buffer.data() + held - later, later);
        held = later;
        if (n == 0) break;
    }
    if (!found || FileStamp::OfOpen(fd) != stamp) return std::nullopt;
    return digest.Final();
}

// Whether the connection reads byte for byte the file its signer signed:
// the stored file signature, put back to the slot it replaced, gives bytes
// whose digest it signs. The signer left the slot in one place only, so no
// other file passes.
bool FileSignatureHolds(const Connection& connection, std::string_view publicKey,
                        const std::string& signature) {
    const std::optional<FileStamp>& stamp = connection.OpenedStamp();
    if (!stamp || !stamp->Settled() || signature.size() != kFileSlot.size() ||
        signature == kFileSlot)
        return false;
    const std::optional<std::string> digest = FileDigest(connection.Path(), *stamp, signature);
    return digest && SignatureHolds(publicKey, std::string(kFileSignedPrefix) + *digest, signature);
}

std::string BlobOf(sqlite3_stmt* s, int i) {
    const void* data = sqlite3_column_blob(s, i);
    const int size = sqlite3_column_bytes(s, i);
    return data ? std::string(static_cast<const char*>(data), static_cast<std::size_t>(size))
                : std::string();
}

Stored ReadStored(sqlite3* db) {
    Stored stored;
    Stmt row = TryPrepare(db, "SELECT Version, Digest, Signature, FileSignature FROM QuorvexSeal");
    if (!row) row = TryPrepare(db, "SELECT Version, Digest, Signature, NULL FROM QuorvexSeal");
    if (!row) row = TryPrepare(db, "SELECT Version, Digest, NULL, NULL FROM QuorvexSeal");
    if (!row || sqlite3_step(row.get()) != SQLITE_ROW) return stored;
    stored.present = true;
    stored.version = sqlite3_column_int64(row.get(), 0);
    stored.digest = BlobOf(row.get(), 1);
    stored.signature = BlobOf(row.get(), 2);
    stored.fileSignature = BlobOf(row.get(), 3);
    return stored;
}

}  // namespace

void SealDatabase(Connection& connection, const SigningKey& key) {
    Transaction transaction(connection);
    connection.Execute("DROP TABLE IF EXISTS QuorvexSeal");
    sqlite3* db = detail::SharedHandle(connection).get();
    const std::string digest = ComputeDigest(db, connection.Path());
    const std::string signature = key.Sign(SignedMessage(digest));
    connection.Execute(
        "CREATE TABLE QuorvexSeal (Version INTEGER NOT NULL, Digest BLOB NOT NULL, "
        "Signature BLOB NOT NULL, FileSignature BLOB NOT NULL)");
    Stmt insert = Prepare(db, "INSERT INTO QuorvexSeal VALUES (?, ?, ?, ?)", connection.Path());
    sqlite3_bind_int64(insert.get(), 1, kSealVersion);
    sqlite3_bind_blob(insert.get(), 2, digest.data(), static_cast<int>(digest.size()),
                      SQLITE_TRANSIENT);
    sqlite3_bind_blob(insert.get(), 3, signature.data(), static_cast<int>(signature.size()),
                      SQLITE_TRANSIENT);
    sqlite3_bind_blob(insert.get(), 4, kFileSlot.data(), static_cast<int>(kFileSlot.size()),
                      SQLITE_STATIC);
    const int rc = sqlite3_step(insert.get());
    if (rc != SQLITE_DONE) detail::RaiseEngineError(db, rc, connection.Path());
    transaction.Commit();
}

std::optional<std::string> StoredSeal(const Connection& connection) {
    Stored stored = ReadStored(detail::SharedHandle(connection).get());
    if (!stored.present || stored.version != kSealVersion) return std::nullopt;
    return stored.digest + stored.signature;
}

void SealFile(const std::string& path, const std::string& password, const SigningKey& key) {
    auto fail = [&](const std::string& why) {
        throw basic::RuntimeError(kErrProvider, "Could not sign " + path + ": " + why + ".");
    };
    {
        Connection connection;
        connection.Open(path, Mode::ReadOnly, password);
        if (ReadStored(detail::SharedHandle(connection).get()).fileSignature != kFileSlot)
            fail("it carries no seal");
    }
    std::string bytes;
    if (!sys::ReadWholeFile(path, &bytes)) fail("it cannot be read");
    const std::size_t at = bytes.find(kFileSlot);
    if (at == std::string::npos || bytes.find(kFileSlot, at + 1) != std::string::npos)
        fail("the place of its signature is not found once");
    Digest digest;
    digest.Raw(bytes.data(), bytes.size());
    const std::string signature = key.Sign(std::string(kFileSignedPrefix) + digest.Final());
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) fail(std::strerror(errno));
    const bool written = ::pwrite(fd, signature.data(), signature.size(), static_cast<off_t>(at)) ==
                             static_cast<ssize_t>(signature.size()) &&
                         ::fsync(fd) == 0;
    const int error = errno;
    if (::close(fd) != 0 || !written) fail(std::strerror(written ? errno : error));
}

bool FileSealHolds(const Connection& connection, std::string_view publicKey) {
    std::shared_ptr<sqlite3> db = detail::SharedHandle(connection);
    const Stored stored = ReadStored(db.get());
    return stored.present && stored.version == kSealVersion &&
           SignatureHolds(publicKey, SignedMessage(stored.digest), stored.signature) &&
           FileSignatureHolds(connection, publicKey, stored.fileSignature);
}

SealState CheckSeal(const Connection& connection, std::string_view publicKey) {
    std::shared_ptr<sqlite3> db = detail::SharedHandle(connection);
    const Stored stored = ReadStored(db.get());
    if (!stored.present) return SealState::Missing;
    // The signature first: it is cheap, and a forged seal fails it without
    // a read of every row.
    if (stored.version != kSealVersion ||
        !SignatureHolds(publicKey, SignedMessage(stored.digest), stored.signature))
        return SealState::Differs;
    // The delivered file as it was signed needs no walk through its rows.
    if (FileSignatureHolds(connection, publicKey, stored.fileSignature)) return SealState::Matches;
    const std::string actual =
        WithSmallCache(db.get(), [&] { return ComputeDigest(db.get(), connection.Path()); });
    if (stored.digest.size() != actual.size() ||
        CRYPTO_memcmp(stored.digest.data(), actual.data(), actual.size()) != 0) {
        return SealState::Differs;
    }
    return SealState::Matches;
}

}  // namespace db
