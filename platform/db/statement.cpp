/*
 * Prepares one SQLite statement, binds Values to its placeholders, steps it and reads its rows
 * back as Values. The constructor prepares, refuses trailing text and then binds; Rebind resets
 * the same statement and goes through the same Bind. Row reads the statement's current row, so it
 * belongs after a Step that returned true. Failures of the engine end in RaiseEngineError, which
 * turns the result code into a RuntimeError and notes a corrupt file on the way.
 */
#include "platform/db/statement.h"

#include <cctype>

#include "platform/basic/error.h"
#include "platform/db/damage.h"
#include "platform/db/errors.h"

namespace db::detail {

void RaiseEngineError(sqlite3* db, int code, const std::string& path) {
    // Extended codes carry the primary code in their low byte: SQLITE_BUSY_SNAPSHOT, 517, gives
    // 517 & 0xff = 5, which is SQLITE_BUSY.
    switch (code & 0xff) {
        case SQLITE_READONLY:
            throw basic::RuntimeError(kErrReadOnly, kReadOnly);
        case SQLITE_CANTOPEN:
            throw basic::RuntimeError(kErrProvider, "Could not find file '" + path + "'.");
        case SQLITE_NOTADB:
            throw basic::RuntimeError(kErrProvider, "Unrecognized database format '" + path + "'.");
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            throw basic::RuntimeError(kErrLocked,
                                      "Could not update; currently locked: " + path +
                                          " is in use by another program or user. Wait until "
                                          "it is done with the file, then try again.");
        case SQLITE_CORRUPT:
            NoteDamaged(path);
            throw basic::RuntimeError(kErrDamagedDatabase, DamagedText(path));
        default:
            break;
    }
    // The connection's message tells of its latest failed call; without a connection only the
    // general text for the code is left.
    std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    throw basic::RuntimeError(kErrProvider, message);
}

namespace {

// True when nothing but blanks, ";" and comments follows a statement.
bool OnlyTrailingNoise(const char* p) {
    // "; -- done" is skipped to its end and passes; "; SELECT 2" stops at the S and is refused.
    while (*p) {
        if (std::isspace(static_cast<unsigned char>(*p)) || *p == ';') {
            ++p;
        } else if (p[0] == '-' && p[1] == '-') {
            while (*p && *p != '\n') ++p;
        } else if (p[0] == '/' && p[1] == '*') {
            p += 2;
            while (*p && !(p[0] == '*' && p[1] == '/')) ++p;
            // A comment that is never closed runs to the end of the text and still counts as
            // noise.
            if (*p) p += 2;
        } else {
            return false;
        }
    }
    return true;
}

// Bind's answer when the values do not match the placeholders in number
// (no engine code).
constexpr int kCountMismatch = -1;

}  // namespace

Statement::Statement(std::shared_ptr<sqlite3> db, std::string_view sql,
                     const std::vector<Value>& params, const std::string& path)
    : db_(std::move(db)), path_(path) {
    std::string text(sql);
    const char* tail = nullptr;
    // The length takes in the closing zero, which spares SQLite a copy of the text. `tail` points
    // into `text`, so it is good only within this constructor.
    int rc = sqlite3_prepare_v2(db_.get(), text.c_str(), static_cast<int>(text.size()) + 1, &stmt_,
                                &tail);
    if (rc != SQLITE_OK) RaiseEngineError(db_.get(), rc, path_);
    // Text that is empty or holds only comments prepares without an error but yields no statement.
    if (!stmt_) throw basic::RuntimeError(kErrProvider, "Command text was not set.");
    if (tail && !OnlyTrailingNoise(tail)) {
        // A constructor that throws never has its destructor run, so the statement is finalized by
        // hand here and after a failed Bind.
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        throw basic::RuntimeError(kErrProvider, "Characters found after end of SQL statement.");
    }
    if (const int bound = Bind(params); bound != SQLITE_OK) {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        if (bound == kCountMismatch)
            throw basic::RuntimeError(kErrProvider,
                                      "No value given for one or more required parameters.");
        RaiseEngineError(db_.get(), bound, path_);
    }
}

void Statement::Rebind(const std::vector<Value>& params) {
    // SQLite refuses to bind to a statement that is in the middle of its rows, so the reset comes
    // first. If Bind fails, the statement stays for the destructor to finalize.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    if (const int bound = Bind(params); bound != SQLITE_OK) {
        if (bound == kCountMismatch)
            throw basic::RuntimeError(kErrProvider,
                                      "No value given for one or more required parameters.");
        RaiseEngineError(db_.get(), bound, path_);
    }
}

int Statement::Bind(const std::vector<Value>& params) {
    // This is the highest placeholder number, not how many are written: a lone ?3 asks for 3
    // values.
    const int expected = sqlite3_bind_parameter_count(stmt_);
    if (expected != static_cast<int>(params.size())) return kCountMismatch;
    for (int i = 0; i < expected; ++i) {
        const Value& v = params[static_cast<std::size_t>(i)];
        int rc = SQLITE_OK;
        switch (v.GetType()) {
            case Value::Type::Null:
                // Placeholders count from 1, `params` from 0.
                rc = sqlite3_bind_null(stmt_, i + 1);
                break;
            case Value::Type::Integer:
                rc = sqlite3_bind_int64(stmt_, i + 1, v.AsInteger());
                break;
            case Value::Type::Double:
                rc = sqlite3_bind_double(stmt_, i + 1, v.AsDouble());
                break;
            case Value::Type::Text:
                // SQLITE_TRANSIENT makes SQLite copy the text, so `params` need not outlive the
                // call.
                rc = sqlite3_bind_text64(stmt_, i + 1, v.AsText().data(), v.AsText().size(),
                                         SQLITE_TRANSIENT, SQLITE_UTF8);
                break;
        }
        if (rc != SQLITE_OK) return rc;
    }
    return SQLITE_OK;
}

// The body runs before db_ is released, so the statement is gone before its hold on the connection
// ends.
Statement::~Statement() { sqlite3_finalize(stmt_); }

bool Statement::Step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    RaiseEngineError(db_.get(), rc, path_);
}

std::vector<std::string> Statement::ColumnNames() const {
    int n = sqlite3_column_count(stmt_);
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const char* name = sqlite3_column_name(stmt_, i);
        names.emplace_back(name ? name : "");
    }
    return names;
}

std::vector<Value> Statement::Row() const {
    const int n = sqlite3_column_count(stmt_);
    // The sink for ReadField, which calls one of these per field; each appends one Value, so a
    // value's position in the row is its column number.
    struct ToRow {
        std::vector<Value>& row;
        void Integer(long long v) { row.emplace_back(v); }
        void Real(double v) { row.emplace_back(v); }
        void Null() { row.emplace_back(); }
        void Text(std::string_view text) { row.emplace_back(std::string(text)); }
    };
    std::vector<Value> row;
    row.reserve(static_cast<std::size_t>(n));
    ToRow to{row};
    for (int i = 0; i < n; ++i) ReadField(stmt_, i, to);
    return row;
}

}  // namespace db::detail
