// Fhd253f: the door and a level inline, and a return run that starts on
// the floor and goes on over a buttress, closed by a return on the
// buttress; the return run's two parts can be one notched glass.
#include "main/forms/hinged/cut_list.h"
#include "main/forms/hinged/notched/notched_forms.h"
#include "main/forms/hinged/plan_panels.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/dimensions.h"
#include "main/library/glass_sizes.h"
#include "main/library/plan_builders.h"
#include "main/pricing/door_print.h"

namespace hubara {

namespace SC = SharedControls;
namespace cl = cut_list;

// Turns the widths, rise, slopes and plumbs held in the shared UnitState into glass sizes, a plan
// and a cut sheet. The glass is numbered along the run: 1 the level inline, 2 the level return, 3
// the inline on the buttress, 4 the return on it. Notched() joins 2 and 3, so sizing, plan, jambs
// and glass lines each branch on it. CutList works its lengths out again from the entered fields,
// so a changed allowance in SizePanels does not reach the cut sheet by itself.
class Fhd253f : public NotchedForm {
  public:
    Fhd253f();
    // The keys of this layout carry no "D" and no post.
    std::string LayoutKey() const override {
        const UnitState& u = Unit();
        return LayoutKeyOf("253" + SideLetter(u.ReturnSide) + (Center() ? "C" : "W"),
                           {u.HingeSide});
    }

  protected:
    // Every location other than the exact text "Center", an empty one included, is treated as the
    // door at the wall.
    bool Center() const { return Unit().DoorLocation == "Center"; }
    // Butt glazed with the door at the wall: the level glasses meet at the
    // post too.
    bool LevelButt() const { return Unit().ButtGlazed && !Center(); }
    void SizePanels() override;
    void SetOpenings() override;
    // The buttress-face plumb reaches the glass only through the notched lite in PanelGlassLines;
    // separate glasses make no use of it.
    void FormEnabling() override { FaceWhileNotched(3, Unit().Plumb3); }
    // True when the door closes against the level inline. With the door in the center the inline
    // is across from the return, so the hinges must be on the return's side; with the door at the
    // wall the inline is on the return's side, so the hinges must be on the other.
    bool PolyStrikeCondition() const override {
        const UnitState& u = Unit();
        return Center() == (u.ReturnSide == u.HingeSide);
    }
    // Glasses 3 and 4 meet at the buttress post for both door locations. Glasses 1 and 2 join the
    // sum only with the door at the wall, the same location test that LevelButt makes.
    double ButtGlazedEdge() const override {
        const UnitState& u = Unit();
        return u.PanelGlass3Height + u.PanelGlass4Height +
               (Center() ? 0 : u.PanelGlass1Height + u.PanelGlass2Height);
    }
    void AddPanelElements() override;
    void LayoutNotes() override;
    void CutList() override;

  private:
    void Jambs(const posts::PostRow& row);
    void PanelGlassLines();
};

Fhd253f::Fhd253f()
    : NotchedForm("Fhd253f", {.boxes = {{"txtInline", 1, "Lev Inline"},
                                        {"txtReturn1", 2, "Lev Return"},
                                        {"txtInline2", 3, "Buttress Inline"},
                                        {"txtReturn2", 4, "Return"}},
                              .rises = {{"txtRise", 0, "Buttress"}},
                              .doorLocations = {"Center", "Wall"},
                              .locationCaption = "Return Location",
                              .posts = {"90", "135", "ADJ"},
                              .loadDefaults = {"optRtnLeft", "optDrWall", "optHngLeft"},
                              .No116 = true,
                              .PolyStrike = true,
                              .levels = {{"lblLev1", "Seat Slope"}, {"lblLev2", "Return Slope"}},
                              .plumbs = {{"lblPlm1", {}, "Butt Wall"},
                                         {"lblPlm2", {}, "Lev Wall"},
                                         {"lblPlm3", {}, "Buttress Face"}},
                              .NotchCount = 1,
                              .doorWidthChains = true,
                              .KeepsAdjustablePost = true}) {
    // Glass 1 stands against the level wall only with the door in the center. At the wall the
    // plumb is zeroed as well as disabled, because PanelGlassLines draws glass 1 whenever Plumb2
    // is not 0 and a leftover value would still show.
    frame.doorThen = [this] {
        Find<forms::Label>(names::lblPlm2)->SetEnabled(Center());
        if (!Center()) Unit().Plumb2 = 0;
    };
}

void Fhd253f::SizePanels() {
    UnitState& u = Unit();
    // The level pair and the buttress pair are butt glazed separately: with the door in the
    // center, bg can be true while level is false, and then only glasses 3 and 4 gain width.
    const bool bg = u.ButtGlazed, level = LevelButt(), onButtress = SizedOnRise(u.Rise1);
    u.PanelUnits = 2;
    // A width of 1 or less counts as not entered. The inline gains 0.625 and the return 0.5 where
    // they meet without a post, and the same flag goes along as the last argument.
    SetPanelGlass(1, u.Inline1 > 1,
                  u.Inline1 - LmoDoorPrint::StrikeSideDeduction() + (level ? 0.625 : 0),
                  LevelHeight(), level);
    SetPanelGlass(2, u.Return1 > 1, u.Return1 - kReturnDeduction + (level ? 0.5 : 0), LevelHeight(),
                  level);
    SetPanelGlass(3, u.Inline2 > 1 && onButtress, u.Inline2 - kInlineDeduction + (bg ? 0.625 : 0),
                  ButtressHeight(u.Rise1), bg);
    // The return stands at the low or high end of the sloped seat, so Slope1 comes off its height:
    // with a buttress height of 56 and a slope of 0.25 it is 55.75.
    SetPanelGlass(4, u.Return2 > 1 && onButtress, u.Return2 - kReturnDeduction + (bg ? 0.5 : 0),
                  ButtressHeight(u.Rise1) - u.Slope1, bg);
    // The four glasses are sized first in either case; ShowNotched then presents 2 and 3 as one,
    // which also takes one off PanelUnits.
    if (!Notched()) return;
    u.PanelUnits = 1;
    ShowNotched(2, 3, true);
}

void Fhd253f::SetOpenings() {
    const UnitState& u = Unit();
    // Both openings are the same because no part of the front stands on the buttress: a 28 door
    // and a 20 inline give 48 twice. The buttress inline belongs to the return run here.
    const double level = u.DoorWidth + u.Inline1;
    Openings(level, level);
}

void Fhd253f::AddPanelElements() {
    const double h = plan::Value(plan::kHeight), rise = plan::Value(plan::kRise1);
    const double level = plan::Value(plan::kReturn1), step = plan::Value(plan::kInline2);
    // Each corner turns by this angle, so the return on the buttress, two corners from the front,
    // is drawn at 2 * a: 180 with the 90 post, otherwise 90.
    const int s = SC::ReturnSideIndex(), a = frame.On90() ? 90 : 45;
    AddPlanPanel({"Lev Inline", plan::Value(plan::kInline), h, 0, 0,
                  Center() ? SC::ReturnSideIndexReversed() : s});
    // One notched record carries the rise and the step of the buttress part; as two records the
    // buttress part gets its own width and the height left above the rise.
    if (Notched()) {
        AddPlanPanel({"Nch Return", level, h, rise, step, s, a});
    } else {
        AddPlanPanel({"Lev Return", level, h, 0, 0, s, a});
        AddPlanPanel({"But Inline", step, h - rise, rise, 0, s, a});
    }
    AddPlanPanel({"But Return", plan::Value(plan::kReturn2), h - rise, 0, 0, s, 2 * a});
}

void Fhd253f::LayoutNotes() {
    const UnitState& u = Unit();
    NotchedNotes({{" Seat Sloped:", u.Slope1},
                  {" Return Sloped:", u.Slope2},
                  {" Butt Wall Out:", u.Plumb1},
                  {" Lev Wall Out:", u.Plumb2},
                  {" Butt Out:", u.Plumb3}});
}

void Fhd253f::CutList() {
    const UnitState& u = Unit();
    // The rows follow the post, the 90 post's cut as its siblings cut it.
    const posts::PostRow& row = posts::CutRow(u.PostAngle);
    // The 119 threshold and the butt strips exclude each other, so the rows below come in pairs
    // under t119 and !t119.
    const bool t119 = u.ThresholdKind == names::kThold119;
    const double front = u.DoorWidth + u.Inline1;
    BeginCuts();
    // The return run gets one header over both its parts, level and on the buttress, while its
    // threshold covers Return1 only, since the rest has the buttress under it.
    AddCuts({HeaderRow(row, u.Opening, true),
             HeaderRow(row, u.Return1 + u.Inline2, false),
             HeaderRow(row, u.Return2, true),
             {t119, 1, "Threshold", "119", "T-HOLD", posts::Threshold(row, front, 1),
              posts::EndCut(row, u.ReturnSide)},
             {t119, 1, "Threshold", "119", "T-HOLD", posts::Threshold(row, u.Return1, 1),
              posts::EndCut(row, SC::OppositeReturnSide())},
             // The door's raised threshold, as the family's other forms order it.
             Threshold124(front),
             {!t119, 1, "Threshold", "Butt", "T-HOLD", u.Inline1 - 0.875},
             {!t119, 1, "Threshold", "Butt", "T-HOLD", u.Return1 - 0.5}});
    Jambs(row);
    DoorSections();
    PanelGlassLines();
    // Bead runs along the whole header, so all four widths are added whether or not two of them
    // share a glass.
    cl::AddHeaderBead(Heavy(), u.Inline1 + u.Inline2 + u.Return1 + u.Return2);
    Hardware({{true, "FinishItemA", "", 2, true}});
    PostHardware(2, true, true);
    const bool bg = u.ButtGlazed, n = Notched();
    // The clip row applies when exactly one of notched and butt glazed holds: notched with posts
    // asks for 1, separate butt-glazed glasses ask for 2, and with both or neither the row is off.
    Items({{n, "NotchedPanel", "", bg ? 2 : 1},
           {n != bg, "ButtGlazeClip", "", bg ? 2 : 1},
           Corner(bg)});
}

// From the wall at the buttress return to the door.
void Fhd253f::Jambs(const posts::PostRow& row) {
    const UnitState& u = Unit();
    const bool bg = u.ButtGlazed, n = Notched(), miter = row.mitered;
    // These T-holds are for separate butt-glazed glasses only. The notched ones have their own
    // rows, and No116 drops these without putting another row in their place.
    const bool cut = bg && !n && !u.No116;
    // Height at the buttress post, after the seat's slope; the wall jamb beyond the return loses
    // Slope2 as well.
    const double seat = R(u.Rise1) - u.Slope1;
    // Used only for mitered posts. With the 90 post a notched, butt-glazed Return2 of 20 is cut at
    // 20.3125 and an Inline2 of 12 at 13.1875; a post without a miter adds a flat 2 to both.
    const double c = std::string_view(row.key) == "90" ? 0.3125 : 0.125;
    AddCuts(
        {{true, 1, "WallJamb", "", "WALL JAMB", seat - u.Slope2, n && bg ? "miter type 'C'" : ""},
         {n && bg, 1, "WallJamb", "", "T-HOLD", u.Return2 + (miter ? c : 2),
          miter ? Miter('E', row) : "miter type 'C'"},
         {n && bg, 1, "WallJamb", "", "T-HOLD", u.Inline2 + (miter ? 0.875 + c : 2),
          miter ? Miter('D', row) : "miter type 'A'"},
         {!bg, 1, "Threshold", "Butt", "BUTT T-HOLD", u.Return2 - 0.5}});
    // The post is a line of its own between two AddCuts calls so that it lands between the
    // return's strip and the inline's, keeping the sheet in the order of the run.
    if (!bg) PostLine(row, seat);
    AddCuts({{!bg && !n, 1, "Threshold", "Butt", "BUTT T-HOLD", u.Inline2 - 0.8125},
             {!bg && n, 1, "WallJamb", "", "T-HOLD", u.Inline2 + 0.0625, "miter type 'A'"},
             {cut, 1, "WallJamb", "", "T-HOLD", u.Return2 + (miter ? row.returnButtTHold : 2),
              miter ? posts::EndCut(row, SC::OppositeReturnSide()) : ""},
             {cut, 1, "WallJamb", "", "T-HOLD", u.Inline2 + (miter ? row.inlineButtTHold : 2),
              miter ? posts::EndCut(row, u.ReturnSide) : ""},
             {!n, 1, "SnapPost", "", "SNAP POST", R(u.Rise1)},
             {n, 1, "WallJamb", "", "WALL JAMB", u.Rise1 + 0.25 + u.ThresholdDoorAdjust,
              "miter type 'A'"}});
    // The exact opposite of LevelButt(): the level post is left out only when glasses 1 and 2 meet
    // without one.
    if (Center() || !bg) PostLine(row, J());
    HingedPrices().StrikeParts();
    // Separate glasses take a second full-height jamb; a notched glass passes the buttress face in
    // one piece and needs one fewer.
    AddCuts({{true, n ? 1 : 2, "WallJamb", "", "WALL JAMB", J()}});
}

void Fhd253f::PanelGlassLines() {
    const UnitState& u = Unit();
    const bool bg = u.ButtGlazed, level = LevelButt();
    const std::string other = SC::OppositeReturnSide();
    // Glass 1 gets a drawing when it is out of plumb or butt glazed at the level post; its side is
    // the one away from the return.
    cl::AddGlassLine({.glass = 1,
                      .up = cl::HeightEdges(u.PolyStrike, level),
                      .drawn = u.Plumb2 != 0 || level,
                      .side = other,
                      .plumb = u.Plumb2,
                      .polish = bg ? 2 : 0});
    if (Notched()) {
        NotchedDrawingLine(u.Return1, {u.Inline2}, bg ? 2 : 4, u.Rise1);
        // The lite is measured as the level glass, with the buttress part given as a rise and a
        // step. The seat slope goes in negated.
        NotchedLite lite{.wallSide = u.ReturnSide,
                         .height = LevelHeight(),
                         .width = u.Return1 - 1.125 + (level ? 0.625 : 0),
                         .rise = NotchRise(u.Rise1),
                         .step = u.Inline2 + (bg ? 0.625 : 0),
                         .seatLevel = -u.Slope1,
                         .buttressPlumb = u.Plumb3};
        // top is the edge left above the seat at the buttress end: a height of 75.5, a rise of 20
        // and a slope of 0.25 leave 55.25. It is the shorter of the two edges that can be
        // polished.
        double full = Sixteenths(lite.height), top = full - Sixteenths(lite.rise) - u.Slope1;
        ButtPolish(lite, u.ReturnSide, top);
        // level implies ButtGlazed, so the second edge is added to a lite already polished at the
        // buttress. This has to follow ButtPolish, since it extends the text and replaces the
        // amount.
        if (level) {
            // Polished at the post as well: that edge first, then the other.
            lite.polishText += " and " + other + " edge";
            // Each edge is rounded up by itself before adding, so 75.5 and 55.25 count as 76 and
            // 56, or 132, and not as a rounded total of 130.75.
            lite.polishAmount = SC::RoundUpToEvenInch(full) + SC::RoundUpToEvenInch(top);
        }
        AddNotchedLite(lite);
    } else {
        cl::AddGlassLine(cl::ButtGlazedGlass(2, level, other, 3));
        cl::AddGlassLine(cl::ButtressGlass(3, u.ReturnSide, u.Slope1, 0, bg, 3));
    }
    // The return on the buttress stays a separate glass in both cases and closes the list.
    cl::AddGlassLine(cl::ButtressGlass(4, u.ReturnSide, u.Slope2, u.Plumb1, bg, 2));
}

QUORVEX_FORM(Fhd253f)

}  // namespace hubara
