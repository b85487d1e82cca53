// frmDereVevo's live checks: the rows of the warning and error boxes, and
// the hardware checks they call (parts, towel bars, clamp counts).
#include <algorithm>
#include <cmath>

#include "heavyglass/common/form/live_errors.h"
#include "heavyglass/common/glass/glass_builder.h"
#include "heavyglass/common/glass/glass_limits.h"
#include "heavyglass/common/glass/panel_lite.h"
#include "heavyglass/common/parts/clamp_placement.h"
#include "heavyglass/common/parts/parts_list.h"
#include "heavyglass/common/parts/price_summary.h"
#include "heavyglass/common/parts/unit_parts.h"
#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/dimensions.h"
#include "heavyglass/common/state/door_module.h"
#include "heavyglass/common/state/settings_values.h"
#include "heavyglass/common/state/stock_tables.h"
#include "heavyglass/common/state/unit_helpers.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/common/state/vocabulary.h"
#include "heavyglass/roller/frm_dere_vevo.h"
#include "heavyglass/roller/mod_dere_vevo.h"
#include "heavyglass/roller/unit_parts.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/ini/ini.h"

namespace heavyglass {

namespace {

using SharedVariables::Unit;
using Lines = std::vector<std::string>;

// The door line's lites as built: the door leaves and the fixed and extra
// panels, each with its glass's size check.
Lines DoorLineSizeLines(const std::string& glass) {
    // CheckGlassSize's text is added for each matching lite with no test for an empty result, so
    // one row entry stands for one lite, not for one problem.
    Lines lines;
    for (const auto& lite : mGlass::GlassPieces().Pieces) {
        // The cast is null for a lite that is not a PanelLite. A door leaf is known by its name
        // alone, so the panel type is read only behind the null test.
        const auto* panel = dynamic_cast<const PanelLite*>(lite.get());
        const bool doorLine =
            lite->Name() == "Door" ||
            (panel && (panel->PanelType == "Fixed" || panel->PanelType == "Extra"));
        if (!doorLine) continue;
        lines.push_back(glass::CheckGlassSize(basic::Str(lite->PanelWidth),
                                              basic::Str(lite->PanelHeight), glass));
    }
    return lines;
}

}  // namespace

// Builds the table of live checks; each row carries a name, the box it belongs to and a function
// that yields its message lines, none meaning nothing to report. The glass text and the handle
// message are copied when the table is built, while unit state and other controls are read when a
// row runs. A change of glass or handle therefore reaches the rows holding those copies only
// through a newly built table.
LiveErrorRows frmDereVevo::LiveErrorTable() {
    const auto W = CheckBox::Warning, E = CheckBox::Error;
    const std::string glass = glassFrame.cmbDrGlass.Text();
    auto door = [this] { return Inches(&txtDoorWidth); };
    // A leaf needs the bar span, the edge allowance and one more inch. With a 24 inch bar and
    // cpEdge 3 the limit is 28: a 27 inch leaf is too narrow, one of exactly 28 passes.
    auto handleTooWide = [](double leaf) {
        return leaf < modDereVevo::TowelBarSpan() + Unit().cpEdge + 1;
    };
    const std::string tooWide =
        "! Door handle " + SharedVariables::HandleText() + " is too wide for door glass.";
    return {
        RainRow(glass),
        {"ShowerGuard", W,
         [=] {
             const std::string warehouse = Settings::Text(modINI::kGeneral, "Warehouse", "07");
             return LinesWhen(Start().InHouse && warehouse == "07" && glass == "ShowerGuard",
                              "! Glass Type NOT available in Dunmere");
         }},
        PricesRow(),
        QuantityRow(),
        {"GlassSizes", E, [=] { return DoorLineSizeLines(glass); }},
        {"DoorStrike", E,
         [] {
             return LinesWhen(Unit().DoorStrike == 2 && Unit().TvnHalf,
                              "! Door Strike for 3/8\" will not fit on 1/2\" door");
         }},
        {"ExtraHighHalfInch", E,
         [] {
             // The test is for the unit as a whole: choice 7 at one edge and half-inch glass on
             // one side are enough.
             const UnitState& u = Unit();
             return LinesWhen(
                 (u.AtBtm == 7 || u.AtWall == 7 || u.AtTop == 7) && (u.LPnlHalf || u.RPnlHalf),
                 "! Extra-Hi U-Channel not available for 1/2\" glass");
         }},
        StockLengthsRow(),
        SealLengthsRow(W),
        {"LiteWeightAndPolish", E, LiteWeightAndPolishLines},
        modDereVevo::PartsErrorRow(),
        {"DoorLoad", E,
         [] {
             // Each overweight leaf adds its own line, so a pair can show the same message twice.
             // A leaf without a weight counts as 0, and exactly 110 passes.
             Lines lines;
             for (const auto& lite : mGlass::GlassPieces().Pieces)
                 if (lite->Name() == "Door" && lite->Weight().value_or(0) > 110)
                     lines.push_back(
                         "! Load rating exceeded-Door. Try smaller door width or height. Max 110");
             return lines;
         }},
        PanelHeightRow(
            [glass](const std::string& h) { return glass::CheckGlassDimension(h, glass, false); }),
        {"Level", E,
         [] {
             // The sign of drLevVal is dropped, so 1.25 and -1.25 both fail, while exactly 1
             // either way passes.
             return LinesWhen(std::abs(Unit().drLevVal) > 1,
                              "! Max out of level condition allowed is 1\".");
         }},
        {"Color", E,
         [this] { return LinesWhen(glassFrame.cmbColor.Text().empty(), "! Select Color."); }},
        {"DoorGlass", E, [=] { return LinesWhen(glass.empty(), "! Select Door Glass."); }},
        {"GlassOnlyKD", E,
         [=] {
             return LinesWhen(glass == "KD" && Unit().glassOnly,
                              "! Select Door glass other than KD for glass only option.");
         }},
        {"DoorWidth", E,
         [this] {
             // The tests are independent, so a text of "0" gets both the missing and the minimum
             // line. The upper limit depends on the leaf count: 40 is refused for a single door
             // and accepted for a pair.
             Lines lines;
             const std::string text = txtDoorWidth.Text();
             const double w = SharedControls::ParseFraction(text);
             if (text.empty() || text == "0") lines.push_back("! Enter Door Width.");
             if (w < 10) lines.push_back("! Enter Door Width minimum 10\"");
             if (w > 38 && !doubleDoor_) lines.push_back("! Max Door Size is 38\"");
             if (w > 42 && doubleDoor_) lines.push_back("! Max Door Size is 42\"");
             return lines;
         }},
        {"Heights", E,
         [this] {
             Lines lines;
             auto missing = [](const forms::TextBox& b) {
                 return b.Text().empty() || b.Text() == "0";
             };
             if (missing(txtDrHeight)) lines.push_back("! Enter Door Height.");
             if (missing(txtUnitHeight)) lines.push_back("! Enter Unit Height.");
             return lines;
         }},
        {"Egress", W,
         [=, this] {
             // The test for w > 0 comes first and keeps an unentered width out of the division. A
             // 30 inch door with 20 inches of egress gives 0.67 and is warned about; 22 inches
             // gives 0.73 and passes.
             const double w = door();
             return LinesWhen(w > 0 && egress_ / w < 0.7,
                              "! Unit egress is less than 70% of door size ");
         }},
        {"HandleWidth", E,
         [=, this] {
             // A pair is tested at its full width and again at one leaf. Where the limit is 28, a
             // 50 inch pair passes the first test but fails the second with 25; a 26 inch pair
             // fails both and shows the line twice.
             Lines lines;
             const double w = door();
             if (handleTooWide(w)) lines.push_back(tooWide);
             if (doubleDoor_ && handleTooWide(w / 2)) lines.push_back(tooWide);
             return lines;
         }},
        {"Parts", E, [this] { return CheckPartsAvailability(); }},
        {"TowelBars", E, [this] { return CheckTowelBars(); }},
        {"RobeHooks", W, [this] { return FlagHooksNearEdge(); }},
        {"PanelSupport", W,
         [this] {
             Lines lines;
             if (!HasPanels()) return lines;
             const UnitState& u = Unit();
             // An angled wall needs both top and bottom held, choice 0 being an open edge. This
             // message replaces the general one about two sides, so the two never appear together;
             // the sleeve-over test below is separate and can add to either.
             if (ApplyAngledWalls() && (u.AtTop == 0 || u.AtBtm == 0))
                 lines.push_back(
                     "! Panels need channels/clamps on Top and Bottom to support glass meeting "
                     "angled wall.");
             else if (!PanelsHeldTwoSides())
                 lines.push_back("! Panels need channels/clamps on at least two sides.");
             if ((menus.mnuIncludeGTG->Checked() || u.AtTop == 6) &&
                 DoorModule::HasAdjustablePost())
                 lines.push_back("! GTG / Sleeve over clamps not available for one or more panels");
             return lines;
         }},
        {"SleeveOverAtWall", E,
         [this] {
             return LinesWhen(HasPanels() &&
                                  (edges.optWall(1).Value() || edges.optWall(2).Value()) &&
                                  Unit().SleeveOverAtWall,
                              "! Sleeve over at wall is not an option with u-channel at wall");
         }},
        {"ClampCounts", W, [this] { return CheckClampCounts(); }},
    };
}

// Runs for the "Parts" row: the lines for parts without a price come first, then the combinations
// of glass, clips and clamps that cannot be supplied.
std::vector<std::string> frmDereVevo::CheckPartsAvailability() const {
    const UnitState& u = Unit();
    Lines errors = NoPriceLines();
    // Half-inch glass on either side is enough, as is choice 3 at one of the three edges. Offset
    // clamps lift the message.
    const bool half = u.LPnlHalf || u.RPnlHalf;
    const bool clips = u.AtWall == 3 || u.AtBtm == 3 || u.AtTop == 3;
    if (half && clips && !u.OffsetClamps)
        errors.push_back("! 1/2 inch Panel clips are not available");
    // Needs panels, a glass-to-glass clamp from the menu or the manual list, and a 90 degree one
    // among them. GtgOpenClosed of 1 exempts the unit.
    if (HasPanels() && (menus.mnuIncludeGTG->Checked() || HasGlassToGlassManualClamp()) &&
        u.GtgOpenClosed != 1 && HasGlassToGlass90Clamp())
        errors.push_back("! GTG 90 deg Open Clamps are obsolete in " + glassFrame.cmbColor.Text() +
                         " ");
    return errors;
}

// Tests the manual towel bars twice over: first for fit on their panel, then for a span that
// matches the door handle. The second test does not look at the panel, so one bar can add lines
// from both.
std::vector<std::string> frmDereVevo::CheckTowelBars() const {
    const UnitState& u = Unit();
    Lines errors;
    // Counts every record from 1, including bars on the fixed panel. The number in "Left panel(3)"
    // is thus the bar's place in the list, not the panel's slot.
    int k = 0;
    for (const ManualTbarRecord& t : u.ManualTbars) {
        ++k;
        if (t.PanelLoc.find("Fixed") != std::string::npos) {
            // The room is the fixed panel's width plus both seats, less 1.5. With a 20 inch panel
            // and seats of 1 and 0 that is 19.5: an 18 inch bar set 1 from the side passes, set 2
            // from the side it does not.
            if (t.Span + t.FromSide > myFixed_ + fixedNotch_.Seat + fixedNotch_.Seat2 - 1.5)
                errors.push_back("! T-bar is too wide, fixed panel");
        } else if (!t.PanelLoc.empty() && (t.PanelLoc[0] == 'L' || t.PanelLoc[0] == 'R')) {
            // RecordSlot sets this flag along with finding the slot, so it must run before the
            // side's name is put together.
            bool left = false;
            const PanelSlot& s = RecordSlot(t.PanelLoc, left);
            const std::string where =
                std::string(left ? "Left" : "Right") + " panel(" + std::to_string(k) + ")";
            for (std::string& line : TowelBarFitLines(t, s, where))
                errors.push_back(std::move(line));
        }
        const std::string span = std::to_string(t.Span) + "\"";
        const int handle = u.DoorHandle;
        // A 30 inch bar matches a Deluxe handle but not a Ladder one, an 18 inch bar the reverse;
        // 24 suits both.
        if (t.Span != 24 && t.Span != 30 && modDereVevo::IsDeluxeHandle(handle))
            errors.push_back("! Towel bar to match Deluxe Pull is not available in " + span);
        if (t.Span != 18 && t.Span != 24 && modDereVevo::IsLadderHandle(handle))
            errors.push_back("! Towel bar to match Ladder Pull is not available in " + span);
    }
    return errors;
}

}  // namespace heavyglass
