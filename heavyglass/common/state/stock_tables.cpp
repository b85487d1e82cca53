#include "heavyglass/common/state/stock_tables.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>

#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/unit_state.h"
#include "platform/basic/error.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/file_stamp.h"
#include "platform/forms/host.h"
#include "suite/catalogue.h"
#include "suite/customers.h"

namespace heavyglass::SharedControls {

namespace {

using SharedVariables::Unit;

// What to do about Customer.db of `folder`.
std::string CustomerRemedy(const std::string& folder) {
    return std::string("Check that ") + suite::kCustomerDbFile + " is in " + folder +
           " and that no other program holds it, then open the unit again.";
}

// Runs the reads of one database; a failure is told, naming the database,
// the table being read (or the opening) and the remedy.
template <class Reads>
bool Reading(const char* database, const std::string& remedy, Reads&& reads) {
    std::string table;
    try {
        reads(table);
        return true;
    } catch (const std::exception& e) {
        const std::string what = table.empty()
                                     ? std::string(database) + " could not be opened"
                                     : "Database not available for " + table + " of " + database;
        // A catalogue not as delivered says what to do itself.
        const auto* raised = dynamic_cast<const basic::RuntimeError*>(&e);
        const long n = raised ? raised->Number() : 0;
        const bool toldRemedy = n == suite::kErrCatalogueNotAsDelivered ||
                                n == suite::kErrCustomerDbFault || n == db::kErrDamagedDatabase ||
                                n == db::kErrLocked;
        forms::MsgBox(what + ": " + e.what() + (toldRemedy ? "" : "\r\n" + remedy),
                      forms::vbCritical, "Error");
        return false;
    }
}

// The customer database of the last load, kept open for the next one:
// opening it derives its key and parses its schema again, which was most
// of a product form's load. Kept while its name stands for the same file,
// opened with the same password; a read that fails closes it.
struct KeptCustomerDb {
    std::string folder, password;
    std::optional<db::FileStamp> opened;  // the file's as it was opened
    db::Connection connection;
};

KeptCustomerDb& Kept() {
    static auto* kept = new KeptCustomerDb;  // open to the end of the run
    return *kept;
}

db::Connection& CustomerDb(const std::string& folder, const std::string& password) {
    KeptCustomerDb& kept = Kept();
    const std::optional<db::FileStamp> now =
        db::FileStamp::Of((std::filesystem::path(folder) / suite::kCustomerDbFile).string());
    const std::optional<db::FileStamp>& opened = kept.opened;
    const bool same = kept.connection.IsOpen() && now && opened && kept.folder == folder &&
                      kept.password == password && opened->device == now->device &&
                      opened->inode == now->inode;
    if (!same) {
        ForgetCustomerDb();
        kept.connection = suite::OpenCustomerDb(folder, password);
        kept.folder = folder;
        kept.password = password;
        kept.opened = now;
    }
    return kept.connection;
}

}  // namespace

void ForgetCustomerDb() {
    KeptCustomerDb& kept = Kept();
    if (kept.connection.IsOpen()) kept.connection.Close();
    kept.folder.clear();
    kept.password.clear();
    kept.opened.reset();
}

std::string PartsTableFor(const db::Grid& controlRows, basic::Date today) {
    return suite::CurrentPriceListInForce(controlRows, today) ? kPartsTable : kEarlierPartsTable;
}

long PartRow(const std::string& part) {
    const db::Grid& parts = Unit().PartsRows;
    // A text code is compared in place: every part of a recompute is looked up.
    for (long r = 0; r < parts.RecordCount(); ++r) {
        const db::GridValue& code = parts(0, r);
        if (code.IsText() ? code.AsText() == part : !code.IsNull() && code.Text() == part) return r;
    }
    return -1;
}

namespace {

// Field `field` of the part's first row of the loaded parts table, when it
// holds a number.
std::optional<double> PartNumberField(const std::string& part, long field) {
    const long r = PartRow(part);
    const db::Grid& parts = Unit().PartsRows;
    if (r < 0 || parts.FieldCount() <= field) return std::nullopt;
    const db::GridValue& v = parts(field, r);
    return v.IsNumber() ? std::optional<double>(v.Number()) : std::nullopt;
}

std::string PartText(const std::string& part, long field) {
    const long r = PartRow(part);
    const db::Grid& parts = Unit().PartsRows;
    if (r < 0 || field >= parts.FieldCount() || parts(field, r).IsNull()) return "";
    return parts(field, r).ToString();
}

}  // namespace

std::string PartDescription(const std::string& part) { return PartText(part, 1); }

std::string PartFinishSuffix(const std::string& part) {
    const auto& finishes = RunningProgram().FinishColumns;
    for (size_t k = 0; k < finishes.size(); ++k) {
        if (finishes[k] != Unit().ColorCode) continue;
        std::string suffix = PartText(part, 3 + 2 * static_cast<long>(k));
        suffix.erase(std::remove(suffix.begin(), suffix.end(), '~'), suffix.end());
        return suffix;
    }
    return "";
}

double PartMaxLength(const std::string& part) { return PartNumberField(part, 18).value_or(0); }

std::optional<double> PartPrice(const std::string& part) { return PartNumberField(part, 2); }

bool PricesWithheld() {
    const db::Grid& control = Unit().ControlRows;
    if (Start().InHouse || control.RecordCount() == 0) return false;
    return basic::Today() > suite::MustUpdateByDate(control);
}

void ReadTable(const std::string& table, db::Grid& target, db::Connection& connection) {
    suite::ReadGrid(table, target, connection);
}

namespace {

// The catalogue tables the start's worker reads; LoadTables takes them from
// the run's catalogue memory (suite::CatalogueTables), where the worker
// leaves them only for the file it checked, unchanged, and the password
// that opened it.
constexpr const char* kPreparedTables[] = {suite::kControlTable, kPartsTable, kEarlierPartsTable,
                                           kGlassPriceTable, kPartRolesTable};

std::future<void>& Prepared() {
    static std::future<void> prepared;
    return prepared;
}

// Waits for the worker of PrepareTables, if one was started.
void WaitForPrepared() {
    if (Prepared().valid()) Prepared().wait();
    Prepared() = {};
}

}  // namespace

void PrepareTables() {
    WaitForPrepared();
    const std::string folder = AppFolder();
    const std::string password = suite::DatabasePassword(folder);
    db::PrepareOpen((std::filesystem::path(folder) / suite::kCustomerDbFile).string(), password);
    std::packaged_task<void()> read([folder, password] {
        basic::IgnoringErrors([&] {
            suite::CatalogueTables catalogue(folder, password);
            for (const char* table : kPreparedTables) catalogue.Table(table);
        });
    });
    Prepared() = read.get_future();
    // Dropped out of threads: the wait then ends at once.
    db::RunAhead(
        [read = std::make_shared<std::packaged_task<void()>>(std::move(read))] { (*read)(); });
}

bool LoadTables() {
    WaitForPrepared();
    UnitState& u = Unit();
    u.ControlRows.Clear();
    u.PartsRows.Clear();
    u.GlassPriceRows.Clear();
    u.EmailRows.Clear();
    u.RoleRows.Clear();
    const std::string folder = AppFolder();
    const std::string password = suite::DatabasePassword(folder);
    const bool stock =
        Reading(suite::kStockDbFile, suite::CatalogueRemedy(folder), [&](std::string& table) {
            suite::CatalogueTables c(folder, password);
            table = suite::kControlTable;
            u.ControlRows = c.Table(table);
            table = PartsTableFor(u.ControlRows, basic::Today());
            u.PartsRows = c.Table(table);
            table = kGlassPriceTable;
            u.GlassPriceRows = c.Table(table);
            table = kPartRolesTable;
            u.RoleRows = c.Table(table);
        });
    const bool customer =
        Reading(suite::kCustomerDbFile, CustomerRemedy(folder), [&](std::string& table) {
            db::Connection& c = CustomerDb(folder, password);
            table = kEmailTable;
            try {
                ReadTable(table, u.EmailRows, c);
            } catch (...) {
                ForgetCustomerDb();
                throw;
            }
        });
    u.KOVGlassPricing = true;
    return stock && customer;
}

}  // namespace heavyglass::SharedControls
