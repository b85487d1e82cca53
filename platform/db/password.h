// Internal to platform/db: the salted password hash a database file carries
// in table QuorvexAccess (PBKDF2-HMAC-SHA256), read when a connection opens
// and written by SetPassword. Used by connection.cpp and password.cpp only.
#pragma once

#include <sqlite3.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace db::detail {

inline constexpr const char* kAccessTable = "QuorvexAccess";

struct StoredHash {
    std::string SaltHex;
    long long Iterations = 0;
    std::string HashHex;
};

// The hash stored in the file; nothing when the file carries none.
std::optional<StoredHash> ReadStoredHash(const std::shared_ptr<sqlite3>& db,
                                         const std::string& path);
// A file without a hash opens only with the empty password.
bool PasswordMatches(const std::optional<StoredHash>& stored, const std::string& password);
// PBKDF2-HMAC-SHA256 of `password` and the salt, `iterations` rounds (at
// least one), into the 32 bytes at `out`.
void DerivePbkdf2Sha256(std::string_view password, const unsigned char* salt, std::size_t saltSize,
                        long long iterations, unsigned char* out);
// A fresh random salt and the hash of `password` with it.
StoredHash MakeStoredHash(const std::string& password);

}  // namespace db::detail
