/*
 * Opens the dealer's customer database and reads whole tables into grids held in memory. Opening
 * first rules out files that are no database or are known to be damaged, so that the dealer gets a
 * message with a remedy, and hands out the connection only after its check before writing.
 * ReadGrid works on any connection it is given, and ReadCustomers applies it to the customer
 * table.
 */
#include "suite/customers.h"

#include "platform/basic/error.h"
#include "platform/db/damage.h"
#include "platform/db/errors.h"
#include "platform/ini/ini.h"

namespace suite {

namespace {

db::GridValue ToGridValue(const db::Value& v) {
    switch (v.GetType()) {
        case db::Value::Type::Null:
            return db::GridValue();
        case db::Value::Type::Integer:
            // Grid numbers are doubles, so whole numbers are exact only up to 2 to the power of
            // 53.
            return db::GridValue(static_cast<double>(v.AsInteger()));
        case db::Value::Type::Double:
            return db::GridValue(v.AsDouble());
        case db::Value::Type::Text:
            return db::GridValue(v.AsText());
    }
    return db::GridValue();
}

}  // namespace

std::string DatabasePassword(const std::string& folder) {
    return modINI::ReadIni(modINI::kGeneral, kDbPasswordKey, kDefaultDatabasePassword,
                           modINI::SettingsFile(folder));
}

db::Connection OpenCustomerDb(const std::string& folder, const std::string& password) {
    std::string path = folder;
    // An empty folder gets no slash, which would point to the root instead of the current
    // directory.
    if (!path.empty() && path.back() != '/') path += '/';
    path += kCustomerDbFile;
    const std::string backup = std::string(" Replace it with your last backup copy of ") +
                               kCustomerDbFile + ", then open the program again.";
    // An empty file would open as an empty database, refused for its password.
    if (const std::string why = db::NotADatabase(path); !why.empty())
        throw basic::RuntimeError(
            kErrCustomerDbFault,
            "The customer database " + path + " is not a database: " + why + "." + backup);
    if (db::KnownDamaged(path))
        throw basic::RuntimeError(db::kErrDamagedDatabase, db::DamagedText(path));
    db::Connection c;
    try {
        c.Open(path, db::Mode::ReadWrite, password);
    } catch (const basic::RuntimeError& e) {
        // Only this error is reworded. Others pass on unchanged.
        if (e.Description().starts_with("Unrecognized database format"))
            throw basic::RuntimeError(kErrCustomerDbFault,
                                      "The customer database " + path +
                                          " is not a database: it cannot be read as one." + backup);
        throw;
    }
    c.CheckBeforeWriting();
    return c;
}

std::string BareTableName(const std::string& table) {
    // Turns [Control] into Control, since ReadGrid quotes the name itself.
    if (table.size() >= 2 && table.front() == '[' && table.back() == ']')
        return table.substr(1, table.size() - 2);
    return table;
}

// The tail is appended to the SQL as it stands, so it must begin with a space and be text of the
// program's own.
void ReadGrid(const std::string& table, db::Grid& target, db::Connection& connection,
              const std::string& tail) {
    const std::string name = connection.CheckedTable(BareTableName(table));
    db::RowSet rows = connection.Query("Select * from " + db::QuoteName(name) + tail);
    // An empty table leaves the target as it was, so a caller that wants no rows in that case must
    // pass an empty grid.
    if (rows.RecordCount() < 1) return;
    db::Grid grid;
    grid.Records.reserve(rows.Rows().size());
    for (const auto& row : rows.Rows()) {
        std::vector<db::GridValue> fields;
        fields.reserve(row.size());
        for (const auto& v : row) fields.push_back(ToGridValue(v));
        grid.AddRecord(std::move(fields));
    }
    // Filled aside and moved at the end, so an error while converting rows leaves the target
    // untouched.
    target = std::move(grid);
}

db::Grid ReadCustomers() {
    db::Grid customers;
    WithCustomerDb([&](db::Connection& c) {
        ReadGrid(kCustomerTable, customers, c);
        return 0;
    });
    return customers;
}

}  // namespace suite
