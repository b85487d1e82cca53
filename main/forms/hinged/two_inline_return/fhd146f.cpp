// Fhd146f: a level inline and an inline on a buttress in the door line, and
// a level return at the post. With the door on the return's side the two
// inlines can be one notched glass; on the other side the return can be
// butt glazed to the level inline instead of a post.
#include "main/forms/hinged/cut_list.h"
#include "main/forms/hinged/plan_panels.h"
#include "main/forms/hinged/two_inline_return/two_inline_return_forms.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/glass_sizes.h"
#include "main/library/plan_builders.h"

namespace hubara {

namespace SC = SharedControls;
namespace cl = cut_list;

// Sizes, draws and lists a door line of a level inline and a buttress inline, with a level return
// at the post. The return side compared with the door location decides which option is open: the
// notched glass when they match, the butt-glazed corner when they differ. The constructor's
// handlers keep the two options exclusive, and the sizing, plan and cut list rely on that. Panel
// slot 2 is the return and slot 3 the buttress inline, so the notched glass joins slots 1 and 3.
class Fhd146f : public StandardTwoInlineReturnForm {
  public:
    Fhd146f();
    std::string LayoutKey() const override;

  protected:
    // One upright edge from each glass at the corner: the level inline is panel 1 and the return
    // panel 2.
    double ButtGlazedEdges() const override {
        return Unit().PanelGlass1Height + Unit().PanelGlass2Height;
    }
    void SizePanels() override;
    bool PolyStrikeCondition() const override;
    void AddPanelElements() override;
    void LayoutNotes() override;
    void CutList() override;

  private:
    // The return butt glazed to the level inline: the door away from it.
    bool ButtGlazedCorner() const;
    void PanelGlassLines() const;
};

// The box numbers give the panel slots used in SizePanels, so the second inline is 3 and the
// return 2, although the return is typed before it.
Fhd146f::Fhd146f()
    : StandardTwoInlineReturnForm(
          "Fhd146f", {.boxes = {{"txtInline", 1, "Level Inline"},
                                {"txtInline2", 3, "Buttress Inline"},
                                {"txtReturn1", 2}},
                      .rises = {{"txtRise"}},
                      .entryOrder = {"txtInline", "txtReturn1", "txtInline2", "txtRise"},
                      .doorLocations = {"Left", "Right"},
                      .locationCaption = "Return Location",
                      .doorSetsPanel = true,
                      .posts = {"90", "135", "ADJ"},
                      .loadDefaults = {"optRtnLeft", "optDrLeft", "optHngLeft"},
                      .No116 = true,
                      .PolyStrike = true,
                      .levels = {{"lblLev1", "Seat Slope"}},
                      .plumbs = {{"lblPlm1", {}, "Buttress Wall"},
                                 {"lblPlm2", {}, "Return Wall"},
                                 {"lblPlm3", {}, "Buttress Face"}},
                      .towelBars = {{"lblTB1", 2}},
                      .NotchCount = 1,
                      .doorWidthChains = true,
                      .KeepsAdjustablePost = true}) {
    // The door on the return's side offers the notched glass, on the other
    // side the butt-glazed corner; checking one clears the other.
    auto sides = [this] {
        // The option that no longer fits is cleared before it is disabled; otherwise it would stay
        // checked where the user could not reach it. With the return and door both on the left,
        // the butt glazing goes off and the notched box opens.
        const bool same = Unit().ReturnSide == Unit().DoorLocation;
        forms::CheckBox& off = same ? options.ckButtGlz : options.NOTCHED;
        off.SetValue(forms::vbUnchecked);
        off.SetEnabled(false);
        (same ? options.NOTCHED : options.ckButtGlz).SetEnabled(true);
    };
    // Moving either the door or the return can change the comparison, so both run the same
    // handler.
    frame.doorThen = sides;
    frame.sideThen = sides;
    // Clears the other option before Display(), so the two are not shown together. Unchecking this
    // box leaves the butt glazing as it is.
    options.NOTCHED.Click = [this] {
        if (Notched()) options.ckButtGlz.SetValue(forms::vbUnchecked);
        Display();
    };
    // Must come before the next assignment, which copies the handler installed here and wraps it.
    // In the opposite order the wrapper would be replaced.
    WireButtGlazing(options.ckButtGlz);
    // Notched is cleared first, and then the wired handler runs whether the box was checked or
    // unchecked.
    options.ckButtGlz.Click = [this, butt = options.ckButtGlz.Click] {
        if (options.ckButtGlz.Value() == forms::vbChecked)
            options.NOTCHED.SetValue(forms::vbUnchecked);
        butt();
    };
}

std::string Fhd146f::LayoutKey() const {
    const UnitState& u = Unit();
    // The door location is part of the key, because the same return and hinge sides can go with a
    // door on either side.
    return LayoutKeyOf("D146", {u.ReturnSide, u.DoorLocation, u.HingeSide}, true);
}

void Fhd146f::SizePanels() {
    UnitState& u = Unit();
    const bool w = u.ButtGlazed;
    const double level = LevelHeight();
    u.PanelUnits = 1;
    // With butt glazing, panels 1 and 2 grow by an allowance that depends on the post angle, since
    // they meet without a post. Without it the allowance is zero and the plain deduction remains.
    SetPanelGlass(1, u.Inline1 > 1,
                  u.Inline1 - kInlineDeduction + (w ? posts::InlineButtAllowance(u.PostAngle) : 0),
                  level, w);
    SetPanelGlass(2, u.Return1 > 1,
                  u.Return1 - kReturnDeduction + (w ? posts::ReturnButtAllowance(u.PostAngle) : 0),
                  level, w);
    // The buttress inline is not part of the glazed corner, so it takes no allowance. It stays
    // unsized until the rise is usable.
    SetPanelGlass(3, u.Inline2 > 1 && SizedOnRise(u.Rise1), u.Inline2 - kInlineDeduction,
                  ButtressHeight(u.Rise1), false);
    if (!Notched()) return;
    // The notched glass takes the units from 1 to 0, and slots 1 and 3 are then shown as one.
    u.PanelUnits = 0;
    ShowNotched(1, 3, true);
}

bool Fhd146f::PolyStrikeCondition() const {
    // Both tests are needed: the notched glass belongs to the door on the return's side.
    return Unit().ReturnSide == Unit().DoorLocation && Notched();
}

bool Fhd146f::ButtGlazedCorner() const {
    // Tests the sides as well as the flag, so a flag left on with the door at the return's side
    // does not count as a corner.
    return Unit().ReturnSide != Unit().DoorLocation && Unit().ButtGlazed;
}

void Fhd146f::AddPanelElements() {
    const double height = plan::Value(plan::kHeight), rise = plan::Value(plan::kRise1);
    const int away = SC::ReturnSideIndexReversed();
    if (Notched()) {
        // The level inline gives the width and the buttress inline the step, so one piece replaces
        // the two added in the other branch.
        AddPlanPanel({.kind = "Nch Inline",
                      .width = plan::Value(plan::kInline),
                      .height = height,
                      .rise = rise,
                      .step = plan::Value(plan::kInline2),
                      .direction = away});
    } else {
        AddPlanPanel({.kind = "Lev Inline",
                      .width = plan::Value(plan::kInline),
                      .height = height,
                      .direction = SC::OtherSideIndex()});
        AddPlanPanel({.kind = "But Inline",
                      .width = plan::Value(plan::kInline2),
                      .rise = rise,
                      .direction = away});
    }
    // Added after either branch, because the return is the same glass in both. The 2 is its panel
    // slot, passed along with its towel bar.
    AddPlanPanel({.kind = "Lev Return",
                  .width = plan::Value(plan::kReturn1),
                  .height = height,
                  .direction = SC::ReturnSideIndex(),
                  .angle = frame.On90() ? 90 : 45},
                 2, Unit().TowelBar1);
}

void Fhd146f::LayoutNotes() {
    const UnitState& u = Unit();
    FamilyNotes({{" Seat Sloped:", u.Slope1},
                 {" Butt Wall Out:", u.Plumb1},
                 {" Wall Out:", u.Plumb2},
                 {" Butt Out:", u.Plumb3}},
                {.towelBar = true});
}

void Fhd146f::CutList() {
    const UnitState& u = Unit();
    const posts::PostRow& row = posts::CutRow(u.PostAngle);
    // The wall jamb and the post line share this length: 80 - 1.25 = 78.75 before the threshold
    // adjustment is added.
    const double jamb = u.UnitHeight - 1.25 + u.ThresholdDoorAdjust;
    SC::AddExtrusionHeader();
    PostHeaders(row, {u.Opening, u.Return1});
    // The front threshold passes under the door and the level inline, so 28 and 12 give 40. The
    // buttress inline is left out here because ButtressLines handles its seat.
    FrontAndReturnThresholds(row, u.DoorWidth + u.Inline1, true, false);
    cl::AddPartRows({{1, "WallJamb", "", "WALL JAMB", jamb}});
    // The butt-glazed corner has no post.
    if (!u.ButtGlazed) PostLine(row, jamb);
    HingedPrices().StrikeParts();
    // One rise and one slope serve this layout's single buttress; the notched flag goes along
    // because the buttress parts depend on it.
    ButtressLines({.rise = u.Rise1,
                   .slope = u.Slope1,
                   .width = u.Inline2,
                   .strip = 0.8125,
                   .tHold = "T-HOLD   "},
                  Notched());
    cl::AddTowelBarLine(u.TowelBar1);
    cl::AddDoorSections();
    PanelGlassLines();
    // The bead length takes in both inlines and the return, not the door.
    cl::AddHeaderBead(HeavyHeader(), u.Inline1 + u.Inline2 + u.Return1);
    DoorHardware();
    FinishItems(2, false);
    PostHardware(2, true);
    if (Notched()) cl::AddPanelHardware({{"NotchedPanel", 2}});
}

void Fhd146f::PanelGlassLines() const {
    const UnitState& u = Unit();
    const bool corner = ButtGlazedCorner();
    // The corner changes this value for the return, and the same flag is passed on for the level
    // inline below, so the two glasses are treated as a pair.
    const int up = corner ? 2 : 4;
    // A drawing is asked for when the return wall is out of plumb, a towel bar is set or the
    // corner is butt glazed. With Plumb2 and TowelBar1 at 0 and no corner, it is listed without
    // one.
    cl::AddGlassLine({.glass = 2,
                      .up = up,
                      .drawn = u.Plumb2 != 0 || u.TowelBar1 > 0 || corner,
                      .side = u.ReturnSide,
                      .level = u.Slope1,
                      .plumb = u.Plumb2,
                      .polish = u.ButtGlazed ? 2 : 0,
                      .towelBar = u.TowelBar1});
    // The notched glass stands in for glasses 1 and 3, so their own lines must be skipped or both
    // would be listed twice.
    if (Notched()) {
        InlineNotchedGlass();
        return;
    }
    cl::AddGlassLine(cl::ButtGlazedGlass(1, corner, u.ReturnSide));
    // The buttress inline ends at the wall away from the return, so the opposite side takes the
    // slope and Plumb1.
    cl::AddGlassLine(cl::SeatGlass(3, SC::OppositeReturnSide(), u.Slope1, u.Plumb1));
}

QUORVEX_FORM(Fhd146f)

}  // namespace hubara
