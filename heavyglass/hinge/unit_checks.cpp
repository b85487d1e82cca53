// frmSwingara's live checks: the rows of the warning and error boxes, the
// blocking check before the price view and the cut sheet, and the routines
// the rows call (hinging off a panel, panels held on two sides, robe hooks
// near an edge, parts, towel bars and clamp counts).
#include "heavyglass/common/form/live_errors.h"
#include "heavyglass/common/glass/glass_builder.h"
#include "heavyglass/common/glass/glass_piece.h"
#include "heavyglass/common/parts/auto_fittings.h"
#include "heavyglass/common/parts/clamp_placement.h"
#include "heavyglass/common/parts/parts_list.h"
#include "heavyglass/common/parts/price_summary.h"
#include "heavyglass/common/parts/unit_parts.h"
#include "heavyglass/common/start.h"
#include "heavyglass/common/state/dimensions.h"
#include "heavyglass/common/state/stock_tables.h"
#include "heavyglass/common/state/unit_helpers.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/hinge/frm_swingara.h"
#include "heavyglass/hinge/glass_limits.h"
#include "heavyglass/hinge/mod_swingara.h"
#include "heavyglass/hinge/unit_parts.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"

namespace heavyglass {

namespace {

using SharedVariables::Unit;
using Lines = std::vector<std::string>;

// The hinge series codes the load-rating messages name.
constexpr const char* kHeavyBeveledSeries = "H10";
// These codes go into message text and no check compares against them. A series is chosen by
// HngType and HngFace, so changing a code here alters what the user reads, not when a line
// appears.
constexpr const char* kStandardBeveledSeries = "S10";
constexpr const char* kStandardSquareSeries = "Q10";

// Tests a numeric code against a short list; an empty list matches nothing. The finish, strike and
// post angle checks below all use it.
bool OneOf(int value, std::initializer_list<int> values) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

}  // namespace

// True means there is nothing to complain about, which includes the cases where the question does
// not arise: no hinge on glass, or no door at all. The PanelSupport row adds its line when this is
// false.
bool frmSwingara::HingePanelTopSecured() const {
    if (!modSwingara::HingesOnGlass() || optNoDoor.Value()) return true;
    const int top = Unit().AtTop;
    // Top codes 0 and 6 do not count as holding the panel, so with either one the result rests on
    // support bars. Top code 5, the header, passes without bars.
    return (top != 0 && top != 6) || modSwingara::UsesSupportBars();
}

std::vector<std::string> frmSwingara::CheckPartsAvailability() const {
    const UnitState& u = Unit();
    // Missing prices are collected before the panel test, so a door without panels still reports
    // them. The checks after that test concern what holds the panels.
    Lines errors = NoPriceLines();
    if (!modSwingara::HasPanels()) return errors;
    const std::string finish = glassFrame.cmbColor.Text();
    // The conditions use the numeric finish code from the unit state, while the messages take the
    // finish name from the form's color box. The two must be in step, or a line names a finish
    // other than the one tested.
    const int c = u.ColorCode;
    // One side with 1/2 inch panels is enough to bring in the half-inch restrictions; the message
    // does not say which side.
    const bool half = u.LPnlHalf || u.RPnlHalf;
    // A fitting code counts as chosen if it stands at the wall, the bottom or the top, so one
    // message covers the three positions and appears once even if the code is used at several of
    // them.
    auto chosen = [&u](int i) { return u.AtWall == i || u.AtBtm == i || u.AtTop == i; };
    if (u.LargeWallClamps && u.AtWall == 4 && OneOf(c, {2, 11}))
        errors.push_back("! Large wall clamps not available in " + finish + " ");
    // Clips on 1/2 inch panels pass here when they are offset clips. The offset check further down
    // then decides by finish, so one unit gets at most one of the two clip messages: 1/2 inch with
    // finish 2 gives this line without offset clips and the other line with them.
    if (half && chosen(3) && !u.OffsetClamps)
        errors.push_back("! 1/2 inch Panel clips are not available");
    if (c == 11 && half && (chosen(1) || chosen(2)))
        errors.push_back("! 1/2 inch u-channels are not available in " + finish + " ");
    if (u.AtTop == 6 && modSwingara::HasAdjustablePost() && !OneOf(c, {0, 9, 8}))
        errors.push_back("! ADJ Sleeve over is not available in " + finish + " ");
    // Glass-to-glass clamps can come from the menu choice or from clamps placed by hand, and
    // either brings these finish rules in.
    if (mnuIncludeGTG.Checked() || HasGlassToGlassManualClamp()) {
        // GtgOpenClosed of 1 means closed clamps, which exist in finishes 0, 8, 9 and 11. With
        // another value the rule turns round: 90 degree open clamps are refused in 0, 8 and 9.
        // Finish 9 therefore passes as closed and fails as open at 90 degrees, while finish 2 does
        // the opposite.
        if (u.GtgOpenClosed == 1) {
            if (!OneOf(c, {0, 9, 8, 11}))
                errors.push_back("! GTG Closed Clamps not available in " + finish + " ");
        } else if (HasGlassToGlass90Clamp() && OneOf(c, {0, 9, 8})) {
            errors.push_back("! GTG 90 deg Open Clamps are obsolete in " + finish + " ");
        }
    }
    if ((u.AtTop == 3 || u.AtWall == 3 || u.AtBtm == 3) && u.OffsetClamps && !OneOf(c, {0, 9, 8}))
        errors.push_back("! Offset Clips not available in " + finish + " ");
    return errors;
}

std::vector<std::string> frmSwingara::CheckTowelBars() const {
    const UnitState& u = Unit();
    const std::string finish = glassFrame.cmbColor.Text();
    Lines errors;
    // Numbers the bars from 1 in list order across both sides. It is the bar's number and not the
    // panel's: a third bar on a left panel is reported as "Left panel(3)".
    int k = 0;
    for (const ManualTbarRecord& t : u.ManualTbars) {
        ++k;
        // RecordSlot sets this through its second argument while finding the panel the bar hangs
        // on, so it must be called before the side name is built.
        bool left = false;
        const PanelSlot& s = ProductFormFrame::RecordSlot(t.PanelLoc, left);
        const std::string where =
            std::string(left ? "Left" : "Right") + " panel(" + std::to_string(k) + ")";
        for (std::string& line : ProductFormFrame::TowelBarFitLines(t, s, where))
            errors.push_back(std::move(line));
        const std::string span = std::to_string(t.Span) + "\"";
        // The handle belongs to the door, so these two are the same for every bar in the list.
        // What varies from bar to bar is the span and whether it is back-to-back.
        const bool deluxe = modSwingara::IsDeluxeHandle(), ladder = modSwingara::IsLadderHandle();
        if (t.Span > 0 && modSwingara::IsSquareHandle())
            errors.push_back("! Towel bar to match Square Pull is not available!");
        // Bars matching this handle come in spans 24 and 30, and those for the ladder handle below
        // in 18 and 24. An 18 inch bar is thus refused here and accepted there, and 24 suits both.
        if (t.Span != 24 && t.Span != 30 && deluxe)
            errors.push_back("! Towel bar to match Deluxe Pull is not available in " + span);
        if (t.Span != 18 && t.Span != 24 && ladder)
            errors.push_back("! Towel bar to match Ladder Pull is not available in " + span);
        if (t.BTB && deluxe)
            errors.push_back("! BTB Towel bar to match Deluxe Pull is not available in " + span);
        if (t.BTB && ladder)
            errors.push_back("! BTB Towel bar to match Ladder Pull is not available in " + span);
        // In finish 11 a bar is possible just with the deluxe or ladder handle. Any other handle
        // counts as a C-pull here, whatever the span.
        if (u.ColorCode == 11 && !deluxe && !ladder)
            errors.push_back("! Towel bar to match C-pull is not available in " + finish +
                             " in any size ");
        // Independent of the handle lines above, so a back-to-back bar in finish 11 with a deluxe
        // handle gets two lines: one for the handle and one for the finish.
        if (t.BTB && OneOf(u.ColorCode, {2, 11}))
            errors.push_back("! Back-to-back T-bars not available in " + finish);
    }
    return errors;
}

// Builds the rows without running most of the checks: a row holds its name, its box (warning or
// error) and a function that returns the lines to show. No lines means the row has nothing to
// report.
LiveErrorRows frmSwingara::LiveErrorTable() {
    using modSwingara::ToNumber;
    const auto W = CheckBox::Warning, E = CheckBox::Error;
    // The leaf count, the door flag and the glass name are read once here and copied into the
    // rows. Rows calling Unit() or reading a form field see the values at the time they run. After
    // a change of door option or glass the table has to be built again. The copies also matter
    // because the rows outlive this function, so capturing these locals by reference would leave
    // them dangling.
    const int n = optFrench.Value() ? 2 : 1;
    const bool door = !optNoDoor.Value();
    const std::string glass = glassFrame.cmbDrGlass.Text();
    // Wraps a line into a list of exactly one, even if the text is empty. LinesWhen is used where
    // a condition decides.
    auto one = [](std::string line) { return Lines{std::move(line)}; };
    // Kept as a function so the weight is worked out when a rating row asks for it, from the state
    // at that moment, and not while the table is built.
    auto weight = [] { return modSwingara::DoorWeight(); };
    auto width = [this] { return ToNumber(txtDoorWidth.Text()); };
    // The leaf must take the bar span, the handle's edge distance and 1.875 inches more. With span
    // 24 and edge 3 the least width is 28.875: a leaf of exactly that passes and 28.75 is too
    // narrow. A handle without a towel bar span counts as 0.
    auto handleTooWide = [](double leaf) {
        const auto span = modSwingara::TowelBarSpan();
        return leaf < span.value_or(0) + Unit().cpEdge + 1.875;
    };
    return {
        {"ShowerGuard", W,
         [=] {
             return LinesWhen(
                 Start().InHouse && modSwingara::WarehouseCode() == "07" && glass == "ShowerGuard",
                 "! Glass Type NOT available in Dunmere");
         }},
        // Stands while Matte Black and wall clips are chosen.
        {"MatteBlackClips", E,
         [this] {
             // Compares the color's displayed text, not ColorCode, so renaming that entry in the
             // color list would silence this row.
             return LinesWhen(glassFrame.cmbColor.Text() == "Matte Black" && Unit().AtWall == 3,
                              "! Matte Black Clips are Not available.");
         }},
        RainRow(glass),
        PricesRow(),
        QuantityRow(),
        {"DoorWidthLimit", E,
         [=] {
             if (!door) return Lines{};
             // The limit applies to a single leaf, so a French door's width is halved first. A
             // total of 65.0625 gives 32.53125, which goes up to 32.5625 before the check, so
             // rounding cannot hide an excess.
             const double leaf = SharedControls::RoundUpTo16th(width() / n);
             return one(modSwingara::CheckGlassMaxWidth(basic::Str(leaf), glass));
         }},
        {"DoorHeightLimit", E,
         [=, this] {
             return door ? one(modSwingara::CheckGlassMaxHeight(txtDrHeight.Text(), glass))
                         : Lines{};
         }},
        {"StockLengths", E,
         [=] { return StockLengthLines(mParts::PartCode("Cut length family"), false); }},
        {"SealLengths", E,
         [=] { return StockLengthLines(mParts::PartCode("Cut length family seals"), true); }},
        {"LiteWeightAndPolish", E, LiteWeightAndPolishLines},
        {"PanelHeightLimits", E,
         [=] {
             Lines lines;
             for (int j = 0; j <= kLastPanelSlot; ++j) {
                 const PanelSlot& l = Unit().LeftSlots[j];
                 const PanelSlot& r = Unit().RightSlots[j];
                 if (l.GlassKD || r.GlassKD) continue;
                 // Left slots are checked at their right edge and right slots at their left edge.
                 // The limit is that of the chosen door glass.
                 lines.push_back(modSwingara::CheckGlassMaxHeight(basic::Str(l.HeightR), glass));
                 lines.push_back(modSwingara::CheckGlassMaxHeight(basic::Str(r.HeightL), glass));
             }
             return lines;
         }},
        {"HingeType", E,
         [=, this] {
             // A list index below 0 counts as nothing chosen. Without a door no hinge type is
             // needed.
             return LinesWhen(door && cmbHingeType.ListIndex() < 0, "! Select Hinge Type.");
         }},
        {"Color", E,
         [this] { return LinesWhen(glassFrame.cmbColor.Text().empty(), "! Select Color."); }},
        {"DoorGlass", E, [=] { return LinesWhen(glass.empty(), "! Select Door Glass."); }},
        {"GlassOnlyKD", E,
         [=] {
             return LinesWhen(glass == "KD" && Unit().glassOnly,
                              "! Select Door glass other than KD for glass only option.");
         }},
        {"Entries", E, [this] { return MissingEntries(*this, "."); }},
        {"HeaderClearance", E,
         [this] {
             // Here door is a height and hides the flag of the same name declared outside the row.
             const double door = ToNumber(txtDrHeight.Text()),
                          unit = ToNumber(txtUnitHeight.Text());
             // A door as high as the unit, or higher, is not this row's concern. Below that, the
             // header needs a gap of 1.4375 inches. In a unit of 78 a door of 77 leaves 1 inch and
             // the message offers 76.5625, while 76.5625 itself passes.
             return LinesWhen(door < unit && Unit().AtTop == 5 && unit - door < 1.4375,
                              "! Door height will interfeer with header. Enter " +
                                  SharedControls::FormatFraction(unit - 1.4375) + " or less");
         }},
        {"TotalOpening", W,
         [this, one] {
             // The comparison has no tolerance: a door plus inlines of 56 against an entered total
             // of 56.0625 already gives a line. It goes to the warning box, not the error box.
             const double inlines = modSwingara::DoorAndInlinesWidth();
             const double total = ToNumber(txtTotal.Text());
             if (inlines < total) return one("! Total opening is greater than door plus inlines.");
             if (inlines > total) return one("! Total opening is less than door plus inlines.");
             return Lines{};
         }},
        {"Transom", E,
         [this] {
             Lines lines;
             if (!ckTransom.Value()) return lines;
             const double h = Unit().TransomHeight;
             // Fixed limits apply to an operable transom too, and its own tighter limit follows.
             // An operable height of 26 gets the second line alone, while 3 or 31 gets both.
             if (h < 4 || h > 30)
                 lines.push_back(
                     "! Fixed Transom cannot be less than 4 inches or greater than 30.");
             if (mnuOperable.Checked() && (h < 4 || h > 24))
                 lines.push_back(
                     "! Operable Transom cannot be less than 4 inches or greater than 24.");
             // Slot 0 on either side gives the angle that matters here; one post of 90 or 135 is
             // enough to rule out an operable transom.
             const int l = Unit().LeftSlots[0].Post, r = Unit().RightSlots[0].Post;
             if (mnuOperable.Checked() && (OneOf(l, {90, 135}) || OneOf(r, {90, 135})))
                 lines.push_back("! Operable Transom is only allowed from inline panels.");
             return lines;
         }},
        {"HandleWidth", E,
         [=, this] {
             Lines lines;
             // The full door width is tested first, then D1_ and D2_ when they hold a positive
             // width. One handle can therefore give up to three lines.
             if (handleTooWide(width()))
                 lines.push_back("! Door handle is too wide for door glass.");
             if (D1_ > 0 && handleTooWide(D1_))
                 lines.push_back("! Door handle is too wide for left door glass.");
             if (D2_ > 0 && handleTooWide(D2_))
                 lines.push_back("! Door handle is too wide for right door glass.");
             return lines;
         }},
        {"HingeRatings", E,
         [=] {
             Lines lines;
             const UnitState& unit = Unit();
             // The message is put together before the condition is looked at, so building the text
             // must work whether or not the line is wanted.
             auto add = [&lines](bool c, const std::string& text) {
                 if (c) lines.push_back(text);
             };
             const std::string heavy = kHeavyBeveledSeries;
             // The messages name the limit checked.
             add(door && unit.HngType == 1 && weight() > 120 * n,
                 "! Hinge load rating exceeded-Panel Weight. Try smaller door width or " + heavy +
                     " Series Hinge. Max " + basic::Str(120 * n));
             add(door && unit.HngType == 1 && width() > 32.5 * n,
                 "! Hinge load rating exceeded-Panel Width. Try smaller door width or " + heavy +
                     " Series Hinge. Max " + basic::Str(32.5 * n));
             add(unit.HngType == 1 && unit.HngRange == 1,
                 std::string("! Adjustable option is NOT available in ") + kStandardBeveledSeries +
                     " Series hinges");
             // Both glass-to-glass lines depend on this, and the hinge face picks which series is
             // named: 1 gives S10 and 2 gives Q10, so at most one of them appears.
             const bool onGlass = modSwingara::HingesOnGlass();
             add(unit.HngType == 1 && onGlass && unit.HngFace == 1,
                 std::string("! Glass to glass hinges are NOT available in ") +
                     kStandardBeveledSeries + " Series");
             add(unit.HngType == 1 && onGlass && unit.HngFace == 2,
                 std::string("! Glass to glass hinges are NOT available in ") +
                     kStandardSquareSeries + " Series");
             add(door && unit.HngType == 3 && weight() > 140 * n,
                 "! Hinge load rating exceeded-Panel Weight. Try smaller door width. Max " +
                     basic::Str(140 * n));
             // Hinge type 3 carries more, 140 and 36.5 per leaf, and its message suggests no other
             // series. A single door of 34 inches is refused with type 1 and accepted with type 3.
             add(door && unit.HngType == 3 && width() > 36.5 * n,
                 "! Hinge load rating exceeded-Panel Width. Try smaller door width. Max " +
                     basic::Str(36.5 * n));
             return lines;
         }},
        {"Buttress", E,
         [] {
             Lines lines;
             // Buttress positions matter just when the hinges sit on glass and the panel on the
             // hinge side is a buttress. Otherwise the row ends before asking for the hinge count.
             if (!modSwingara::HingesOnGlass() || !modSwingara::HingeSideIsButtress()) return lines;
             if (modSwingara::HingeCount() == 3 && modSwingara::ButtressBelowDoorMiddle())
                 lines.push_back("! Three hinges off a Buttress panel is not supported.");
             if (modSwingara::LowerHingeNearButtress())
                 lines.push_back("! Lower hinge is too close to the buttress");
             if (modSwingara::UpperHingeNearButtress())
                 lines.push_back("! Upper hinge is too close to the buttress");
             return lines;
         }},
        {"HingeEdge", E,
         [] {
             const int e = Unit().HngEdge;
             // Both ends are allowed: 4 and 20 pass, 3 and 21 do not.
             return LinesWhen(e > 20 || e < 4, "! Locate hinges between 4 and 20 inches from edge");
         }},
        {"Polycarbonate", E,
         [] {
             Lines lines;
             const UnitState& unit = Unit();
             // Strikes 5 and 6 and sweep 3 are not made for 1/2 inch door glass. With sweep 3 on
             // such a door the parts list carries no sweep at all, as the parts tests show, so
             // this line is what tells the user.
             if (OneOf(unit.DoorStrike, {5, 6}) && unit.TvnHalf)
                 lines.push_back("! Door Stike Polycarbonate only for 3/8\"");
             if (unit.DoorSweep == 3 && unit.TvnHalf)
                 lines.push_back("! Door Sweep Polycarbonate only for 3/8\"");
             return lines;
         }},
        {"Parts", E, [this] { return CheckPartsAvailability(); }},
        {"TowelBars", E, [this] { return CheckTowelBars(); }},
        {"RobeHooks", W, [this] { return FlagHooksNearEdge(); }},
        {"HalfInchPanelGlass", E,
         [] {
             const UnitState& unit = Unit();
             bool glazed = false;
             for (int j = 0; j <= kLastPanelSlot; ++j)
                 glazed = glazed || !unit.LeftSlots[j].GlassKD || !unit.RightSlots[j].GlassKD;
             // A transom brings the half-inch glass check in by itself. Without one it takes
             // panels and at least one slot not marked KD.
             if (modSwingara::HasTransom() || (modSwingara::HasPanels() && glazed))
                 return Lines{modSwingara::CheckHalfInchPanelGlass()};
             return Lines{};
         }},
        {"ExtraHighHalfInch", E,
         [] {
             const UnitState& unit = Unit();
             // Code 7 at the wall, bottom or top is enough, together with 1/2 inch panels on
             // either side. The other u-channel rule, for codes 1 and 2, depends on the finish and
             // is in CheckPartsAvailability.
             return LinesWhen(modSwingara::HasPanels() &&
                                  (unit.AtBtm == 7 || unit.AtWall == 7 || unit.AtTop == 7) &&
                                  (unit.LPnlHalf || unit.RPnlHalf),
                              "! Extra-Hi U-Channel not available for 1/2\" glass");
         }},
        {"PanelSupport", W,
         [=, this] {
             Lines lines;
             if (!modSwingara::HasPanels()) return lines;
             const UnitState& unit = Unit();
             // Angled walls ask for more than the general rule, namely a fitting at both top and
             // bottom. The else means that a unit failing this gets no second line about two
             // sides. The general rule also needs a door.
             if (ApplyAngledWalls() && (unit.AtTop == 0 || unit.AtBtm == 0))
                 lines.push_back(
                     "! Panels need channels/clamps on Top and Bottom to support "
                     "glass meeting angled wall.");
             else if (!PanelsHeldTwoSides() && door)
                 lines.push_back("! Panels need channels/clamps on at least two sides.");
             // Tested apart from the lines above: panels held on two sides can still leave the top
             // of the hinging panel loose.
             if (!HingePanelTopSecured())
                 lines.push_back(
                     "! Hinging off a panel requires the top to be secured with "
                     "channel, clamps, supports or header.");
             if (mnuIncludeGTG.Checked() && modSwingara::HasAdjustablePost())
                 lines.push_back("! GTG clamps not available for one or more panels");
             return lines;
         }},
        {"HeaderSupportBars", E,
         [] {
             // Either a header or support bars would satisfy HingePanelTopSecured, but having both
             // is an error here.
             return LinesWhen(Unit().AtTop == 5 && modSwingara::UsesSupportBars(),
                              "! Header and support bars cannot be used together");
         }},
        {"ClampCounts", W, [this] { return CheckClampCounts(); }},
        {"Fittings", W, [] { return AutoFittings().Warnings; }},
        {"Lites", W, [] { return mGlass::GlassPieces().Warnings; }},
        {"LiteErrors", E, [] { return mGlass::GlassPieces().Errors; }},
        {"SlotKinds", W, [this] { return slotWarnings_; }},
    };
}

}  // namespace heavyglass
