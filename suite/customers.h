// The customer database Customer.db in the program folder, which all six
// programs share: opening it with the password setting for one operation,
// and whole tables read into a Grid (the customers of CustomerData1 for
// the customer and order-header dialogs).
#pragma once

#include <string>

#include "platform/db/connection.h"
#include "platform/db/grid.h"
#include "platform/sys/program_folder.h"

namespace suite {

inline constexpr const char* kCustomerDbFile = "Customer.db";
inline constexpr const char* kCustomerTable = "CustomerData1";
// Setting [general] DbPassword: the password both databases carry, a
// setting so a dealer's databases can differ; default the delivered one.
inline constexpr const char* kDbPasswordKey = "DbPassword";
inline constexpr const char* kDefaultDatabasePassword = "vusk";

// The password setting of the settings file in `folder`.
std::string DatabasePassword(const std::string& folder);

// A customer database that is no database (empty, or something else).
inline constexpr long kErrCustomerDbFault = 3051;

// Customer.db of `folder` opened read-write. Errors (a missing file, a wrong
// password: "Not a valid password.", a file that is no database:
// kErrCustomerDbFault, one found damaged: db::kErrDamagedDatabase) reach the
// caller, each naming the file and what to do. Its first write has the
// engine check the whole file first.
db::Connection OpenCustomerDb(const std::string& folder, const std::string& password);

// Runs `work` on the program folder's customer database, opened for it and
// closed again after, whatever happens.
template <class Work>
auto WithCustomerDb(Work&& work);

// "[E-Mail]" names the table E-Mail.
std::string BareTableName(const std::string& table);

// A whole table (after `tail`, a WHERE or ORDER BY) into `target`; an empty
// table leaves `target` as it is. The table name is checked against the
// database's own tables.
void ReadGrid(const std::string& table, db::Grid& target, db::Connection& connection,
              const std::string& tail = {});

// CustomerData1 whole (0 name, 1 number, 2 factor code, 3 city, 4 state);
// the database's own error when it cannot be read.
db::Grid ReadCustomers();

template <class Work>
auto WithCustomerDb(Work&& work) {
    const std::string folder = sys::ProgramFolder();
    db::Connection c = OpenCustomerDb(folder, DatabasePassword(folder));
    return work(c);
}

}  // namespace suite
