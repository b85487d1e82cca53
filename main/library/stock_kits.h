// The stock-kit answers the cut-sheet writers ask of the stock module: the
// stock-door-kit question, whether the in-house door or hybrid door kit
// applies (setting DoorKitCode when it does), and the stock code of a stock
// door. The program installs them.
#pragma once

#include "platform/basic/step.h"

namespace hubara::SharedControls {

struct StockKitSteps {
    basic::Step<void()> AskStockDoorKit{"StockKits.AskStockDoorKit"};
    basic::Step<bool()> DoorKitCode{"StockKits.DoorKitCode"};
    basic::Step<bool()> HybridDoorKitCode{"StockKits.HybridDoorKitCode"};
    basic::Step<void()> BuildStockCode{"StockKits.BuildStockCode"};
};
StockKitSteps& StockKits();

}  // namespace hubara::SharedControls
