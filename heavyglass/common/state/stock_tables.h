// The tables the heavy-glass programs price from, held in the unit state
// for the run (module SharedControls): Control, the parts table of the list
// in force (TvnParts from the switch date of Control on, TvnParts1 before
// it) and GlassPrices of the stock catalogue, and the e-mail list of the
// customer database. Loaded by the product form's load and after the e-mail
// list changed.
#pragma once

#include <optional>
#include <string>

#include "platform/basic/dates.h"
#include "platform/db/connection.h"
#include "platform/db/grid.h"

namespace heavyglass::SharedControls {

inline constexpr const char* kPartsTable = "TvnParts";
inline constexpr const char* kEarlierPartsTable = "TvnParts1";
inline constexpr const char* kGlassPriceTable = "GlassPrices";
inline constexpr const char* kEmailTable = "[E-Mail]";
inline constexpr const char* kPartRolesTable = "TvnPartRoles";

// The parts table in force on `today` by the switch date of `controlRows`.
// A switch date that is no date is told and the current table applies.
std::string PartsTableFor(const db::Grid& controlRows, basic::Date today);

// The longest piece of the part (field 19 of its first row of the loaded
// parts table); 0 for a part the table lacks or a cell that is no number.
double PartMaxLength(const std::string& part);

// The part's first row of the loaded parts table; -1 without one.
long PartRow(const std::string& part);

// The part's price (field 3 of its first row of the loaded parts table:
// glass per square foot, glass work per piece or inch); none for a part
// the table lacks or a cell that is no number.
std::optional<double> PartPrice(const std::string& part);

// The part's description (field 2 of its first row); empty for a part the
// table lacks.
std::string PartDescription(const std::string& part);
// The part's suffix for the unit's finish (the part column of its finish
// code, in the order of the profile's finish columns) with every "~" taken
// out; empty for a part or finish the table lacks.
std::string PartFinishSuffix(const std::string& part);
// True for a user who is not in-house once today is past the date up to
// which the loaded Control table's prices hold: every price reads 0 then.
// Without a loaded Control table nothing is withheld.
bool PricesWithheld();

// A whole table into `target` ("Select * from" the table, checked against the
// database's own tables); an empty table leaves `target` as it was. Errors
// of the database reach the caller.
void ReadTable(const std::string& table, db::Grid& target, db::Connection& connection);

// Starts, on a worker, what LoadTables then finds done: the catalogue of the
// program folder opened, checked and its tables read (both parts tables:
// which is in force is LoadTables' to tell), and the customer database's key
// derivation. Run while the start form is shown. It never fails and never
// tells: a catalogue it cannot read leaves nothing behind, and LoadTables
// meets the same error with its message, as without it. It touches no form.
void PrepareTables();
// Empties the tables (and the role table of the parts rules) and reads them again, then ticks
// "Calculate Price Using KOV Glass". A database or table that cannot be read is told in a message
// naming the database, the table and what to do; the tables read so far stay, the unit and the
// program go on, and the result is false.
bool LoadTables();
// Closes the customer database LoadTables keeps open between loads.
void ForgetCustomerDb();

}  // namespace heavyglass::SharedControls
