#include "main/library/part_codes.h"

#include "main/state/shared_variables.h"
#include "platform/basic/error.h"

namespace hubara::SharedControls {

std::string PartCode(std::string_view role, std::string_view variant) {
    db::Connection& stock = Unit().StockConnection;
    if (!stock.IsOpen()) return {};
    std::string part;
    // A catalogue without the table prints the line without its number.
    basic::IgnoringErrors([&] {
        db::RowSet rows = stock.Query("SELECT Part FROM PartCodes WHERE Role = ? AND Variant = ?",
                                      {db::Value(role), db::Value(variant)});
        if (!rows.Eof()) part = rows.Fields(0).Text();
    });
    return part;
}

}  // namespace hubara::SharedControls
