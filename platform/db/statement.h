// Internal to platform/db: a prepared SQLite statement with bound values,
// the error mapping of the engine's result codes, and the cursor behind a
// forward-only RowSet. Used by connection.cpp and rowset.cpp only.
#pragma once

#include <sqlite3.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/value.h"

namespace db::detail {

// Raises the RuntimeError for a failed engine call on `db`.
[[noreturn]] void RaiseEngineError(sqlite3* db, int code, const std::string& path);

class Statement {
  public:
    // Prepares exactly one statement (trailing text other than blanks, ";"
    // and comments is refused) and binds `params` to its placeholders; the
    // count must match.
    Statement(std::shared_ptr<sqlite3> db, std::string_view sql, const std::vector<Value>& params,
              const std::string& path);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // The prepared statement again with new `params`, as if prepared anew.
    void Rebind(const std::vector<Value>& params);
    // Back to before its first step, which ends its read of the file.
    void Reset() { sqlite3_reset(stmt_); }
    // Steps once: true with a row, false when done.
    bool Step();
    std::vector<std::string> ColumnNames() const;
    std::vector<Value> Row() const;
    bool IsReadOnly() const { return sqlite3_stmt_readonly(stmt_) != 0; }
    // The current row's columns for readers that convert them themselves.
    sqlite3_stmt* Handle() const { return stmt_; }

  private:
    // The engine's result of binding `params`; -1 when their number is not
    // the placeholders'.
    int Bind(const std::vector<Value>& params);

    std::shared_ptr<sqlite3> db_;
    sqlite3_stmt* stmt_ = nullptr;
    std::string path_;
};

// Hands field `i` of `s`'s current row to `sink` as sink.Integer(long
// long), sink.Real(double), sink.Null() or sink.Text(std::string_view), a
// blob read as its bytes. The field is found once: each column call of the
// engine looks it up again and checks the connection's state, a fifth of
// reading a large table.
template <class Sink>
void ReadField(sqlite3_stmt* s, int i, Sink& sink) {
    sqlite3_value* v = sqlite3_column_value(s, i);
    switch (sqlite3_value_type(v)) {
        case SQLITE_INTEGER:
            sink.Integer(sqlite3_value_int64(v));
            break;
        case SQLITE_FLOAT:
            sink.Real(sqlite3_value_double(v));
            break;
        case SQLITE_NULL:
            sink.Null();
            break;
        default: {
            const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
            sink.Text(p ? std::string_view(p, static_cast<std::size_t>(sqlite3_value_bytes(v)))
                        : std::string_view());
            break;
        }
    }
}

struct Cursor {
    std::unique_ptr<Statement> statement;
    std::vector<Value> current;
    bool eof = true;
};

}  // namespace db::detail
