// Fhd246f: the door and an inline panel between a level return and a
// return on a buttress; the inline may be butt glazed to the level return.
#include "main/forms/hinged/square_panels/square_panel_forms.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/glass_sizes.h"
#include "main/library/hardware_lines.h"
#include "main/library/plan_builders.h"
#include "main/pricing/door_print.h"

namespace hubara {

namespace SC = SharedControls;

// Turns the entered sizes of a door, an inline panel, a level return and a buttress return into
// glass sizes, a plan drawing, cut sheet notes and a cut list. The constructor passes its row of
// boxes to SquarePanelRowForm, and the overrides then work through the one UnitState that Unit()
// gives. Glass 1 is the inline, 2 the level return and 3 the buttress return, and SizePanels and
// CutList must keep to the same numbers. Which side the buttress return stands on decides whether
// the inline and the level return share a corner that can be butt glazed.
class Fhd246f : public SquarePanelRowForm {
  public:
    Fhd246f();
    std::string LayoutKey() const override;

  protected:
    // The level return meets the inline panel where the buttress return
    // stands on the door's side.
    bool Corner() const { return Unit().ReturnSide == Unit().DoorLocation; }
    // SizePanels needs both conditions, so a ButtGlazed flag that is still set while the sides
    // differ adds no butt allowance to the glass.
    bool ButtCorner() const { return Unit().ButtGlazed && Corner(); }
    void SizePanels() override;
    void SetOpenings() override { FrontOpening(Unit().DoorWidth + Unit().Inline1); }
    // The joint has two edges of the same height, one on the inline and one on the level return. A
    // glass 70 high gives 140.
    double ButtGlazedEdge() const override { return 2 * Unit().PanelGlass1Height; }
    void AddPanelElements() override;
    void LayoutNotes() override;
    void CutList() override;
};

Fhd246f::Fhd246f()
    : SquarePanelRowForm("Fhd246f", StepOverFront({{"lblLev1", "Return Slope"}}, {{"lblTB1", 2}})) {
    SetEntryCaption("txtReturn1", "Lev Return");
    // The test runs again at each change of door or side, because it reads the unit when it is
    // called and not when the form is built.
    ButtGlazingFollows([this] { return Corner(); });
}

void Fhd246f::SizePanels() {
    UnitState& u = Unit();
    // Only one return stands on the buttress here; Fhd254f, with two on it, sets 2.
    u.PanelUnits = 1;
    const bool butt = ButtCorner(), angled = Angled();
    const double level = LevelHeight();
    // A width of 1 or less means there is no inline. An angled buttress takes 0.3125 from this
    // glass and gives 0.1875 to the buttress return below, so the two figures belong together.
    SetPanelGlass(1, u.Inline1 > 1,
                  u.Inline1 - LmoDoorPrint::StrikeSideDeduction() +
                      (butt ? posts::InlineButtAllowance(u.PostAngle) : 0) - (angled ? 0.3125 : 0),
                  level, butt);
    SetPanelGlass(
        2, u.Return1 > 1,
        u.Return1 - kReturnDeduction + (butt ? posts::ReturnButtAllowance(u.PostAngle) : 0), level,
        butt);
    // This glass never takes the butt allowance, as the butt glazed corner is the one between
    // glass 1 and glass 2.
    SetPanelGlass(3, u.Return2 > 1 && SizedOnRise(u.Rise1),
                  u.Return2 - kReturnDeduction + (angled ? 0.1875 : 0), ButtressHeight(u.Rise1));
}

void Fhd246f::AddPanelElements() {
    const UnitState& u = Unit();
    const double h = plan::Value(plan::kHeight), rise = plan::Value(plan::kRise1);
    AddPlanPanel({"Lev Inline", plan::Value(plan::kInline), h, 0, 0, SC::OtherSideIndex()});
    AddPlanPanel({"Lev Return", plan::Value(plan::kReturn1), h, 0, 0, SC::ReturnSideIndexReversed(),
                  Angle()},
                 2, u.TowelBar1);
    // AddStepOver gives back the part of the rise not yet drawn: with a rise of 20 that is 20 when
    // there are no steps, and 0 once a first strip has taken it up.
    const double left = AddStepOver(rise, SC::ReturnSideIndex());
    AddPlanPanel({"But Return", plan::Value(plan::kReturn2), h - rise, left, 0,
                  SC::ReturnSideIndex(), Angle()});
}

void Fhd246f::LayoutNotes() {
    const UnitState& u = Unit();
    // Plumb1 goes with the buttress return's wall and Plumb2 with the level return's. CutList
    // hands them to glass 3 and glass 2 in the same sense, so a swap must be made in both places.
    cut_list::AddValueNotes({{" Return Sloped:", u.Slope1},
                             {" Butt Rtn Wall Out:", u.Plumb1},
                             {" Lev Rtn Wall Out:", u.Plumb2}});
    TowelBarNotes();
    if (u.PolyStrike) SC::AddCutSheetText(" Poly Strike-  ", false);
    ButtressNotes(u.ButtGlazed, Stepover::Dashed);
    ClosingNotes();
}

std::string Fhd246f::LayoutKey() const {
    const UnitState& u = Unit();
    return LayoutKeyOf("D246", {u.ReturnSide, u.DoorLocation, u.HingeSide}, true);
}

void Fhd246f::CutList() {
    const UnitState& u = Unit();
    // The row depends on the finish as well as the post angle, so the cuts below test the row's
    // key and miter and not PostAngle.
    const posts::PostRow& row = posts::CutRowMatte(u.PostAngle, u.FinishIndex);
    const bool is90 = std::string_view(row.key) == "90", square = !row.mitered;
    const bool angled = Angled(), posted = !u.ButtGlazed;
    const bool t119 = u.ThresholdKind == names::kThold119;
    const std::string side = u.ReturnSide, other = OtherSide(u.ReturnSide);
    // The headers also cross the stepover, but the thresholds stop at the opening. An opening of
    // 40 with 3 steps gives a header run of 43 and a threshold run of 40.
    const double front = u.Opening + Steps(), seat = R(u.Rise1);
    const std::string_view h = HeaderVariant();
    // The front threshold runs 2 on past the 135 post unless an angled
    // buttress stands there.
    const double extra = std::string_view(row.key) == "135" ? FrontTholdExtra(angled) : 0;
    // With "Right" in front this is 22 characters, so a miter text longer than 5 takes the note
    // past the 27 that AddCuts keeps on one line.
    const std::string weep = " end & Weep holes";
    BeginCuts();
    // The middle header meets a corner at both ends and so carries two end allowances: a square
    // run of 43 is cut at 46. Without the 119 threshold, Butt pieces go under the level return and
    // the inline.
    AddCuts({
        {true, 1, "Header", h, "HEADER", HeaderOver(row, u.Return1, 8), row.headerCut},
        {true, 1, "Header", h, "HEADER",
         square ? front + 3 : front + 2 * row.headerEnd + (is90 ? 0.5 : 0.25), row.headerCut},
        {true, 1, "Header", h, "HEADER", HeaderOver(row, u.Return2, 8), row.headerCut},
        {t119, 1, "Threshold", "119", "T-HOLD", u.Return1 + (square ? 3 : row.thresholdEnd),
         square ? "Sq Cut & Weep holes" : row.miter + side + weep},
        {t119, 1, "Threshold", "119", "T-HOLD", u.Opening + (square ? 3 : row.thresholdEnd + extra),
         square ? "Sq Cut & Weep holes" : row.miter + other + weep},
        Threshold124(u.Opening),
        {!t119, 1, "Threshold", "Butt", "T-HOLD", u.Return1 - 0.5},
        {!t119, 1, "Threshold", "Butt", "T-HOLD", u.Inline1 - 0.875},
        {true, is90 ? 2 : 1, "WallJamb", "", "WALL JAMB", J()},
    });
    HingedPrices().StrikeParts();
    if (is90) {
        AddCuts({{posted, 1, "Post", "90", "90 POST  ", J()}});
        SC::AddSnapPost(StepText(), u.Rise1);
        posts::AddSnapPost(row, Q(), seat);
    } else {
        if (angled) SC::AddAdjustableParts(u.Rise1);
        if (angled && square && posted) SC::AddPostParts(Q(), false, J());
        AddCuts({{!angled, 1, "WallJamb", "", "WALL JAMB", J()}});
        // Step-over pieces on the square cut too, as on the sibling forms.
        if (!angled) SC::AddSnapPost(StepText(), u.Rise1);
        // The first two rows are alternatives for the buttress corner and are cut to the seat
        // height. The third is the level return's corner, which runs the full jamb height and is
        // dropped when that corner is butt glazed.
        AddCuts({{!angled && square, 1, "AdjustablePost", "1", "ADJ POST", seat},
                 {!angled && !square, 1, "Post", "Snap135", "SNAP 135", seat},
                 {!square && posted, 1, "Post", "135", "135 POST", J()}});
        if (!angled && square && posted) SC::AddPostParts(Q(), true, J());
    }
    // The jamb loses the slope of the buttress top: a seat height of 51.375 with a slope of 0.25
    // leaves 51.125.
    AddCuts({{true, 1, "Threshold", "Butt", "BUTT T-HOLD", u.Return2 - (square ? 0.5 : 0.625)},
             {true, 1, "WallJamb", "", "WALL JAMB", seat - u.Slope1}});
    cut_list::AddTowelBarLine(u.TowelBar1);
    DoorSections();
    const bool bg = u.ButtGlazed;
    const std::string away = SC::OppositeReturnSide();
    cut_list::AddGlassLine(
        {.glass = 1, .up = InlineRuns(), .drawn = bg, .side = away, .polish = 3});
    cut_list::AddGlassLine(cut_list::ButtGlazedGlass(
        {.glass = 2, .side = away, .plumb = u.Plumb2, .towelBar = u.TowelBar1}, bg, 2));
    cut_list::AddGlassLine(cut_list::SeatGlass(3, u.ReturnSide, u.Slope1, u.Plumb1));
    cut_list::AddHeaderBead(Heavy(), u.Inline1 + u.Return1 + u.Return2);
    Hardware({{true, "FinishItemA", "", 1, true}, {true, "FinishItemB", "", 1, true}});
    PostHardware(2, true);
}

QUORVEX_FORM(Fhd246f)

}  // namespace hubara
