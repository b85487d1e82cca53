#include "main/library/part_codes.h"

#include <memory>
#include <string>
#include <unordered_map>

#include "main/state/shared_variables.h"
#include "platform/basic/error.h"

namespace hubara::SharedControls {

namespace {

// The whole table, read once per stock connection: a cut sheet asks for
// dozens of parts, and a query each cost more than composing the sheet.
// The weak pointer names the connection the rows came from; a reopened
// catalogue (a web update, a test's own folder) is read afresh.
struct PartCodeRows {
    std::weak_ptr<const void> owner;
    std::unordered_map<std::string, std::string> parts;
};

std::string Key(std::string_view role, std::string_view variant) {
    std::string key;
    key.reserve(role.size() + variant.size() + 1);
    key.append(role).push_back('\x1f');
    key.append(variant);
    return key;
}

bool SameOwner(const std::weak_ptr<const void>& a, const std::weak_ptr<const void>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

const std::unordered_map<std::string, std::string>& Parts(db::Connection& stock) {
    static PartCodeRows rows;
    const std::weak_ptr<const void> handle = stock.Token();
    if (rows.owner.expired() || !SameOwner(rows.owner, handle)) {
        rows.parts.clear();
        rows.owner = handle;
        // A catalogue without the table prints the line without its number.
        basic::IgnoringErrors([&] {
            db::RowSet r = stock.Query("SELECT Role, Variant, Part FROM PartCodes");
            for (; !r.Eof(); r.MoveNext())
                rows.parts.emplace(Key(r.Fields(0).Text(), r.Fields(1).Text()), r.Fields(2).Text());
        });
    }
    return rows.parts;
}

}  // namespace

std::string PartCode(std::string_view role, std::string_view variant) {
    db::Connection& stock = Unit().StockConnection;
    if (!stock.IsOpen()) return {};
    const auto& parts = Parts(stock);
    const auto found = parts.find(Key(role, variant));
    return found == parts.end() ? std::string() : found->second;
}

}  // namespace hubara::SharedControls
