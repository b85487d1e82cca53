#include "main/library/part_codes.h"

#include <memory>
#include <string>
#include <unordered_map>

#include "main/state/shared_variables.h"
#include "platform/basic/error.h"

namespace hubara::SharedControls {

namespace {

// The parts asked for so far on one stock connection, found or not: a
// sheet asks for a few dozen of the table's hundreds, each again on every
// sheet. The weak pointer names the connection the rows came from; a
// reopened catalogue (a web update, a test's own folder) is asked afresh.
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

}  // namespace

std::string PartCode(std::string_view role, std::string_view variant) {
    db::Connection& stock = Unit().StockConnection;
    if (!stock.IsOpen()) return {};
    static PartCodeRows rows;
    const std::weak_ptr<const void> handle = stock.Token();
    if (rows.owner.expired() || !SameOwner(rows.owner, handle)) {
        rows.parts.clear();
        rows.owner = handle;
    }
    std::string key = Key(role, variant);
    if (const auto found = rows.parts.find(key); found != rows.parts.end()) return found->second;
    std::string part;
    // A catalogue without the table prints the line without its number.
    basic::IgnoringErrors([&] {
        db::RowSet r =
            stock.Query("SELECT Part FROM PartCodes WHERE Role = ? AND Variant = ? LIMIT 1",
                        {std::string(role), std::string(variant)});
        if (!r.Eof()) part = r.Fields(0).Text();
    });
    return rows.parts.emplace(std::move(key), std::move(part)).first->second;
}

}  // namespace hubara::SharedControls
