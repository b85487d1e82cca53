// Fhd256f: the door beside two buttresses rising one after the other: an
// inline run standing on the first and passing over the second as one
// notched glass, always, and a return on the second.
#include "main/forms/hinged/cut_list.h"
#include "main/forms/hinged/notched/notched_forms.h"
#include "main/forms/hinged/plan_panels.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/glass_sizes.h"
#include "main/library/plan_builders.h"

namespace hubara {

namespace SC = SharedControls;
namespace cl = cut_list;

// Stacks two rises: heights over the first buttress come from ButtressHeight(Rise1), and heights
// over the second take off Rise2 and the first seat's slope as well. Glasses 1 and 2 are sized
// separately but shown, drawn and ordered as one lite, with glass 3 as the return. SetDefaults and
// the NOTCHED click handler together hold the notched choice on, which lets CutList and the plan
// leave out the separate-glass case.
class Fhd256f : public NotchedForm {
  public:
    Fhd256f();
    std::string LayoutKey() const override {
        const UnitState& u = Unit();
        return LayoutKeyOf("D256", {u.ReturnSide, u.HingeSide}, true);
    }

  protected:
    void SetDefaults() override;
    void SizePanels() override;
    void SetOpenings() override;
    // The second inline and the return meet at the post on the second buttress; glass 1 ends
    // beside the door and has no such edge.
    double ButtGlazedEdge() const override {
        return Unit().PanelGlass2Height + Unit().PanelGlass3Height;
    }
    void AddPanelElements() override;
    void LayoutNotes() override;
    void CutList() override;
};

Fhd256f::Fhd256f()
    : NotchedForm("Fhd256f",
                  {.boxes = {{"txtInline", 1, "1st Butt Inline"},
                             {"txtInline2", 2, "2nd Butt Inline"},
                             {"txtReturn1", 3, "Return"}},
                   .rises = {{"txtRise", 0, "1st Buttress"}, {"txtRise2", 0, "2nd Buttress"}},
                   .locationCaption = "Buttress Location",
                   .posts = {"90", "135", "ADJ"},
                   .loadDefaults = {"optRtnLeft", "optHngLeft"},
                   .No116 = true,
                   .levels = {{"lblLev1", "Seat Slope", "1st Seat Slope"},
                              {"lblLev2", "Seat Slope", "2nd Seat Slope"},
                              {"lblLev3", "Return Slope"}},
                   .plumbs = {{"lblPlm1", {}, "Butt Wall"}},
                   .NotchCount = 1,
                   .KeepsAdjustablePost = true}) {
    // The run has no separate glasses: whatever a unit file says, the
    // glass stays notched.
    options.NOTCHED.Click = [this] {
        // Checked again only when it has come off, so a click with the box already on just
        // refreshes the display.
        if (!Notched()) options.NOTCHED.SetValue(forms::vbChecked);
        Display();
    };
}

void Fhd256f::SetDefaults() {
    // The box is checked and locked before the base defaults run, so they already find the form
    // notched.
    options.NOTCHED.SetValue(forms::vbChecked);
    options.NOTCHED.SetEnabled(false);
    NotchedForm::SetDefaults();
}

void Fhd256f::SizePanels() {
    UnitState& u = Unit();
    // The second buttress counts only on top of a first one, so with no usable Rise1 none of the
    // three glasses is sized, whatever Rise2 holds.
    const bool bg = u.ButtGlazed, first = SizedOnRise(u.Rise1),
               second = first && SizedOnRise(u.Rise2);
    // Height above the second buttress at the inline. With 60 over the first, a Rise2 of 12 and a
    // Slope1 of 0.25 it is 47.75; a Slope2 of 0.125 then makes the return 47.625.
    const double upper = ButtressHeight(u.Rise1) - u.Rise2 - u.Slope1;
    u.PanelUnits = 2;
    SetPanelGlass(1, u.Inline1 > 1 && first, u.Inline1 - kInlineDeduction, ButtressHeight(u.Rise1),
                  false);
    SetPanelGlass(2, u.Inline2 > 1 && second,
                  u.Inline2 - kInlineDeduction + (bg ? posts::InlineButtAllowance(u.PostAngle) : 0),
                  upper, bg);
    // A return needs a second rise over 1/8 as every buttress panel does.
    SetPanelGlass(3, u.Return1 > 1 && second,
                  u.Return1 - kReturnDeduction + (bg ? posts::ReturnButtAllowance(u.PostAngle) : 0),
                  upper - u.Slope2, bg);
    // Has no Notched() test, unlike the forms where the glass can be separate.
    ShowNotched(1, 2, true);
}

void Fhd256f::SetOpenings() {
    const UnitState& u = Unit();
    // Only the door stands at floor level. A 28 door with inlines of 10 and 12 gives openings of
    // 28 and 50.
    const double level = u.DoorWidth;
    Openings(level, u.DoorWidth + u.Inline1 + u.Inline2);
}

void Fhd256f::AddPanelElements() {
    const double h = plan::Value(plan::kHeight), rise = plan::Value(plan::kRise1);
    const double rise2 = plan::Value(plan::kRise2);
    const int s = SC::ReturnSideIndex();
    // A token width: the plan ignores a record of width 0, and draws the
    // full-height part as the first step.
    PlanElement e = plan::Element({"But Nch", 0.0125, h, rise, plan::Value(plan::kInline), s});
    // The record as built holds one rise and one step, so the second buttress is set on it before
    // it is added. Rise2 is measured from the top of the first buttress, not from the floor.
    e.Rise2 = static_cast<float>(rise2);
    e.Step2 = static_cast<float>(plan::Value(plan::kInline2));
    mPanel::AddPlanElement(e);
    // Both rises come off the return's height, as it stands on the upper buttress.
    AddPlanPanel({"But Return", plan::Value(plan::kReturn1), h - rise - rise2, 0, 0, s,
                  frame.On90() ? 90 : 45});
}

void Fhd256f::LayoutNotes() {
    const UnitState& u = Unit();
    NotchedNotes({{" Seat1 Sloped:", u.Slope1},
                  {" Seat2 Sloped:", u.Slope2},
                  {" Return Sloped:", u.Slope3},
                  {" Butt Wall Out:", u.Plumb1}});
}

void Fhd256f::CutList() {
    const UnitState& u = Unit();
    const posts::PostRow& row = posts::CutRow(u.PostAngle);
    const bool bg = u.ButtGlazed;
    BeginCuts();
    // The threshold rows take the door's width alone, since both inlines stand on buttresses. The
    // first inline gets a butt strip, 0.875 shorter than the inline.
    AddCuts({{u.ThresholdKind == names::kThold119, 1, "Threshold", "119", "T-HOLD",
              SC::AddThresholdExtra(u.DoorWidth), "Sq Cut & Weep holes"},
             Threshold124(u.DoorWidth),
             HeaderRow(row, u.Opening, true),
             HeaderRow(row, u.Return1, true),
             {true, 2, "WallJamb", "", "WALL JAMB", J()},
             {true, 1, "SnapPost", "", "SNAP POST", R(u.Rise1)},
             {true, 1, "Threshold", "Butt", "BUTT T-HOLD", u.Inline1 - 0.875},
             {true, 1, "WallJamb", "", "WALL JAMB", u.Rise2 + 0.9375, "miter type 'A'"}});
    // Receives the height left above the second buttress, with the first seat's slope already off;
    // the second seat's slope and the return's go in separately and must not be taken off here
    // too.
    SecondStepRows(row, u.Inline2, u.Return1, R(u.Rise1) - u.Rise2 - u.Slope1, u.Slope2, u.Slope3);
    DoorSections();
    NotchedDrawingLine(u.Inline1, {u.Inline2}, 4);
    // The lite starts on the first buttress, so its notch is Rise2 and not the full rise from the
    // floor. Its bottom edge follows the first seat, hence bottomLevel, and the notch follows the
    // second.
    NotchedLite lite{.wallSide = u.ReturnSide,
                     .height = ButtressHeight(u.Rise1),
                     .width = u.Inline1 - kInlineDeduction,
                     .rise = u.Rise2 + u.ThresholdPanelAdjust - (u.No116 ? 0.3125 : 0),
                     .step = u.Inline2 + (bg ? 0.625 : 0),
                     .seatLevel = -u.Slope2,
                     .bottomLevel = -u.Slope1};
    // The edge above the second buttress loses both seat slopes: 60 less 12, 0.25 and 0.125 leaves
    // 47.625, before any adjustment to the rise.
    ButtPolish(lite, u.ReturnSide,
               Sixteenths(lite.height) - Sixteenths(lite.rise) - u.Slope1 - u.Slope2);
    AddNotchedLite(lite);
    // Glass 2 gets no line of its own because the notched lite contains it, so the list goes from
    // the lite to glass 3.
    cl::AddGlassLine(cl::ButtressGlass(3, u.ReturnSide, u.Slope3, u.Plumb1, bg, 2));
    cl::AddHeaderBead(Heavy(), u.Inline1 + u.Inline2 + u.Return1);
    Hardware({{true, "PanelFastening", "", 1, true}, {true, "SecondPanelFastening", "", 1, true}});
    PostHardware(1, false, false);
    // With the glass notched in every case, the clip depends on butt glazing alone: one with a
    // post, none without.
    Items({{true, "NotchedPanel", "", 2}, {!bg, "ButtGlazeClip", "", 1}, Corner(bg)});
}

QUORVEX_FORM(Fhd256f)

}  // namespace hubara
