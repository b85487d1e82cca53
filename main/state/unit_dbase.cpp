#include "main/state/unit_dbase.h"

#include <filesystem>

#include "main/state/settings.h"
#include "platform/basic/error.h"
#include "platform/db/seal.h"
#include "platform/sys/program_folder.h"

namespace hubara::UnitDBase {

std::string DatabaseFolder() { return sys::ProgramFolder(); }

std::string DatabasePassword(const std::string& folder) {
    return modINI::Read(modINI::kDbPassword, modINI::SettingsPathFor(folder));
}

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
    connections.CustomerConnection.Open(InFolder(folder, kCustomerDbFile), db::Mode::ReadWrite,
                                        password);
}

void CloseCustomerDb(Connections& connections) {
    if (connections.CustomerConnection.IsOpen()) connections.CustomerConnection.Close();
    connections.CustomerConnection = db::Connection();
}

void OpenStockDb(Connections& connections, const std::string& password, const std::string& folder) {
    connections.StockConnection = db::Connection();
    const std::string path = InFolder(folder, kStockDbFile);
    db::Connection stock;
    stock.Open(path, db::Mode::ReadOnly, password);
    // SQLite's own checks pass a flipped bit in a price, and anyone can edit
    // the file with another tool: only the seal tells the delivered catalogue.
    const db::SealState seal = db::CheckSeal(stock, password);
    if (seal != db::SealState::Matches) {
        const std::string why = seal == db::SealState::Missing
                                    ? " carries no seal of a delivered catalogue"
                                    : " has been changed or damaged since it was delivered (its "
                                      "tables do not match their seal)";
        throw basic::RuntimeError(
            kErrCatalogueNotAsDelivered,
            std::string(kStockDbFile) + why +
                ", so its prices cannot be used. Copy the delivered " + kStockDbFile + " into " +
                std::filesystem::path(path).parent_path().string() + " again.");
    }
    connections.StockConnection = std::move(stock);
}

void CloseStockDb(Connections& connections) { connections.StockConnection.Close(); }

}  // namespace hubara::UnitDBase
