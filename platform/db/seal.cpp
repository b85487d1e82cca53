#include "platform/db/seal.h"

#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/params.h>
#include <sqlite3.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/basic/error.h"
#include "platform/db/errors.h"
#include "platform/db/statement.h"

namespace db {

namespace {

constexpr long long kSealVersion = 1;
// The MAC is fed in pieces of this size: one call per value would cost more
// than the reading.
constexpr std::size_t kFlushBytes = 1 << 16;

// HMAC-SHA-256 over a stream of tagged, length-prefixed values, so that no
// two different contents give the same stream.
class Digest {
  public:
    explicit Digest(const std::string& key)
        : mac_(EVP_MAC_fetch(nullptr, "HMAC", nullptr), EVP_MAC_free),
          ctx_(mac_ ? EVP_MAC_CTX_new(mac_.get()) : nullptr, EVP_MAC_CTX_free) {
        char sha256[] = "SHA256";
        OSSL_PARAM params[] = {OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, sha256, 0),
                               OSSL_PARAM_construct_end()};
        // Prefixed, so that an empty password still makes a key.
        const std::string k = "quorvex seal:" + key;
        if (!ctx_ || EVP_MAC_init(ctx_.get(), reinterpret_cast<const unsigned char*>(k.data()),
                                  k.size(), params) != 1) {
            Fail();
        }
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

    std::string Hex() {
        Flush();
        unsigned char out[EVP_MAX_MD_SIZE];
        std::size_t size = 0;
        if (EVP_MAC_final(ctx_.get(), out, &size, sizeof out) != 1) Fail();
        static const char digits[] = "0123456789abcdef";
        std::string hex;
        for (std::size_t i = 0; i < size; ++i) {
            hex += digits[out[i] >> 4];
            hex += digits[out[i] & 0x0f];
        }
        return hex;
    }

  private:
    [[noreturn]] static void Fail() {
        throw basic::RuntimeError(kErrProvider, "Could not compute the database seal.");
    }

    void Flush() {
        if (buffer_.empty()) return;
        if (EVP_MAC_update(ctx_.get(), reinterpret_cast<const unsigned char*>(buffer_.data()),
                           buffer_.size()) != 1) {
            Fail();
        }
        buffer_.clear();
    }

    std::unique_ptr<EVP_MAC, decltype(&EVP_MAC_free)> mac_;
    std::unique_ptr<EVP_MAC_CTX, decltype(&EVP_MAC_CTX_free)> ctx_;
    std::string buffer_;
};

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
    switch (sqlite3_column_type(s, i)) {
        case SQLITE_NULL:
            digest.Tag('N');
            break;
        case SQLITE_INTEGER:
            digest.Tag('I');
            digest.Number(static_cast<std::uint64_t>(sqlite3_column_int64(s, i)));
            break;
        case SQLITE_FLOAT: {
            digest.Tag('F');
            double v = sqlite3_column_double(s, i);
            std::uint64_t bits;
            std::memcpy(&bits, &v, sizeof bits);
            digest.Number(bits);
            break;
        }
        case SQLITE_TEXT: {
            digest.Tag('T');
            const unsigned char* text = sqlite3_column_text(s, i);
            digest.Bytes(text, static_cast<std::size_t>(sqlite3_column_bytes(s, i)));
            break;
        }
        default: {
            digest.Tag('B');
            const void* blob = sqlite3_column_blob(s, i);
            digest.Bytes(blob, static_cast<std::size_t>(sqlite3_column_bytes(s, i)));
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

std::string ComputeSeal(sqlite3* db, const std::string& key, const std::string& path) {
    Digest digest(key);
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
    return digest.Hex();
}

}  // namespace

void SealDatabase(Connection& connection, const std::string& key) {
    Transaction transaction(connection);
    connection.Execute("DROP TABLE IF EXISTS QuorvexSeal");
    const std::string seal =
        ComputeSeal(detail::SharedHandle(connection).get(), key, connection.Path());
    connection.Execute("CREATE TABLE QuorvexSeal (Version INTEGER NOT NULL, Digest TEXT NOT NULL)");
    connection.Execute("INSERT INTO QuorvexSeal (Version, Digest) VALUES (?, ?)",
                       {kSealVersion, seal});
    transaction.Commit();
}

SealState CheckSeal(const Connection& connection, const std::string& key) {
    std::shared_ptr<sqlite3> db = detail::SharedHandle(connection);
    Stmt stored = TryPrepare(db.get(), "SELECT Version, Digest FROM QuorvexSeal");
    if (!stored || sqlite3_step(stored.get()) != SQLITE_ROW) return SealState::Missing;
    const auto* text = sqlite3_column_text(stored.get(), 1);
    const std::string expected = text ? reinterpret_cast<const char*>(text) : "";
    if (sqlite3_column_int64(stored.get(), 0) != kSealVersion) return SealState::Differs;
    stored.reset();
    const std::string actual = ComputeSeal(db.get(), key, connection.Path());
    if (expected.size() != actual.size() ||
        CRYPTO_memcmp(expected.data(), actual.data(), actual.size()) != 0) {
        return SealState::Differs;
    }
    return SealState::Matches;
}

}  // namespace db
