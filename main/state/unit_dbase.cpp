#include "main/state/unit_dbase.h"

#include <fcntl.h>
#include <unistd.h>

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

StockCheck::StockCheck(std::string path, const std::string& password, const db::FileStamp& stamp)
    : path_(std::move(path)) {
    if (::pipe2(done_, O_CLOEXEC) != 0)
        throw std::system_error(errno, std::generic_category(), "pipe2");
    auto check = [this, path = path_, password, stamp, signal = done_[1]] {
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
        db::Connection stock;
        stock.Open(path, db::Mode::Sealed, password);
        const db::SealState seal = db::CheckSeal(stock, db::DeliveredCatalogueKey());
        if (seal == db::SealState::Matches && ReadsClosed())
            for (Read& read : reads_) db::ReadLoadedTable(stock, read.query, read.rows);
        // The same file all along, so both connections read one content.
        if (db::FileStamp::Of(path) != stamp) return std::optional<db::SealState>();
        return std::optional<db::SealState>(seal);
    };
    try {
        result_ = std::async(std::launch::async, check);
    } catch (const std::system_error&) {
        // Out of threads: checked here, as the open without a worker does,
        // and the tables are read by whoever asks for them.
        CloseReads();
        reads_.clear();
        std::promise<std::optional<db::SealState>> now;
        try {
            now.set_value(check());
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
    reads_.push_back({std::move(query), &target, {}});
    return true;
}

void StockCheck::CloseReads() {
    {
        std::lock_guard lock(mutex_);
        readsClosed_ = true;
    }
    closed_.notify_all();
}

bool StockCheck::ReadsClosed() {
    std::unique_lock lock(mutex_);
    closed_.wait(lock, [this] { return readsClosed_ || dropped_; });
    return !dropped_;
}

std::optional<db::SealState> StockCheck::Verdict() {
    CloseReads();
    return result_.get();
}

void OpenStockDb(Connections& connections, const std::string& password, const std::string& folder,
                 bool checkLater) {
    connections.StockCheckUnderWay.reset();
    connections.StockConnection = db::Connection();
    const std::string path = InFolder(folder, kStockDbFile);
    // The table load opens the customer database next: its key derivation
    // runs beside this one.
    db::PrepareOpen(InFolder(folder, kCustomerDbFile), password);
    db::Connection stock;
    stock.Open(path, db::Mode::Sealed, password);
    const std::optional<db::FileStamp>& stamp = stock.OpenedStamp();
    // A seal that is there is checked by the worker, which reads the large
    // tables after it; none at all is told here, at once.
    if (checkLater && stamp && db::StoredSeal(stock))
        connections.StockCheckUnderWay = std::make_shared<StockCheck>(path, password, *stamp);
    else
        suite::CheckDeliveredCatalogue(stock, path);
    connections.StockConnection = std::move(stock);
}

void PrepareOpens(const std::string& folder) {
    basic::IgnoringErrors([&] {
        const std::string password = DatabasePassword(folder);
        db::PrepareOpen(InFolder(folder, kStockDbFile), password);
        db::PrepareOpen(InFolder(folder, kCustomerDbFile), password);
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
                db::ReadLoadedTable(connections.StockConnection, read.query, *read.target);
            return;
        }
        suite::RaiseUnlessDelivered(*verdict, check->Path());
    } catch (...) {
        connections.StockConnection = db::Connection();
        throw;
    }
    for (StockCheck::Read& read : check->Reads()) *read.target = std::move(read.rows);
}

void CloseStockDb(Connections& connections) {
    connections.StockCheckUnderWay.reset();
    connections.StockConnection.Close();
}

}  // namespace hubara::UnitDBase
