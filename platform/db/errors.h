// Error numbers and texts of the database layer. Every failure reaches the
// caller as basic::RuntimeError with one of these numbers and a description
// in the provider's words, which the calling handler shows as it stands.
#pragma once

#include <string>

namespace db {

// Provider errors (the description says what went wrong).
inline constexpr long kErrProvider = -2147467259;
// Wrong database password.
inline constexpr long kErrAuthentication = -2147217843;
inline constexpr const char* kNotAValidPassword = "Not a valid password.";
// Work on a connection or row set that is not open.
inline constexpr long kErrClosed = 3704;
inline constexpr const char* kObjectClosed = "Operation is not allowed when the object is closed.";
// No current record (EOF or BOF).
inline constexpr long kErrNoCurrentRecord = 3021;
inline constexpr const char* kNoCurrentRecord =
    "Either BOF or EOF is True, or the current record has been deleted. Requested operation "
    "requires a current record.";
// A field, column or table name that does not exist.
inline constexpr long kErrItemNotFound = 3265;
inline constexpr const char* kItemNotFound =
    "Item cannot be found in the collection corresponding to the requested name or ordinal.";
// A write on a database opened read-only.
inline constexpr long kErrReadOnly = 3027;
inline constexpr const char* kReadOnly = "Cannot update. Database or object is read-only.";

// A database file another program or user holds locked past the wait.
inline constexpr long kErrLocked = 3260;
// A database file the engine found damaged (db::DamagedText).
inline constexpr long kErrDamagedDatabase = 3049;

}  // namespace db
