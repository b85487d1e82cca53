// The hinged-door forms' shared live-check rows, in Swingara's order.
#include "heavyglass/common/form/door_checks.h"

#include <algorithm>
#include <iterator>

#include "heavyglass/common/form/product_frame.h"
#include "heavyglass/common/glass/glass_builder.h"
#include "heavyglass/common/glass/glass_limits.h"
#include "heavyglass/common/parts/clamp_placement.h"
#include "heavyglass/common/parts/hardware_checks.h"
#include "heavyglass/common/parts/unit_parts.h"
#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/auto_fittings.h"
#include "heavyglass/common/state/door_module.h"
#include "heavyglass/common/state/settings_values.h"
#include "heavyglass/common/state/unit_state.h"
#include "platform/basic/numbers.h"
#include "platform/ini/ini.h"

namespace heavyglass {

namespace {

using SharedVariables::Unit;
using Lines = std::vector<std::string>;

bool OneOf(int value, std::initializer_list<int> values) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

}  // namespace

// A glass-to-glass clamp placed by hand brings in the same checks as the menu choice, so unticking
// the menu does not hide its missing parts. The lines about missing prices come first.
std::vector<std::string> CheckPartsAvailability(const std::string& finish, bool includeGtg) {
    Lines errors = NoPriceLines();
    for (std::string& line :
         mParts::PanelHardwareLines(finish, includeGtg || HasGlassToGlassManualClamp(),
                                    {.NoLargeWallClamps = {2, 11}, .ClosedGtg = {0, 9, 8, 11}}))
        errors.push_back(std::move(line));
    return errors;
}

std::vector<std::string> CheckTowelBars(const std::string& finish) {
    Lines errors;
    int k = 0;
    for (const ManualTbarRecord& t : Unit().ManualTbars) {
        ++k;
        // RecordSlot sets this from the record's panel label, so the "Left" or "Right" text below
        // can only be built after that call. The number in that text is the bar's place in the
        // list, counted from 1.
        bool left = false;
        const PanelSlot& s = ProductFormFrame::RecordSlot(t.PanelLoc, left);
        const std::string where =
            std::string(left ? "Left" : "Right") + " panel(" + std::to_string(k) + ")";
        for (std::string& line : ProductFormFrame::TowelBarFitLines(t, s, where))
            errors.push_back(std::move(line));
        for (std::string& line : mParts::TowelBarMatchLines(t, finish, {2, 11}))
            errors.push_back(std::move(line));
    }
    return errors;
}

// Builds the rows without running them: each holds a function that gives its lines when called,
// and no lines mean nothing to tell. The form is held by address and must outlive the rows. The
// values in `c` are copied, so door leaves, deducts and flags stay as they were at this call,
// while boxes, menu and unit are read when a row runs.
LiveErrorRows DoorCheckRows(ProductFormFrame& form, const DoorChecks& c) {
    using DoorModule::ToNumber;
    const auto W = CheckBox::Warning, E = CheckBox::Error;
    const std::string glass = c.Glass;
    forms::Form* f = &form;
    // The small readers here are captured by value in the rows. A capture by reference would
    // dangle, since these locals end with this function while the rows live on.
    auto text = [f](const char* name) { return f->Text(name); };
    auto finish = [text] { return text("cmbColor"); };
    // A form without this menu counts as not ticked.
    auto gtg = [f] {
        const forms::Menu* m = f->Find<forms::Menu>("mnuIncludeGTG");
        return m && m->Checked();
    };
    LiveErrorRow table[] = {
        {"ShowerGuard", W,
         [glass] {
             // A missing setting counts as warehouse "07", so an in-house program that was never
             // given a warehouse gets the warning.
             const std::string warehouse = Settings::Text(modINI::kGeneral, "Warehouse", "07");
             return LinesWhen(Start().InHouse && warehouse == "07" && glass == "ShowerGuard",
                              "! Glass Type NOT available in Dunmere");
         }},
        RainRow(glass),
        PricesRow(),
        QuantityRow(),
        StockLengthsRow(),
        SealLengthsRow(),
        {"LiteWeightAndPolish", E, LiteWeightAndPolishLines},
        {"PanelHeightLimits", E,
         [glass] {
             Lines lines;
             // The bound is inclusive, as kLastPanelSlot is the last index and not the count.
             for (int j = 0; j <= kLastPanelSlot; ++j) {
                 const PanelSlot& l = Unit().LeftSlots[j];
                 const PanelSlot& r = Unit().RightSlots[j];
                 if (l.GlassKD || r.GlassKD) continue;
                 lines.push_back(glass::CheckGlassDimension(basic::Str(l.HeightR), glass, false));
                 lines.push_back(glass::CheckGlassDimension(basic::Str(r.HeightL), glass, false));
             }
             return lines;
         }},
        {"Color", E, [finish] { return LinesWhen(finish().empty(), "! Select Color."); }},
        {"DoorGlass", E, [glass] { return LinesWhen(glass.empty(), "! Select Door Glass."); }},
        {"GlassOnlyKD", E,
         [glass] {
             return LinesWhen(glass == "KD" && Unit().glassOnly,
                              "! Select Door glass other than KD for glass only option.");
         }},
        {"Entries", E, [f] { return MissingEntries(*f, "."); }},
        {"TotalOpening", W,
         [text] {
             // Both directions are told, and an exact match tells nothing. With door and inlines
             // at 58 and an opening of 60, the opening is reported as greater.
             const double inlines = DoorModule::DoorAndInlinesWidth();
             const double total = ToNumber(text("txtTotal"));
             if (inlines < total)
                 return Lines{"! Total opening is greater than door plus inlines."};
             return LinesWhen(inlines > total, "! Total opening is less than door plus inlines.");
         }},
        {"HandleWidth", E,
         [c, text] {
             // Without a towel bar the span counts as 0, and only the edge distance and the margin
             // are needed.
             const double need =
                 DoorModule::TowelBarSpan().value_or(0) + Unit().cpEdge + c.HandleMargin;
             // Compares the glass and not the opening: with a span of 24, an edge of 3 and a
             // margin of 1, 28 is needed, so a leaf of 28.5 less a deduct of 0.75 leaves 27.75 and
             // is too narrow. A glass of exactly 28 passes.
             auto tooWide = [&](double leaf) { return leaf - c.GlassDeduct < need; };
             Lines lines;
             if (tooWide(ToNumber(text("txtDoorWidth"))))
                 lines.push_back("! Door handle is too wide for door glass.");
             // A leaf width of 0 means there is no such leaf, and without this test it would be
             // reported as too narrow. The allowance is added to the leaf before the glass deduct
             // is taken off; the right leaf is treated the same way.
             if (c.D1 > 0 && tooWide(c.D1 + c.LeafAllowance))
                 lines.push_back("! Door handle is too wide for left door glass.");
             if (c.D2 > 0 && tooWide(c.D2 + c.LeafAllowance))
                 lines.push_back("! Door handle is too wide for right door glass.");
             return lines;
         }},
        {"Polycarbonate", E,
         [] {
             Lines lines;
             const UnitState& u = Unit();
             // The strike and the sweep are tested apart, so a half-inch door can get both lines.
             if (OneOf(u.DoorStrike, {5, 6}) && u.TvnHalf)
                 lines.push_back("! Door Stike Polycarbonate only for 3/8\"");
             if (u.DoorSweep == 3 && u.TvnHalf)
                 lines.push_back("! Door Sweep Polycarbonate only for 3/8\"");
             return lines;
         }},
        {"Parts", E, [finish, gtg] { return CheckPartsAvailability(finish(), gtg()); }},
        {"TowelBars", E, [finish] { return CheckTowelBars(finish()); }},
        {"RobeHooks", W, [&form] { return form.FlagHooksNearEdge(); }},
        {"HalfInchPanelGlass", E,
         [c] {
             const UnitState& u = Unit();
             bool glazed = false;
             for (int j = 0; j <= kLastPanelSlot; ++j)
                 glazed = glazed || !u.LeftSlots[j].GlassKD || !u.RightSlots[j].GlassKD;
             // A transom calls for the half-inch check by itself. Otherwise there must be panels,
             // and at least one slot whose glass is not KD.
             if (c.HasTransom || (DoorModule::HasPanels() && glazed))
                 return Lines{glass::CheckHalfInchPanelGlass()};
             return Lines{};
         }},
        {"ExtraHighHalfInch", E,
         [] {
             const UnitState& u = Unit();
             // One edge with the extra-high channel, choice 7, and half-inch glass on one side are
             // enough.
             return LinesWhen(DoorModule::HasPanels() &&
                                  (u.AtBtm == 7 || u.AtWall == 7 || u.AtTop == 7) &&
                                  (u.LPnlHalf || u.RPnlHalf),
                              "! Extra-Hi U-Channel not available for 1/2\" glass");
         }},
        {"PanelSupport", W,
         [c, &form, gtg] {
             Lines lines;
             // Ends the whole row, so without panels the hinge and GTG lines further down are not
             // given either.
             if (!DoorModule::HasPanels()) return lines;
             const UnitState& u = Unit();
             // ApplyAngledWalls stands first in the condition, so it is called whenever there are
             // panels, whatever the top and bottom choices are. The angled-wall line replaces the
             // two-sides line, so a unit never gets both. The two tests after them are independent
             // and can add their lines to either.
             if (form.ApplyAngledWalls() && (u.AtTop == 0 || u.AtBtm == 0))
                 lines.push_back(
                     "! Panels need channels/clamps on Top and Bottom to support "
                     "glass meeting angled wall.");
             else if (!form.PanelsHeldTwoSides() && c.HasDoor)
                 lines.push_back("! Panels need channels/clamps on at least two sides.");
             if (!c.HingePanelTopSecured)
                 lines.push_back(
                     "! Hinging off a panel requires the top to be secured with "
                     "channel, clamps, supports or header.");
             if (gtg() && DoorModule::HasAdjustablePost())
                 lines.push_back("! GTG clamps not available for one or more panels");
             return lines;
         }},
        {"HeaderSupportBars", E,
         [] {
             // Choice 5 at the top is the header.
             return LinesWhen(Unit().AtTop == 5 && DoorModule::UsesSupportBars(),
                              "! Header and support bars cannot be used together");
         }},
        {"ClampCounts", W, [&form] { return form.CheckClampCounts(); }},
        {"Fittings", W, [] { return AutoFittings().Warnings; }},
        {"Lites", W, [] { return mGlass::GlassPieces().Warnings; }},
        {"LiteErrors", E, [] { return mGlass::GlassPieces().Errors; }},
    };
    // Moved, not copied, into room for the rows a product adds: the table is
    // made anew for every recompute.
    LiveErrorRows rows;
    // The 16 is room to spare and not a limit: a product that adds more rows only makes the vector
    // grow again.
    rows.reserve(std::size(table) + 16);
    rows.insert(rows.end(), std::make_move_iterator(std::begin(table)),
                std::make_move_iterator(std::end(table)));
    return rows;
}

// Nothing is put between the three parts, so the line and the unit have to bring their own blanks.
std::string LoadRatingLine(const std::string& line, double limit, const std::string& unit) {
    return line + basic::Str(limit) + unit;
}

}  // namespace heavyglass
