// What frmDereVevo states to the frame as data: the edge deducts (panel
// clips at the top go by the U-channel styles), the four install styles
// with their height steps, and the return kinds of a side of two panels.
#include "heavyglass/common/profile/program.h"
#include "heavyglass/roller/frm_dere_vevo.h"

namespace heavyglass {

namespace {

EdgeGapTable RollerEdgeGaps() {
    EdgeGapTable table = HingedEdgeGaps();
    for (GapRow& row : table.Top)
        if (row.Choice == kEdgeClips) {
            row.ByStyle = {};
            row.ByStyle[1] = 0.1875;
            row.ByStyle[2] = 0.5;
        }
    return table;
}

const std::array<InstallStyleRow, 5>& RollerInstallStyles() {
    static const std::array<InstallStyleRow, 5> styles{{
        // Not to Soffit.
        {.BottomEnabled = {1, 2, 7, 4},
         .TopCleared = {1, 2, 7, 3, 4},
         .TopDefault = kOpenTop,
         .DoorTakesUnitHeight = true},
        // U-channels, slide-in.
        {.BottomEnabled = {1, 2, 7},
         .TopEnabled = {1, 2, 7},
         .TopCleared = {0, 4, 5},
         .TopSetting = "TopSlideIn",
         .TopSettingDefault = "Low Profile",
         .HeightSplit = true},
        // U-channels, lift and drop.
        {.BottomEnabled = {1, 2},
         .BottomDisabled = {7},
         .TopEnabled = {2, 7, 3},
         .TopCleared = {0, 1, 7, 4, 5},
         .BottomCleared = {7},
         .TopDefault = kHiProfile,
         .HeightSplit = true},
        // Panel clamps.
        {.BottomEnabled = {1, 2, 7, 4},
         .TopEnabled = {4},
         .TopCleared = {0, 1, 2, 7, 3, 5, 6},
         .TopDefault = kEdgeClamp,
         .ChannelDefaults = false,
         .HeightSplit = true},
        // No panel-clips style.
        {},
    }};
    return styles;
}

const SlotKindLists& RollerSlotKinds() {
    static const SlotKindLists lists{
        .BesideDoor = {"Nch Return", "Lev Return", "Dbl Nch Return"},
        .AfterLevel = {"Nch Return", "Lev Return", "Dbl Nch Return"},
        .AfterOther = {"But Return"},
        .ButtressNotch = {},
        .AngledWalls = {"Wall  45 deg", "Wall -45 deg", "Wall  22 deg", "Wall -22 deg"},
        .PanelSlots = 2};
    return lists;
}

}  // namespace

const FrameRules& GlidaraFrameRules() {
    static const EdgeGapTable gaps = RollerEdgeGaps();
    static const FrameRules rules{.Profile = &kGlidara,
                                  .EdgeGaps = &gaps,
                                  .Styles = &RollerInstallStyles(),
                                  .StyleCount = 4,
                                  .SlotKinds = &RollerSlotKinds(),
                                  .BottomChannelDefault = "Low Profile",
                                  .WallChannelDefault = "None",
                                  .HelpClearsStockLite = true,
                                  .MaintainedQuoteNeedsFile = true,
                                  .LargeViewRedisplays = true,
                                  .CountsGlassToGlassJoints = true};
    return rules;
}

}  // namespace heavyglass
