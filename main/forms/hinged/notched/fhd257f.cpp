// Fhd257f: the door between two level inlines, and one return from the end
// of an inline back to the wall, level at first and on a buttress at the
// wall; the return's two parts can be one notched glass.
#include "main/forms/hinged/cut_list.h"
#include "main/forms/hinged/notched/notched_forms.h"
#include "main/forms/hinged/plan_panels.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/glass_sizes.h"
#include "main/library/plan_builders.h"

namespace hubara {

namespace SC = SharedControls;
namespace cl = cut_list;

// Keeps two runs apart: the front, with the door between glasses 1 and 2, and the return, with
// glass 3 on the floor and glass 4 on the buttress. ReturnSide decides which inline meets the
// return and which stands against the level wall, and sizing and glass lines test it for each
// inline. Only 3 and 4 can be joined by Notched(). The return ends at the wall, so there is one
// corner post and no post on the buttress.
class Fhd257f : public NotchedForm {
  public:
    Fhd257f();
    std::string LayoutKey() const override {
        const UnitState& u = Unit();
        return LayoutKeyOf("D257", {u.ReturnSide, u.HingeSide}, true);
    }

  protected:
    void SizePanels() override;
    void SetOpenings() override;
    // Plumb3 is used for the notched lite only; a separate glass 4 takes the seat slope and the
    // wall plumb.
    void FormEnabling() override { FaceWhileNotched(3, Unit().Plumb3); }
    double ButtGlazedEdge() const override {
        return Unit().PanelGlass1Height + Unit().PanelGlass2Height;
    }
    void AddPanelElements() override;
    void LayoutNotes() override;
    void CutList() override;

  private:
    void PanelGlassLines();
};

Fhd257f::Fhd257f()
    : NotchedForm("Fhd257f",
                  {.boxes = {{"txtInline", 1, "Left Inline"},
                             {"txtInline2", 2, "Right Inline"},
                             {"txtReturn1", 3, "Return"},
                             {"txtInline3", 4, "Inline "}},
                   .rises = {{"txtRise", 0, "Buttress"}},
                   .locationCaption = "Return Location",
                   .posts = {"90", "135", "ADJ"},
                   .loadDefaults = {"optRtnLeft", "optHngLeft"},
                   .No116 = true,
                   .levels = {{"lblLev1", "Seat Slope"}},
                   .plumbs = {{"lblPlm1", {}, "Butt Wall"},
                              {"lblPlm2", {}, "Lev Wall"},
                              {"lblPlm3", {}, "Buttress Face"}},
                   .toolTips = {{"optNoDoor", "No Door"}, {"optHH", "KVJ 160 Tvn pivot Header"}},
                   .opening = FrameRow::Opening::Split,
                   .openingBoxes = {"txtInline", "txtInline2"},
                   .NotchCount = 1,
                   .doorWidthChains = true,
                   .KeepsAdjustablePost = true}) {}

void Fhd257f::SizePanels() {
    UnitState& u = Unit();
    const bool bg = u.ButtGlazed;
    // The inline on the return's side takes the butt-glazed allowance and
    // the clean-cut minimum; every other inline is held to the polished one.
    auto inlinePanel = [&](int glass, double width, const char* side) {
        const bool atReturn = bg && u.ReturnSide == side;
        SetPanelGlass(
            glass, width > 1,
            width - kInlineDeduction + (atReturn ? posts::InlineButtAllowance(u.PostAngle) : 0),
            LevelHeight(), !atReturn);
    };
    u.PanelUnits = 1;
    inlinePanel(1, u.Inline1, "Left");
    inlinePanel(2, u.Inline2, "Right");
    // The return takes its own butt allowance at the same corner as the inline. Glass 4 gets none
    // because it ends at the wall.
    SetPanelGlass(3, u.Return1 > 1,
                  u.Return1 - kReturnDeduction + (bg ? posts::ReturnButtAllowance(u.PostAngle) : 0),
                  LevelHeight(), bg);
    SetPanelGlass(4, u.Inline3 > 1 && SizedOnRise(u.Rise1), u.Inline3 - kInlineDeduction,
                  ButtressHeight(u.Rise1));
    // Glasses 3 and 4 have been sized by now; joining them takes the one unit off the count.
    if (!Notched()) return;
    u.PanelUnits = 0;
    ShowNotched(3, 4, true);
}

void Fhd257f::SetOpenings() {
    const UnitState& u = Unit();
    // Inline3 is left out because it continues the return, not the front. A 28 door with inlines
    // of 10 and 12 gives 50 for both openings.
    const double level = u.DoorWidth + u.Inline1 + u.Inline2;
    Openings(level, level);
}

void Fhd257f::AddPanelElements() {
    const double h = plan::Value(plan::kHeight), rise = plan::Value(plan::kRise1);
    const double level = plan::Value(plan::kReturn1), step = plan::Value(plan::kInline3);
    // The two parts of the return lie in one straight line, so they share the side and the angle,
    // and the step tells where the buttress begins.
    const int s = SC::ReturnSideIndex(), a = frame.On90() ? 90 : 45;
    AddPlanPanel({"Lev Inline", plan::Value(plan::kInline), h, 0, 0, 1});
    AddPlanPanel({"Lev Inline", plan::Value(plan::kInline2), h, 0, 0, 2});
    if (Notched()) {
        AddPlanPanel({"Nch Return", level, h, rise, step, s, a});
        return;
    }
    AddPlanPanel({"Lev Return", level, h, 0, 0, s, a});
    AddPlanPanel({"But Inline", step, h - rise, rise, 0, s, a});
}

void Fhd257f::LayoutNotes() {
    const UnitState& u = Unit();
    NotchedNotes({{" Seat Sloped:", u.Slope1},
                  {" Butt Wall Out:", u.Plumb1},
                  {" Lev Wall Out:", u.Plumb2},
                  {" Butt Out:", u.Plumb3}});
}

void Fhd257f::CutList() {
    const UnitState& u = Unit();
    const posts::PostRow& row = posts::CutRow(u.PostAngle);
    const bool t119 = u.ThresholdKind == names::kThold119, n = Notched();
    // Height of the jamb at the wall, where the seat's slope has been used up; there is no further
    // return to take a slope from.
    const double seat = R(u.Rise1) - u.Slope1;
    const char* weep = "Sq Cut & Weep holes";
    BeginCuts();
    // The rows go from headers to thresholds to the buttress jambs. The return's header covers
    // both its parts, its thresholds only the level one.
    AddCuts({HeaderRow(row, u.Opening, true),
             HeaderRow(row, u.Return1 + u.Inline3, true),
             Threshold119(row, u.Opening, u.ReturnSide, 0, weep),
             Threshold119(row, u.Return1, SC::OppositeReturnSide(), 0, weep),
             // The door's raised threshold, as the family's other forms order it.
             Threshold124(u.Opening),
             {!t119, 1, "Threshold", "Butt", "T-HOLD", u.Inline1 - 0.875},
             {!t119, 1, "Threshold", "Butt", "T-HOLD", u.Inline2 - 0.875},
             {!t119, 1, "Threshold", "Butt", "T-HOLD", u.Return1 - 0.5},
             {n, 1, "WallJamb", "", "WALL JAMB", u.Rise1 + 0.25 + u.ThresholdDoorAdjust,
              "miter type 'A'"},
             {n, 1, "WallJamb", "", std::string_view(row.key) == "90" ? "T-HOLD   " : "T-HOLD",
              u.Inline3 + 0.875, "miter type 'B'"},
             {n, 1, "WallJamb", "", "WALL JAMB", seat, "miter type 'C'"},
             {!n, 1, "WallJamb", "", "WALL JAMB", seat},
             {!n, 1, "Threshold", "Butt", "BUTT T-HOLD", u.Inline3 - 0.875},
             {!n, 1, "SnapPost", "", "SNAP JAMB", R(u.Rise1)},
             {!n, 1, "WallJamb", "", "WALL JAMB", J()}});
    // The one corner post, between an inline and the return; butt glazing leaves it out.
    if (!u.ButtGlazed) PostLine(row, J());
    AddCuts(
        {{true, 2, "HPost", "", "H POST   ", J()}, {true, 1, "WallJamb", "", "WALL JAMB", J()}});
    DoorSections();
    PanelGlassLines();
    // Inline3 counts here although it is not in the opening, because the return's header runs over
    // it.
    cl::AddHeaderBead(Heavy(), u.Inline1 + u.Inline2 + u.Return1 + u.Inline3);
    Hardware({{true, "FinishItemA", "", 2, true}});
    PostHardware(1, true, false);
    Items({{n, "NotchedPanel", "", 2}});
}

void Fhd257f::PanelGlassLines() {
    const UnitState& u = Unit();
    const bool bg = u.ButtGlazed;
    const std::string other = SC::OppositeReturnSide();
    // An inline against the level wall shows its plumb; the one meeting the
    // butt-glazed return is polished there.
    auto inlineGlass = [&](int glass, const char* side) {
        const bool atReturn = u.ReturnSide == side;
        // walled and butt cannot both hold: the first needs the inline away from the return, the
        // second the one at it. That lets one side field serve either case.
        const bool walled = !atReturn && u.Plumb2 != 0, butt = atReturn && bg;
        cl::AddGlassLine(cl::ButtGlazedGlass({.glass = glass,
                                              .drawn = walled,
                                              .side = butt ? u.ReturnSide : other,
                                              .plumb = walled ? u.Plumb2 : 0},
                                             butt, 3));
    };
    inlineGlass(1, "Left");
    inlineGlass(2, "Right");
    // As separate glasses only glass 3 meets the corner and can be butt glazed; glass 4 carries
    // the seat slope and the wall plumb.
    if (!Notched()) {
        cl::AddGlassLine(cl::ButtGlazedGlass(3, bg, other));
        cl::AddGlassLine(cl::SeatGlass(4, u.ReturnSide, u.Slope1, u.Plumb1));
        return;
    }
    cl::AddNotchedDrawingLine(u.Return1, u.Inline3, u.UnitHeight);
    // The width is worked out as for glass 3 in SizePanels, so the two must change together. The
    // step has no butt allowance because it ends at the wall, which is also why the wall's plumb
    // belongs to this lite.
    NotchedLite lite{
        .wallSide = u.ReturnSide,
        .height = LevelHeight(),
        .width = u.Return1 - kReturnDeduction + (bg ? posts::ReturnButtAllowance(u.PostAngle) : 0),
        .rise = NotchRise(u.Rise1),
        .step = u.Inline3,
        .seatLevel = -u.Slope1,
        .wallPlumb = u.Plumb1,
        .buttressPlumb = u.Plumb3};
    // Polished along the full height where it meets the inline.
    ButtPolish(lite, other, Sixteenths(lite.height));
    AddNotchedLite(lite);
}

QUORVEX_FORM(Fhd257f)

}  // namespace hubara
