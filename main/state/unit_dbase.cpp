#include "main/state/unit_dbase.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <system_error>
#include <utility>

#include "main/state/settings.h"
#include "platform/basic/error.h"
#include "platform/db/seal.h"
#include "platform/sys/program_folder.h"
#include "suite/catalogue.h"
#include "suite/customers.h"

namespace hubara::UnitDBase {

std::string DatabaseFolder() { return sys::ProgramFolder(); }

std::string DatabasePassword(const std::string& folder) { return suite::DatabasePassword(folder); }

namespace {

std::string InFolder(const std::string& folder, const char* file) {
    if (folder.empty() || folder.back() == '/') return folder + file;
    return folder + "/" + file;
}

}  // namespace

void OpenCustomerDb(Connections& connections, const std::string& password,
                    const std::string& folder) {
    // A new connection replaces the old one even when the open fails.
    connections.CustomerConnection = db::Connection();
    connections.CustomerConnection = suite::OpenCustomerDb(folder, password);
}

void CloseCustomerDb(Connections& connections) {
    if (connections.CustomerConnection.IsOpen()) connections.CustomerConnection.Close();
    connections.CustomerConnection = db::Connection();
}

namespace {

constexpr int kAheadNiceness = 4;

}  // namespace

StockCheck::StockCheck(std::string path, const std::string& password, const db::FileStamp& stamp,
                       Guess guess)
    : path_(std::move(path)), password_(password), stamp_(stamp) {
    if (::pipe2(done_, O_CLOEXEC) != 0)
        throw std::system_error(errno, std::generic_category(), "pipe2");
    const bool ahead = static_cast<bool>(guess);
    auto check = [this, path = path_, password, stamp, guess = std::move(guess), ahead,
                  signal = done_[1]](bool onWorker) {
        struct Signal {
            int fd;
            ~Signal() {
                const char done = 1;
                basic::IgnoringErrors([&] {
                    if (::write(fd, &done, 1) != 1)
                        throw std::system_error(errno, std::generic_category());
                });
            }
        } signalWhenDone{signal};
        // Begun ahead, it waits for the program's first window to be painted
        // (or for its verdict to be asked for): on two processors its reads
        // took the time that paint needs.
        if (onWorker && ahead && !MayStart()) return std::optional<db::SealState>();
        db::Connection stock;
        stock.Open(path, db::Mode::Sealed, password);
        // This connection passes over the file once: a few pages of cache,
        // used again and again, spare a fresh page of memory (and its page
        // fault) for every page of the catalogue.
        basic::IgnoringErrors([&] { stock.Execute("PRAGMA cache_size = 16"); });
        // Dropped already (a program ended at once): nobody waits for a verdict.
        if (Dropped()) return std::optional<db::SealState>();
        const db::SealState seal = db::CheckSeal(stock, db::DeliveredCatalogueKey());
        // Out of threads, whoever asks reads: a guess would be read twice.
        if (seal == db::SealState::Matches && guess && onWorker) ReadGuesses(stock, guess(stock));
        if (seal == db::SealState::Matches && ReadsClosed())
            for (Read& read : reads_)
                if (!read.guessed) db::ReadLoadedTable(stock, read.query, read.rows);
        // The same file all along, so both connections read one content.
        if (db::FileStamp::Of(path) != stamp) return std::optional<db::SealState>();
        return std::optional<db::SealState>(seal);
    };
    try {
        result_ = std::async(std::launch::async, [check, ahead] {
            // Begun ahead, it yields to the thread that starts the program's
            // window, which the dealer waits for first.
            if (ahead) ::setpriority(PRIO_PROCESS, 0, kAheadNiceness);
            return check(true);
        });
    } catch (const std::system_error&) {
        // Out of threads: checked here, as the open without a worker does,
        // and the tables are read by whoever asks for them.
        CloseReads();
        reads_.clear();
        std::promise<std::optional<db::SealState>> now;
        try {
            now.set_value(check(false));
        } catch (...) {
            now.set_exception(std::current_exception());
        }
        result_ = now.get_future();
    }
}

StockCheck::~StockCheck() {
    {
        std::lock_guard lock(mutex_);
        dropped_ = true;
    }
    closed_.notify_all();
    if (result_.valid()) result_.wait();
    if (beforeClose_) beforeClose_();
    for (int fd : done_)
        if (fd >= 0) ::close(fd);
}

bool StockCheck::ReadLater(std::string query, db::LoadedTable& target) {
    std::lock_guard lock(mutex_);
    if (readsClosed_) return false;
    for (Read& read : reads_)
        if (read.guessed && !read.target && read.query == query) {
            read.target = &target;
            return true;
        }
    reads_.push_back({std::move(query), &target, {}});
    return true;
}

void StockCheck::ReadGuesses(db::Connection& stock, std::vector<std::string> queries) {
    for (std::string& query : queries) {
        Read* read = nullptr;
        {
            std::lock_guard lock(mutex_);
            if (dropped_) return;
            // Asked for before it was guessed: read with the rest.
            if (std::any_of(reads_.begin(), reads_.end(),
                            [&](const Read& r) { return !r.guessed && r.query == query; }))
                continue;
            read = &reads_.emplace_back(Read{std::move(query), nullptr, {}, true});
        }
        try {
            db::ReadLoadedTable(stock, read->query, read->rows);
        } catch (const std::exception&) {
            // Asked for, it fails as the read asked for would; else it is
            // forgotten, and a later ask reads it after the close.
            std::lock_guard lock(mutex_);
            if (read->target) throw;
            read->query.clear();
            read->rows = {};
        }
    }
}

void StockCheck::Raise(bool StockCheck::*flag) {
    {
        std::lock_guard lock(mutex_);
        this->*flag = true;
    }
    closed_.notify_all();
}

bool StockCheck::WaitFor(bool StockCheck::*flag) {
    std::unique_lock lock(mutex_);
    closed_.wait(lock, [&] { return this->*flag || dropped_; });
    return !dropped_;
}

void StockCheck::CloseReads() { Raise(&StockCheck::readsClosed_); }

bool StockCheck::ReadsClosed() { return WaitFor(&StockCheck::readsClosed_); }

void StockCheck::LetGo() { Raise(&StockCheck::go_); }

bool StockCheck::MayStart() { return WaitFor(&StockCheck::go_); }

bool StockCheck::Dropped() {
    std::lock_guard lock(mutex_);
    return dropped_;
}

bool StockCheck::CoversOpen(const std::string& path, const std::string& password,
                            const db::FileStamp& stamp) const {
    return path == path_ && stamp == stamp_ && password == password_;
}

std::optional<db::SealState> StockCheck::Verdict() {
    LetGo();
    CloseReads();
    return result_.get();
}

namespace {

// The check PrepareOpens began, until the start's open takes it over.
std::shared_ptr<StockCheck>& AheadCheck() {
    static std::shared_ptr<StockCheck> check;
    return check;
}

}  // namespace

void OpenStockDb(Connections& connections, const std::string& password, const std::string& folder,
                 bool checkLater) {
    connections.StockCheckUnderWay.reset();
    connections.StockConnection = db::Connection();
    const std::string path = InFolder(folder, kStockDbFile);
    // Dropped at once by an open that checks here: its worker stops early.
    std::shared_ptr<StockCheck> ahead = std::exchange(AheadCheck(), {});
    if (!checkLater) ahead.reset();
    // The table load opens the customer database next: its key derivation
    // runs beside this one.
    db::PrepareOpen(InFolder(folder, kCustomerDbFile), password);
    db::Connection stock;
    stock.Open(path, db::Mode::Sealed, password);
    const std::optional<db::FileStamp>& stamp = stock.OpenedStamp();
    // A seal that is there is checked by the worker, which reads the large
    // tables after it; none at all is told here, at once.
    if (checkLater && stamp && db::StoredSeal(stock)) {
        if (!ahead || !ahead->CoversOpen(path, password, *stamp))
            ahead = std::make_shared<StockCheck>(path, password, *stamp);
        connections.StockCheckUnderWay = std::move(ahead);
    } else
        suite::CheckDeliveredCatalogue(stock, path);
    connections.StockConnection = std::move(stock);
}

void PrepareOpens(const std::string& folder, StockCheck::Guess guess) {
    basic::IgnoringErrors([&] {
        const std::string password = DatabasePassword(folder);
        const std::string stock = InFolder(folder, kStockDbFile);
        db::PrepareOpen(stock, password);
        db::PrepareOpen(InFolder(folder, kCustomerDbFile), password);
        // Only a stamp that stands for the content vouches for rows read
        // before the start's own open.
        const std::optional<db::FileStamp> stamp = db::FileStamp::Of(stock);
        if (guess && stamp && stamp->Settled())
            AheadCheck() = std::make_shared<StockCheck>(stock, password, *stamp, std::move(guess));
    });
}

void SettleStockCheck(Connections& connections) {
    const std::shared_ptr<StockCheck> check = std::exchange(connections.StockCheckUnderWay, {});
    if (!check) return;
    try {
        const std::optional<db::SealState> verdict = check->Verdict();
        if (!verdict) {
            // The file moved under the worker: the open connection is checked
            // and reads the tables itself.
            suite::CheckDeliveredCatalogue(connections.StockConnection, check->Path());
            for (StockCheck::Read& read : check->Reads())
                if (read.target)
                    db::ReadLoadedTable(connections.StockConnection, read.query, *read.target);
            return;
        }
        suite::RaiseUnlessDelivered(*verdict, check->Path());
    } catch (...) {
        connections.StockConnection = db::Connection();
        throw;
    }
    for (StockCheck::Read& read : check->Reads())
        if (read.target) *read.target = std::move(read.rows);
}

void CloseStockDb(Connections& connections) {
    connections.StockCheckUnderWay.reset();
    connections.StockConnection.Close();
}

}  // namespace hubara::UnitDBase
