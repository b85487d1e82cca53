#include "main/state/unit_dbase.h"

#include <filesystem>
#include <optional>

#include "main/state/settings.h"
#include "platform/basic/error.h"
#include "platform/db/seal.h"
#include "platform/sys/program_folder.h"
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

// Raises kErrCatalogueNotAsDelivered unless the seal of `stock` matches.
void CheckDelivered(const db::Connection& stock, const std::string& path) {
    // SQLite's own checks pass a flipped bit in a price, and anyone can edit
    // the file with another tool: only the signed seal tells the delivered
    // catalogue.
    const db::SealState seal = db::CheckSeal(stock, db::DeliveredCatalogueKey());
    if (seal == db::SealState::Matches) return;
    const std::string why = seal == db::SealState::Missing
                                ? " carries no seal of a delivered catalogue"
                                : " has been changed or damaged since it was delivered (its "
                                  "tables do not match their seal)";
    throw basic::RuntimeError(kErrCatalogueNotAsDelivered,
                              std::string(kStockDbFile) + why +
                                  ", so its prices cannot be used. Copy the delivered " +
                                  kStockDbFile + " into " +
                                  std::filesystem::path(path).parent_path().string() + " again.");
}

}  // namespace

void OpenStockDb(Connections& connections, const std::string& password, const std::string& folder) {
    connections.StockConnection = db::Connection();
    connections.StockTables = db::TableCache();
    const std::string path = InFolder(folder, kStockDbFile);
    const std::string cachePath = InFolder(folder, kStockTablesFile);
    // Stamps before the open and after the check: equal, they show that the
    // file checked is the file opened, unchanged all along.
    const std::optional<db::FileStamp> before = db::FileStamp::Of(path);
    db::Connection stock;
    stock.Open(path, db::Mode::ReadOnly, password);
    const std::optional<std::string> seal = db::StoredSeal(stock);
    // Keyed by this installation's own secret: the password every copy
    // carries would let anyone forge a cache of edited rows.
    const std::optional<std::string> cacheKey = db::TableCache::InstallationKey(
        InFolder(folder, kStockTablesKeyFile), db::DeliveredCatalogueKey());
    const bool cacheable = before && seal && cacheKey;
    db::TableCache cache;
    if (cacheable) cache = db::TableCache::Read(cachePath, *before, *seal, *cacheKey);
    if (!cache.Trusted() || db::FileStamp::Of(path) != before) {
        cache = db::TableCache();
        CheckDelivered(stock, path);
        if (cacheable && db::FileStamp::Of(path) == before)
            cache = db::TableCache::Checked(cachePath, *before, *seal, *cacheKey);
    }
    connections.StockConnection = std::move(stock);
    connections.StockTables = std::move(cache);
}

void CloseStockDb(Connections& connections) {
    connections.StockTables = db::TableCache();
    connections.StockConnection.Close();
}

}  // namespace hubara::UnitDBase
