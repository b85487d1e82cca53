// Stock status of a door, per product line (module StockSizes): the line's
// stock model looked up in the loaded stock-size rows, the options no stock
// door carries, the height class and suffix of the stock code, then the
// status and code through SetStockDoorStatus. Also the stock code itself
// (LmoDoorPrint::BuildStockCode) and the handle-code tests of two-door
// bypass units. The price buttons and the library's CheckStockSize run the
// line's test; pricing then reads IsStockSize, SizeClass and StockCode.
#pragma once

namespace hubara {

namespace StockSizes {

void CheckHingeStock();
void CheckHybridStock();
void CheckLmbStock();
void CheckLqbStock();
void CheckOxbStock();
void CheckHvbStock();
void CheckTvbStock();
void CheckHvhStock();
void CheckHvpStock();

// The tests above are the library's stock rules from the start; this puts
// them back (SharedControls::RestoreStockRules), for callers that still
// install them.
void InstallStockRules();

// Handle codes of the two doors (TowelBarLeft, TowelBarRight).
bool HasNoHandles();
bool HasCode14();
bool HasCode15Or16();
bool HasCode8Or9Tbar();
bool HasCode10Or11Tbar();
bool HasThruGlassTbar();
bool IsCode2With132();
bool BothOneHole();
bool BothTwoHoles();
bool IsTwoHolesWith132();
bool IsTwoHolesWithOneHole();

}  // namespace StockSizes

namespace SharedControls {
// isStock 1: "Stock Door" with its stock code, unless an option demotes it
// to "Non-Stock"; otherwise "Custom Door". Shown on Label8.
void SetStockDoorStatus(int isStock);
}  // namespace SharedControls

namespace LmoDoorPrint {
// StockCode from the pieces: height class, width digits, "-", glass code,
// finish code, suffix; empty unless a stock door with a height class.
void BuildStockCode();
}  // namespace LmoDoorPrint

}  // namespace hubara
