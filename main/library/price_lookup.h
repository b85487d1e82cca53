// Price lookup of module SharedControls: the base price of a unit from the
// loaded price table (first fitting row by model, glass, height, width and
// panel size), the finish column with its fallbacks, the unit's price model
// code (the order's part number), the Tvb model number and the model-group
// tests. Called by the product lines' price procedures, the handle adders
// and the availability check; reads and writes the unit state.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/db/connection.h"
#include "platform/db/grid.h"

namespace hubara::SharedControls {

// The catalogue's price-code letters (stock-database tables PriceModelCodes
// and PriceCodeLetters), loaded with the price tables.
struct PriceCodeTables {
    struct ModelEntry {
        int Model = 0;
        int DoorStyle = 0;  // 0 any style, 1 style 1 only, 2 every other style
        std::string Letters;
    };
    std::vector<ModelEntry> Models;
    // By FinishIndex as text ("0", "7" ...); "*" for every other value.
    std::map<std::string, std::string> FinishLetters;
    std::string LayoutLetter;   // second letter of the "b060" layouts
    std::string TransomLetter;  // second letter of a unit with a transom option
};
PriceCodeTables& PriceCodes();
// Reads both letter tables over the connection into PriceCodes(); errors of
// the database layer reach the caller.
void LoadPriceCodes(db::Connection& stock);

// Finish price of record `row` of PriceRows for the current FinishIndex,
// written to `price` and returned; 0 for a finish without a column.
double GetFinishPrice(long row, double& price);

// Sets BasePrice from the first row for model, glass, UnitHeight and
// DoorWidth (BasePrice unchanged when none fits), PriceRowMaxWidth, the
// price model code, and GlassMarkup = 0. `glassOverride` replaces the
// model's default price glass when not empty.
void LookupDoorBasePrice(int model, const std::string& glassOverride);

// Sets BasePrice from the first row for model, door glass, panel glass,
// height, width and panel size; runs PriceModelCode first. Model 46 is
// priced as 30, and the caller's model becomes 30.
void LookupUnitBasePrice(int& model, double width, double height, double panelSize);

// The lookup of the Tvb frameless bypass; the model follows the door bead
// and glass (the caller's model changes with it).
void LookupTvbBasePrice(int& model);

// Sets PriceModelLetters, PriceModelFinish, PriceModelGlass and PartNumber.
void PriceModelCode(int model, const std::string& doorGlass);

// The price model number of a Tvb unit from the door bead and HandleStyle;
// 0 for a handle style without a model.
int TvbModelNumber();

bool IsClearDefaultModel(int model);
bool IsModelGroup1(int model);
bool IsModelGroup2(int model);
bool IsTvbModel(int model);
bool IsModelGroup4(int model);

}  // namespace hubara::SharedControls
