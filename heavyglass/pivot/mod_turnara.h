// modTurnara, Turnara's product module: the door programs' shared helpers
// (DoorModule) and what Turnara says its own way: the reset of a new unit,
// the finish of an older file's colour name, the default handle height.
// Used by Turnara's start form, product form and unit file.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "heavyglass/common/state/door_module.h"

namespace heavyglass::modTurnara {

using namespace DoorModule;

// The unit state of a new unit; what it does not name keeps its value.
void ResetUnit();

// The colour list position of a stored colour: a number as it stands, an
// older file's name by the finish it names ("Silver", "Nickel" Brushed
// Nickel, "ORBz" Oil-Rubbed Bronze); -1 for a name of no finish here.
int ColorIndexFromText(const std::string& text);

// The handle's height above the door's bottom for the door height and the
// handle span (DialogRules: the rise of every pull).
double DefaultPullRise();

// The door installation styles, by DoorStyleIndex, and the gap each
// leaves above the door glass.
inline constexpr const char* kDoorStyles[] = {"Curb to Soffit", "Curb to Header",
                                              "Curb to Wall Block"};
inline constexpr int kCurbToHeader = 1;
inline constexpr int kCurbToWallBlock = 2;
double DoorTopGap(int style);

// The stock lites of the product form's stock-lite list, from item 1; each
// is 29 5/8 wide, a French door takes two and an opening of 59 3/8.
struct StockLite {
    const char* Caption;
    double GlassHeight;
};
inline constexpr double kStockLiteWidth = 29.625;
inline constexpr double kFrenchStockWidth = 59.375;
std::span<const StockLite> StockLites();
// The door a stock lite needs: the lite (two for French) and the door deduct
// unless the inline panels take it, 1/8 more for each first panel at 90.
double StockLiteDoorWidth(bool french);
// Its height: the glass, the bottom gap, the style's top gap and a threshold.
double StockLiteDoorHeight(int item);

// The header's cut allowance at an end of that post angle, and the 3 in a
// mitered header piece takes (in-house, or Plus3); the parts list's own.
double HeaderEndExtra(double angle);
double HeaderExtraLength();
// The coating item code of the order line.
std::string CoatingItemCode();

// The checks of the parts and towel bars that rows of frmTurnara's live
// checks call; they report and change nothing. Parts without a price, and
// hardware the maker does not offer in the unit's finish or glass: `finish`
// names the unit's finish in the lines; `gtg`: the unit has glass-to-glass
// clamps (the menu's or a manual one).
std::vector<std::string> PartAvailabilityLines(const std::string& finish, bool gtg);
// Each hand-placed towel bar that is not deleted against its panel and the
// door handle, named by its panel.
std::vector<std::string> TowelBarLines(const std::string& finish);

}  // namespace heavyglass::modTurnara
