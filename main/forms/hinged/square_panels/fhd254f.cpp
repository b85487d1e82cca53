// Fhd254f: the door and a level inline panel from a wall, then two returns
// on one buttress, which may be butt glazed to each other.
#include "main/forms/hinged/square_panels/square_panel_forms.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/glass_sizes.h"
#include "main/library/hardware_lines.h"
#include "main/library/plan_builders.h"
#include "main/pricing/door_print.h"

namespace hubara {

namespace SC = SharedControls;

// Works out a door and inline panel at floor level followed by two returns that both stand on one
// buttress. The joint that may be butt glazed lies between the two returns, so the allowance, the
// polished edge and the sills concern glass 2 and 3, while glass 1 is the inline. The row is made
// by StepOverFront, and the overrides pass their results on through the UnitState. FormEnabling
// clears the second wall condition where the inline does not meet a wall, and LayoutNotes and
// CutList then find 0 there.
class Fhd254f : public SquarePanelRowForm {
  public:
    Fhd254f();
    std::string LayoutKey() const override;

  protected:
    void SizePanels() override;
    void SetOpenings() override { FrontOpening(Unit().DoorWidth + Unit().Inline1); }
    void FormEnabling() override;
    // The height comes from glass 2, not glass 1 as on Fhd246f, because the joint is up on the
    // buttress between the two returns.
    double ButtGlazedEdge() const override { return 2 * Unit().PanelGlass2Height; }
    void AddPanelElements() override;
    void LayoutNotes() override;
    void CutList() override;
};

Fhd254f::Fhd254f()
    : SquarePanelRowForm(
          "Fhd254f", StepOverFront({{"lblLev1", "Return Slope"}, {"lblLev2", "Return Slope"}}, {},
                                   {"135", "ADJ"})) {
    SetEntryCaption("txtInline", "Lev Inline ");
}

void Fhd254f::SizePanels() {
    UnitState& u = Unit();
    // Both returns stand on the buttress.
    u.PanelUnits = 2;
    const bool bg = u.ButtGlazed, angled = Angled(), seated = SizedOnRise(u.Rise1);
    const double h = ButtressHeight(u.Rise1);
    // The inline never takes a butt allowance; only an angled buttress narrows it further.
    SetPanelGlass(1, u.Inline1 > 1,
                  u.Inline1 - LmoDoorPrint::StrikeSideDeduction() - (angled ? 0.3125 : 0),
                  LevelHeight());
    // Both returns grow by a flat 0.5 when butt glazed, whatever the post angle. Only this one
    // gains the 0.1875 of an angled buttress, since it is the return next to the stepover.
    SetPanelGlass(2, u.Return1 > 1 && seated,
                  u.Return1 - kReturnDeduction + (bg ? 0.5 : 0) + (angled ? 0.1875 : 0), h, bg);
    SetPanelGlass(3, u.Return2 > 1 && seated, u.Return2 - kReturnDeduction + (bg ? 0.5 : 0), h, bg);
}

// The inline's wall is offered only where the inline meets it.
void Fhd254f::FormEnabling() {
    const UnitState& u = Unit();
    OfferSecondWall(*this, u.ReturnSide == u.DoorLocation);
}

void Fhd254f::AddPanelElements() {
    const double h = plan::Value(plan::kHeight), rise = plan::Value(plan::kRise1);
    const int side = SC::ReturnSideIndex();
    AddPlanPanel({"Lev Inline", plan::Value(plan::kInline), h, 0, 0, SC::OtherSideIndex()});
    // The rise is spent once along the buttress, by the first strip or else by the first return,
    // so the second return is always given 0.
    const double left = AddStepOver(rise, side);
    AddPlanPanel({"But Return", plan::Value(plan::kReturn1), h - rise, left, 0, side, 45});
    AddPlanPanel({"But Return", plan::Value(plan::kReturn2), h - rise, 0, 0, side, 90});
}

void Fhd254f::LayoutNotes() {
    const UnitState& u = Unit();
    cut_list::AddValueNotes({{" 1st Rtn Sloped:", u.Slope1},
                             {" 2nd Rtn Sloped:", u.Slope2},
                             {" Butt Wall Out:", u.Plumb1},
                             {" Lev Wall Out:", u.Plumb2}});
    if (u.PolyStrike) SC::AddCutSheetText(" Poly Strike-  ", false);
    ButtressNotes(u.ButtGlazed, Stepover::Named);
    ClosingNotes();
}

std::string Fhd254f::LayoutKey() const {
    const UnitState& u = Unit();
    return LayoutKeyOf("D254", {u.ReturnSide, u.DoorLocation, u.HingeSide});
}

void Fhd254f::CutList() {
    const UnitState& u = Unit();
    // The finish can affect whether the cut is square, but the row used for lengths is then either
    // ADJ or 135. No other row reaches the cuts below.
    const bool square = !posts::CutRowMatte(u.PostAngle, u.FinishIndex).mitered;
    const posts::PostRow& row = posts::CutRow(square ? "ADJ" : "135");
    // Sills need butt glazing without the No 116 option. With both set, neither the sills nor the
    // Butt thresholds are cut for the returns.
    const bool bg = u.ButtGlazed, sills = bg && !u.No116, angled = Angled();
    const bool t119 = u.ThresholdKind == names::kThold119;
    const double seat = R(u.Rise1);
    const std::string_view h = HeaderVariant();
    BeginCuts();
    // The first return's header lies between two corners, so it has its own allowance: a return of
    // 30 gives 33 square or 30.75 mitered. The steps are added to the front header, as the
    // stepover carries on the line of the inline.
    AddCuts({
        {t119, 1, "Threshold", "119", "T-HOLD", SC::AddThresholdExtra(u.Opening),
         "SQ Cut & Weep holes"},
        Threshold124(u.Opening),
        {!t119, 1, "Threshold", "Butt", "T-HOLD", u.Inline1 - 0.875},
        {true, 1, "Header", h, "HEADER", HeaderOver(row, u.Opening + Steps(), 8), row.headerCut},
        {true, 1, "Header", h, "HEADER", u.Return1 + (square ? 3 : 0.75), row.headerCut},
        {true, 1, "Header", h, "HEADER", HeaderOver(row, u.Return2, 8), row.headerCut},
        {true, 1, "WallJamb", "", "WALL JAMB", J()},
    });
    HingedPrices().StrikeParts();
    // The adjustable parts take the place of everything in the other branch, the second wall jamb
    // included.
    if (angled) {
        SC::AddAdjustableParts(u.Rise1);
    } else {
        AddCuts({{true, 1, "WallJamb", "", "WALL JAMB", J()}});
        SC::AddSnapPost(StepText(), u.Rise1);
        AddCuts({{square, 1, "AdjustablePost", "1", "ADJ POST", seat},
                 {!square, 1, "Post", "Snap135", "SNAP 135", seat}});
    }
    const std::string miter = "22 1/2 ";
    // A sill runs past the return on a square cut and stops short of it on a mitered one: a return
    // of 24 gives 26 or 23.3125.
    AddCuts({
        // Butt-glazed returns sit in wall-jamb sills.
        {sills, 1, "WallJamb", "", "T-HOLD", u.Return1 + (square ? 2 : -0.6875),
         square ? "" : miter + u.ReturnSide + " end"},
        {sills, 1, "WallJamb", "", "T-HOLD", u.Return2 + (square ? 2 : -0.6875),
         square ? "" : miter + OtherSide(u.ReturnSide) + " end"},
        {!bg, 1, "Threshold", "Butt", "BUTT T-HOLD", u.Return1 - 0.625},
    });
    if (!bg && square) SC::AddPostParts(Q(), false, seat - u.Slope1);
    // The slopes add up along the buttress. From a seat height of 51.375 with slopes of 0.25 and
    // 0.125, the post between the returns is 51.125 and the jamb at the far wall 51.
    AddCuts({
        {!bg && !square, 1, "Post", "135", "135 POST", seat - u.Slope1},
        {!bg, 1, "Threshold", "Butt", "BUTT T-HOLD", u.Return2 - 0.625},
        {true, 1, "WallJamb", "", "WALL JAMB", seat - u.Slope1 - u.Slope2},
    });
    DoorSections();
    // The inline is drawn only for an out-of-plumb wall. A poly strike lowers its runs from 4 to
    // 2.
    cut_list::AddGlassLine({.glass = 1,
                            .up = u.PolyStrike ? 2 : 4,
                            .drawn = u.Plumb2 != 0,
                            .side = u.PanelSide,
                            .plumb = u.Plumb2});
    // The first return gets a plumb of 0 because it ends at the second return; Plumb1, the
    // buttress wall, goes to glass 3.
    cut_list::AddGlassLine(SeatedGlass(2, u.Slope1, 0, bg ? 2 : 4, 3));
    cut_list::AddGlassLine(SeatedGlass(3, u.Slope2, u.Plumb1, bg ? 2 : 4, 2));
    cut_list::AddHeaderBead(Heavy(), u.Inline1 + u.Return1 + u.Return2);
    Hardware({{true, "FinishItemA", "", 1, true}, {true, "FinishItemB", "", 1, true}});
    PostHardware(2, false);
    if (bg) posts::AddButtGlazeParts(u.PostAngle);
}

QUORVEX_FORM(Fhd254f)

}  // namespace hubara
