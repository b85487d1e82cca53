// What the forms of the family share: see two_returns_forms.h.
#include "main/forms/hinged/two_returns/two_returns_forms.h"

#include "main/forms/hinged/notched_lite.h"
#include "main/forms/product_line.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/design_choices.h"
#include "main/library/dimensions.h"
#include "main/library/entry_checks.h"
#include "main/library/finishes.h"
#include "main/library/glass_lines.h"
#include "main/library/glass_sizes.h"
#include "main/library/hardware_lines.h"
#include "main/library/live_checks.h"
#include "main/library/part_codes.h"
#include "main/library/plan_builders.h"
#include "main/library/plan_model.h"
#include "main/library/stock_sizes.h"
#include "main/pricing/door_print.h"
#include "main/pricing/hardware.h"
#include "main/pricing/option_pickers.h"
#include "platform/basic/numbers.h"

namespace hubara {

namespace SC = SharedControls;
using cut_list::GlassLine;
using forms::ComboBox;
using forms::Label;
using posts::PostRow;

namespace {

double UnitState::*const kGlassHeights[] = {
    &UnitState::PanelGlass1Height, &UnitState::PanelGlass2Height, &UnitState::PanelGlass3Height};

// A length as the cut sheet shows it, to the sixteenth.
float Shown(double inches) {
    // Formatting and parsing back makes the number agree with the printed text, so amounts derived
    // from it match what the sheet shows.
    return static_cast<float>(SC::ParseDimension(SC::FormatDimension(inches)));
}

}  // namespace

void TwoReturnsForm::SetUpForm() {
    HingedForm::SetUpForm();
    Unit().PostAngle.clear();
}

void TwoReturnsForm::CalcGlassSizes() {
    UnitState& u = Unit();
    {
        // The object is never used by name; its lifetime is what counts. The sizing steps run
        // while it exists, and the closing brace ends it before AfterSizes() and SqFtGlass(), so
        // those two must stay outside the block.
        const auto door = NarrowedDoor();
        SC::ComputeHingeGlassSizes();
        SizePanels();
        if (SetsOpening()) {
            // The sum uses DoorWidth as it stands inside this block, so moving it below the brace
            // could change the opening.
            u.Opening = u.LevelOpening = u.DoorWidth + u.Inline1;
            if (auto* open = Find<Label>(names::OPEN1))
                open->SetCaption(SC::FormatDimension(u.Opening));
        }
    }
    AfterSizes();
    SqFtGlass();
}

// Without butt glazing the base result stands unchanged. ButtGlazedEdge() is 0 unless a form
// overrides it, in which case "KD" glass sends the inches to the door edge and other glass to the
// panel edge.
void TwoReturnsForm::SqFtGlass() {
    HingedForm::SqFtGlass();
    UnitState& u = Unit();
    if (!u.ButtGlazed) return;
    if (CaptionOf(names::PnGlass1) == "KD") {
        u.DoorEdgeLength += ButtGlazedEdge();
    } else {
        u.PanelPolishedEdge = ButtGlazedEdge();
    }
}

double TwoReturnsForm::GlassHeight(int n) const { return Unit().*kGlassHeights[n - 1]; }

// An absent picker ends the call before the wall label or the value is touched, so a form can call
// this only for pickers it really has if it relies on the clearing.
void TwoReturnsForm::EnablePicker(std::string_view picker, std::string_view wall, bool enabled,
                                  double UnitState::*value) {
    auto* label = Find<Label>(picker);
    if (!label) return;
    label->SetEnabled(enabled);
    label->SetVisible(enabled);
    if (auto* w = Find<Label>(wall)) w->SetVisible(enabled);
    if (!enabled) Unit().*value = 0;
}

// Call this before writing other extrusion lines, since it writes their heading. insertCount goes
// in as given, not multiplied by Qty, and the returned part is the one to hand to Headers().
std::string TwoReturnsForm::BeginExtrusions(int insertCount) {
    SC::AddExtrusionHeader();
    const bool heavy = Ticked(names::optHH);
    if (heavy) cut_list::AddPart(insertCount, "HeavyHeaderInsert", "", "INSERT", 36);
    return cut_list::HeaderPart(heavy);
}

double TwoReturnsForm::Jamb() const {
    return Unit().UnitHeight - 1.25 + Unit().ThresholdDoorAdjust;
}

// The cut comment depends only on the post row, so it is made once for all the pieces. The extra
// length is added after the post's cut has been worked out.
void TwoReturnsForm::Headers(const std::string& part, const posts::PostRow& row,
                             std::initializer_list<Piece> pieces) {
    const std::string comment = posts::HeaderCut(row);
    for (const Piece& p : pieces)
        SC::AddPartLine(Q(), part, "HEADER", posts::Header(row, p.length, p.wallEnd) + p.extra,
                        comment);
}

// A piece at a wall has one mitered end, one between corners two.
void TwoReturnsForm::Thresholds(const posts::PostRow& row, std::initializer_list<Piece> pieces,
                                bool weep) {
    for (const Piece& p : pieces) {
        cut_list::AddPart(Q(), "Threshold", "119", "T-HOLD",
                          posts::Threshold(row, p.length, p.wallEnd ? 1 : 2) + p.extra,
                          returns::ThresholdComment(row, p.end, weep));
    }
}

// Lengths are written as passed, with no post allowance, so the caller takes off any deduction
// first.
void TwoReturnsForm::BottomChannels(std::initializer_list<double> lengths) {
    for (double length : lengths) cut_list::AddPart(Q(), "Threshold", "Butt", "T-HOLD", length);
}

void TwoReturnsForm::TowelBarLines() {
    for (int16_t bar : {Unit().TowelBar1, Unit().TowelBar2}) cut_list::AddTowelBarLine(bar);
}

void TwoReturnsForm::HardwareStart(int fastenings) {
    DoorHardware();
    cut_list::AddPanelHardware({{"PanelFastening", fastenings, true}});
}

// FinishCutList() passes 1 and 2: with a heavy header that is one post kit beside the heavy-header
// parts, without it two kits.
void TwoReturnsForm::PostHardware(int kitsWithHeavyHeader, int kitsWithout) {
    const std::string& post = Unit().PostAngle;
    const bool heavy = Ticked(names::optHH);
    if (heavy) {
        SC::AddHardwareLine(SC::PartCode("HeavyHeaderHardware"), 1);
        posts::AddHeavyHeaderPostPart(post, 2);
    }
    const int kits = heavy ? kitsWithHeavyHeader : kitsWithout;
    if (kits > 0) posts::AddPostKit(post, kits);
}

// The row is completed by WithLevelReturns() before the base class receives it. The body runs
// after all member blocks are built, so it can safely refer to the panels, options and door
// location.
LevelReturnsForm::LevelReturnsForm(std::string name, std::string caption, const char* towelBar1,
                                   const char* towelBar2, FrameRow row)
    : TwoReturnsForm(std::move(name), std::move(caption), WithLevelReturns(std::move(row))),
      lblTB1(*this, 1, towelBar1),
      lblTB2(*this, 2, towelBar2) {
    // The last argument is the glass number: inline 1, returns 2 and 3. The towel bars in
    // WithLevelReturns() use the same numbers, so the two must change together.
    AddPanel(inline1, &UnitState::Inline1, 1);
    AddPanel(return1, &UnitState::Return1, 2);
    AddPanel(return2, &UnitState::Return2, 3);
    // The inline panel takes the other side of the front.
    doorLocation.then = [] { Unit().PanelSide = Unit().DoorLocation == "Left" ? "Right" : "Left"; };
    WireButtGlazing(options.ckButtGlz);
}

// The towel bars hang on the returns (glass 2 and 3).
FrameRow LevelReturnsForm::WithLevelReturns(FrameRow row) {
    row.plumbs = {{"lblPlm1", "Wall Condition"}, {"lblPlm2", "Wall Condition"}};
    row.towelBars = {{"lblTB1", 2}, {"lblTB2", 3}};
    // Tool tips are appended, so those already in the caller's row survive; the plumbs and towel
    // bars above are replaced outright.
    row.toolTips.push_back({"lblOpen", "Enter Door Size then Click here!"});
    row.doorWidthChains = true;
    return row;
}

// The inline panel sits opposite the door location, so a hinge on the door's own side puts the
// strike next to that panel. Only then, and with a frameless full-height door, is a poly strike
// offered; otherwise the tick is removed so that it cannot linger on a disabled box.
void LevelReturnsForm::FormEnabling() {
    const UnitState& u = Unit();
    const bool poly = u.HingeSide == u.DoorLocation && SC::IsFramelessFullHeight();
    ckPolyStrike.SetEnabled(poly);
    if (!poly) ckPolyStrike.SetValue(forms::vbUnchecked);
}

// The butt allowance depends on the chosen post and counts only when the caller asks for the
// butt-glazed width; the strike deduction applies in both cases.
double LevelReturnsForm::InlineGlassWidth(bool buttGlazed) const {
    return Unit().Inline1 - LmoDoorPrint::StrikeSideDeduction() +
           (buttGlazed ? posts::InlineButtAllowance(Unit().PostAngle) : 0);
}

void LevelReturnsForm::AddLevelInline() {
    const double h = plan::Value(plan::kHeight);
    AddPlanPanel({"Lev Inline", plan::Value(plan::kInline), h, 0, 0, SC::OtherSideIndex()});
}

void LevelReturnsForm::WriteTowelBarNotes() {
    if (Unit().TowelBar1 > 0) SC::AddCutSheetLine(lblTB1.Label.Caption());
    if (Unit().TowelBar2 > 0) SC::AddCutSheetLine(lblTB2.Label.Caption());
    const UnitState& u = Unit();
    // The text needs a named local because the list below holds only a pointer into it, which must
    // stay valid until OptionNotes() returns.
    const std::string post = " Post:" + u.PostAngle;
    OptionNotes({{u.PolyStrike, " Poly Strike-  "},
                 {true, post.c_str()},
                 {u.ButtGlazed, " Butt Glazed-   "},
                 {Ticked(names::optHH), " Heavy Header-   "},
                 {u.ThresholdKind == names::kThold124, " 124 T-hold-  "},
                 {u.ThresholdKind == names::kTholdNone, " No T-hold-  "}});
    NonStandardThresholdNote();
}

// The case of poly strike with butt glazing is tested first and gives -1 whatever `polished` says.
// After that, either a poly strike or a polished edge gives 2, and neither gives 4.
int LevelReturnsForm::InlineVertical(bool polished) const {
    const UnitState& u = Unit();
    if (u.PolyStrike && u.ButtGlazed) return -1;
    return u.PolyStrike || polished ? 2 : 4;
}

// The call order is the order of the lines on the cut list. The parameter is a reference to
// exactly three glass lines, so an array of another size does not compile.
void LevelReturnsForm::FinishCutList(const GlassLine (&glass)[3]) {
    const UnitState& u = Unit();
    TowelBarLines();
    cut_list::AddDoorSections();
    for (const GlassLine& line : glass) cut_list::AddGlassLine(line);
    // The bead length leaves out the door: an inline of 12 with returns of 30 and 30 gives 72.
    cut_list::AddHeaderBead(Ticked(names::optHH), u.Inline1 + u.Return1 + u.Return2);
    HardwareStart(2);
    PostHardware(1, 2);
}

NotchedReturnsForm::NotchedReturnsForm(std::string name, std::string caption, FrameRow row)
    : TwoReturnsForm(std::move(name), std::move(caption), std::move(row)) {
    opening.lblOpen.SetVisible(false);
    opening.OPEN1.SetVisible(false);
}

void NotchedReturnsForm::SetUpForm() {
    TwoReturnsForm::SetUpForm();
    // This follows the base set-up so that a handler attached there is removed too.
    if (auto* bead = Find<forms::ComboBox>(names::PnBead)) bead->LostFocus = nullptr;
}

void NotchedReturnsForm::FormEnabling() {
    // Unticking the notched box also zeroes Plumb3, which NotchedGlass() passes on as the buttress
    // plumb.
    EnablePicker(names::lblPlm3, "", Notched(), &UnitState::Plumb3);
}

void NotchedReturnsForm::ButtressLines(double buttThreshold) {
    const UnitState& u = Unit();
    const int q = Q();
    const double jamb = Jamb();
    // With a height of 76 and a rise of 30 the seat is 45.375. A slope of 0.25 shortens the wall
    // jamb to 45.125, while the snap post below keeps the full 45.375.
    const double seat = u.UnitHeight - u.Rise1 - 0.625;
    // The notched lite is framed by three mitered pieces that follow its outline: above the
    // buttress, along it and down the rise. With an inline of 12 and a rise of 30, the last two
    // are 12.875 and 30.25 plus the threshold adjustment. The return keeps the separate buttress
    // panel's parts off the list.
    if (Notched()) {
        cut_list::AddPart(q, "WallJamb", "", "WALL JAMB", seat - u.Slope1, "miter type 'C'");
        cut_list::AddPart(q, "WallJamb", "", "T-HOLD", u.Inline1 + 0.875, "miter type 'B'");
        cut_list::AddPart(q, "WallJamb", "", "WALL JAMB", u.Rise1 + 0.25 + u.ThresholdDoorAdjust,
                          "miter type 'A'");
        return;
    }
    cut_list::AddPart(q, "WallJamb", "", "WALL JAMB", seat - u.Slope1);
    cut_list::AddPart(q, "Threshold", "Butt", "BUTT T-HOLD", u.Inline1 - buttThreshold);
    cut_list::AddPart(q, "SnapPost", "", "SNAP POST", seat);
    cut_list::AddPart(q, "WallJamb", "", "WALL JAMB", jamb);
}

void NotchedReturnsForm::NotchedGlass(double returnWidth, int heightCount, bool withRise,
                                      double glassWidth, bool polished) {
    UnitState& u = Unit();
    using SharedVariables::LengthInFeet;
    const int across = LengthInFeet(returnWidth, 4) + LengthInFeet(u.Inline1, 2) + 1;
    const int up = LengthInFeet(u.UnitHeight, static_cast<int16_t>(heightCount)) +
                   (withRise ? LengthInFeet(u.Rise1, 2) : 0) + LengthInFeet(u.Inline1, 2) + 1;
    SC::AddDetailDrawingLine(across, up);
    const double height = LevelHeight();
    double even = Shown(height);
    // Designated initializers must follow the declaration order of NotchedLite. A rise of 30 with
    // no adjustment gives 29.75, or 29.4375 when No116 is set. The slope is passed negated, so a
    // slope of 0.25 makes the seat level -0.25.
    NotchedLite lite{.wallSide = u.ReturnSide,
                     .height = height,
                     .width = glassWidth,
                     .rise = u.Rise1 - 0.25 + u.ThresholdPanelAdjust - (u.No116 ? 0.3125 : 0),
                     .step = u.Inline1,
                     .seatLevel = -u.Slope1,
                     .wallPlumb = u.Plumb1,
                     .buttressPlumb = u.Plumb3,
                     .edgeWork = polished ? 1.0f : 0.0f};
    // The amount comes from the height as shown on the sheet, not the exact one. Without butt
    // glazing, both polish fields keep their defaults.
    if (polished) {
        lite.polishText = "Polish " + SC::OppositeReturnSide() + " edge";
        lite.polishAmount = SC::RoundUpToEvenInch(even);
    }
    AddNotchedLite(lite);
}

// A new form of this family needs its own line here to enter the registry.
void RegisterTwoReturnsForms(forms::FormRegistry& registry) {
    QUORVEX_REGISTER(registry, Fhd043f);
    QUORVEX_REGISTER(registry, Fhd143f);
    QUORVEX_REGISTER(registry, Fhd131f);
    QUORVEX_REGISTER(registry, Fhd132f);
    QUORVEX_REGISTER(registry, Fhd134f);
}

}  // namespace hubara
