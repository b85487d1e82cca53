#include "platform/db/connection.h"

#include <sqlite3.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/basic/error.h"
#include "platform/basic/text.h"
#include "platform/db/damage.h"
#include "platform/db/errors.h"
#include "platform/db/password.h"
#include "platform/db/statement.h"

namespace db {

namespace {

// How long a statement waits for another program's lock before it fails;
// six programs and several users share the customer database.
constexpr int kBusyTimeoutMs = 5000;

// The engine's memory statistics, which nothing reads, take one process-wide
// lock for every allocation: the start's workers each read a database at
// once and would queue on it. Set before the engine's first use (static
// initialisation runs on one thread).
[[maybe_unused]] const bool kNoMemoryStatistics =
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;

[[noreturn]] void RaiseClosed() { throw basic::RuntimeError(kErrClosed, kObjectClosed); }

// `path` as a file URI that opens it immutable: every byte but the
// unreserved ones and "/" percent-encoded, so that no "?", "#" or "%" of a
// folder name is read as part of the URI.
std::string ImmutableUri(const std::string& path) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string uri = path.empty() || path.front() != '/' ? "file:" : "file://";
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    return uri + "?immutable=1";
}

}  // namespace

std::shared_ptr<sqlite3> detail::SharedHandle(const Connection& connection) {
    connection.Handle();
    return connection.db_;
}

sqlite3* Connection::Handle() const {
    if (!db_) RaiseClosed();
    return db_.get();
}

void Connection::Open(const std::string& path, Mode mode, const std::string& password) {
    db_.reset();
    readOnlyColumns_.clear();
    readOnlyQueries_.clear();
    inTransaction_ = false;
    checkBeforeWriting_ = checked_ = false;
    path_ = path;
    mode_ = mode;
    stamp_ = IsReadOnly() ? FileStamp::Of(path) : std::nullopt;

    sqlite3* raw = nullptr;
    // A connection is used by one thread at a time: no engine lock on every
    // call (a whole-table read makes one per field).
    int flags = (IsReadOnly() ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX;
    // A log beside a sealed file would be read in place of the checked pages.
    const std::string name = mode == Mode::Sealed ? ImmutableUri(path) : path;
    if (mode == Mode::Sealed) flags |= SQLITE_OPEN_URI;
    int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    std::shared_ptr<sqlite3> db(raw, [](sqlite3* p) { sqlite3_close_v2(p); });
    if (rc != SQLITE_OK) detail::RaiseEngineError(raw, rc, path);
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);

    // Checked before the connection counts as open, so that nothing is
    // readable through a connection opened with a wrong password.
    std::optional<detail::StoredHash> stored = detail::ReadStoredHash(db, path);
    if (!detail::PasswordMatches(stored, password)) {
        throw basic::RuntimeError(kErrAuthentication, kNotAValidPassword);
    }
    db_ = std::move(db);
}

void Connection::Close() {
    if (!db_) RaiseClosed();
    db_.reset();
    readOnlyColumns_.clear();
    readOnlyQueries_.clear();
    inTransaction_ = false;
}

void Connection::GuardWrite() {
    if (mode_ == Mode::ReadOnly) return;
    if (checkBeforeWriting_ && !checked_) {
        checked_ = true;
        if (!StructureFault(*this).empty()) NoteDamaged(path_);
    }
    if (KnownDamaged(path_)) throw basic::RuntimeError(kErrDamagedDatabase, DamagedText(path_));
}

long long Connection::Execute(std::string_view sql, const Params& params) {
    sqlite3* h = Handle();
    GuardWrite();
    detail::Statement statement(db_, sql, params, path_);
    while (statement.Step()) {
    }
    return sqlite3_changes64(h);
}

RowSet Connection::Query(std::string_view sql, const Params& params) {
    Handle();
    auto read = [](detail::Statement& statement) {
        std::vector<std::vector<Value>> rows;
        while (statement.Step()) rows.push_back(statement.Row());
        return RowSet::FromRows(statement.ColumnNames(), std::move(rows));
    };
    if (!IsReadOnly()) {
        detail::Statement statement(db_, sql, params, path_);
        return read(statement);
    }
    // A text made of names from outside could grow the list without end.
    constexpr std::size_t kKeptQueries = 64;
    auto kept = readOnlyQueries_.find(sql);
    if (kept == readOnlyQueries_.end()) {
        auto statement = std::make_shared<detail::Statement>(db_, sql, params, path_);
        if (readOnlyQueries_.size() >= kKeptQueries) readOnlyQueries_.clear();
        kept = readOnlyQueries_.emplace(std::string(sql), std::move(statement)).first;
    } else {
        kept->second->Rebind(params);
    }
    detail::Statement& statement = *kept->second;
    // Reset however the read ends, so that no read of the file stays open.
    struct ResetAtEnd {
        detail::Statement& statement;
        ~ResetAtEnd() { statement.Reset(); }
    } reset{statement};
    return read(statement);
}

RowSet Connection::OpenCursor(std::string_view sql, const Params& params) {
    Handle();
    auto cursor = std::make_unique<detail::Cursor>();
    cursor->statement = std::make_unique<detail::Statement>(db_, sql, params, path_);
    cursor->eof = !cursor->statement->Step();
    if (!cursor->eof) cursor->current = cursor->statement->Row();
    return RowSet::FromCursor(std::move(cursor));
}

void Connection::ExecuteScript(const std::string& sql) {
    Handle();
    GuardWrite();
    char* error = nullptr;
    int rc = sqlite3_exec(Handle(), sql.c_str(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        std::string message = error ? error : sqlite3_errstr(rc);
        sqlite3_free(error);
        if ((rc & 0xff) == SQLITE_READONLY) detail::RaiseEngineError(db_.get(), rc, path_);
        throw basic::RuntimeError(kErrProvider, message);
    }
}

void Connection::BeginTrans() {
    if (inTransaction_) {
        throw basic::RuntimeError(kErrProvider, "Transaction is already in progress.");
    }
    Execute("BEGIN");
    inTransaction_ = true;
}

void Connection::CommitTrans() {
    if (!inTransaction_) throw basic::RuntimeError(kErrProvider, "No transaction is active.");
    Execute("COMMIT");
    inTransaction_ = false;
}

void Connection::RollbackTrans() {
    if (!inTransaction_) throw basic::RuntimeError(kErrProvider, "No transaction is active.");
    inTransaction_ = false;
    Execute("ROLLBACK");
}

long long Connection::LastInsertId() const { return sqlite3_last_insert_rowid(Handle()); }

bool Connection::HasTable(std::string_view table) const {
    Handle();
    detail::Statement statement(db_,
                                "SELECT name FROM sqlite_master WHERE type IN ('table', 'view') "
                                "AND name = ? COLLATE NOCASE",
                                {Value(table)}, path_);
    return statement.Step();
}

std::string Connection::CheckedTable(std::string_view table) const {
    Handle();
    detail::Statement statement(db_,
                                "SELECT name FROM sqlite_master WHERE type IN ('table', 'view') "
                                "AND name = ? COLLATE NOCASE",
                                {Value(table)}, path_);
    if (!statement.Step()) throw basic::RuntimeError(kErrItemNotFound, kItemNotFound);
    return statement.Row()[0].ToString();
}

std::vector<std::string> Connection::TableColumns(std::string_view table) const {
    const bool readOnly = IsOpen() && IsReadOnly();
    if (readOnly)
        if (auto kept = readOnlyColumns_.find(table); kept != readOnlyColumns_.end())
            return kept->second;
    std::string name = CheckedTable(table);
    detail::Statement statement(db_, "SELECT name FROM pragma_table_info(?) ORDER BY cid",
                                {Value(name)}, path_);
    std::vector<std::string> columns;
    while (statement.Step()) columns.push_back(statement.Row()[0].ToString());
    if (readOnly) readOnlyColumns_.emplace(std::string(table), columns);
    return columns;
}

std::string Connection::CheckedColumn(std::string_view table, std::string_view column) const {
    for (const std::string& name : TableColumns(table)) {
        if (basic::EqualsNoCase(name, column)) return name;
    }
    throw basic::RuntimeError(kErrItemNotFound, kItemNotFound);
}

Transaction::Transaction(Connection& connection) : connection_(connection) {
    connection_.BeginTrans();
}

Transaction::~Transaction() {
    if (done_) return;
    // The connection may already be gone; nothing is left to undo then.
    basic::IgnoringErrors([&] { connection_.RollbackTrans(); });
}

void Transaction::Commit() {
    connection_.CommitTrans();
    done_ = true;
}

std::string UnfinishedChangeAdvice(const std::string& path) {
    // A journal is live only while its header begins with the engine's
    // magic; a finished transaction may leave an emptied or zeroed one.
    static const unsigned char kMagic[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
    const std::string journal = path + "-journal";
    unsigned char header[sizeof kMagic] = {};
    std::ifstream in(journal, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return {};
    if (std::memcmp(header, kMagic, sizeof kMagic) != 0) return {};
    const std::filesystem::path file(path);
    const std::string name = file.filename().string();
    const std::string journalName = name + "-journal";
    return journalName + " beside " + name + " holds a change that was cut short (a program " +
           "writing " + name + " was stopped), and " + name + " cannot be read until it is " +
           "undone. Copy the delivered " + name + " into " + file.parent_path().string() +
           " again, then delete " + journalName + "; deleting " + journalName + " alone leaves " +
           name + " damaged.";
}

std::string QuoteName(std::string_view name) {
    std::string quoted = "\"";
    for (char c : name) {
        quoted += c;
        if (c == '"') quoted += '"';
    }
    quoted += '"';
    return quoted;
}

}  // namespace db
