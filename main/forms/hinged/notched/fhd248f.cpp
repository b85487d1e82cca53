// Fhd248f: a level panel on the floor, an inline and a return on a
// buttress. With the door at the wall the level panel and the buttress
// inline run in line and can be one notched glass.
#include "main/forms/hinged/cut_list.h"
#include "main/forms/hinged/notched/notched_forms.h"
#include "main/forms/hinged/plan_panels.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/glass_lines.h"
#include "main/library/glass_sizes.h"
#include "main/library/plan_builders.h"

namespace hubara {

namespace SC = SharedControls;
namespace cl = cut_list;

// Sizes, draws and lists the parts of a door with three panels: glass 1 is the inline on the
// buttress, glass 2 the level return and glass 3 the return on the buttress. The entries land in
// the shared unit state, and SizePanels, SetOpenings, AddPanelElements and CutList each work from
// it. Two choices run through them all: whether the door is at the wall, which swaps the places of
// door and level return, and whether glasses 1 and 2 are notched into one. CutList hands the jambs
// and the glass to helpers that follow the notch and the butt glazing.
class Fhd248f : public NotchedForm {
  public:
    Fhd248f();
    std::string LayoutKey() const override { return DoorPlaceKey("D248"); }

  protected:
    bool AtWall() const { return Unit().DoorLocation == "Wall"; }
    void SizePanels() override;
    void SetOpenings() override;
    // Counts the height of glass 1 for both edges, so the seat slope taken off glass 3 does not
    // shorten the figure.
    double ButtGlazedEdge() const override { return 2 * Unit().PanelGlass1Height; }
    void AddPanelElements() override;
    void LayoutNotes() override;
    void CutList() override;

  private:
    void Jambs(const posts::PostRow& row);
    void NotchedJambs(const posts::PostRow& row);
    void PanelGlassLines();
};

// The number beside each box is the number of its glass in SizePanels. The designated initialisers
// have to keep the order in which the members are declared, and "Wall" has to stay spelled as
// AtWall compares it.
Fhd248f::Fhd248f()
    : NotchedForm("Fhd248f", {.boxes = {{"txtInline", 1, "Buttress Inline"},
                                        {"txtReturn1", 2, "Lev Return"},
                                        {"txtReturn2", 3, "Buttress Return"}},
                              .rises = {{"txtRise", 0, "Buttress"}},
                              .doorLocations = {"Center", "Wall"},
                              .locationCaption = "Buttress Location",
                              .posts = {"90", "135", "ADJ"},
                              .loadDefaults = {"optRtnLeft", "optDrCenter", "optHngLeft"},
                              .No116 = true,
                              .levels = {{"lblLev1", "Seat Slope"}, {"lblLev2", "Return Slope"}},
                              .plumbs = {{"lblPlm1", {}, "Butt Wall"}, {"lblPlm2", {}, "Rtn Wall"}},
                              .towelBars = {{"lblTB1", 2, "Add Towel Bar"}},
                              .opening = FrameRow::Opening::NoHandler,
                              .NotchCount = 1,
                              .KeepsAdjustablePost = true}) {
    // The notch depends on where the door stands, so it is looked at again when the door choice
    // changes.
    frame.doorThen = [this] { NotchAtTheWall(); };
}

void Fhd248f::SizePanels() {
    UnitState& u = Unit();
    const bool bg = u.ButtGlazed, onButtress = SizedOnRise(u.Rise1);
    u.PanelUnits = 2;
    // A glass needs more than 1 inch of width, and the two on the buttress also need a usable
    // rise. Butt glazing widens both glasses at their shared corner by an allowance that depends
    // on the post angle.
    SetPanelGlass(1, u.Inline1 > 1 && onButtress,
                  u.Inline1 - kInlineDeduction + (bg ? posts::InlineButtAllowance(u.PostAngle) : 0),
                  ButtressHeight(u.Rise1), bg);
    SetPanelGlass(2, u.Return1 > 1, u.Return1 - kReturnDeduction, LevelHeight(), false);
    // The return starts where the inline's seat ends, so it loses Slope1: a slope of 1/2 makes
    // glass 3 half an inch shorter than glass 1.
    SetPanelGlass(3, u.Return2 > 1 && onButtress,
                  u.Return2 - kReturnDeduction + (bg ? posts::ReturnButtAllowance(u.PostAngle) : 0),
                  ButtressHeight(u.Rise1) - u.Slope1, bg);
    if (Notched()) ShowNotched(2, 1, true);
}

void Fhd248f::SetOpenings() {
    const UnitState& u = Unit();
    // The panel or door in line with the buttress inline counts here. With a door of 30, a level
    // return of 20 and an inline of 12, the centred door gives 30 and 42, the door at the wall 20
    // and 32.
    const double level = AtWall() ? u.Return1 : u.DoorWidth;
    Openings(level, level + u.Inline1);
}

void Fhd248f::AddPanelElements() {
    const UnitState& u = Unit();
    const double h = plan::Value(plan::kHeight), rise = plan::Value(plan::kRise1);
    const double level = plan::Value(plan::kReturn1), inline1 = plan::Value(plan::kInline);
    const int s = SC::ReturnSideIndex(), a = frame.On90() ? 90 : 45;
    // With the door in the middle the level return leaves on the opposite side from the buttress
    // panels, so it takes the reversed side index and the inline runs on straight from the door.
    if (!AtWall()) {
        AddPlanPanel({"Lev Return", level, h, 0, 0, SC::ReturnSideIndexReversed(), a}, 2,
                     u.TowelBar1);
        AddPlanPanel({"But Inline", inline1, h - rise, rise, 0, s});
        AddPlanPanel({"But Return", plan::Value(plan::kReturn2), h - rise, 0, 0, s, a});
        return;
    }
    // With the door at the wall the level return already turns by the post angle and the inline
    // follows it. The notched element carries both widths, the level one as its own and the inline
    // as its step.
    if (Notched()) {
        AddPlanPanel({"Nch Inline", level, h, rise, inline1, s, a});
    } else {
        AddPlanPanel({"Lev Return", level, h, 0, 0, s, a});
        AddPlanPanel({"But Inline", inline1, h - rise, rise, 0, s, a});
    }
    // The second corner adds to the first, so the return is drawn at 180 degrees on 90 posts and
    // at 90 on the others.
    AddPlanPanel({"But Return", plan::Value(plan::kReturn2), h - rise, 0, 0, s, 2 * a});
}

void Fhd248f::LayoutNotes() {
    const UnitState& u = Unit();
    NotchedNotes({{" Seat Sloped:", u.Slope1},
                  {" Return Sloped:", u.Slope2},
                  {" Butt Wall Out:", u.Plumb1},
                  {" Rtn Wall Out:", u.Plumb2}});
}

void Fhd248f::CutList() {
    const UnitState& u = Unit();
    const posts::PostRow& row = posts::CutRow(u.PostAngle);
    // Header and threshold pieces are cut for the two arms whichever of them holds the door. With
    // a door of 30 and a level return of 20, a is 20 and b is 30 when the door is centred, and the
    // other way round at the wall.
    const double a = AtWall() ? u.DoorWidth : u.Return1, b = AtWall() ? u.Return1 : u.DoorWidth;
    const bool t119 = u.ThresholdKind == names::kThold119;
    BeginCuts();
    // The last row is the channel under the level return, cut only when the threshold is not the
    // 119: a return of 20 gives 19 1/2.
    AddCuts({HeaderRow(row, a, true),
             HeaderRow(row, u.Opening, false),
             HeaderRow(row, u.Return2, true),
             Threshold119(row, a, u.ReturnSide, 0.0625),
             Threshold119(row, b, SC::OppositeReturnSide(), 0.0625),
             // The door's raised threshold, as the family's other forms order it.
             Threshold124(u.DoorWidth),
             {!t119, 1, "Threshold", "Butt", "T-HOLD", u.Return1 - 0.5}});
    if (Notched()) {
        NotchedJambs(row);
    } else {
        Jambs(row);
    }
    cl::AddTowelBarLine(u.TowelBar1);
    DoorSections();
    PanelGlassLines();
    cl::AddHeaderBead(Heavy(), u.Inline1 + u.Return1 + u.Return2);
    Hardware({{true, "PanelFastening", "", 1, true}, {true, "SecondPanelFastening", "", 1, true}});
    PostHardware(2, true, true);
    SC::AddCutSheetText("", true);
    SC::AddCutSheetColumn("", false);
    const bool bg = u.ButtGlazed, n = Notched();
    // The clip is listed when exactly one of notched and butt glazed holds: two for butt glazing
    // alone, one for a notch alone. With both, the two notched-panel parts stand without it.
    Items({{n, "NotchedPanel", "", bg ? 2 : 1},
           {n != bg, "ButtGlazeClip", "", bg ? 2 : 1},
           Corner(bg)});
}

// The rows are added in several calls because the post lines have to fall between them on the
// sheet. `seat` is the height over the buttress after Slope1, and the last jamb also loses Slope2,
// the slope along the return.
void Fhd248f::Jambs(const posts::PostRow& row) {
    const UnitState& u = Unit();
    const double seat = R(u.Rise1) - u.Slope1;
    const bool bg = u.ButtGlazed, miter = row.mitered;
    const char* butt = miter ? "T-HOLD   " : "T-HOLD";
    AddCuts({{true, 2, "WallJamb", "", "WALL JAMB", J()}});
    PostLine(row, J());
    AddCuts({{true, 1, "SnapPost", "", "SNAP POST", R(u.Rise1)},
             {!bg, 1, "Threshold", "Butt", "BUTT T-HOLD", u.Inline1 - 0.8125}});
    // A butt-glazed corner is glass to glass, so it gets no post above the seat.
    if (!bg) PostLine(row, seat);
    // The bottom pieces depend on both options: without butt glazing a BUTT T-HOLD, with it a
    // longer piece that is left out when the 116 channel is not used. An unmitred one is 2 over,
    // so a return of 10 gives 12.
    AddCuts(
        {{!bg, 1, "Threshold", "Butt", "BUTT T-HOLD", u.Return2 - 0.5},
         {bg && !u.No116, 1, "WallJamb", "", butt, u.Inline1 + (miter ? row.inlineButtTHold : 2),
          miter ? posts::EndCut(row, u.ReturnSide) : ""},
         {bg && !u.No116, 1, "WallJamb", "", butt, u.Return2 + (miter ? row.returnButtTHold : 2),
          miter ? posts::EndCut(row, SC::OppositeReturnSide()) : ""},
         {true, 1, "WallJamb", "", "WALL JAMB", seat - u.Slope2}});
}

// One full-height jamb instead of two, since the notch takes a mitred piece up the rise and
// another along the step.
void Fhd248f::NotchedJambs(const posts::PostRow& row) {
    const UnitState& u = Unit();
    const double seat = R(u.Rise1) - u.Slope1;
    const bool bg = u.ButtGlazed, miter = row.mitered;
    const bool is90 = std::string_view(row.key) == "90";
    const char* butt = miter ? "T-HOLD   " : "T-HOLD";
    AddCuts({{true, 1, "WallJamb", "", "WALL JAMB", J()}});
    PostLine(row, J());
    // For an inline of 12 the butt-glazed step piece is 13 3/16 on the 90 post, 13 on another
    // mitred post and 14 on an unmitred one; without butt glazing it is 12 1/16.
    AddCuts(
        {{true, 1, "WallJamb", "", "WALL JAMB", u.Rise1 + 0.25 + u.ThresholdDoorAdjust,
          "miter type 'A'"},
         {bg, 1, "WallJamb", "", butt, u.Inline1 + (miter ? 0.875 + (is90 ? 0.3125 : 0.125) : 2),
          miter ? Miter('D', row) : "miter type 'A'"},
         {bg, 1, "WallJamb", "", butt, u.Return2 + (miter ? (is90 ? 0.3125 : 0.125) : 2),
          miter ? Miter('E', row) : "miter type 'C'"},
         {!bg, 1, "WallJamb", "", std::string_view(row.key) == "135" ? "T-HOLD   " : "T-HOLD",
          u.Inline1 + 0.0625, "miter type 'A'"}});
    if (!bg) PostLine(row, seat);
    // Every post takes the return's slope off the last jamb.
    AddCuts({{!bg, 1, "Threshold", "Butt", "BUTT T-HOLD", u.Return2 - 0.5},
             {true, 1, "WallJamb", "", "WALL JAMB", seat - u.Slope2, bg ? "miter type 'C'" : ""}});
}

void Fhd248f::PanelGlassLines() {
    const UnitState& u = Unit();
    const bool bg = u.ButtGlazed;
    if (Notched()) {
        cl::AddNotchedDrawingLine(u.Return1, u.Inline1, u.UnitHeight);
        // The level return gives the glass its full height and width, and the inline is the step
        // over the buttress, 5/8 longer when butt glazed.
        NotchedLite lite{.wallSide = u.ReturnSide,
                         .height = LevelHeight(),
                         .width = u.Return1 - kReturnDeduction,
                         .rise = NotchRise(u.Rise1),
                         .step = u.Inline1 + (bg ? 0.625 : 0),
                         .seatLevel = -u.Slope1};
        // The polished edge is the one above the seat. A height of 68 11/16 with a notch rise of 9
        // 3/4 and a slope of 1/2 leaves 58 7/16.
        ButtPolish(lite, u.ReturnSide, Sixteenths(lite.height) - Sixteenths(lite.rise) - u.Slope1);
        AddNotchedLite(lite);
    } else {
        cl::AddGlassLine(cl::ButtressGlass(1, u.ReturnSide, u.Slope1, 0, bg, 3));
        // Glass 2 needs a drawing only when its wall is out of plumb or it carries a towel bar.
        cl::AddGlassLine({.glass = 2,
                          .drawn = u.Plumb2 != 0 || u.TowelBar1 > 0,
                          .side = SC::OppositeReturnSide(),
                          .plumb = u.Plumb2,
                          .towelBar = u.TowelBar1});
    }
    // Glass 3 is never part of the notch, so it is listed in both cases. It meets the buttress
    // wall and therefore takes Plumb1, while glass 2 takes Plumb2.
    cl::AddGlassLine(cl::ButtressGlass(3, u.ReturnSide, u.Slope2, u.Plumb1, bg, 2));
}

QUORVEX_FORM(Fhd248f)

}  // namespace hubara
