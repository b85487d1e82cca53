#include "main/state/unit_dbase.h"

#include <optional>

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
        suite::CheckDeliveredCatalogue(stock, path);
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
