// The price tables held in memory: ReadTable copies a whole database table
// into a Grid, LoadPriceTables fills the unit state's loaded tables from the
// stock database (choosing the current or the earlier price list by the
// switch date of Control) and the e-mail list from the customer database,
// and reads the price-code letter tables the lookups use. Called by
// start-up, the main menu's refresh, the web update and the e-mail helpers.
#pragma once

#include <string>
#include <vector>

#include "platform/basic/dates.h"
#include "platform/db/connection.h"
#include "platform/db/grid.h"
#include "platform/db/loaded_table.h"
#include "suite/catalogue.h"

namespace hubara::UnitDBase {
class StockCheck;
}

namespace hubara::SharedControls {

// Tables read by LoadPriceTables.
inline constexpr const char* kControlTable = suite::kControlTable;
inline constexpr const char* kPriceTable = "PriceTable";
inline constexpr const char* kEarlierPriceTable = "PriceTable1";
inline constexpr const char* kStockSizeTable = "Stock_Sizes";
inline constexpr const char* kEarlierStockSizeTable = "Stock_Sizes1";
inline constexpr const char* kGlassPriceTable = "GlassPrices";
inline constexpr const char* kContractPriceTable = "ContractPrice";
inline constexpr const char* kEmailTable = "[E-Mail]";
inline constexpr const char* kPriceTableOrder = " order by ModelIndex, Field1";

// Reads "Select * from " + table + tail over the connection and, when the
// result has a record, replaces the grid's records with all of them (fields
// by records); an empty result leaves the grid as it was. The table name
// (bare or in brackets) must name a table of the database; errors of the
// database layer reach the caller.
void ReadTable(const std::string& table, db::Grid& target, db::Connection& connection,
               const std::string& tail = {});
// The same into the compact form of the large catalogue tables.
void ReadTable(const std::string& table, db::LoadedTable& target, db::Connection& connection,
               const std::string& tail = {});

// The dates of the loaded Control table (suite/catalogue.h).
using suite::CurrentPriceListInForce;
using suite::GridDate;
using suite::MustUpdateByDate;
using suite::PriceListSwitchDate;

// Clears the six loaded tables and reads them: Control, the price table and
// the stock-size table of the list in force today, GlassPrices and
// ContractPrice over the unit state's stock connection, and the e-mail list
// of the customer database; then the price-code letters. A table that
// cannot be read shows "Database not available for " + the table name,
// opens the help page and ends the program.
void LoadPriceTables();

// The same over given connections, for callers that hold their own (the
// customer connection is used for the e-mail list only). Errors are not
// caught: each raises RuntimeError naming the table in its description.
// With `check`, the check of the stock database under way, they are left to
// its worker and handed over when it settles (UnitDBase::SettleStockCheck).
void LoadPriceTablesFrom(db::Connection& stock, db::Connection& customer,
                         UnitDBase::StockCheck* check = nullptr);

// The queries LoadPriceTablesFrom leaves to a check under way, as it would
// ask for them from `stock` on `today`; none when Control cannot tell (its
// own read then tells why). Touches no unit state: a check's worker asks it.
std::vector<std::string> PriceTablesAhead(db::Connection& stock, basic::Date today);

}  // namespace hubara::SharedControls
