// Kit codes of the catalogue: see catalogue.h.
#include "main/pricing/catalogue.h"

#include "main/state/shared_variables.h"
#include "platform/db/connection.h"

namespace hubara::Catalogue {

// All three arguments go into the filter, so the default height is matched as 0 and not ignored.
std::string KitCode(const std::string& kit, int height, const std::string& widthClass) {
    db::RowSet rs = Unit().StockConnection.Query(
        "SELECT Code FROM StockKitCodes WHERE Kit = ? AND Height = ? AND WidthClass = ?",
        {kit, height, widthClass});
    if (rs.Eof() || rs.Fields(0L).IsNull()) return {};
    return rs.Fields(0L).Text();
}

bool HasKitCode(const std::string& kit, const std::string& code) {
    // An empty code is answered without a query, so the empty result of KitCode can be passed
    // straight in.
    if (code.empty()) return false;
    db::RowSet rs = Unit().StockConnection.Query(
        "SELECT Code FROM StockKitCodes WHERE Kit = ? AND Code = ?", {kit, code});
    return !rs.Eof();
}

}  // namespace hubara::Catalogue
