// The seal of a delivered database: a keyed digest (HMAC-SHA-256, keyed by
// the database password) of everything the file holds, stored in the file's
// table QuorvexSeal when the data step builds it and checked when a program
// opens a database that must stay as delivered (the stock catalogue). A
// flipped bit in a price or an edit made with another tool changes the
// digest, and without the password nobody can compute the new one.
//
// Covered: every schema entry (tables, indexes, views, triggers) but the
// seal's own, and every row of every table in row-id order (key order for a
// table without row ids), with the row ids. The page layout is not covered,
// so a copy or a rebuild of the same content keeps its seal.
#pragma once

#include <optional>
#include <string>

#include "platform/db/connection.h"

namespace db {

inline constexpr const char* kSealTable = "QuorvexSeal";

enum class SealState { Matches, Missing, Differs };

// Records the seal of the open read-write database, replacing the one it had.
void SealDatabase(Connection& connection, const std::string& key);

// Whether the database carries a seal that matches its content under `key`.
// Engine errors while reading (a damaged page) reach the caller.
SealState CheckSeal(const Connection& connection, const std::string& key);

// The digest the database's seal records, unchecked; none without a seal of
// this version.
std::optional<std::string> StoredSeal(const Connection& connection);

}  // namespace db
