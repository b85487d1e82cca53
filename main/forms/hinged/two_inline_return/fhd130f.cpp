// Fhd130f: the door standing level beside an inline on a buttress, a level
// return at the post and a panel beyond it on a second buttress; the return
// and that panel can be one notched glass.
#include "main/forms/hinged/cut_list.h"
#include "main/forms/hinged/notched_lite.h"
#include "main/forms/hinged/plan_panels.h"
#include "main/forms/hinged/two_inline_return/two_inline_return_forms.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/glass_sizes.h"
#include "main/library/plan_builders.h"

namespace hubara {

namespace SC = SharedControls;
namespace cl = cut_list;

// Sizes, draws and lists a door beside a buttress inline, with a level return at the post and a
// far panel on a second buttress. The two buttresses have separate rises and slopes, with index 1
// for the inline and 2 for the far panel. Notched() decides between three separate glasses and an
// inline plus one notched glass; SizePanels, AddPanelElements, CutList and PanelGlassLines each
// test it and must agree. SetOpenings stores the opening that CutList later uses for the header,
// so it has to run first.
class Fhd130f : public StandardTwoInlineReturnForm {
  public:
    Fhd130f();
    std::string LayoutKey() const override;

  protected:
    void SizePanels() override;
    void SetOpenings() override;
    void AddPanelElements() override;
    void LayoutNotes() override;
    void CutList() override;

  private:
    void PanelGlassLines() const;
};

// The numbers beside the boxes match the panel slots filled in SizePanels: 1 the buttress inline,
// 2 the return, 3 the far panel. The entry order differs from the box order so that each rise is
// typed right after its own panel's width.
Fhd130f::Fhd130f()
    : StandardTwoInlineReturnForm(
          "Fhd130f",
          {.boxes = {{"txtInline", 1, "Buttress Inline"},
                     {"txtReturn1", 2},
                     {"txtInline2", 3, "Far Panel"}},
           .rises = {{"txtRise", 0, "Inline Rise"}, {"txtRise2", 0, "Far Rise"}},
           .entryOrder = {"txtInline", "txtRise", "txtReturn1", "txtInline2", "txtRise2"},
           .locationCaption = "Return Location",
           .posts = {"90", "135", "ADJ"},
           .loadDefaults = {"optRtnLeft", "optHngLeft"},
           .No116 = true,
           .levels = {{"lblLev1", "Seat Slope", "Inline Seat Slope"},
                      {"lblLev2", "Seat Slope", "Far Seat Slope"}},
           .plumbs = {{"lblPlm1", {}, "Inline Wall"},
                      {"lblPlm2", {}, "Return Wall"},
                      {"lblPlm3", {}, "Buttress Face"}},
           .opening = FrameRow::Opening::NoHandler,
           .NotchCount = 1,
           .KeepsAdjustablePost = true}) {
    // Nothing on this form reads the butt glazing: the box does nothing.
    options.ckButtGlz.Click = [] {};
}

std::string Fhd130f::LayoutKey() const {
    // The key is built from the return and hinge sides; this layout lists no door locations to
    // tell apart.
    return LayoutKeyOf("D130", {Unit().ReturnSide, Unit().HingeSide}, true);
}

void Fhd130f::SizePanels() {
    UnitState& u = Unit();
    const double deduction = SC::ButtressPanelHeightDeduction();
    u.PanelUnits = 2;
    // Each buttress panel waits for its own rise, so one can be sized while the other is still
    // blank. The false at the end of these three calls fits a form whose corner is not butt
    // glazed.
    SetPanelGlass(1, u.Inline1 > 1 && SizedOnRise(u.Rise1), u.Inline1 - kInlineDeduction,
                  u.UnitHeight - u.Rise1 - deduction, false);
    // The return stands level, so it needs no rise and takes the level height.
    SetPanelGlass(2, u.Return1 > 1, u.Return1 - kReturnDeduction, LevelHeight(), false);
    SetPanelGlass(3, u.Inline2 > 1 && SizedOnRise(u.Rise2), u.Inline2 - kInlineDeduction,
                  u.UnitHeight - u.Rise2 - deduction, false);
    if (!Notched()) return;
    // The notched glass replaces two panels, and the units drop from 2 to 1. The sizes of panels 2
    // and 3 set above stay in place, and ShowNotched presents the pair as one.
    u.PanelUnits = 1;
    ShowNotched(2, 3, true);
}

// The return and the panel beyond it are not in the door line.
void Fhd130f::SetOpenings() {
    UnitState& u = Unit();
    // The level opening is the door alone, while the full opening adds the buttress inline: a 28
    // door and a 20 inline give 28 and 48. Both are stored before ShowOpening().
    u.LevelOpening = u.DoorWidth;
    u.Opening = u.DoorWidth + u.Inline1;
    ShowOpening();
}

void Fhd130f::AddPanelElements() {
    const double height = plan::Value(plan::kHeight);
    // The 135 and ADJ posts are both drawn at 45; a 90 post is drawn square.
    const int side = SC::ReturnSideIndex(), angle = frame.On90() ? 90 : 45;
    // Built once because the inline is the same in both layouts. It runs in the reverse direction
    // from the return.
    const plan::Panel inlinePanel{.kind = "But Inline",
                                  .width = plan::Value(plan::kInline),
                                  .rise = plan::Value(plan::kRise1),
                                  .direction = SC::ReturnSideIndexReversed()};
    if (Notched()) {
        // One piece stands for two panels: the return gives the width, the far panel the step, and
        // the second rise the height of the notch.
        plan::Add({.kind = "Nch Return",
                   .width = plan::Value(plan::kReturn1),
                   .height = height,
                   .rise = plan::Value(plan::kRise2),
                   .step = plan::Value(plan::kInline2),
                   .direction = side,
                   .angle = angle});
        plan::Add(inlinePanel);
        return;
    }
    plan::Add(inlinePanel);
    plan::Add({.kind = "Lev Return",
               .width = plan::Value(plan::kReturn1),
               .height = height,
               .direction = side,
               .angle = angle});
    // Takes the return's direction and angle, so that it carries on in the same line beyond it.
    plan::Add({.kind = "But Inline",
               .width = plan::Value(plan::kInline2),
               .rise = plan::Value(plan::kRise2),
               .direction = side,
               .angle = angle});
}

void Fhd130f::LayoutNotes() {
    const UnitState& u = Unit();
    FamilyNotes({{" Inline Seat Sloped:", u.Slope1},
                 {" Rtn Seat Sloped:", u.Slope2},
                 {" Inline Wall Out:", u.Plumb1},
                 {" Rtn Wall Out:", u.Plumb2},
                 {" Butt Out:", u.Plumb3}},
                {.buttGlazed = false});
}

void Fhd130f::CutList() {
    const UnitState& u = Unit();
    const posts::PostRow& row = posts::CutRow(u.PostAngle);
    const double jamb = u.UnitHeight - 1.25 + u.ThresholdDoorAdjust;
    // Length above the inline's buttress before slope: 80 - 30 - 0.625 = 49.375. The door-side
    // jamb above is figured from the full height instead and follows the threshold adjustment.
    const double seat = u.UnitHeight - u.Rise1 - 0.625;
    const bool n = Notched();
    SC::AddExtrusionHeader();
    // The return header spans the return and the panel beyond it.
    PostHeaders(row, {u.Opening, u.Return1 + u.Inline2});
    FrontAndReturnThresholds(row, u.DoorWidth, false, true);
    // The wall end loses the seat slope, while the snap post further down keeps the unsloped
    // length. With a slope of 0.5 that is 48.875 against 49.375.
    cl::AddPart(u.Qty, "WallJamb", "", "WALL JAMB", seat - u.Slope1, n ? "miter type 'C'" : "");
    // With the notched glass the inline's seat is a channel mitered to the wall jamb; otherwise it
    // is a butt threshold with no miter. An inline of 20 is cut at 19 or 19.125.
    if (n) {
        cl::AddPartRows({{1, "WallJamb", "", "T-HOLD", u.Inline1 - 1, "miter type 'C'"}});
    } else {
        cl::AddPartRows({{1, "Threshold", "Butt", "BUTT T-HOLD", u.Inline1 - 0.875}});
    }
    cl::AddPartRows(
        {{1, "SnapPost", "", "SNAP POST", seat}, {1, "WallJamb", "", "WALL JAMB", jamb}});
    PostLine(row, jamb);
    // Covers the far buttress, hence the second rise and slope; the inline's own buttress was
    // listed by the rows above.
    ButtressLines({.rise = u.Rise2, .slope = u.Slope2, .width = u.Inline2, .snap = "SNAP JAMB"}, n);
    cl::AddDoorSections();
    PanelGlassLines();
    cl::AddHeaderBead(HeavyHeader(), u.Inline1 + u.Inline2 + u.Return1);
    DoorHardware();
    FinishItems();
    PostHardware(2, true);
    if (n) cl::AddPanelHardware({{"NotchedPanel", 3}, {"ButtGlazeClip", 1}});
}

void Fhd130f::PanelGlassLines() const {
    const UnitState& u = Unit();
    // The inline is a separate glass in either layout, so it is listed before the notched test.
    // Its wall is on the side away from the return.
    cl::AddGlassLine(cl::SeatGlass(1, SC::OppositeReturnSide(), u.Slope1, u.Plumb1));
    if (!Notched()) {
        cl::AddGlassLine({.glass = 2});
        cl::AddGlassLine(cl::SeatGlass(3, u.ReturnSide, u.Slope2, u.Plumb2));
        return;
    }
    cl::AddNotchedDrawingLine(u.Return1, u.Inline2, u.UnitHeight);
    // Width and height repeat panel 2's from SizePanels. With no threshold adjustment a second
    // rise of 30 becomes 29.75, or 29.4375 when No116 is set. The step is the far panel's entered
    // width, with no deduction.
    AddNotchedLite({.wallSide = u.ReturnSide,
                    .height = LevelHeight(),
                    .width = u.Return1 - kReturnDeduction,
                    .rise = u.Rise2 - 0.25 + u.ThresholdPanelAdjust - (u.No116 ? 0.3125 : 0),
                    .step = u.Inline2,
                    .seatLevel = -u.Slope2,
                    .wallPlumb = u.Plumb2,
                    .buttressPlumb = u.Plumb3});
}

QUORVEX_FORM(Fhd130f)

}  // namespace hubara
