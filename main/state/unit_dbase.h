// Hubara's connections to its two databases in the program folder and the
// four operations of UnitDBase that open and close them: the customer
// database (Customer.db, opened for one operation at a time) and the stock
// database (Stock.db, read only, held while the program runs). Used by the
// start-up, the main menu, the web update, the quote store and browser, the
// customer and order-header dialogs, e-mail and the stock-glass lookups.
#pragma once

#include <condition_variable>
#include <functional>
#include <future>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "main/state/settings.h"
#include "platform/db/connection.h"
#include "platform/db/file_stamp.h"
#include "platform/db/loaded_table.h"
#include "suite/catalogue.h"
#include "suite/customers.h"

namespace hubara {

namespace UnitDBase {

// The full seal check of a stock catalogue on a worker, over a connection
// of its own; the destructor waits for it.
class StockCheck {
  public:
    // The queries a start's table load is expected to ask for, told from
    // the checked catalogue on the worker's connection; none when unsure.
    using Guess = std::function<std::vector<std::string>(db::Connection& stock)>;

    // Checks the file at `path`, which `stamp` stood for when it was opened;
    // once the seal matches, the worker reads what `guess` names before any
    // read is asked for, and a ReadLater of the same query takes those rows.
    StockCheck(std::string path, const std::string& password, const db::FileStamp& stamp,
               Guess guess = {});
    ~StockCheck();
    StockCheck(const StockCheck&) = delete;
    StockCheck& operator=(const StockCheck&) = delete;

    const std::string& Path() const { return path_; }
    // Readable once the check and its reads have ended.
    int Descriptor() const { return done_[0]; }
    // Runs `letGo` just before the descriptor closes, however the check
    // ends (settled, or dropped when the catalogue closes first): a loop
    // watching the descriptor stops watching it there.
    void BeforeClose(std::function<void()> letGo) { beforeClose_ = std::move(letGo); }

    // Has the worker read `query` into a table of its own once the seal
    // is checked, for `target`; false once the reads are closed (the
    // caller reads it then).
    bool ReadLater(std::string query, db::LoadedTable& target);
    // No more reads will be asked for: the worker goes on to them.
    void CloseReads();
    // A check given a guess (begun ahead of the start) waits for this, or
    // for its verdict to be asked for, before it checks and reads anything.
    void LetGo();

    // The seal's state, waited for; none when the file changed meanwhile,
    // so the check cannot vouch for what another connection read. Engine
    // errors reach the caller.
    std::optional<db::SealState> Verdict();
    // After a verdict: each table read, with its query and its target (none
    // for a guess nobody asked for).
    struct Read {
        std::string query;
        db::LoadedTable* target;
        db::LoadedTable rows;
        bool guessed = false;
    };
    std::list<Read>& Reads() { return reads_; }
    // Whether this check stands for `path` opened with `password` as `stamp`.
    bool CoversOpen(const std::string& path, const std::string& password,
                    const db::FileStamp& stamp) const;

  private:
    // Waits for the reads to be closed; false when the check was dropped.
    bool ReadsClosed();
    // Waits for LetGo; false when the check was dropped.
    bool MayStart();
    // Sets the flag under the lock and wakes the waiters; waits for the flag
    // or the drop (false for the drop).
    void Raise(bool StockCheck::*flag);
    bool WaitFor(bool StockCheck::*flag);
    bool Dropped();
    // Reads each guessed query ahead on `stock`, while ReadLater may claim it.
    void ReadGuesses(db::Connection& stock, std::vector<std::string> queries);

    std::string path_;
    std::string password_;
    db::FileStamp stamp_;
    int done_[2] = {-1, -1};
    std::mutex mutex_;
    std::condition_variable closed_;
    bool readsClosed_ = false, dropped_ = false, go_ = false;
    // A list: the worker fills a guessed read while ReadLater adds others.
    std::list<Read> reads_;
    std::future<std::optional<db::SealState>> result_;
    std::function<void()> beforeClose_;
};

}  // namespace UnitDBase

// The two open connections of the program run (fields of the unit state).
struct Connections {
    db::Connection StockConnection;
    db::Connection CustomerConnection;
    // The check of the open stock database still under way, when its open
    // left it to a worker.
    std::shared_ptr<UnitDBase::StockCheck> StockCheckUnderWay;
};

namespace UnitDBase {

// Default of the database password setting: the password the delivered
// databases carry.
inline constexpr const char* kDefaultDatabasePassword = modINI::kDbPassword.defaultValue;

inline constexpr const char* kCustomerDbFile = suite::kCustomerDbFile;
inline constexpr const char* kStockDbFile = suite::kStockDbFile;

// The folder the databases lie in: the program folder, ending in "/".
std::string DatabaseFolder();

// The database password: setting [general] DbPassword of the settings file
// in `folder`, default kDefaultDatabasePassword.
std::string DatabasePassword(const std::string& folder = DatabaseFolder());

// Opens Customer.db of `folder` read-write with `password` into
// CustomerConnection, replacing what it held. Errors (a missing file, a
// wrong password: "Not a valid password.") reach the caller, and the field
// is then a closed connection.
void OpenCustomerDb(Connections& connections, const std::string& password,
                    const std::string& folder = DatabaseFolder());
// Closes CustomerConnection when it is open; never fails.
void CloseCustomerDb(Connections& connections);
// Error number of a stock database that is not as delivered.
inline constexpr long kErrCatalogueNotAsDelivered = suite::kErrCatalogueNotAsDelivered;

// Opens Stock.db of `folder` read-only with `password` into StockConnection,
// once its seal matches its content and is signed by the key the programs
// carry (db::DeliveredCatalogueKey): a damaged or edited catalogue
// raises kErrCatalogueNotAsDelivered with a description naming the file,
// and the field is then a closed connection. Nothing beside the file stands
// in for the check: whatever the folder's owner can write, he can forge.
// With `checkLater`, a catalogue that carries a seal opens at once and is
// checked on a worker (StockCheckUnderWay), which then reads the tables
// left to it; SettleStockCheck gives the verdict.
void OpenStockDb(Connections& connections, const std::string& password,
                 const std::string& folder = DatabaseFolder(), bool checkLater = false);
// Starts the key derivations of the stock and customer databases in
// `folder` on workers, so that the opens of the start find them done or
// under way; the opens still check the password against each file. With
// `guess`, the stock database's full check starts too, with the reads
// `guess` names; the start's OpenStockDb with `checkLater` takes it over
// when it opens the same file, unchanged, with the same password (any
// other open drops it).
void PrepareOpens(const std::string& folder = DatabaseFolder(), StockCheck::Guess guess = {});
// Waits for the check under way, if any, and ends it: a catalogue found as
// delivered gets the tables the worker read handed to their targets; one
// that is not raises
// kErrCatalogueNotAsDelivered as OpenStockDb does, and StockConnection is
// then closed.
void SettleStockCheck(Connections& connections);
// Closes StockConnection; raises 3704 when it is not open.
void CloseStockDb(Connections& connections);

}  // namespace UnitDBase
}  // namespace hubara
