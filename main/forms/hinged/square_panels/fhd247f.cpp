// Fhd247f: the door and an inline panel from a wall, then a level return
// and a return on a buttress; the inline may be butt glazed to the level
// return.
#include "main/forms/hinged/square_panels/square_panel_forms.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/glass_sizes.h"
#include "main/library/hardware_lines.h"
#include "main/library/plan_builders.h"
#include "main/pricing/door_print.h"

namespace hubara {

namespace SC = SharedControls;

// Sizes, draws, notes and cuts a row made of a door with an inline panel, a level return and a
// return on a buttress. The level return stands between two corners, so the stepover, the angled
// buttress deduction and the middle header all fall on it and not on the front. The side of the
// returns decides whether the inline ends at a wall or at the level return, and both the butt
// glazing and the second wall condition follow from that. All steps share the UnitState, with
// glass 1, 2 and 3 standing for the inline, the level return and the buttress return.
class Fhd247f : public SquarePanelRowForm {
  public:
    Fhd247f();
    std::string LayoutKey() const override;

  protected:
    // Where the returns stand on the door's side the inline meets the
    // wall; else the inline meets the level return.
    bool InlineAtWall() const { return Unit().ReturnSide == Unit().DoorLocation; }
    // The side test is the reverse of the one in Fhd246f: here the joint exists only where the
    // returns are not on the door's side.
    bool ButtCorner() const { return Unit().ButtGlazed && !InlineAtWall(); }
    void SizePanels() override;
    // The inline stands at floor level beside the door, so the full opening and the level opening
    // are equal: a door of 28 and an inline of 12 give 40 for both.
    void SetOpenings() override { FrontOpening(Unit().DoorWidth + Unit().Inline1); }
    void FormEnabling() override;
    double ButtGlazedEdge() const override { return 2 * Unit().PanelGlass1Height; }
    void AddPanelElements() override;
    void LayoutNotes() override;
    void CutList() override;
};

Fhd247f::Fhd247f()
    : SquarePanelRowForm("Fhd247f", StepOverFront({{"lblLev1", "Return Slope"}}, {{"lblTB1", 2}},
                                                  {"135", "ADJ"}, true)) {
    SetEntryCaption("txtInline", "Lev Inline ");
    SetEntryCaption("txtReturn1", "Lev Return");
    frame.buttressPost->steplabel.SetCaption("Buttress stepover            ");
    // This offers butt glazing in just the case where FormEnabling withdraws the second wall,
    // since the inline's end meets either the wall or the level return.
    ButtGlazingFollows([this] { return !InlineAtWall(); });
}

void Fhd247f::SizePanels() {
    UnitState& u = Unit();
    u.PanelUnits = 1;
    const bool butt = ButtCorner(), angled = Angled();
    const double level = LevelHeight();
    // Only the corner with the level return can add to the inline's width. The same flag goes to
    // glass 2 below, so both edges of the joint are treated alike.
    SetPanelGlass(1, u.Inline1 > 1,
                  u.Inline1 - LmoDoorPrint::StrikeSideDeduction() +
                      (butt ? posts::InlineButtAllowance(u.PostAngle) : 0),
                  level, butt);
    // The angled buttress narrows the level return here, not the inline.
    SetPanelGlass(2, u.Return1 > 1,
                  u.Return1 - kReturnDeduction +
                      (butt ? posts::ReturnButtAllowance(u.PostAngle) : 0) - (angled ? 0.3125 : 0),
                  level, butt);
    // The 0.1875 added here for an angled buttress goes with the 0.3125 taken from the level
    // return, its neighbour at that corner.
    SetPanelGlass(3, u.Return2 > 1 && SizedOnRise(u.Rise1),
                  u.Return2 - kReturnDeduction + (angled ? 0.1875 : 0), ButtressHeight(u.Rise1));
}

// The inline's wall is offered only where the inline meets it.
void Fhd247f::FormEnabling() { OfferSecondWall(*this, InlineAtWall()); }

void Fhd247f::AddPanelElements() {
    const UnitState& u = Unit();
    const double h = plan::Value(plan::kHeight), rise = plan::Value(plan::kRise1);
    const int side = SC::ReturnSideIndex();
    AddPlanPanel({"Lev Inline", plan::Value(plan::kInline), h, 0, 0, SC::OtherSideIndex()});
    // The angles are fixed because this form offers no 90 post: the level return turns 45 from the
    // front and the buttress return turns another 45, to 90.
    AddPlanPanel({"Lev Return", plan::Value(plan::kReturn1), h, 0, 0, side, 45}, 2, u.TowelBar1);
    // The strips are drawn at 45 since they carry on the line of the level return. What is left of
    // the rise then places the buttress return.
    const double left = AddStepOver(rise, side, 45);
    AddPlanPanel({"But Return", plan::Value(plan::kReturn2), h - rise, left, 0, side, 90});
}

void Fhd247f::LayoutNotes() {
    const UnitState& u = Unit();
    cut_list::AddValueNotes({{" Return Sloped:", u.Slope1},
                             {" Butt Wall Out:", u.Plumb1},
                             {" Lev Wall Out:", u.Plumb2}});
    TowelBarNotes();
    if (u.PolyStrike) SC::AddCutSheetText(" Poly Strike-  ", false);
    ButtressNotes(u.ButtGlazed, Stepover::Named);
    ClosingNotes();
}

std::string Fhd247f::LayoutKey() const {
    const UnitState& u = Unit();
    return LayoutKeyOf("D247", {u.ReturnSide, u.DoorLocation, u.HingeSide});
}

void Fhd247f::CutList() {
    const UnitState& u = Unit();
    // Every post but the adjustable one cuts at 22 1/2 degrees.
    const bool square = u.PostAngle == "ADJ";
    // Any post angle other than ADJ falls to the 135 row, so the choices below need to test only
    // for square or mitered.
    const posts::PostRow& row = posts::CutRow(square ? "ADJ" : "135");
    const bool angled = Angled(), posted = !u.ButtGlazed;
    const bool t119 = u.ThresholdKind == names::kThold119;
    const std::string weep = " end & Weep holes";
    const double seat = R(u.Rise1);
    const std::string_view h = HeaderVariant();
    BeginCuts();
    // The header over the level return sits between two corners and takes in the steps: a return
    // of 30 with 2 steps is cut at 35 square or 33 mitered. The front 119 threshold has two rows
    // because its length and note differ: for an opening of 40 it is 43 square, and mitered
    // 42.3125, or 40.3125 with an angled buttress.
    AddCuts({
        {true, 1, "Header", h, "HEADER", HeaderOver(row, u.Opening, 8), row.headerCut},
        {true, 1, "Header", h, "HEADER", u.Return1 + Steps() + (square ? 3 : 1), row.headerCut},
        {true, 1, "Header", h, "HEADER", HeaderOver(row, u.Return2, 8), row.headerCut},
        {t119 && square, 1, "Threshold", "119", "T-HOLD", u.Opening + 3, "Sq Cut & Weep holes"},
        {t119, 1, "Threshold", "119", "T-HOLD", u.Return1 + (square ? 3 : 0.3125),
         square ? "Sq Cut & Weep holes" : row.miter + OtherSide(u.ReturnSide) + weep},
        {t119 && !square, 1, "Threshold", "119", "T-HOLD",
         u.Opening + 0.3125 + FrontTholdExtra(angled), row.miter + u.ReturnSide + weep},
        Threshold124(u.Opening),
        {!t119, 1, "Threshold", "Butt", "T-HOLD", u.Return1 - 0.5},
        {!t119, 1, "Threshold", "Butt", "T-HOLD", u.Inline1 - 0.875},
        {true, 1, "WallJamb", "", "WALL JAMB", J()},
    });
    HingedPrices().StrikeParts();
    if (square && posted) SC::AddPostParts(Q(), false, J());
    AddCuts({{!square && posted, 1, "Post", "135", "135 POST", J()}});
    // With an angled buttress the adjustable parts stand in for the second wall jamb, the stepover
    // post and the corner post together, so the two branches must not be mixed.
    if (angled) {
        SC::AddAdjustableParts(u.Rise1);
    } else {
        AddCuts({{true, 1, "WallJamb", "", "WALL JAMB", J()}});
        SC::AddSnapPost(StepText(), u.Rise1);
        AddCuts({{square, 1, "AdjustablePost", "1", "ADJ POST", seat},
                 {!square, 1, "Post", "Snap135", "SNAP 135", seat}});
    }
    AddCuts({{true, 1, "Threshold", "Butt", "BUTT T-HOLD", u.Return2 - 0.625},
             {true, 1, "WallJamb", "", "WALL JAMB", seat - u.Slope1}});
    cut_list::AddTowelBarLine(u.TowelBar1);
    DoorSections();
    const bool bg = u.ButtGlazed;
    // Plumb2 belongs to the inline here, as the level return touches no wall; glass 2 is therefore
    // given none. The runs are set after the call so that they override what ButtGlazedGlass put
    // in the line.
    cut_list::GlassLine inline1 = cut_list::ButtGlazedGlass(
        {.glass = 1, .side = SC::OppositeReturnSide(), .plumb = u.Plumb2}, bg, 2);
    inline1.up = InlineRuns();
    cut_list::AddGlassLine(inline1);
    cut_list::AddGlassLine(cut_list::ButtGlazedGlass(
        {.glass = 2, .side = u.ReturnSide, .towelBar = u.TowelBar1}, bg, 2));
    cut_list::AddGlassLine(cut_list::SeatGlass(3, u.ReturnSide, u.Slope1, u.Plumb1));
    // The bead is measured over the panels alone, so the door width is left out.
    cut_list::AddHeaderBead(Heavy(), u.Inline1 + u.Return1 + u.Return2);
    Hardware({{true, "FinishItemA", "", 1, true}, {true, "FinishItemB", "", 1, true}});
    PostHardware(2, true);
}

QUORVEX_FORM(Fhd247f)

}  // namespace hubara
