// db::Connection: one open SQLite database file, opened read-only or
// read-write and guarded by the database password, with statements that take
// every value as a bound parameter. Used by UnitDBase (the customer and stock
// connections of both program families), the table loads and the tests'
// fixtures.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/file_stamp.h"
#include "platform/db/rowset.h"
#include "platform/db/value.h"

struct sqlite3;

namespace db {

enum class Mode { ReadOnly, ReadWrite };

// Values for the "?" placeholders of a statement, in order.
using Params = std::vector<Value>;

class Connection;
namespace detail {
class Statement;
// The engine handle of an open connection (3704 when closed), for the parts
// of this layer that read the file below the row-set level.
std::shared_ptr<sqlite3> SharedHandle(const Connection& connection);
}  // namespace detail

class Connection {
  public:
    Connection() = default;  // closed
    Connection(Connection&&) noexcept = default;
    Connection& operator=(Connection&&) noexcept = default;
    ~Connection() = default;  // closes

    // Opens an existing database file. The password must match the salted
    // hash the file carries ("Not a valid password." otherwise, and the
    // connection stays closed); a file without one opens only with an empty
    // password. A missing file raises "Could not find file '<path>'.".
    // An open connection is closed first.
    void Open(const std::string& path, Mode mode, const std::string& password);
    // Raises 3704 when the connection is not open.
    void Close();
    bool IsOpen() const { return static_cast<bool>(db_); }
    const std::string& Path() const { return path_; }
    // Stands for this open database as long as it stays open: a cache of its
    // rows compares tokens to know it still reads the same one.
    std::weak_ptr<const void> Token() const { return db_; }
    bool IsReadOnly() const { return mode_ == Mode::ReadOnly; }
    // The file's stamp taken just before a read-only open (none for a
    // read-write one, or when it could not be taken): the same stamp later
    // shows that the name still stands for the file this connection reads.
    const std::optional<FileStamp>& OpenedStamp() const { return stamp_; }

    // From now on, the first statement run with Execute has the engine check
    // the whole file first: a damaged file raises kErrDamagedDatabase, and
    // nothing is written into it.
    void CheckBeforeWriting() { checkBeforeWriting_ = true; }

    // Runs one statement with its parameters and returns the number of rows it
    // changed. A write on a read-only connection raises 3027; one on a file
    // found damaged (db/damage.h) raises kErrDamagedDatabase.
    long long Execute(std::string_view sql, const Params& params = {});
    // Runs one query and reads all its rows into a client-side row set. A
    // read-only connection keeps the statement prepared for the same text
    // again (pricing runs the same few lookups on every price).
    RowSet Query(std::string_view sql, const Params& params = {});
    // Runs one query as a forward-only cursor that reads a row at each move.
    RowSet OpenCursor(std::string_view sql, const Params& params = {});
    // Runs a script of several statements without parameters: only for the
    // delivered SQL text of the data step and for fixtures, never for text
    // that holds a value from outside.
    void ExecuteScript(const std::string& sql);

    // Transactions; a nested BeginTrans raises an error.
    void BeginTrans();
    void CommitTrans();
    void RollbackTrans();

    // Row id of the last row inserted on this connection.
    long long LastInsertId() const;

    // Names chosen at run time. Each returns the name as the database writes
    // it and raises 3265 when there is no such table or column.
    std::string CheckedTable(std::string_view table) const;
    std::string CheckedColumn(std::string_view table, std::string_view column) const;
    // The table's columns in table order (3265 for a missing table). A
    // read-only connection asks the file once a table: its schema cannot
    // change under it (pricing looks a glass column up on every price).
    std::vector<std::string> TableColumns(std::string_view table) const;
    bool HasTable(std::string_view table) const;

  private:
    friend std::shared_ptr<sqlite3> detail::SharedHandle(const Connection&);
    sqlite3* Handle() const;
    void Verify(const std::string& password);
    // Raises kErrDamagedDatabase before a write into a damaged file.
    void GuardWrite();

    std::shared_ptr<sqlite3> db_;
    std::string path_;
    std::optional<FileStamp> stamp_;
    mutable std::map<std::string, std::vector<std::string>, std::less<>> readOnlyColumns_;
    std::map<std::string, std::shared_ptr<detail::Statement>, std::less<>> readOnlyQueries_;
    Mode mode_ = Mode::ReadWrite;
    bool inTransaction_ = false;
    bool checkBeforeWriting_ = false, checked_ = false;
};

// Commits on Commit(); rolls back when it goes out of scope uncommitted.
class Transaction {
  public:
    explicit Transaction(Connection& connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void Commit();

  private:
    Connection& connection_;
    bool done_ = false;
};

// A name for SQL text: in double quotes, inner quotes doubled. Only for names
// that CheckedTable or CheckedColumn returned.
std::string QuoteName(std::string_view name);

// What to do when `path` cannot be opened because the rollback journal of a
// change that was cut short lies beside it (a read-only open cannot undo the
// change, so every open fails), naming both files; empty when there is none.
std::string UnfinishedChangeAdvice(const std::string& path);

// Starts checking `password` against the file at `path` on a worker, so
// that an open of it soon after does not wait for the whole key derivation.
// Never fails: what goes wrong is met by the open.
void PrepareOpen(const std::string& path, const std::string& password);
// Runs `work` on a worker beside the derivations PrepareOpen starts (the
// reads a program's form will want, opened as it would open them); the end
// of the run waits for it as for them. Never fails: out of threads, `work`
// is dropped, and what it would have done is left to whoever needs it.
void RunAhead(std::function<void()> work);

// Stores the salted hash of `password` in the open read-write database,
// replacing the one it carried; an empty password removes it.
void SetPassword(Connection& connection, const std::string& password);

class SigningKey;

// Creates the database file `path` from SQL script files run in the order
// given, in one transaction, stamps the password, seals the result signed
// with `signer` when one is given (db/seal.h; checked only where a file must
// stay as delivered), and replaces `path` only when everything succeeded.
// Raises RuntimeError with the file name and the engine's message otherwise.
void BuildDatabase(const std::string& path, const std::vector<std::string>& sqlFiles,
                   const std::string& password, const SigningKey* signer = nullptr);

}  // namespace db
