// Fhd043f and Fhd143f: a door, an inline panel and two returns, all level.
#include "main/forms/hinged/two_returns/two_returns_forms.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/dimensions.h"
#include "main/library/glass_sizes.h"
#include "main/library/hardware_lines.h"
#include "main/library/plan_builders.h"
#include "main/pricing/door_print.h"

namespace hubara {

namespace SC = SharedControls;
using cut_list::GlassLine;
using posts::PostRow;

// --- shared by both ----------------------------------------------------------

LevelReturnsForm::LevelReturnsForm(std::string name, std::string caption, const char* towelBar1,
                                   const char* towelBar2)
    : TwoReturnsForm(std::move(name), std::move(caption)),
      lblTB1(*this, 1, towelBar1),
      lblTB2(*this, 2, towelBar2) {
    // The last argument is the glass number: 1 inline, 2 and 3 the returns. The sizing, towel bar
    // wiring, plan and cut list all rely on it.
    AddPanel(inline1, &UnitState::Inline1, 1);
    AddPanel(return1, &UnitState::Return1, 2);
    AddPanel(return2, &UnitState::Return2, 3);
    // The inline panel takes the other side of the front.
    doorLocation.then = [] { Unit().PanelSide = Unit().DoorLocation == "Left" ? "Right" : "Left"; };
    WireButtGlazing(options.ckButtGlz);
    // Only the returns can carry a towel bar, so the wiring names glass 2 and 3 and leaves out the
    // inline panel.
    WireTowelBar(lblTB1.Label, &UnitState::TowelBar1, 2);
    WireTowelBar(lblTB2.Label, &UnitState::TowelBar2, 3);
    lblPlm1.Label.SetToolTipText("Wall Condition");
    lblPlm2.Label.SetToolTipText("Wall Condition");
    opening.lblOpen.SetToolTipText("Enter Door Size then Click here!");
}

void LevelReturnsForm::SetDefaults() {
    doorLocation.first.SetValue(true);
    hinge.optHngLeft.SetValue(true);
}

// The poly strike needs the hinge on the same side as the door location and a frameless full
// height unit. When either fails, the tick is cleared as well as the box disabled, so a choice
// made earlier does not linger out of reach.
void LevelReturnsForm::FormEnabling() {
    const UnitState& u = Unit();
    const bool poly = u.HingeSide == u.DoorLocation && SC::IsFramelessFullHeight();
    ckPolyStrike.SetEnabled(poly);
    if (!poly) ckPolyStrike.SetValue(forms::vbUnchecked);
}

// Butt glazing is passed in, not read from the unit, because Fhd143f polishes the inline panel
// only when it meets the center return, even if the unit as a whole is butt glazed.
double LevelReturnsForm::InlineGlassWidth(bool buttGlazed) const {
    return Unit().Inline1 - LmoDoorPrint::StrikeSideDeduction() +
           (buttGlazed ? posts::InlineButtAllowance(Unit().PostAngle) : 0);
}

// The inline panel and both returns use this one height. A unit height of 80 with no threshold
// adjustment gives 78.6875, and an adjustment of 0.25 gives 78.9375.
double LevelReturnsForm::LevelGlassHeight() const {
    return Unit().UnitHeight - 1.3125 + Unit().ThresholdPanelAdjust;
}

// The inline panel is drawn without an angle because it lies in line with the door.
void LevelReturnsForm::AddLevelInline() {
    const double h = plan::Value(plan::kHeight);
    AddPlanPanel({"Lev Inline", plan::Value(plan::kInline), h, 0, 0, SC::OtherSideIndex()});
}

void LevelReturnsForm::WriteTowelBarNotes() {
    if (Unit().TowelBar1 > 0) SC::AddCutSheetLine(lblTB1.Label.Caption());
    if (Unit().TowelBar2 > 0) SC::AddCutSheetLine(lblTB2.Label.Caption());
    const UnitState& u = Unit();
    // The text is kept in a named string because the list below holds only a pointer into it,
    // which has to stay valid while OptionNotes reads it.
    const std::string post = " Post:" + u.PostAngle;
    OptionNotes({{u.PolyStrike, " Poly Strike-  "},
                 {true, post.c_str()},
                 {u.ButtGlazed, " Butt Glazed-   "},
                 {Ticked(names::optHH), " Heavy Header-   "},
                 {u.ThresholdKind == names::kThold124, " 124 T-hold-  "},
                 {u.ThresholdKind == names::kTholdNone, " No T-hold-  "}});
    NonStandardThresholdNote();
}

int LevelReturnsForm::InlineVertical(bool polished) const {
    const UnitState& u = Unit();
    // This tests the unit's own butt glazing, not the argument. A Fhd143f unit with the returns
    // beside the door passes false for polished, yet a poly strike with butt glazing still gives
    // -1.
    if (u.PolyStrike && u.ButtGlazed) return -1;
    // Either treatment alone gives 2, and a plain inline panel gives 4.
    return u.PolyStrike || polished ? 2 : 4;
}

// The parameter is a reference to an array of exactly three lines, so a longer list does not
// compile. Callers write their extrusions first and end with this call, which adds the towel bars,
// door sections, glass, bead and hardware in that order.
void LevelReturnsForm::FinishCutList(const GlassLine (&glass)[3]) {
    const UnitState& u = Unit();
    TowelBarLines();
    cut_list::AddDoorSections();
    for (const GlassLine& line : glass) cut_list::AddGlassLine(line);
    // The door gets no bead. An inline panel of 24 and returns of 36 and 36 give 96.
    cut_list::AddHeaderBead(Ticked(names::optHH), u.Inline1 + u.Return1 + u.Return2);
    HardwareStart(2);
    PostHardware(1, 2);
}

// --- Fhd043f -------------------------------------------------------------------

Fhd043f::Fhd043f()
    : LevelReturnsForm("Fhd043f", "Lumora Hinge Fhd043", "Add Rtn-L Towel Bar",
                       "Add Rtn-R Towel Bar") {}

// Butt glazing polishes the inline panel and the return it meets: return 1
// with the door on the right, return 2 with the door on the left.
void Fhd043f::SizePanels() {
    const UnitState& u = Unit();
    const bool bg = u.ButtGlazed;
    // At most one of these is true, and both are false without butt glazing, so a single return
    // gets the butt allowance.
    const bool first = bg && u.DoorLocation == "Right", second = bg && u.DoorLocation == "Left";
    const double h = LevelGlassHeight(), butt = posts::ReturnButtAllowance(u.PostAngle);
    SetPanelGlass(1, u.Inline1 > 1, InlineGlassWidth(bg), h, bg);
    // A plain return of 36 is cut to 35.0625; the return that meets the inline panel has the
    // post's allowance added back.
    SetPanelGlass(2, u.Return1 > 1, u.Return1 - 0.9375 + (first ? butt : 0), h, first);
    SetPanelGlass(3, u.Return2 > 1, u.Return2 - 0.9375 + (second ? butt : 0), h, second);
}

// Both returns are sized to the same height, so with both present glass 2 stands for whichever one
// meets the inline panel.
double Fhd043f::ButtGlazedEdge() const { return GlassHeight(1) + GlassHeight(2); }

void Fhd043f::AddPanelElements() {
    const double h = plan::Value(plan::kHeight);
    // Every post other than the 90 is drawn at 45, the adjustable one included.
    const int angle = post.optPost90->Value() ? 90 : 45;
    AddLevelInline();
    // The sides are fixed at 1 and 2 because one return stands at each end of the front, so there
    // is no return side to ask for.
    AddPlanPanel({"Lev Return", plan::Value(plan::kReturn1), h, 0, 0, 1, angle}, 2,
                 Unit().TowelBar1);
    AddPlanPanel({"Lev Return", plan::Value(plan::kReturn2), h, 0, 0, 2, angle}, 3,
                 Unit().TowelBar2);
}

void Fhd043f::LayoutNotes() {
    const UnitState& u = Unit();
    cut_list::AddValueNotes({{" L Wall Out:", u.Plumb1}, {" R Wall Out:", u.Plumb2}});
    WriteTowelBarNotes();
}

std::string Fhd043f::LayoutKey() const {
    const UnitState& u = Unit();
    return LayoutKeyOf("D043", {u.DoorLocation, u.HingeSide}, true);
}

void Fhd043f::CutList() {
    const UnitState& u = Unit();
    const int q = Q();
    const double jamb = Jamb();
    const PostRow& row = posts::CutRow(u.PostAngle);
    // The inline panel has no header piece of its own; the opening's piece covers the front
    // between the two returns.
    Headers(BeginExtrusions(q), row, {{u.Return1, true}, {u.Opening, false}, {u.Return2, true}});
    if (u.ThresholdKind == names::kThold119) {
        // The side named is the end that meets the front: the right end of the left return and the
        // left end of the right one.
        Thresholds(row, {{u.Return1, true, "Right"}, {u.Opening, false}, {u.Return2, true, "Left"}},
                   true);
    } else {
        // Each channel is cut short of its entry, by 0.5 for a return and 0.875 for the inline
        // panel: 36 gives 35.5 and 24 gives 23.125.
        BottomChannels({u.Return1 - 0.5, u.Inline1 - 0.875, u.Return2 - 0.5});
    }
    cut_list::AddPart(2 * q, "WallJamb", "", "WALL JAMB", jamb);
    HingedPrices().StrikeParts();
    // Butt glazed, one adjustable post per order whatever the quantity.
    posts::AddPost(row, !u.ButtGlazed ? 2 * q : row.mitered ? q : 1, jamb);
    const bool bg = u.ButtGlazed;
    // These conditions must stay the same as in SizePanels, or the sheet would call for polish on
    // a return that was not sized for it.
    const bool first = bg && u.DoorLocation == "Right", second = bg && u.DoorLocation == "Left";
    // Each lite is drawn from its own glass: the inline panel carries no
    // towel bar, and only the return the inline panel meets is polished.
    FinishCutList(
        {{.glass = 1, .up = InlineVertical(bg), .drawn = bg, .side = u.DoorLocation, .polish = 2},
         {.glass = 2,
          .up = first ? 2 : 4,
          .drawn = u.Plumb1 != 0 || u.TowelBar1 > 0 || first,
          .side = "Left",
          .plumb = u.Plumb1,
          .polish = first ? 2 : 0,
          .towelBar = u.TowelBar1},
         {.glass = 3,
          .up = second ? 2 : 4,
          .drawn = u.Plumb2 != 0 || u.TowelBar2 > 0 || second,
          .side = "Right",
          .plumb = u.Plumb2,
          .polish = second ? 2 : 0,
          .towelBar = u.TowelBar2}});
}

// --- Fhd143f -------------------------------------------------------------------

Fhd143f::Fhd143f()
    : LevelReturnsForm("Fhd143f", "Lumora Hinge Fhd143", "Add Rtn-C Towel Bar",
                       "Add Rtn-W Towel Bar") {
    return1.Glass.Width.SetToolTipText("Center Return");
    return2.Glass.Width.SetToolTipText("Wall Return");
}

// The return side exists only on this form, so it is set here before the shared door and hinge
// defaults.
void Fhd143f::SetDefaults() {
    returnSide.optRtnLeft.SetValue(true);
    LevelReturnsForm::SetDefaults();
}

// When this holds, the door meets the center return and the inline panel runs to the wall.
// Otherwise the inline panel meets the center return. Sizes, polished edges, posts and the inline
// wall picker all turn on this answer.
bool Fhd143f::ReturnsBesideDoor() const { return Unit().ReturnSide == Unit().DoorLocation; }

void Fhd143f::SizePanels() {
    const UnitState& u = Unit();
    const bool bg = u.ButtGlazed, beside = ReturnsBesideDoor();
    const double h = LevelGlassHeight(), butt = posts::ReturnButtAllowance(u.PostAngle);
    SetPanelGlass(1, u.Inline1 > 1, InlineGlassWidth(bg && !beside), h, bg && !beside);
    // Butt glazed beside the inline panel, the center return is cut to its
    // entry.
    const double center = !bg ? u.Return1 - 0.9375 : beside ? u.Return1 - 0.9375 + butt : u.Return1;
    // For an entry of 36, plain glass is 35.0625 wide, butt glass beside the door is 35.0625 plus
    // the allowance, and butt glass beside the inline panel is the full 36.
    SetPanelGlass(2, u.Return1 > 1, center, h, bg);
    SetPanelGlass(3, u.Return2 > 1, u.Return2 - 0.9375 + (bg ? butt : 0), h, bg);
}

// The inline panel has a wall condition only when it reaches the wall, so its picker follows the
// same test.
void Fhd143f::AfterSizes() {
    EnablePicker(names::lblPlm2, names::lblWall2, ReturnsBesideDoor(), &UnitState::Plumb2);
}

// Beside the door only the corner between the returns is glazed, which is two edges. Otherwise the
// center return is polished on both edges and the inline panel adds one. With heights of 78 that
// is 156 against 312.
double Fhd143f::ButtGlazedEdge() const {
    if (ReturnsBesideDoor()) return GlassHeight(2) + GlassHeight(3);
    return GlassHeight(1) + 2 * GlassHeight(2) + GlassHeight(3);
}

void Fhd143f::AddPanelElements() {
    const double h = plan::Value(plan::kHeight);
    const int side = SC::ReturnSideIndex();
    AddLevelInline();
    // Angles are measured from the front, so the wall return at 90 turns another 45 from the
    // center return. The post choice does not change them.
    AddPlanPanel({"Lev Return", plan::Value(plan::kReturn1), h, 0, 0, side, 45}, 2,
                 Unit().TowelBar1);
    AddPlanPanel({"Lev Return", plan::Value(plan::kReturn2), h, 0, 0, side, 90}, 3,
                 Unit().TowelBar2);
}

void Fhd143f::LayoutNotes() {
    const UnitState& u = Unit();
    cut_list::AddValueNotes({{" Rtn Wall Out:", u.Plumb1}, {" Inline Wall Out:", u.Plumb2}});
    WriteTowelBarNotes();
}

// The return side and the door location are chosen separately here, so the key needs both along
// with the hinge side.
std::string Fhd143f::LayoutKey() const {
    const UnitState& u = Unit();
    return LayoutKeyOf("D143", {u.ReturnSide, u.DoorLocation, u.HingeSide});
}

void Fhd143f::CutList() {
    const UnitState& u = Unit();
    const int q = Q();
    const double jamb = Jamb();
    // The center return meets the front at a 135 corner whatever the post,
    // as the plan and the sketch draw it: only the adjustable post cuts
    // square. The post hardware still follows the chosen post.
    const PostRow& row = posts::CutRow(u.PostAngle == "ADJ" ? "ADJ" : "135");
    Headers(BeginExtrusions(q), row, {{u.Opening, true}, {u.Return1, false}, {u.Return2, true}});
    if (u.ThresholdKind == names::kThold119) {
        // The center return names no side because it meets a neighbour at both ends; the outer
        // pieces name the one end that does.
        Thresholds(row,
                   {{u.Opening, true, u.ReturnSide},
                    {u.Return1, false},
                    {u.Return2, true, SC::OppositeReturnSide()}},
                   true);
    } else {
        BottomChannels({u.Inline1 - 0.875, u.Return1 - 0.5, u.Return2 - 0.5});
    }
    SC::AddCutSheetLine("");
    cut_list::AddPart(2 * q, "WallJamb", "", "WALL JAMB", jamb);
    HingedPrices().StrikeParts();
    const bool bg = u.ButtGlazed, beside = ReturnsBesideDoor();
    // Butt glazed beside the inline panel, the mitered posts give way to
    // the glass; the adjustable posts stay.
    if (!row.mitered) {
        // For a quantity of 3 this gives 6 adjustable posts, or 3 when butt glazed with the
        // returns beside the door.
        posts::AddPost(row, bg && beside ? q : 2 * q, jamb);
    } else if (!bg || beside) {
        // For a quantity of 3, plain units take 6 mitered posts and butt glazed ones beside the
        // door take 3, for the corner at the door. Butt glazed beside the inline panel, both
        // corners are glass and this branch is skipped.
        posts::AddPost(row, bg ? q : 2 * q, jamb);
    }
    // The value follows the polished edges of the center return: 4 with none, 2 with one, and -1
    // when both are polished.
    const int centerUp = !bg ? 4 : beside ? 2 : -1;
    // The wall values cross over the glass numbers: the inline panel takes Plumb2 and the wall
    // return Plumb1, as in the notes. The center return touches no wall and has neither.
    FinishCutList({{.glass = 1,
                    .up = InlineVertical(bg && !beside),
                    .drawn = u.Plumb2 != 0 || (bg && !beside),
                    .side = SC::OppositeReturnSide(),
                    .plumb = u.Plumb2,
                    .polish = bg ? 3 : 0,
                    .plainPolish = beside ? 0 : 1},
                   {.glass = 2,
                    .up = centerUp,
                    .drawn = u.TowelBar1 > 0 || bg,
                    .side = u.ReturnSide,
                    .polish = !bg      ? 0
                              : beside ? 3
                                       : 4,
                    .towelBar = u.TowelBar1},
                   {.glass = 3,
                    .up = bg ? 2 : 4,
                    .drawn = u.Plumb1 != 0 || u.TowelBar2 > 0 || bg,
                    .side = u.ReturnSide,
                    .plumb = u.Plumb1,
                    .polish = bg ? 2 : 0,
                    .towelBar = u.TowelBar2}});
}

// For the forms defined in this file, the key is the same text the constructor passes as the
// form's name, so a rename has to change both.
void RegisterTwoReturnsForms(forms::FormRegistry& registry) {
    registry.Add<Fhd043f>("Fhd043f");
    registry.Add<Fhd143f>("Fhd143f");
    registry.Add<Fhd131f>("Fhd131f");
    registry.Add<Fhd132f>("Fhd132f");
    registry.Add<Fhd134f>("Fhd134f");
}

}  // namespace hubara
