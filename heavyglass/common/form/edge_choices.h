// The edge choices of the hinged product forms as data: the glass deduct
// each top, bottom and wall choice gives under each panel install style,
// which choices take clamps (and so show the clamp note), and what each
// install style enables, clears and selects by default. The product forms
// apply the rows; a product whose deducts differ gives its own rows.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "heavyglass/common/state/unit_state.h"

namespace heavyglass {

// ChannelChoice codes, the index of the option button in its array.
enum ChannelChoice {
    kOpenTop = 0,
    kLowProfile = 1,
    kHiProfile = 2,
    kEdgeClips = 3,
    kEdgeClamp = 4,
    kHeader = 5,
    kSleeveOver = 6,
    kXHiProfile = 7,
};

enum class EdgeKind { Top, Bottom, Wall };

// The deduct of one choice at one edge: a fixed value, a deduct setting of
// the unit plus an addition, or the present value kept; a style may give
// its own value instead.
struct GapRow {
    int Choice;
    std::optional<double> Fixed = {};                // the deduct
    double UnitState::*Setting = nullptr;            // or a setting of the unit ...
    double Add = 0;                                  // ... plus this
    std::array<std::optional<double>, 5> ByStyle{};  // a style's own value
    bool Clamps = false;  // the choice takes clamps: the clamp note shows
    // A product's own rule in place of the fixed value or setting, where
    // no style has its own value: the deduct under an install style, given
    // the present one.
    double (*Rule)(int installStyle, double present) = nullptr;
};

struct EdgeGapTable {
    std::vector<GapRow> Top, Bottom, Wall;
};
// The hinged products' deducts.
const EdgeGapTable& HingedEdgeGaps();

// The row of a choice, null for a choice the edge lacks.
const GapRow* FindGapRow(const EdgeGapTable& table, EdgeKind edge, int choice);
// The deduct a row gives under an install style; `present` when it keeps it.
double GapOf(const GapRow& row, int installStyle, double present);

// What an install style does to the edge buttons and which choices it
// selects when the options are not confirmed yet.
struct InstallStyleRow {
    std::vector<int> BottomEnabled = {}, BottomDisabled = {};  // bottom buttons named; others keep
    std::vector<int> TopEnabled = {};                          // the other top buttons are disabled
    std::vector<int> TopCleared = {};                          // top buttons whose value is cleared
    std::vector<int> BottomCleared = {};
    int TopDefault = -1;               // a top choice selected first (-1 none)
    const char* TopSetting = nullptr;  // or the top choice a setting names
    const char* TopSettingDefault = nullptr;
    bool ChannelDefaults = true;  // BtmChanN and WallChanN
    bool TopSettingAfterChannels = false;
    // Before the channel defaults: a door height that differs from the
    // unit height takes it; or, where the two are equal, the door comes
    // 0.375 lower and the unit 0.375 higher, so that a unit to the soffit
    // stands above the door.
    bool DoorTakesUnitHeight = false;
    bool HeightSplit = false;
};
// The five install styles, 0 "Not to Soffit" to 4 "To Soffit with Panel Clips".
const std::array<InstallStyleRow, 5>& InstallStyles();

// The choice a settings text names: "None", "Low Profile", "Hi Profile",
// "Panel Clips", "Panel Clamps" for the bottom and wall defaults; "None",
// "Header", "Sleeve Over", "Low Profile", "Hi Profile" for the top ones;
// nothing for any other text.
std::optional<int> ChannelDefaultChoice(const std::string& text);
std::optional<int> TopDefaultChoice(const std::string& text, bool slideIn);

}  // namespace heavyglass
