/*
 * Holds the program's one shared set of stock-kit steps, created on first use.
 */
#include "main/library/stock_kits.h"

namespace hubara::SharedControls {

StockKitSteps& StockKits() {
    static StockKitSteps steps;
    return steps;
}

}  // namespace hubara::SharedControls
