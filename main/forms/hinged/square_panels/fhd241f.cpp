// Fhd241f: a level return and a return on a buttress, the door between
// them or beside the level return away from the buttress.
#include "main/forms/hinged/square_panels/square_panel_forms.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/glass_sizes.h"
#include "main/library/hardware_lines.h"
#include "main/library/plan_builders.h"

namespace hubara {

namespace SC = SharedControls;

// Sizes, draws and lists the cuts for two glass panels, a level return as panel 1 and a buttress
// return as panel 2, whose order along the front turns on DoorLocation. The constructor gives the
// base class a table of controls and two callbacks that keep the return side and the door location
// from clashing. The other methods read the shared Unit() state, so a change in which section is
// level or angled must be carried through the sizing, the plan and the cut list together.
class Fhd241f : public SquarePanelRowForm {
  public:
    Fhd241f();
    std::string LayoutKey() const override;

  protected:
    // Tests for the exact word, so any other location, even an unset one, is handled as a door at
    // an end.
    bool Center() const { return Unit().DoorLocation == "Center"; }
    // The angled buttress narrows the section beside the buttress return:
    // the door only when it stands in the center.
    double DoorNarrowing() const override { return Angled() && Center() ? 0.3125 : 0; }
    void SizePanels() override;
    void AddPanelElements() override;
    void LayoutNotes() override;
    void CutList() override;
};

Fhd241f::Fhd241f()
    : SquarePanelRowForm("Fhd241f",
                         {.boxes = {{"txtReturn1", 1, "Lev Return"}, {"txtReturn2", 2, "Return"}},
                          .rises = {{"txtRise", 0, "Buttress"}},
                          .doorLocations = {"Center", "Left", "Right"},
                          .locationCaption = "Buttress Location",
                          .posts = {"135", "ADJ"},
                          .loadDefaults = {"optRtnLeft", "optDrCenter", "optHngLeft"},
                          .No116 = true,
                          .stepBoxFamily = true,
                          .levels = {{"lblLev1", "Return Slope"}},
                          .plumbs = {{"lblPlm1", "Wall Condition"}, {"lblPlm2", "Wall Condition"}},
                          .towelBars = {{"lblTB1", 1}},
                          .opening = FrameRow::Opening::None,
                          .ButtressCount = 1}) {
    // The door stands in the center or at the end away from the buttress;
    // the level return meets a wall only with the door in the center.
    auto enable = [this](const char* name, bool enabled) {
        // A control that Find does not return is skipped, so the callbacks can run without it.
        if (auto* c = Find(name)) c->SetEnabled(enabled);
    };
    // Both callbacks copy enable, since the local is gone once the constructor returns. A left
    // return disables the left door and a right return the right door, so the door cannot be put
    // at the buttress end.
    frame.sideThen = [enable] {
        const bool left = Unit().ReturnSide == "Left";
        enable("optDrLeft", !left);
        enable("optDrRight", left);
    };
    // Mirrors the callback above from the door's side: a door at the left disables the left
    // return, and a center door leaves both sides open. Plumb2 is zeroed away from the center
    // because its label is disabled then, and an old value would still reach the wall note and the
    // glass line of panel 1.
    frame.doorThen = [this, enable] {
        UnitState& u = Unit();
        const std::string& at = u.DoorLocation;
        enable("optRtnLeft", at != "Left");
        enable("optRtnRight", at != "Right");
        enable("lblPlm2", Center());
        if (!Center()) u.Plumb2 = 0;
    };
}

void Fhd241f::SizePanels() {
    UnitState& u = Unit();
    u.PanelUnits = 1;
    const bool angled = Angled();
    // Away from the center the level return is the section beside the buttress return, so it loses
    // the 0.3125 that DoorNarrowing takes from a center door. With an angled buttress just one of
    // the two deductions applies.
    SetPanelGlass(1, u.Return1 > 1,
                  u.Return1 - kReturnDeduction - (angled && !Center() ? 0.3125 : 0), LevelHeight());
    // This panel needs both a width and a rise, as its height is worked out from the rise. An
    // angled buttress gives it 0.1875 back.
    SetPanelGlass(2, u.Return2 != 0 && u.Rise1 != 0,
                  u.Return2 - kReturnDeduction + (angled ? 0.1875 : 0), ButtressHeight(u.Rise1));
}

void Fhd241f::AddPanelElements() {
    const UnitState& u = Unit();
    const double h = plan::Value(plan::kHeight), rise = plan::Value(plan::kRise1);
    const std::string& at = u.DoorLocation;
    // With the door at an end both panels are drawn on the same side, 2 for a left door and 1 for
    // a right one. With a center door they take the two opposed return side indexes.
    const int first = at == "Left" ? 2 : at == "Right" ? 1 : SC::ReturnSideIndexReversed();
    const int buttress = at == "Left" ? 2 : at == "Right" ? 1 : SC::ReturnSideIndex();
    AddPlanPanel({"Lev Return", plan::Value(plan::kReturn1), h, 0, 0, first, 45}, 1, u.TowelBar1);
    // The step-over has to be added first, because its result is the offset at which the buttress
    // return starts. Away from the center the level return has already turned 45, so the step-over
    // is drawn at 45 and the buttress return at 90, against 0 and 45 for a center door.
    const double left = AddStepOver(rise, buttress, Center() ? 0 : 45);
    AddPlanPanel({"But Return", plan::Value(plan::kReturn2), h - rise, left, 0, buttress,
                  Center() ? 45 : 90});
}

void Fhd241f::LayoutNotes() {
    const UnitState& u = Unit();
    cut_list::AddValueNotes({{" Butt Rtn Sloped:", u.Slope1},
                             {" Butt Rtn Wall Out:", u.Plumb1},
                             {" Wall Out:", u.Plumb2}});
    TowelBarNotes();
    ButtressNotes(false, Stepover::Named);
    ClosingNotes();
}

std::string Fhd241f::LayoutKey() const {
    const UnitState& u = Unit();
    // Both end locations share the W. The return side still tells them apart, because the
    // callbacks leave a left door only with a right return and the reverse.
    return "D241" + SideLetter(u.ReturnSide) + (Center() ? "C" : "W") + SideLetter(u.HingeSide);
}

void Fhd241f::CutList() {
    const UnitState& u = Unit();
    // Square cutting follows the post row picked by angle and finish together, not the angle
    // alone.
    const bool adj = !posts::CutRowMatte(u.PostAngle, u.FinishIndex).mitered;
    const bool angled = Angled(), t119 = u.ThresholdKind == names::kThold119;
    const double door = u.DoorWidth + 0.125, steps = Steps();
    // l, c and r are the header sections from left to right. With a door of 28, Return1 12 and
    // Return2 20, a left door gives 28.125, 12, 20, a right door 20, 12, 28.125, and a center door
    // 12, 28.125, 20.
    const double l = u.DoorLocation == "Left"    ? door
                     : u.DoorLocation == "Right" ? u.Return2
                                                 : u.Return1;
    const double c = Center() ? door : u.Return1;
    const double r = u.DoorLocation == "Right" ? door : u.Return2;
    // The level return's threshold is mitered on the side away from the
    // door's.
    const bool levelRight = (Center() && u.ReturnSide == "Right") || u.DoorLocation == "Right";
    const std::string levelEnd =
                          std::string("22 1/2 deg ") + (levelRight ? "right" : "left") + " end",
                      doorEnd =
                          std::string("22 1/2 deg ") + (levelRight ? "left" : "right") + " end";
    const std::string_view h = HeaderVariant();
    const std::string miter = "22 1/2 deg both ends", square = "SQ CUT";
    BeginCuts();
    // The step-overs lengthen the middle header only. A section of 28.125 at an end is cut 36.125
    // square or 33.875 mitered. An angled buttress gives the 119 thresholds the square-cut
    // allowance of 2 even when their ends are mitered.
    AddCuts({
        {true, 1, "Header", h, "HEADER", l + (adj ? 8 : 5.75), adj ? square : miter},
        {true, 1, "Header", h, "HEADER", c + steps + (adj ? 3 : 1), adj ? square : miter},
        {true, 1, "Header", h, "HEADER", r + (adj ? 8 : 5.75), adj ? square : miter},
        {t119, 1, "Threshold", "119", "T-HOLD", u.Return1 + (adj || angled ? 2 : 0.3125),
         adj ? square : levelEnd},
        {t119, 1, "Threshold", "119", "T-HOLD", u.DoorWidth + (adj || angled ? 2 : 0.4375),
         adj ? square : doorEnd},
        Threshold124(u.DoorWidth),
        {!t119, 1, "Threshold", "Butt", "T-HOLD", u.Return1 - 0.5},
        {true, angled ? 1 : 2, "WallJamb", "", "WALL JAMB", J()},
    });
    if (adj) {
        // The adjustable post's parts follow the finish only at an angled
        // buttress.
        SC::AddPostParts(Q(), !angled, J());
    } else {
        AddCuts({{true, 1, "Post", "135", "135 POST", J()}});
    }
    // An angled buttress takes one set of adjustable parts, while a stepped corner needs a snap
    // post and a second post sized from the rise instead of the full J() length.
    if (angled) {
        SC::AddAdjustableParts(u.Rise1);
    } else {
        SC::AddSnapPost(StepText(), u.Rise1);
        AddCuts({{true, 1, adj ? "AdjustablePost" : "Post", adj ? "2" : "Snap135",
                  adj ? "ADJ POST" : "SNAP 135", R(u.Rise1)}});
    }
    // A return of 20 gets a strip of 19.5 on an angled buttress and 19.375 on a stepped one. The
    // jamb loses the slope of the seat it stands on.
    AddCuts({
        {true, 1, "Threshold", "Butt", "BUTT T-HOLD", u.Return2 - (angled ? 0.5 : 0.625)},
        {true, 1, "WallJamb", "", "WALL JAMB", R(u.Rise1) - u.Slope1},
    });
    cut_list::AddTowelBarLine(u.TowelBar1);
    DoorSections();
    cut_list::AddGlassLine({.glass = 1,
                            .drawn = u.Plumb2 != 0 || u.TowelBar1 >= 1,
                            .side = SC::OppositeReturnSide(),
                            .plumb = u.Plumb2,
                            .towelBar = u.TowelBar1});
    cut_list::AddGlassLine(cut_list::SeatGlass(2, u.ReturnSide, u.Slope1, u.Plumb1));
    cut_list::AddHeaderBead(Heavy(), u.Return1 + u.Return2);
    Hardware({{true, "FinishItemC", "", 1, true}, {Heavy(), "HeavyHeaderHardware"}});
    // With a heavy header the heavy post part replaces the second post kit, and the first kit
    // below is added either way.
    if (Heavy()) {
        posts::AddHeavyHeaderPostPart(u.PostAngle, 2);
    } else {
        posts::AddSecondPostKit(u.PostAngle);
    }
    posts::AddPostKit(u.PostAngle);
}

QUORVEX_FORM(Fhd241f)

}  // namespace hubara
