// The seal of a delivered database: a SHA-256 digest of everything the file
// holds, signed (Ed25519) with the private key of whoever delivers it, stored
// in the file's table QuorvexSeal when the data step builds it and checked,
// with the public key the programs carry, when a program opens a database
// that must stay as delivered (the stock catalogue). A flipped bit in a price
// or an edit made with another tool changes the digest, and without the
// private key nobody can sign the new one: neither the database password nor
// anything else a delivered copy holds will do.
//
// Covered: every schema entry (tables, indexes, views, triggers) but the
// seal's own, with its text, and every row of every table in row-id order
// (key order for a table without row ids), with the row ids; each value
// exactly as stored (a real by its bits, a text by its bytes). The page
// layout is not covered, so a copy or a rebuild of the same content keeps
// its seal.
//
// The data step also signs the finished file's bytes (SealFile): the file
// as delivered is then told by a digest of its bytes, a few milliseconds
// even for a large catalogue, where the walk through every row takes tens.
// Any other file (rebuilt, copied through the engine, edited) is walked.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/db/connection.h"
#include "platform/db/signing_key.h"

namespace db {

inline constexpr const char* kSealTable = "QuorvexSeal";

enum class SealState { Matches, Missing, Differs };

// Records the seal of the open read-write database, signed with `key`,
// replacing the one it had.
void SealDatabase(Connection& connection, const SigningKey& key);

// Signs the bytes of the closed database file at `path`, sealed already by
// SealDatabase with the same key, opened with `password`. Raises the
// provider's error naming the file when it cannot.
void SealFile(const std::string& path, const std::string& password, const SigningKey& key);

// Whether the database carries a seal that matches its content and is signed
// by the key whose raw public key is `publicKey`. Engine errors while reading
// (a damaged page) reach the caller.
SealState CheckSeal(const Connection& connection, std::string_view publicKey);

// Whether the open database is byte for byte the file signed by SealFile
// under `publicKey` (CheckSeal's quick way).
bool FileSealHolds(const Connection& connection, std::string_view publicKey);

// The digest and signature the database's seal records, unchecked; none
// without a seal of this version.
std::optional<std::string> StoredSeal(const Connection& connection);

}  // namespace db
