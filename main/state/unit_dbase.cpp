#include "main/state/unit_dbase.h"

#include "main/state/settings.h"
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
    connections.StockConnection.Open(InFolder(folder, kStockDbFile), db::Mode::ReadOnly, password);
}

void CloseStockDb(Connections& connections) { connections.StockConnection.Close(); }

}  // namespace hubara::UnitDBase
