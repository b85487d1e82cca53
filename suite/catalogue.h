// The stock database Stock.db that all six programs price from: opening it
// read-only with its seal checked, and the two dates of its table Control
// (up to when the prices hold, and from when the current lists apply). Used
// by Hubara's start-up and price tables and by the heavy-glass stock tables.
#pragma once

#include <optional>
#include <string>

#include "platform/basic/dates.h"
#include "platform/db/connection.h"
#include "platform/db/file_stamp.h"
#include "platform/db/grid.h"
#include "platform/db/seal.h"

namespace suite {

inline constexpr const char* kStockDbFile = "Stock.db";
inline constexpr const char* kControlTable = "Control";
// Error number of a stock database that is not as delivered.
inline constexpr long kErrCatalogueNotAsDelivered = 3343;

// What a dealer does about a catalogue in `folder` that cannot be used.
std::string CatalogueRemedy(const std::string& folder);

// Raises kErrCatalogueNotAsDelivered, naming the file at `path` and the
// remedy, unless the seal of `stock` matches its content and is signed by
// the key the programs carry.
void CheckDeliveredCatalogue(const db::Connection& stock, const std::string& path);
// The same for a seal checked already, in `seal`.
void RaiseUnlessDelivered(db::SealState seal, const std::string& path);

// Stock.db of `folder` opened read-only with `password`, its seal checked in
// full unless this run has found that very file, unchanged since (its
// db::FileStamp), as delivered. Errors (a missing file, a wrong password, a
// catalogue not as delivered) reach the caller.
db::Connection OpenStockDb(const std::string& folder, const std::string& password);

// The catalogue of `folder` for reading whole tables. The heavy-glass
// programs read the same tables on every product form they load: the rows
// read from a file that this run found as delivered come from memory while
// the file stays as it was (its db::FileStamp) and the password is the one
// that opened it, without opening it again.
class CatalogueTables {
  public:
    // Opens the catalogue as OpenStockDb does, with its errors, unless its
    // tables can come from memory.
    CatalogueTables(const std::string& folder, const std::string& password);
    // The rows of `table`, read as ReadGrid reads them (none when empty);
    // its errors likewise.
    db::Grid Table(const std::string& table);

  private:
    std::string folder_, path_, password_;
    std::optional<db::FileStamp> stamp_;
    std::optional<db::Connection> stock_;
};

// A date field of a loaded table: a serial number as it stands, a text
// such as "2049-12-31" or "12/31/2049" read as a date.
basic::Date GridDate(const db::GridValue& value);

// Dates of the loaded Control table: field 0 of record 0 and of record 1.
// Error 9 when the table holds fewer records. A field that is no date is
// told (catalogue, table, column, record, value and remedy, once a run) and
// reads as no limit: the prices do not run out and the current lists apply.
basic::Date MustUpdateByDate(const db::Grid& controlRows);
basic::Date PriceListSwitchDate(const db::Grid& controlRows);

// True from the switch date on (the current price lists are in force).
bool CurrentPriceListInForce(const db::Grid& controlRows, basic::Date today);

}  // namespace suite
