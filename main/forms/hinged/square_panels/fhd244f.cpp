// Fhd244f: the door between two level inlines, a level return at one end.
#include "main/forms/hinged/square_panels/square_panel_forms.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/glass_sizes.h"
#include "main/library/hardware_lines.h"
#include "main/library/plan_builders.h"

namespace hubara {

namespace SC = SharedControls;

// Sizes, draws and lists the cuts for two level inlines, panels 1 and 2, and a level return, panel
// 3, all taken to the same height. ReturnSide picks the inline that meets the return, and
// ButtGlazed decides whether a post or a bare glass joint stands at that corner. Butt glazing
// therefore has to be carried through the panel sizes, the edge length, the post in the cut list
// and the glass lines alike.
class Fhd244f : public SquarePanelRowForm {
  public:
    Fhd244f();
    std::string LayoutKey() const override;

  protected:
    void SizePanels() override;
    // The one glass joint has two edges, the return's and the inline's. All the panels are sized
    // with LevelHeight(), so panel 1 can stand for both edges: a height of 72 gives 144.
    double ButtGlazedEdge() const override { return 2 * Unit().PanelGlass1Height; }
    void AddPanelElements() override;
    void LayoutNotes() override;
    void CutList() override;

  private:
    // The inline beside the return.
    bool ReturnLeft() const { return Unit().ReturnSide == "Left"; }
};

Fhd244f::Fhd244f()
    : SquarePanelRowForm("Fhd244f", {.boxes = {{"txtInline", 1, "Left Inline "},
                                               {"txtInline2", 2, "Right Inline"},
                                               {"txtReturn1", 3, "Return"}},
                                     .locationCaption = "Return Location",
                                     .posts = {"90", "135", "ADJ"},
                                     .loadDefaults = {"optRtnLeft", "optHngLeft"},
                                     .plumbs = {{"lblPlm1", "", "Rtn Wall"}, {"lblPlm2"}},
                                     .towelBars = {{"lblTB1", 3}},
                                     .opening = FrameRow::Opening::Split,
                                     .openingBoxes = {"txtInline", "txtInline2"},
                                     .doorWidthChains = true,
                                     .KeepsAdjustablePost = true}) {}

void Fhd244f::SizePanels() {
    const UnitState& u = Unit();
    const bool bg = u.ButtGlazed;
    // Only the inline beside the return is sized for a glass joint, so with a left return that is
    // panel 1 and panel 2 keeps its ordinary size. The return is at the joint on either side and
    // takes bg directly.
    InlineGlass(1, true, u.Inline1, LevelHeight(), bg && ReturnLeft());
    InlineGlass(2, true, u.Inline2, LevelHeight(), bg && !ReturnLeft());
    ReturnGlass(3, true, u.Return1, LevelHeight(), bg);
    // The front leaves out the return, which turns away from it: a door of 28 with inlines of 10
    // and 12 gives 50.
    const double front = u.DoorWidth + u.Inline1 + u.Inline2;
    Openings(front, front);
}

void Fhd244f::AddPanelElements() {
    const double h = plan::Value(plan::kHeight);
    AddPlanPanel({"Lev Inline", plan::Value(plan::kInline), h, 0, 0, 1});
    AddPlanPanel({"Lev Inline", plan::Value(plan::kInline2), h, 0, 0, 2});
    // The return is drawn at the angle of the corner and carries the towel bar, as panel 3.
    AddPlanPanel(
        {"Lev Return", plan::Value(plan::kReturn1), h, 0, 0, SC::ReturnSideIndex(), Angle()}, 3,
        Unit().TowelBar1);
}

void Fhd244f::LayoutNotes() {
    cut_list::AddValueNotes({{" Rtn Wall Out:", Unit().Plumb1}, {" Wall Out:", Unit().Plumb2}});
    TowelBarNotes();
    LevelNotes();
}

std::string Fhd244f::LayoutKey() const {
    return LayoutKeyOf("D244", {Unit().ReturnSide, Unit().HingeSide}, true);
}

void Fhd244f::CutList() {
    const UnitState& u = Unit();
    const posts::PostRow& row = posts::CutRow(u.PostAngle);
    const bool t119 = u.ThresholdKind == names::kThold119, bg = u.ButtGlazed;
    const std::string weep = " & Weep holes";
    BeginCuts();
    const std::string_view h = HeaderVariant();
    // The thresholds are worked at the ends that meet in the corner, so their sides are opposite.
    // With a left return the front threshold takes its end cut on the left and the return
    // threshold on the right. The Butt strips are listed only when the 119 threshold is not
    // chosen, one for each panel.
    AddCuts({
        {true, 1, "Header", h, "HEADER", posts::Header(row, u.Return1, true),
         posts::HeaderCut(row)},
        {true, 1, "Header", h, "HEADER", posts::Header(row, u.Opening, true),
         posts::HeaderCut(row)},
        {t119, 1, "Threshold", "119", "T-HOLD", posts::Threshold(row, u.Return1, 1),
         posts::EndCut(row, SC::OppositeReturnSide()) + weep},
        {t119, 1, "Threshold", "119", "T-HOLD", posts::Threshold(row, u.Opening, 1),
         posts::EndCut(row, u.ReturnSide) + weep},
        Threshold124(u.DoorWidth),
        {!t119, 1, "Threshold", "Butt", "T-HOLD", u.Return1 - 0.5},
        {!t119, 1, "Threshold", "Butt", "T-HOLD", u.Inline1 - 0.875},
        {!t119, 1, "Threshold", "Butt", "T-HOLD", u.Inline2 - 0.875},
        {true, 2, "WallJamb", "", "WALL JAMB", J()},
        {true, 2, "HPost", "", "H POST   ", J()},
    });
    // Butt glazed, the return meets its inline glass to glass.
    if (!bg) posts::AddPost(row, Q(), J());
    cut_list::AddTowelBarLine(u.TowelBar1);
    DoorSections();
    // The inline at the far wall is drawn for that wall, the one beside the
    // return for its polished edge.
    auto inlineGlass = [&](int n, const char* side, bool atReturn) {
        // Both conditions are needed, as the far inline stays an ordinary panel when the corner is
        // butt glazed. The inline at the return gets a plumb of 0, since it does not reach the
        // wall that Plumb2 describes.
        const bool butt = bg && atReturn;
        cut_list::AddGlassLine(cut_list::ButtGlazedGlass(
            {.glass = n, .side = side, .plumb = atReturn ? 0 : u.Plumb2}, butt, 3));
    };
    // With a left return, butt glazing and a Plumb2 of 0.25, glass 1 is listed as butt glazed with
    // no plumb, and glass 2 as plain with 0.25.
    inlineGlass(1, "Left", ReturnLeft());
    inlineGlass(2, "Right", !ReturnLeft());
    // The return meets its own wall, so it uses Plumb1, and it is butt glazed whenever the form
    // is.
    cut_list::AddGlassLine(cut_list::ButtGlazedGlass(
        {.glass = 3, .side = u.ReturnSide, .plumb = u.Plumb1, .towelBar = u.TowelBar1}, bg, 2));
    // The length passed on counts the three panels and leaves out the door.
    FinishAndPostHardware(u.Inline1 + u.Inline2 + u.Return1, 2, 0,
                          {.heavyPost = 1, .heavyFirst = 1, .second = 1});
}

QUORVEX_FORM(Fhd244f)

}  // namespace hubara
