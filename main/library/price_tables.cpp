// The price tables held in memory: see price_tables.h.
#include "main/library/price_tables.h"

#include <string>
#include <utility>
#include <vector>

#include "main/library/help_web.h"
#include "main/library/price_lookup.h"
#include "main/state/shared_variables.h"
#include "main/state/unit_dbase.h"
#include "platform/basic/error.h"
#include "platform/db/errors.h"
#include "platform/forms/host.h"
#include "suite/customers.h"

namespace hubara::SharedControls {

namespace {

std::string NotAvailable(const std::string& table, const char* database) {
    return "Database not available for " + table + " of " + database;
}

// Runs one table read; a failure raises the error the loader reports,
// naming the table and its database file.
template <class F>
void Reading(const std::string& table, const char* database, F&& read) {
    try {
        read();
    } catch (const basic::RuntimeError& e) {
        // A fault of the file itself is told with what to do about it.
        const long n = e.Number();
        const bool fileFault =
            n == db::kErrLocked || n == db::kErrDamagedDatabase || n == suite::kErrCustomerDbFault;
        throw basic::RuntimeError(
            n, NotAvailable(table, database) + (fileFault ? ": " + e.Description() : ""));
    } catch (const std::exception&) {
        throw basic::RuntimeError(3265, NotAvailable(table, database));
    }
}

}  // namespace

void ReadTable(const std::string& table, db::Grid& target, db::Connection& connection,
               const std::string& tail) {
    suite::ReadGrid(table, target, connection, tail);
}

namespace {

std::string LoadQuery(const std::string& table, db::Connection& connection,
                      const std::string& tail) {
    return "Select * from " + db::QuoteName(connection.CheckedTable(suite::BareTableName(table))) +
           tail;
}

// The price table and the stock-size table of the list in force.
struct ListInForce {
    const char* priceTable;
    const char* stockTable;
};
ListInForce ListFor(bool current) {
    return current ? ListInForce{kPriceTable, kStockSizeTable}
                   : ListInForce{kEarlierPriceTable, kEarlierStockSizeTable};
}

}  // namespace

void ReadTable(const std::string& table, db::LoadedTable& target, db::Connection& connection,
               const std::string& tail) {
    db::ReadLoadedTable(connection, LoadQuery(table, connection, tail), target);
}

void LoadPriceTablesFrom(db::Connection& stock, db::Connection& customer,
                         UnitDBase::StockCheck* check) {
    UnitState& u = Unit();
    u.ControlRows.Clear();
    u.PriceRows.Clear();
    u.StockSizeRows.Clear();
    u.GlassPriceRows.Clear();
    u.ContractPriceRows.Clear();
    u.EmailRows.Clear();

    // While the catalogue's check runs on a worker, the worker reads the
    // large tables too, and they are handed over with its verdict.
    auto load = [&](const std::string& table, db::LoadedTable& target, const std::string& tail) {
        const std::string query = LoadQuery(table, stock, tail);
        if (!check || !check->ReadLater(query, target)) db::ReadLoadedTable(stock, query, target);
    };

    // The switch date is read afresh with every load.
    bool current = true;
    Reading(kControlTable, UnitDBase::kStockDbFile, [&] {
        ReadTable(kControlTable, u.ControlRows, stock);
        current = CurrentPriceListInForce(u.ControlRows, basic::Today());
    });
    const std::string priceTable = ListFor(current).priceTable;
    const std::string stockTable = ListFor(current).stockTable;
    Reading(priceTable, UnitDBase::kStockDbFile,
            [&] { load(priceTable, u.PriceRows, kPriceTableOrder); });
    Reading(stockTable, UnitDBase::kStockDbFile, [&] { load(stockTable, u.StockSizeRows, {}); });
    Reading(kGlassPriceTable, UnitDBase::kStockDbFile,
            [&] { ReadTable(kGlassPriceTable, u.GlassPriceRows, stock); });
    Reading(kContractPriceTable, UnitDBase::kStockDbFile,
            [&] { ReadTable(kContractPriceTable, u.ContractPriceRows, stock); });
    Reading(kEmailTable, UnitDBase::kCustomerDbFile,
            [&] { ReadTable(kEmailTable, u.EmailRows, customer); });
    Reading("PriceModelCodes", UnitDBase::kStockDbFile, [&] { LoadPriceCodes(stock); });
    if (check) check->CloseReads();
}

std::vector<std::string> PriceTablesAhead(db::Connection& stock, basic::Date today) {
    try {
        db::Grid control;
        ReadTable(kControlTable, control, stock);
        // PriceListSwitchDate tells a date that is no date, with a message:
        // not from a worker.
        const ListInForce list = ListFor(today >= GridDate(control(0, 1)));
        return {LoadQuery(list.priceTable, stock, kPriceTableOrder),
                LoadQuery(list.stockTable, stock, {})};
    } catch (const std::exception&) {
        return {};
    }
}

void LoadPriceTables() {
    UnitState& u = Unit();
    try {
        // The customer database is opened for this read only.
        bool opened = false;
        if (!u.CustomerConnection.IsOpen()) {
            // The installation's password setting, as the stock database uses.
            Reading(kEmailTable, UnitDBase::kCustomerDbFile,
                    [&] { UnitDBase::OpenCustomerDb(u, UnitDBase::DatabasePassword()); });
            opened = true;
        }
        struct Closer {
            bool active;
            ~Closer() {
                if (active) UnitDBase::CloseCustomerDb(Unit());
            }
        } closer{opened};
        if (!u.StockConnection.IsOpen())
            throw basic::RuntimeError(3704, NotAvailable(kControlTable, UnitDBase::kStockDbFile));
        LoadPriceTablesFrom(u.StockConnection, u.CustomerConnection, u.StockCheckUnderWay.get());
    } catch (const basic::RuntimeError& e) {
        forms::MsgBox(e.Description(), forms::vbCritical, "Error");
        // The program ends either way.
        basic::IgnoringErrors([&] { ShowHelp(); });
        forms::host().End(1);
    }
}

}  // namespace hubara::SharedControls
