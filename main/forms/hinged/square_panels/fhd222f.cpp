// Fhd222f: the door between two level inlines, a level return at one end
// and a return on a buttress at the other, with step-over pieces or an
// angled buttress at that corner; the level corner may be butt glazed.
#include "main/forms/hinged/square_panels/square_panel_forms.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/glass_sizes.h"
#include "main/library/hardware_lines.h"
#include "main/library/plan_builders.h"

namespace hubara {

namespace SC = SharedControls;

// Sizes, draws and lists a door between two level inlines, with a level return at one end and a
// return on a buttress at the other. ReturnSide names the buttress end, so the level return stands
// on the opposite side; the glass, plan and cut list all derive their left and right from that.
// Return1 with glass 3 is the level return, and Return2 with glass 4 stands on Rise1. Butt glazing
// applies only at the level corner, while step-over pieces or the angled buttress affect the
// other.
class Fhd222f : public SquarePanelRowForm {
  public:
    Fhd222f();
    std::string LayoutKey() const override;

  protected:
    void SizePanels() override;
    // One joint with two edges. Both inlines and the level return are sized on the same level
    // height, so glass 1 serves even when inline 2 is the one at the joint.
    double ButtGlazedEdge() const override { return 2 * Unit().PanelGlass1Height; }
    void AddPanelElements() override;
    void LayoutNotes() override;
    void CutList() override;
};

// The side options carry the caption "Buttress Location", so the default optRtnLeft puts the
// buttress on the left and the level return on the right.
Fhd222f::Fhd222f()
    : SquarePanelRowForm("Fhd222f", {.boxes = {{"txtInline", 1, "Left Inline "},
                                               {"txtInline2", 2, "Right Inline "},
                                               {"txtReturn1", 3, "Lev Return"},
                                               {"txtReturn2", 4, "Return"}},
                                     .rises = {{"txtRise", 0, "Buttress"}},
                                     .locationCaption = "Buttress Location",
                                     .posts = {"90", "135", "ADJ"},
                                     .loadDefaults = {"optRtnLeft", "optHngLeft"},
                                     .No116 = true,
                                     .stepBoxFamily = true,
                                     .levels = {{"lblLev1", "Return Slope"}},
                                     .plumbs = {{"lblPlm1", "", "Butt Wall"}, {"lblPlm2"}},
                                     .towelBars = {{"lblTB1", 3}},
                                     .opening = FrameRow::Opening::Split,
                                     .openingBoxes = {"txtInline", "txtInline2"},
                                     .ButtressCount = 1,
                                     .doorWidthChains = true}) {}

void Fhd222f::SizePanels() {
    UnitState& u = Unit();
    u.PanelUnits = 1;
    // Only the inline beside the level return meets it glass to glass.
    const bool bg = u.ButtGlazed, left = u.ReturnSide == "Left";
    // An angled buttress passes 3/16 as a reduction to both inlines and as an addition to the
    // return on the buttress; the level return has no part in it.
    const double lean = Angled() ? 0.1875 : 0;
    InlineGlass(1, true, u.Inline1, LevelHeight(), bg && !left, -lean);
    InlineGlass(2, true, u.Inline2, LevelHeight(), bg && left, -lean);
    ReturnGlass(3, true, u.Return1, LevelHeight(), bg);
    // The butt flag is fixed at false because this corner keeps its post even when the level
    // corner is butt glazed.
    ReturnGlass(4, SizedOnRise(u.Rise1), u.Return2, ButtressHeight(u.Rise1), false, lean);
    const double front = u.DoorWidth + u.Inline1 + u.Inline2;
    // Both arguments are the full front: a door of 28 with inlines of 12 and 14 passes 54 twice.
    Openings(front, front);
}

void Fhd222f::AddPanelElements() {
    const double h = plan::Value(plan::kHeight);
    AddPlanPanel({"Lev Inline", plan::Value(plan::kInline), h, 0, 0, 1});
    AddPlanPanel({"Lev Inline", plan::Value(plan::kInline2), h, 0, 0, 2});
    // The reversed index places the level return across from the buttress return, which is drawn
    // below with the plain index. The two must stay opposite.
    AddPlanPanel({"Lev Return", plan::Value(plan::kReturn1), h, 0, 0, SC::ReturnSideIndexReversed(),
                  Angle()},
                 3, Unit().TowelBar1);
    AddStepOverReturn(plan::Value(plan::kReturn2), plan::Value(plan::kRise1),
                      SC::ReturnSideIndex());
}

void Fhd222f::LayoutNotes() {
    const UnitState& u = Unit();
    cut_list::AddValueNotes(
        {{" Butt Sloped:", u.Slope1}, {" Butt Wall Out:", u.Plumb1}, {" Wall Out:", u.Plumb2}});
    TowelBarNotes();
    ButtressNotes(u.ButtGlazed, Stepover::Named);
    ClosingNotes();
}

std::string Fhd222f::LayoutKey() const {
    return LayoutKeyOf("D222", {Unit().ReturnSide, Unit().HingeSide}, true);
}

void Fhd222f::CutList() {
    const UnitState& u = Unit();
    // The Matte Black rule applies to the cuts and posts taken from this row; the glass allowances
    // and kits elsewhere follow PostAngle.
    const posts::PostRow& row = posts::CutRowMatte(u.PostAngle, u.FinishIndex);
    const bool t119 = u.ThresholdKind == names::kThold119, bg = u.ButtGlazed, angled = Angled();
    // These test the chosen row, not PostAngle, so a 135 post in Matte Black counts as neither and
    // follows the square-cut path below.
    const bool is90 = std::string_view(row.key) == "90", is135 = std::string_view(row.key) == "135";
    const std::string weep = " & Weep holes", cut = posts::HeaderCut(row);
    // The side of the level return, used for the miter of the front threshold and for the glass
    // lines at that corner.
    const std::string other = SC::OppositeReturnSide();
    BeginCuts();
    const std::string_view h = HeaderVariant();
    // The two 119 thresholds meet at the level corner, so each has one mitered end, on opposite
    // sides: with the 90 row a return of 30 gives 30.6875. Return2 has no 119 row, since its strip
    // on the buttress is listed further down for either threshold kind.
    AddCuts({
        {true, 1, "Header", h, "HEADER", posts::Header(row, u.Return1, true), cut},
        {true, 1, "Header", h, "HEADER", StepHeader(row, u.Opening, 1), cut},
        {true, 1, "Header", h, "HEADER", posts::Header(row, u.Return2, true), cut},
        {t119, 1, "Threshold", "119", "T-HOLD", posts::Threshold(row, u.Return1, 1),
         posts::EndCut(row, u.ReturnSide) + weep},
        // The 135 post's front threshold runs 2 past it, but not to an
        // angled buttress.
        {t119, 1, "Threshold", "119", "T-HOLD",
         posts::Threshold(row, u.Opening, 1) + (is135 ? FrontTholdExtra(angled) : 0),
         posts::EndCut(row, other) + weep},
        Threshold124(u.DoorWidth),
        {!t119, 1, "Threshold", "Butt", "T-HOLD", u.Return1 - 0.5},
        {!t119, 1, "Threshold", "Butt", "T-HOLD", u.Inline1 - 0.875},
        {!t119, 1, "Threshold", "Butt", "T-HOLD", u.Inline2 - 0.875},
        {true, is90 ? 2 : 1, "WallJamb", "", "WALL JAMB", J()},
        {is90, 2, "HPost", "", "H POST   ", J()},
    });
    // The level return's post, none where it is butt glazed.
    if (!bg) posts::AddPost(row, Q(), J());
    // For the 90 post the H posts and both wall jambs were listed ahead of the post. For the
    // others they follow it here, and the second wall jamb is left out beside an angled buttress.
    AddCuts({
        {!is90, 2, "HPost", "", "H POST   ", J()},
        {!is90 && !angled, 1, "WallJamb", "", "WALL JAMB", J()},
    });
    ButtressCorner(row, u.Rise1);
    // The return on the buttress ends the list: its strip is 5/8 shorter than the return, and its
    // wall jamb loses the slope.
    AddCuts({
        {true, 1, "Threshold", "Butt", "BUTT T-HOLD", u.Return2 - 0.625},
        {true, 1, "WallJamb", "", "WALL JAMB", R(u.Rise1) - u.Slope1},
    });
    cut_list::AddTowelBarLine(u.TowelBar1);
    DoorSections();
    const bool left = u.ReturnSide == "Left";
    // Butt glazing alone is not enough; the inline must also stand at the level return. With the
    // buttress on the left that is inline 2, otherwise inline 1.
    auto inlineGlass = [&](int n, bool atLevelReturn) {
        const bool butt = bg && atLevelReturn;
        cut_list::AddGlassLine(cut_list::ButtGlazedGlass(n, butt, other));
    };
    inlineGlass(1, !left);
    inlineGlass(2, left);
    // Each return goes with its own wall: the level one takes the opposite side and Plumb2, the
    // one on the buttress takes ReturnSide, Slope1 and Plumb1.
    cut_list::AddGlassLine(LevelReturnGlass(3, other, u.Plumb2, u.TowelBar1));
    cut_list::AddGlassLine(cut_list::SeatGlass(4, u.ReturnSide, u.Slope1, u.Plumb1));
    // The first figure adds the four panels without the door: inlines of 12 and 14 with two
    // returns of 30 give 86.
    FinishAndPostHardware(u.Inline1 + u.Inline2 + u.Return1 + u.Return2, 2, 0,
                          {.heavyPost = 2, .heavyFirst = 1, .second = 1, .first = 1});
}

QUORVEX_FORM(Fhd222f)

}  // namespace hubara
