// frmTurnara's live checks: the rows of the warning and error boxes, in
// order, and the part and towel-bar checks two of the rows call. KD door
// glass moves the door's weight and width lines to the warnings.
#include "heavyglass/common/form/live_errors.h"
#include "heavyglass/common/form/product_frame.h"
#include "heavyglass/common/glass/glass_builder.h"
#include "heavyglass/common/glass/glass_limits.h"
#include "heavyglass/common/glass/glass_piece.h"
#include "heavyglass/common/parts/clamp_placement.h"
#include "heavyglass/common/parts/hardware_checks.h"
#include "heavyglass/common/parts/unit_parts.h"
#include "heavyglass/common/state/dimensions.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/pivot/frm_turnara.h"
#include "heavyglass/pivot/mod_turnara.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"

namespace heavyglass::modTurnara {

namespace {

void Append(std::vector<std::string>& lines, std::vector<std::string> more) {
    for (std::string& l : more) lines.push_back(std::move(l));
}

}  // namespace

// Gathers the missing prices first, then this product's own finish limits, then the shared panel
// hardware lines. The finish name is used for the wording, while the tests here go by the unit's
// colour code.
std::vector<std::string> PartAvailabilityLines(const std::string& finish, bool gtg) {
    const UnitState& u = SharedVariables::Unit();
    std::vector<std::string> errors = NoPriceLines();
    // Code 11 is Polished Nickel in the colour list, so that finish is refused for 1/2 glass only.
    if (u.ColorCode == 11 && u.TvnHalf)
        errors.push_back("! This color option is not available for half inch");
    if (u.Threshold && !mParts::IsStandardFinish(u.ColorCode))
        errors.push_back("! Threshold is not available in " + finish + " ");
    // The codes are those of the colour list: 11 is Polished Nickel, and 0, 9 and 8 are Silver,
    // Brushed Nickel and Oil-Rubbed Bronze. A finish added to the list has to be considered here
    // too.
    Append(errors, mParts::PanelHardwareLines(finish, gtg,
                                              {.NoLargeWallClamps = {11}, .ClosedGtg = {0, 9, 8}}));
    return errors;
}

std::vector<std::string> TowelBarLines(const std::string& finish) {
    // The frame's version walks the towel bars and calls back for each one; the qualification
    // keeps this function from calling itself. Code 11 again stands for Polished Nickel.
    return ProductFormFrame::TowelBarLines([&finish](const ManualTbarRecord& t) {
        return mParts::TowelBarMatchLines(t, finish, {11});
    });
}

}  // namespace heavyglass::modTurnara

namespace heavyglass {

namespace {

using SharedVariables::Unit;
using Lines = std::vector<std::string>;

// A limit line is followed by an empty one.
Lines Spaced(const std::string& line) { return line.empty() ? Lines{} : Lines{line + "\r\n\r\n"}; }

}  // namespace

// Builds the rows without running them. The leaf count, the door switch, the glass name and the
// door's box are fixed when the table is built, while the unit state and the text boxes are read
// when a row runs. A table kept across a change of glass or door would mix old and new values, so
// it has to be built afresh.
LiveErrorRows frmTurnara::LiveErrorTable() {
    using modTurnara::ToNumber;
    const auto W = CheckBox::Warning, E = CheckBox::Error;
    const int n = Leaves();
    const bool door = optNoDoor.Value() != forms::vbChecked;
    const std::string glass = cmbDrGlass.Text();
    // The door's own weight and width go to the warnings while its glass is KD.
    const CheckBox doorBox = ckGlassKD.Value() != forms::vbChecked && glass != "KD" ? E : W;
    auto width = [this] { return ToNumber(txtDoorWidth.Text()); };
    return {
        {"Rain", W,
         [=] {
             // This check also writes to the unit: Rain is marked as priced on request here, as
             // DisplayUnit does for every glass but Clear.
             if (glass == "Rain") Unit().PriceOnRequest = true;
             return LinesWhen(glass == "Rain",
                              "! Please contact customer service for the price of Rain glass.");
         }},
        // Prices withheld block: the unit is never shown at a price of 0.
        PricesRow(E),
        QuantityRow(),
        {"DoorSizeLimits", E,
         [=, this] {
             if (!door) return Lines{};
             // Each leaf is judged by itself, rounded up so that a fraction cannot slip under a
             // limit: 60 1/16 over two leaves is 30.03125 and is checked as 30 1/16.
             const double leaf = SharedControls::RoundUpTo16th(width() / n);
             // The last argument tells width from height: true here for the leaf's width, false
             // below for the door's height.
             Lines lines = Spaced(glass::CheckGlassDimension(basic::Str(leaf), glass, true));
             for (std::string& l :
                  Spaced(glass::CheckGlassDimension(txtDrHeight.Text(), glass, false)))
                 lines.push_back(std::move(l));
             return lines;
         }},
        {"LiteWeightAndWidth", E,
         [=] {
             Lines lines;
             for (const auto& lite : mGlass::GlassPieces().Pieces) {
                 // Empty places in the piece list and panels whose glass is not supplied have
                 // nothing to check.
                 if (!lite || lite->KdThisPanel) continue;
                 const std::string full = basic::Str(lite->fullWidth());
                 // A piece without a weight is checked as 0.
                 lines.push_back(glass::CheckGlassWeight(lite->Weight().value_or(0)));
                 lines.push_back(
                     glass::CheckMinPolishWidth(full, lite->isMitered(), lite->GlassDesc2));
                 // Panels are held to the glass's width too; the door is above.
                 if (lite->Name() != "Door")
                     for (std::string& l : Spaced(glass::CheckGlassDimension(full, glass, true)))
                         lines.push_back(std::move(l));
             }
             return lines;
         }},
        {"PanelHeightLimits", E,
         [=] {
             Lines lines;
             for (int j = 0; j <= kLastPanelSlot; ++j)
                 for (const PanelSlot* s : {&Unit().LeftSlots[j], &Unit().RightSlots[j]}) {
                     if (s->GlassKD) continue;
                     // The height taken is that of the edge facing the door: the right edge of a
                     // panel on the left side and the left edge of one on the right.
                     const double h = s == &Unit().LeftSlots[j] ? s->HeightR : s->HeightL;
                     for (std::string& l :
                          Spaced(glass::CheckGlassDimension(basic::Str(h), glass, false)))
                         lines.push_back(std::move(l));
                 }
             return lines;
         }},
        {"DoorWeight", doorBox,
         [=] {
             // The limit applies to each leaf and not to the door as a whole: 250 lb over two
             // leaves is 125 each and is reported, while exactly 120 passes.
             return LinesWhen(door && modTurnara::DoorWeight() / n > 120,
                              "! Door weight exceeded. (120 lb max)");
         }},
        {"DoorWidth", doorBox,
         [=] {
             // The width is shared among the leaves before the test. The limits tested lie half an
             // inch above those the messages name, so a 3/8 door of 73 in two leaves of 36.5
             // passes and one of 73.125 is reported.
             const double leaf = width() / n;
             if (!door) return Lines{};
             if (!Unit().TvnHalf)
                 return LinesWhen(leaf > 36.5, "! Door width exceeded. (36 max for 3/8 units)");
             return LinesWhen(leaf > 32.5, "! Door width exceeded. (32 max for 1/2 units)");
         }},
        {"DoorStyle", E,
         [this] { return LinesWhen(DoorStyle.Text().empty(), "! Select Door Style"); }},
        {"Color", E, [this] { return LinesWhen(cmbColor.Text().empty(), "! Select Color"); }},
        {"DoorGlass", E, [=] { return LinesWhen(glass.empty(), "! Select Door Glass"); }},
        {"GlassOnlyKD", E,
         [=] {
             // Glass only with KD door glass would leave the door with nothing to supply, so the
             // pair blocks.
             return LinesWhen(glass == "KD" && Unit().glassOnly,
                              "! Select Door glass other than KD for glass only option.");
         }},
        {"Entries", E, [this] { return MissingEntries(*this, ""); }},
        {"TotalOpening", W,
         [this] {
             // The two figures are compared exactly. An entered total of 60 over a door and
             // inlines of 58 gives the first message, and one of 56 gives the second.
             const double total = ToNumber(txtTotal.Text());
             const double d = modTurnara::DoorAndInlinesWidth();
             if (d < total) return Lines{"! Total opening is greater than door plus inlines."};
             return LinesWhen(d > total, "! Total opening is less than door plus inlines.");
         }},
        {"HandleFit", E,
         [=, this] {
             const UnitState& u = Unit();
             // The room a handle needs is its edge distance, the towel-bar span and 1 more. With
             // an edge of 3 and a span of 8 that is 12, so at a deduct of 0.375 a door width of
             // 12.25 leaves 11.875 and is reported. A missing span counts as 0.
             const double h = u.cpEdge + modTurnara::TowelBarSpan().value_or(0) + 1;
             Lines lines;
             if (width() - u.drDeduct < h)
                 lines.push_back("! Door handle is too wide for door glass.");
             // A leaf width that is missing or 0 is not tested. A leaf gets 0.125 back on its
             // deduct, so a leaf of 12.25 in the same example comes to exactly 12 and passes.
             const double d1 = D1().value_or(0), d2 = D2().value_or(0);
             if (d1 > 0 && d1 - u.drDeduct + 0.125 < h)
                 lines.push_back("! Door handle is too wide for left door glass.");
             if (d2 > 0 && d2 - u.drDeduct + 0.125 < h)
                 lines.push_back("! Door handle is too wide for right door glass.");
             return lines;
         }},
        {"Polycarbonate", E,
         [] {
             const UnitState& u = Unit();
             Lines lines;
             // Strikes 5 and 6 and sweep 3 are the polycarbonate choices, which the 1/2 door
             // cannot take. Each is reported on its own line.
             if ((u.DoorStrike == 5 || u.DoorStrike == 6) && u.TvnHalf)
                 lines.push_back("! Door Stike Polycarbonate only for 3/8\"");
             if (u.DoorSweep == 3 && u.TvnHalf)
                 lines.push_back("! Door Sweep Polycarbonate only for 3/8\"");
             return lines;
         }},
        StockLengthsRow(),
        SealLengthsRow(),
        {"Parts", E,
         [this] {
             // Glass-to-glass clamps count as present when the menu includes them or when the
             // dealer has placed even one by hand.
             return modTurnara::PartAvailabilityLines(
                 cmbColor.Text(), menus.mnuIncludeGTG->Checked() || HasGlassToGlassManualClamp());
         }},
        {"TowelBars", E, [this] { return modTurnara::TowelBarLines(cmbColor.Text()); }},
        {"HalfPanelGlass", E,
         [] {
             if (!modTurnara::HasPanels()) return Lines{};
             const std::string line = glass::CheckHalfInchPanelGlass();
             return LinesWhen(!line.empty(), line);
         }},
        {"ExtraHi", E,
         [] {
             const UnitState& u = Unit();
             // Choice 7 is the Extra-Hi U-channel on each of the three edges. One such edge
             // together with 1/2 panels on either side is enough to block.
             const bool xhi = u.AtBtm == 7 || u.AtWall == 7 || u.AtTop == 7;
             return LinesWhen(modTurnara::HasPanels() && xhi && (u.LPnlHalf || u.RPnlHalf),
                              "! Extra-Hi U-Channel not available for 1/2\" glass");
         }},
        {"PanelSupport", W,
         [=, this] {
             const UnitState& u = Unit();
             if (!modTurnara::HasPanels()) return Lines{};
             // An angled wall asks for more: top and bottom must both have a choice other than 0.
             // Returning here keeps the general two-sides warning from being added to this one.
             if (ApplyAngledWalls() && !(u.AtTop != 0 && u.AtBtm != 0))
                 return Lines{
                     "! Panels need channels/clamps on Top and Bottom to support glass "
                     "meeting angled wall."};
             return LinesWhen(door && !PanelsHeldTwoSides(),
                              "! Panels need channels/clamps on at least two sides.");
         }},
        {"WallBlockPanels", W,
         [this] {
             const UnitState& u = Unit();
             return LinesWhen(
                 modTurnara::HasPanels() && u.PanelInstall != 0 &&
                     u.DoorStyleIndex == modTurnara::kCurbToWallBlock &&
                     !(ToNumber(txtUnitHeight.Text()) > ToNumber(txtDrHeight.Text()) + 5),
                 "! Panels need to be at least 5\" taller than door for this install "
                 "option. Adjust unit height or change panel install method.");
         }},
        {"SoffitInstall", E,
         [] {
             const UnitState& u = Unit();
             return LinesWhen(
                 modTurnara::HasPanels() && u.PanelInstall == 0 && u.DoorStyleIndex == 0,
                 "! Select a curb to soffit panel install method.");
         }},
        {"GtgAngles", W,
         [this] {
             // Only the menu's clamps are considered here; clamps placed by hand do not raise this
             // warning.
             return LinesWhen(modTurnara::HasPanels() && menus.mnuIncludeGTG->Checked() &&
                                  modTurnara::HasAdjustablePost(),
                              "! GTG clamps not available for one or more panels");
         }},
        {"SleeveOverHeader", E,
         [] {
             const UnitState& u = Unit();
             return LinesWhen(modTurnara::HasPanels() &&
                                  u.DoorStyleIndex == modTurnara::kCurbToHeader &&
                                  u.SleeveOverAtWall,
                              "! Sleeve over at wall is not an option with header");
         }},
        {"HeaderSupportBars", E,
         [] {
             // Panels are not asked about, because the header and the support bars conflict
             // whatever stands beside the door.
             return LinesWhen(Unit().AtTop == kHeader && modTurnara::UsesSupportBars(),
                              "! Header and support bars cannot be used together");
         }},
        // Named until the dealer moves them: a check removes nothing.
        {"RobeHooks", E, [this] { return HooksNearEdge(); }},
        {"ClampCounts", W, [this] { return CheckClampCounts(); }},
    };
}

}  // namespace heavyglass
