#include "platform/db/password.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/basic/error.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/file_stamp.h"
#include "platform/db/statement.h"

namespace db::detail {

// PBKDF2-HMAC-SHA256 with the HMAC's inner and outer states hashed once
// and copied for each round: the library's own derivation sets up its
// HMAC afresh every round, which costs it three times as long.
void DerivePbkdf2Sha256(std::string_view password, const unsigned char* salt, std::size_t saltSize,
                        long long iterations, unsigned char* out) {
// The low-level digest is deprecated, but its context is a plain struct
// that copies in a few instructions.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    constexpr std::size_t kBlock = SHA256_CBLOCK;
    std::array<unsigned char, kBlock> key{};
    if (password.size() > kBlock)
        SHA256(reinterpret_cast<const unsigned char*>(password.data()), password.size(),
               key.data());
    else
        std::copy(password.begin(), password.end(), key.begin());
    std::array<unsigned char, kBlock> pad;
    SHA256_CTX inner, outer;
    for (std::size_t i = 0; i < kBlock; ++i) pad[i] = key[i] ^ 0x36;
    SHA256_Init(&inner);
    SHA256_Update(&inner, pad.data(), kBlock);
    for (std::size_t i = 0; i < kBlock; ++i) pad[i] = key[i] ^ 0x5c;
    SHA256_Init(&outer);
    SHA256_Update(&outer, pad.data(), kBlock);
    OPENSSL_cleanse(key.data(), key.size());
    OPENSSL_cleanse(pad.data(), pad.size());

    // One block of output: 32 bytes, block index 1.
    std::array<unsigned char, SHA256_DIGEST_LENGTH> u, sum;
    const unsigned char index[4] = {0, 0, 0, 1};
    SHA256_CTX ctx = inner;
    SHA256_Update(&ctx, salt, saltSize);
    SHA256_Update(&ctx, index, sizeof index);
    SHA256_Final(u.data(), &ctx);
    ctx = outer;
    SHA256_Update(&ctx, u.data(), u.size());
    SHA256_Final(u.data(), &ctx);
    sum = u;
    for (long long round = 1; round < iterations; ++round) {
        ctx = inner;
        SHA256_Update(&ctx, u.data(), u.size());
        SHA256_Final(u.data(), &ctx);
        ctx = outer;
        SHA256_Update(&ctx, u.data(), u.size());
        SHA256_Final(u.data(), &ctx);
        for (std::size_t i = 0; i < sum.size(); ++i) sum[i] ^= u[i];
    }
    std::copy(sum.begin(), sum.end(), out);
    for (SHA256_CTX* c : {&inner, &outer, &ctx}) OPENSSL_cleanse(c, sizeof *c);
    OPENSSL_cleanse(u.data(), u.size());
    OPENSSL_cleanse(sum.data(), sum.size());
#pragma GCC diagnostic pop
}

namespace {

constexpr long long kIterations = 20000;
constexpr long long kMaxIterations = 10'000'000;  // a tampered count must not hang the open
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;

std::string ToHex(const unsigned char* data, std::size_t size) {
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        hex += digits[data[i] >> 4];
        hex += digits[data[i] & 0x0f];
    }
    return hex;
}

std::optional<std::vector<unsigned char>> FromHex(const std::string& hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::vector<unsigned char> bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        int hi = nibble(hex[i]);
        int lo = nibble(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        bytes.push_back(static_cast<unsigned char>(hi * 16 + lo));
    }
    return bytes;
}

std::optional<std::vector<unsigned char>> Derive(const std::string& password,
                                                 const std::vector<unsigned char>& salt,
                                                 long long iterations) {
    if (iterations < 1 || iterations > kMaxIterations) return std::nullopt;
    std::vector<unsigned char> out(kHashBytes);
    DerivePbkdf2Sha256(password, salt.data(), salt.size(), iterations, out.data());
    return out;
}

// Derivations done or under way in this process: opening the same file
// again (every quote reopened, every filter of the browser) checks its
// password without deriving anew, and an open waits for a derivation that
// PrepareOpen started ahead of it. An entry holds the SHA-256 of the
// password, never the password; it is found by salt, count and that digest,
// and it answers only for the hash derived from them.
class DerivedHashes {
  public:
    using Hash = std::optional<std::vector<unsigned char>>;

    // The library's clean-up at exit is registered before this object's
    // end, so it runs after the end has waited for the work started ahead:
    // a program that ends at once (its --version) while some runs would
    // otherwise have it use the library torn down. Any option but none
    // registers it (none returns at once); the fork handlers' option is the
    // cheapest, and reads no configuration on the start's main thread.
    DerivedHashes() { OPENSSL_init_crypto(OPENSSL_INIT_ATFORK, nullptr); }

    ~DerivedHashes() {
        // Derivations started ahead end before the entries they fill go.
        std::vector<std::future<void>> ahead;
        {
            std::lock_guard lock(mutex_);
            ahead.swap(ahead_);
        }
        for (auto& f : ahead) f.wait();
    }

    Hash Get(const std::string& password, const std::vector<unsigned char>& salt,
             long long iterations) {
        const Digest digest = DigestOf(password);
        std::unique_lock lock(mutex_);
        for (const Entry& e : entries_)
            if (e.iterations == iterations && e.salt == salt &&
                CRYPTO_memcmp(e.password.data(), digest.data(), digest.size()) == 0) {
                // Done, or under way in another open: waited for unlocked.
                const std::shared_future<Hash> found = e.hash;
                lock.unlock();
                return found.get();
            }
        if (entries_.size() >= kEntries) entries_.erase(entries_.begin());
        std::promise<Hash> mine;
        const std::shared_future<Hash> result = mine.get_future().share();
        entries_.push_back(Entry{digest, salt, iterations, result});
        lock.unlock();
        Hash hash = Derive(password, salt, iterations);
        mine.set_value(hash);
        return hash;
    }

    // Whether an open of `path`, as `stamp` shows it, with `password` was
    // prepared already (and notes it when not): a second start of the same
    // derivation would only find the first one's, at the cost of a thread.
    bool Prepared(const std::string& path, const std::string& password, const FileStamp& stamp) {
        const Digest digest = DigestOf(password);
        std::lock_guard lock(mutex_);
        for (const PreparedOpen& p : prepared_)
            if (p.path == path && p.stamp == stamp &&
                CRYPTO_memcmp(p.password.data(), digest.data(), digest.size()) == 0)
                return true;
        if (prepared_.size() >= kEntries) prepared_.erase(prepared_.begin());
        prepared_.push_back(PreparedOpen{path, digest, stamp});
        return false;
    }

    // Runs `work` (an open that derives) on a worker; out of threads, it is
    // left to the open itself.
    void Ahead(std::function<void()> work) {
        std::lock_guard lock(mutex_);
        std::erase_if(ahead_, [](std::future<void>& f) {
            return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        try {
            ahead_.push_back(std::async(std::launch::async, std::move(work)));
        } catch (const std::system_error&) {
        }
    }

  private:
    using Digest = std::array<unsigned char, SHA256_DIGEST_LENGTH>;
    static constexpr std::size_t kEntries = 8;  // the few files a program opens
    struct Entry {
        Digest password;
        std::vector<unsigned char> salt;
        long long iterations;
        std::shared_future<Hash> hash;
    };
    // The low-level digest: the one-shot call fetches its implementation
    // through the library's providers, whose first set-up (the library's
    // configuration read) would fall on the start's main thread.
    static Digest DigestOf(const std::string& password) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
        Digest d;
        SHA256_CTX ctx;
        SHA256_Init(&ctx);
        SHA256_Update(&ctx, password.data(), password.size());
        SHA256_Final(d.data(), &ctx);
        OPENSSL_cleanse(&ctx, sizeof ctx);
#pragma GCC diagnostic pop
        return d;
    }
    struct PreparedOpen {
        std::string path;
        Digest password;
        FileStamp stamp;
    };
    std::mutex mutex_;
    std::vector<Entry> entries_;
    std::vector<PreparedOpen> prepared_;
    std::vector<std::future<void>> ahead_;
};

DerivedHashes& Derived() {
    static DerivedHashes derived;
    return derived;
}

}  // namespace

std::optional<StoredHash> ReadStoredHash(const std::shared_ptr<sqlite3>& db,
                                         const std::string& path) {
    Statement exists(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?",
                     {Value(kAccessTable)}, path);
    if (!exists.Step()) return std::nullopt;
    Statement read(db, "SELECT Salt, Iterations, Hash FROM QuorvexAccess", {}, path);
    if (!read.Step()) return std::nullopt;
    std::vector<Value> row = read.Row();
    StoredHash stored;
    stored.SaltHex = row[0].ToString();
    stored.Iterations = row[1].GetType() == Value::Type::Integer ? row[1].AsInteger() : 0;
    stored.HashHex = row[2].ToString();
    return stored;
}

bool PasswordMatches(const std::optional<StoredHash>& stored, const std::string& password) {
    if (!stored) return password.empty();
    auto salt = FromHex(stored->SaltHex);
    auto expected = FromHex(stored->HashHex);
    if (!salt || !expected || expected->size() != static_cast<std::size_t>(kHashBytes)) {
        return false;
    }
    auto actual = Derived().Get(password, *salt, stored->Iterations);
    return actual && CRYPTO_memcmp(actual->data(), expected->data(), kHashBytes) == 0;
}

StoredHash MakeStoredHash(const std::string& password) {
    std::vector<unsigned char> salt(kSaltBytes);
    if (RAND_bytes(salt.data(), kSaltBytes) != 1) {
        throw basic::RuntimeError(kErrProvider, "Could not make a password salt.");
    }
    auto hash = Derive(password, salt, kIterations);
    if (!hash) throw basic::RuntimeError(kErrProvider, "Could not hash the database password.");
    StoredHash stored;
    stored.SaltHex = ToHex(salt.data(), salt.size());
    stored.Iterations = kIterations;
    stored.HashHex = ToHex(hash->data(), hash->size());
    return stored;
}

}  // namespace db::detail

namespace db {

void PrepareOpen(const std::string& path, const std::string& password) {
    const std::optional<FileStamp> stamp = FileStamp::Of(path);
    if (stamp && detail::Derived().Prepared(path, password, *stamp)) return;
    detail::Derived().Ahead([path, password] {
        basic::IgnoringErrors([&] {
            sqlite3* raw = nullptr;
            const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
            std::shared_ptr<sqlite3> db(raw, [](sqlite3* p) { sqlite3_close_v2(p); });
            if (rc == SQLITE_OK)
                detail::PasswordMatches(detail::ReadStoredHash(db, path), password);
        });
    });
}

void RunAhead(std::function<void()> work) { detail::Derived().Ahead(std::move(work)); }

void SetPassword(Connection& connection, const std::string& password) {
    Transaction transaction(connection);
    connection.Execute("DROP TABLE IF EXISTS QuorvexAccess");
    if (!password.empty()) {
        detail::StoredHash stored = detail::MakeStoredHash(password);
        connection.Execute(
            "CREATE TABLE QuorvexAccess (Salt TEXT NOT NULL, Iterations INTEGER NOT NULL, "
            "Hash TEXT NOT NULL)");
        connection.Execute("INSERT INTO QuorvexAccess (Salt, Iterations, Hash) VALUES (?, ?, ?)",
                           {stored.SaltHex, stored.Iterations, stored.HashHex});
    }
    transaction.Commit();
}

}  // namespace db
