#include "suite/catalogue.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>

#include "platform/basic/error.h"
#include "platform/db/seal.h"
#include "platform/db/table_cache.h"
#include "platform/forms/host.h"
#include "platform/sys/program_folder.h"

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
// checked. The heavy-glass programs open the catalogue on every product form
// they load, and a full check reads every row.
class CheckedCatalogues {
  public:
    bool Holds(const std::string& path, const db::FileStamp& stamp) {
        std::lock_guard lock(mutex_);
        const auto found = stamps_.find(path);
        return found != stamps_.end() && found->second == stamp;
    }
    void Add(const std::string& path, const db::FileStamp& stamp) {
        std::lock_guard lock(mutex_);
        stamps_[path] = stamp;
    }

  private:
    std::mutex mutex_;
    std::map<std::string, db::FileStamp> stamps_;
};

CheckedCatalogues& Checked() {
    static CheckedCatalogues checked;
    return checked;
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
