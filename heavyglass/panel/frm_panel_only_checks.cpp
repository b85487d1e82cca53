// frmPanelOnly's live checks: the rows of the warning and error boxes
// without the door, every lite held to its glass's width and height.
#include <utility>

#include "heavyglass/common/form/live_errors.h"
#include "heavyglass/common/glass/glass_builder.h"
#include "heavyglass/common/glass/glass_limits.h"
#include "heavyglass/common/parts/clamp_placement.h"
#include "heavyglass/common/parts/hardware_checks.h"
#include "heavyglass/common/parts/price_summary.h"
#include "heavyglass/common/parts/unit_parts.h"
#include "heavyglass/common/state/door_module.h"
#include "heavyglass/common/state/unit_helpers.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/panel/frm_panel_only.h"
#include "heavyglass/panel/mod_panel_only.h"
#include "platform/basic/numbers.h"

namespace heavyglass {

namespace {

using SharedVariables::Unit;
using Lines = std::vector<std::string>;

}  // namespace

LiveErrorRows frmPanelOnly::LiveErrorTable() {
    const auto W = CheckBox::Warning, E = CheckBox::Error;
    const std::string glass = cmbDrGlass.Text();
    const std::string finish = cmbColor.Text();
    // A limit line takes an empty line after it.
    auto spaced = [](std::string line) { return line.empty() ? line : line + "\r\n"; };
    return {
        RainRow(glass),
        PricesRow(),
        QuantityRow(),
        StockLengthsRow(),
        SealLengthsRow(),
        // Each lite not KD: its weight, its least width and its glass's
        // width limit; then the panels against the height limit.
        {"Lites", E,
         [=] {
             Lines lines = LiteWeightAndPolishLines();
             for (const auto& lite : mGlass::GlassPieces().Pieces)
                 if (lite && !lite->KdThisPanel)
                     lines.push_back(spaced(
                         glass::CheckGlassDimension(basic::Str(lite->fullWidth()), glass, true)));
             return lines;
         }},
        PanelHeightRow(
            [glass](const std::string& h) { return modPanelOnly::GlassMaxHeightError(h, glass); }),
        {"Color", E, [=] { return LinesWhen(finish.empty(), "! Select Color."); }},
        {"DoorGlass", E, [=] { return LinesWhen(glass.empty(), "! Select Door Glass."); }},
        {"GlassOnlyKD", E,
         [=] {
             return LinesWhen(glass == "KD" && Unit().glassOnly,
                              "! Select Door glass other than KD for glass only option.");
         }},
        {"Entries", E,
         [this] {
             const std::string h = txtUnitHeight.Text();
             return LinesWhen(h.empty() || h == "0", "! Enter Unit Height.");
         }},
        {"Parts", E,
         [=, this] {
             Lines lines = NoPriceLines();
             const bool gtg = menus.mnuIncludeGTG->Checked() || HasGlassToGlassManualClamp();
             for (std::string& l : mParts::PanelHardwareLines(finish, gtg,
                                                              {.NoLargeWallClamps = {11, 12},
                                                              .ClosedGtg = {0, 9, 8},
                                                              .NoHalfInchUChannels = {11, 12}}))
                 lines.push_back(std::move(l));
             return lines;
         }},
        // No pull to match: only the finishes without back-to-back bars.
        {"TowelBars", E,
         [=] {
             return TowelBarLines([&finish](const ManualTbarRecord& t) {
                 return mParts::BackToBackLines(t, finish, {11, 12});
             });
         }},
        // Named until the dealer moves them: a check removes nothing.
        {"RobeHooks", E, [this] { return HooksNearEdge(); }},
        // Once, whatever the number of panels.
        {"HalfInchPanelGlass", E,
         [this] {
             const std::string line = HasPanels() ? glass::CheckHalfInchPanelGlass() : "";
             return LinesWhen(!line.empty(), line);
         }},
        {"ExtraHiHalfInch", E,
         [this] {
             const UnitState& u = Unit();
             return LinesWhen(
                 HasPanels() && u.TvnPnlHalf && (u.AtBtm == 7 || u.AtWall == 7 || u.AtTop == 7),
                 "! Extra-Hi U-Channel not available for 1/2\" glass");
         }},
        {"GtgAngles", W,
         [this] {
             return LinesWhen(
                 HasPanels() && menus.mnuIncludeGTG->Checked() && DoorModule::HasAdjustablePost(),
                 "! GTG clamps not available for one or more panels");
         }},
        {"ManualClampCounts", W, [this] { return CheckClampCounts(); }},
    };
}

}  // namespace heavyglass
