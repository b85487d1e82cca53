// Kit codes of the catalogue (table StockKitCodes of the stock database):
// the texts of the stock kits by kit family, height number and width
// class, and the lists of codes such as the C-pull kits never stocked.
// Read by the stock status and the stock-kit questions.
#pragma once

#include <string>

namespace hubara::Catalogue {

// The code of the kit; empty when the catalogue has none.
std::string KitCode(const std::string& kit, int height = 0, const std::string& widthClass = {});
// The code stands in the catalogue under the kit.
bool HasKitCode(const std::string& kit, const std::string& code);

}  // namespace hubara::Catalogue
