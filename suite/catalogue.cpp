#include "suite/catalogue.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>

#include "platform/basic/error.h"
#include "platform/db/seal.h"
#include "platform/forms/host.h"
#include "platform/sys/program_folder.h"
#include "suite/customers.h"

namespace suite {

std::string CatalogueRemedy(const std::string& folder) {
    return std::string("Copy the delivered ") + kStockDbFile + " into " + folder + " again.";
}

void CheckDeliveredCatalogue(const db::Connection& stock, const std::string& path) {
    // SQLite's own checks pass a flipped bit in a price, and anyone can edit
    // the file with another tool: only the signed seal tells the delivered
    // catalogue.
    RaiseUnlessDelivered(db::CheckSeal(stock, db::DeliveredCatalogueKey()), path);
}

void RaiseUnlessDelivered(db::SealState seal, const std::string& path) {
    if (seal == db::SealState::Matches) return;
    const std::string why = seal == db::SealState::Missing
                                ? " carries no seal of a delivered catalogue"
                                : " has been changed or damaged since it was delivered (its "
                                  "tables do not match their seal)";
    throw basic::RuntimeError(
        kErrCatalogueNotAsDelivered,
        std::string(kStockDbFile) + why + ", so its prices cannot be used. " +
            CatalogueRemedy(std::filesystem::path(path).parent_path().string()));
}

namespace {

// The catalogue files this run found as delivered, each with its stamp when
// checked, and the tables read from it since with the password that opened
// it. The heavy-glass programs open the catalogue on every product form they
// load, and a full check reads every row.
class CheckedCatalogues {
  public:
    bool Holds(const std::string& path, const db::FileStamp& stamp) {
        std::lock_guard lock(mutex_);
        const auto found = files_.find(path);
        return found != files_.end() && found->second.stamp == stamp;
    }
    void Add(const std::string& path, const db::FileStamp& stamp) {
        std::lock_guard lock(mutex_);
        File& file = files_[path];
        if (file.stamp != stamp) file = File{stamp, {}, {}};
    }
    // The file as checked has given tables to this password.
    bool Read(const std::string& path, const db::FileStamp& stamp, const std::string& password) {
        std::lock_guard lock(mutex_);
        const auto found = files_.find(path);
        return found != files_.end() && found->second.stamp == stamp &&
               found->second.password == password && !found->second.tables.empty();
    }
    std::optional<db::Grid> Table(const std::string& path, const db::FileStamp& stamp,
                                  const std::string& password, const std::string& table) {
        std::lock_guard lock(mutex_);
        const auto found = files_.find(path);
        if (found == files_.end() || found->second.stamp != stamp ||
            found->second.password != password)
            return std::nullopt;
        const auto rows = found->second.tables.find(table);
        if (rows == found->second.tables.end()) return std::nullopt;
        return rows->second;
    }
    // Only for the file as checked: a table read from another is not kept.
    void Keep(const std::string& path, const db::FileStamp& stamp, const std::string& password,
              const std::string& table, const db::Grid& rows) {
        std::lock_guard lock(mutex_);
        const auto found = files_.find(path);
        if (found == files_.end() || found->second.stamp != stamp) return;
        File& file = found->second;
        if (file.password != password) file.tables.clear();
        file.password = password;
        file.tables[table] = rows;
    }

  private:
    struct File {
        db::FileStamp stamp;
        std::string password;
        std::map<std::string, db::Grid> tables;
    };
    std::mutex mutex_;
    std::map<std::string, File> files_;
};

CheckedCatalogues& Checked() {
    // Kept to the end of the run: a worker reading ahead may fill it as
    // the program ends.
    static auto* checked = new CheckedCatalogues;
    return *checked;
}

}  // namespace

db::Connection OpenStockDb(const std::string& folder, const std::string& password) {
    const std::string path = (std::filesystem::path(folder) / kStockDbFile).string();
    // Stamps before the open and after the check: equal, they show that the
    // file checked is the file opened, unchanged all along.
    const std::optional<db::FileStamp> before = db::FileStamp::Of(path);
    db::Connection stock;
    stock.Open(path, db::Mode::ReadOnly, password);
    if (before && Checked().Holds(path, *before)) return stock;
    CheckDeliveredCatalogue(stock, path);
    if (before && before->Settled() && db::FileStamp::Of(path) == before)
        Checked().Add(path, *before);
    return stock;
}

CatalogueTables::CatalogueTables(const std::string& folder, const std::string& password)
    : folder_(folder),
      path_((std::filesystem::path(folder) / kStockDbFile).string()),
      password_(password),
      stamp_(db::FileStamp::Of(path_)) {
    if (stamp_ && Checked().Read(path_, *stamp_, password_)) return;
    stock_ = OpenStockDb(folder_, password_);
}

db::Grid CatalogueTables::Table(const std::string& table) {
    if (stamp_)
        if (std::optional<db::Grid> kept = Checked().Table(path_, *stamp_, password_, table))
            return std::move(*kept);
    if (!stock_) stock_ = OpenStockDb(folder_, password_);
    db::Grid rows;
    ReadGrid(table, rows, *stock_);
    if (stamp_ && db::FileStamp::Of(path_) == stamp_)
        Checked().Keep(path_, *stamp_, password_, table, rows);
    return rows;
}

basic::Date GridDate(const db::GridValue& value) {
    if (value.IsNumber()) return value.Number();
    return basic::DateValue(value.Text());
}

namespace {

// Field 0 of a Control record as a date; a value that is no date is told
// once a run and the fallback applies.
basic::Date ControlDate(const db::Grid& controlRows, long record, basic::Date fallback) {
    const db::GridValue& value = controlRows(0, record);
    try {
        return GridDate(value);
    } catch (const basic::RuntimeError&) {
        const std::string text = value.IsNull() ? "Null" : "\"" + value.Text() + "\"";
        static std::set<std::string> told;
        if (told.insert(std::to_string(record) + text).second)
            forms::MsgBox("The catalogue's table " + std::string(kControlTable) +
                              ", column ControlDate, record " + std::to_string(record + 1) +
                              ", holds " + text + ", which is no date. " +
                              CatalogueRemedy(sys::ProgramFolder()),
                          forms::vbExclamation, "Catalogue");
        return fallback;
    }
}

}  // namespace

basic::Date MustUpdateByDate(const db::Grid& controlRows) {
    return ControlDate(controlRows, 0, basic::DateSerial(9999, 12, 31));
}

basic::Date PriceListSwitchDate(const db::Grid& controlRows) {
    return ControlDate(controlRows, 1, 0);
}

bool CurrentPriceListInForce(const db::Grid& controlRows, basic::Date today) {
    return today >= PriceListSwitchDate(controlRows);
}

}  // namespace suite
