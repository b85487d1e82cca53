// Fhd255f: the door in the middle of a front run with a buttress on each
// side; each side has a level inline, an inline on its buttress and a
// return on it, and each side's two inlines can be one notched glass.
#include <algorithm>
#include <vector>

#include "main/forms/hinged/cut_list.h"
#include "main/forms/hinged/notched/notched_forms.h"
#include "main/forms/hinged/plan_panels.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/glass_sizes.h"

namespace hubara {

namespace SC = SharedControls;
namespace cl = cut_list;

namespace {

// One side of the unit: its level inline, buttress inline and return (the
// unit-state fields and the glass of each), its rise, seat and return
// slopes, wall and buttress-face plumbs.
struct Side {
    // Doubles as the side word for the glass and as the text passed to Miter, so it has to match
    // the "Left" and "Right" used elsewhere in the form.
    const char* name;
    // These are pointers to members, not values: u.*s.level reads or writes the field of whichever
    // unit state is at hand, and one set of methods serves both sides.
    double UnitState::*level;
    double UnitState::*onButtress;
    double UnitState::*back;
    double UnitState::*rise;
    // The slopes and plumbs alternate between the sides: 1 and 3 are the left's, 2 and 4 the
    // right's. The inlines do not: 1 and 2 are left, 3 and 4 right.
    double UnitState::*seat;
    double UnitState::*returnSlope;
    double UnitState::*wall;
    double UnitState::*face;
    // With 1 the left side owns glasses 1, 2 and 3, and with 4 the right side owns 4, 5 and 6;
    // SizeSide depends on this spacing.
    int glass;  // the level inline's; the buttress inline and return follow
};
constexpr Side kLeft{"Left",
                     &UnitState::Inline1,
                     &UnitState::Inline2,
                     &UnitState::Return1,
                     &UnitState::Rise1,
                     &UnitState::Slope1,
                     &UnitState::Slope3,
                     &UnitState::Plumb1,
                     &UnitState::Plumb3,
                     1};
constexpr Side kRight{"Right",
                      &UnitState::Inline3,
                      &UnitState::Inline4,
                      &UnitState::Return2,
                      &UnitState::Rise2,
                      &UnitState::Slope2,
                      &UnitState::Slope4,
                      &UnitState::Plumb2,
                      &UnitState::Plumb4,
                      4};

}  // namespace

// Runs each step twice, once for each Side, over the shared UnitState: SizeSide sizes three
// glasses, PlanSide draws them, ButtressRows lists the metal and SideLite the notched glass. The
// cut sheet reads from the left wall to the right wall, so the left side is listed from its wall
// to the door and the right side from the door to its wall. Whatever is added to one side's fields
// has to be added to both Side tables.
class Fhd255f : public NotchedForm {
  public:
    Fhd255f();
    std::string LayoutKey() const override {
        const UnitState& u = Unit();
        // The right-hinged layout has one sketch for every post.
        if (u.HingeSide != "Left") return "D255R";
        // Left-hinged units have a sketch of their own for the 90 post; 135 and ADJ share the
        // other.
        return u.PostAngle == "90" ? "D255L9" : "D255L";
    }

  protected:
    // One for each side, because a single Notched() choice joins the inlines of both.
    int NotchedGlasses() const override { return 2; }
    void SizePanels() override;
    void SetOpenings() override;
    void FormEnabling() override;
    // The buttress inline and the return of each side meet at the buttress post. Glasses 1 and 4,
    // the level inlines, have no butt-glazed edge and stay out.
    double ButtGlazedEdge() const override {
        const UnitState& u = Unit();
        return u.PanelGlass2Height + u.PanelGlass3Height + u.PanelGlass5Height +
               u.PanelGlass6Height;
    }
    void AddPanelElements() override;
    void LayoutNotes() override;
    void CutList() override;

  private:
    void SizeSide(const Side& side);
    void PlanSide(int plan, int rise, int back, int direction) const;
    void SideLite(const Side& side) const;
    // The jambs, posts and T-holds at the buttress of `side`, from its wall
    // to the door (the left side) or back (the right side).
    void ButtressRows(const Side& side, const posts::PostRow& row, bool fromWall);
};

Fhd255f::Fhd255f()
    : NotchedForm("Fhd255f",
                  {.boxes = {{"txtInline", 1, "L Level Inline"},
                             {"txtInline2", 2, "L Inline"},
                             {"txtReturn1", 3, "L Return"},
                             {"txtInline3", 4, "R Level Inline"},
                             {"txtInline4", 5, "R Inline"},
                             {"txtReturn2", 6, "R Return"}},
                   .rises = {{"txtRise", 0, "L Buttress"}, {"txtRise2", 0, "R Buttress"}},
                   .posts = {"90", "135", "ADJ"},
                   .loadDefaults = {"optHngLeft"},
                   .No116 = true,
                   .levels = {{"lblLev1", "L Seat Slope"},
                              {"lblLev2", "R Seat Slope"},
                              {"lblLev3", "L Return Slope"},
                              {"lblLev4", "R Return Slope"}},
                   .plumbs = {{"lblPlm1", {}, "L Wall"},
                              {"lblPlm2", {}, "R Wall"},
                              {"lblPlm3", {}, "L Buttress Face"},
                              {"lblPlm4", {}, "R Buttress Face"}},
                   .toolTips = {{"optNoDoor", "No Door"}, {"optHH", "KVJ 160 Tvn pivot Header"}},
                   .opening = FrameRow::Opening::Split,
                   .openingBoxes = {"txtInline3", "txtInline"},
                   // Each side's notched glass has its notch.
                   .NotchCount = 2,
                   .doorWidthChains = true,
                   .KeepsAdjustablePost = true}) {}

// The level inline never takes a butt allowance; the other two take one that depends on the post
// angle. The return is the shortest because the seat slope comes off its height.
void Fhd255f::SizeSide(const Side& s) {
    UnitState& u = Unit();
    // In u.*s.rise the dot binds first, so this is u.*(s.rise). A rise that SizedOnRise turns down
    // switches off both glasses on the buttress but not the level inline.
    const bool bg = u.ButtGlazed, onButtress = SizedOnRise(u.*s.rise);
    const double seat = ButtressHeight(u.*s.rise);
    SetPanelGlass(s.glass, u.*s.level > 1, u.*s.level - kInlineDeduction, LevelHeight(), false);
    SetPanelGlass(s.glass + 1, u.*s.onButtress > 1 && onButtress,
                  u.*s.onButtress - 1.125 + (bg ? posts::InlineButtAllowance(u.PostAngle) : 0),
                  seat, bg);
    SetPanelGlass(s.glass + 2, u.*s.back > 1 && onButtress,
                  u.*s.back - kReturnDeduction + (bg ? posts::ReturnButtAllowance(u.PostAngle) : 0),
                  seat - u.*s.seat, bg);
    // Comes after the sizing calls, joining glasses 1 and 2 on the left and 4 and 5 on the right.
    if (Notched()) ShowNotched(s.glass, s.glass + 1, true);
}

void Fhd255f::SizePanels() {
    // Joining one pair on each side takes two off the count.
    Unit().PanelUnits = Notched() ? 2 : 4;
    SizeSide(kLeft);
    SizeSide(kRight);
}

void Fhd255f::SetOpenings() {
    const UnitState& u = Unit();
    const double level = u.DoorWidth + u.Inline1 + u.Inline3;
    // The first figure is the part of the front at floor level, the second the whole front. A 28
    // door with level inlines of 12 and 10 gives 50; buttress inlines of 8 and 6 bring the second
    // to 64.
    Openings(level, level + u.Inline2 + u.Inline4);
}

void Fhd255f::FormEnabling() {
    // The face plumbs are used by SideLite alone among the glass lines, so they matter only while
    // the glass is notched.
    FaceWhileNotched(3, Unit().Plumb3);
    FaceWhileNotched(4, Unit().Plumb4);
}

// plan names the slot of the level inline, and plan + 1 is read as the buttress inline beside it,
// so the two slots of a side must stay next to each other.
void Fhd255f::PlanSide(int plan, int rise, int back, int direction) const {
    const double h = plan::Value(plan::kHeight), r = plan::Value(rise);
    const int a = frame.On90() ? 90 : 45;
    if (Notched()) {
        AddPlanPanel({"Nch Inline", plan::Value(plan), h, r, plan::Value(plan + 1), direction});
    } else {
        AddPlanPanel({"Lev Inline", plan::Value(plan), h, 0, 0, direction});
        AddPlanPanel({"But Inline", plan::Value(plan + 1), h - r, r, 0, direction});
    }
    // The return starts on top of the buttress, so it is h - r high whether or not the inlines are
    // joined.
    AddPlanPanel({"But Return", plan::Value(back), h - r, 0, 0, direction, a});
}

void Fhd255f::AddPanelElements() {
    // The last argument is the direction, 1 to the left and 2 to the right.
    PlanSide(plan::kInline, plan::kRise1, plan::kReturn1, 1);
    PlanSide(plan::kInline3, plan::kRise2, plan::kReturn2, 2);
}

void Fhd255f::LayoutNotes() {
    const UnitState& u = Unit();
    NotchedNotes({{" L Seat Sloped:", u.Slope1},
                  {" L Rtn Sloped:", u.Slope3},
                  {" R Seat Sloped:", u.Slope2},
                  {" R Rtn Sloped:", u.Slope4},
                  {" L Wall Out:", u.Plumb1},
                  {" R Wall Out:", u.Plumb2},
                  {" L Butt Out:", u.Plumb3},
                  {" R Butt Out:", u.Plumb4}});
}

void Fhd255f::CutList() {
    const UnitState& u = Unit();
    const posts::PostRow& row = posts::CutRow(u.PostAngle);
    const bool t119 = u.ThresholdKind == names::kThold119;
    const double level = u.DoorWidth + u.Inline1 + u.Inline3;
    BeginCuts();
    // The level threshold spans the door and both level inlines; with another threshold kind each
    // inline gets its own butt strip, 0.875 shorter than the inline.
    AddCuts({{t119, 1, "Threshold", "119", "T-HOLD", SC::AddThresholdExtra(level),
              "Sq Cut & Weep holes"},
             Threshold124(level),
             {!t119, 1, "Threshold", "Butt", "T-HOLD", u.Inline1 - 0.875},
             {!t119, 1, "Threshold", "Butt", "T-HOLD", u.Inline3 - 0.875},
             HeaderRow(row, u.Opening, false),
             HeaderRow(row, u.Return1, true),
             HeaderRow(row, u.Return2, true)});
    // The three calls from here to the right side's rows must stay in this order for the sheet to
    // read across the unit from left to right.
    ButtressRows(kLeft, row, true);
    // The two jambs stand at the snap posts beside separate glasses. A notched glass has no joint
    // there, and ButtressRows adds a shorter jamb at the buttress face in their place.
    AddCuts({{!Notched(), 2, "WallJamb", "", "WALL JAMB", J()},
             {true, 2, "HPost", "", "H POST   ", J()}});
    ButtressRows(kRight, row, false);
    DoorSections();
    const bool bg = u.ButtGlazed;
    // The glass follows the unit from left to right too: 3, 2, 1, 4, 5, 6, or 3, the two notched
    // lites and 6.
    cl::AddGlassLine(cl::ButtressGlass(3, "Left", u.Slope3, u.Plumb1, bg, 2));
    // The seat slope is passed as the level of the buttress inline, which stands on the seat; the
    // level inlines below go in with no side and no slope.
    auto buttressInline = [&](int glass, const char* side, double slope) {
        cl::AddGlassLine(
            cl::ButtGlazedGlass({.glass = glass, .side = side, .level = slope}, bg, 3));
    };
    if (Notched()) {
        NotchedDrawingLine(u.Inline1, {u.Inline2}, 4);
        NotchedDrawingLine(u.Inline3, {u.Inline4}, 4);
        SideLite(kLeft);
        SideLite(kRight);
    } else {
        buttressInline(2, "Left", u.Slope1);
        cl::AddGlassLine({.glass = 1, .side = {}});
        cl::AddGlassLine({.glass = 4, .side = {}});
        buttressInline(5, "Right", u.Slope2);
    }
    // The right return counts its bead as the left one does.
    cl::AddGlassLine(cl::ButtressGlass(6, "Right", u.Slope4, u.Plumb2, bg, 2));
    cl::AddHeaderBead(Heavy(),
                      u.Inline1 + u.Inline2 + u.Inline3 + u.Inline4 + u.Return1 + u.Return2);
    Hardware({{true, "FinishItemA", "", 3, true}});
    PostHardware(2, false, false);
    const bool n = Notched();
    // Counts cover both sides. Notched with posts asks for 2 clips, separate butt-glazed glasses
    // ask for 4, and notched together with butt glazed leaves the clip row off.
    Items({{n, "NotchedPanel", "", bg ? 4 : 2},
           {n != bg, "ButtGlazeClip", "", bg ? 4 : 2},
           Corner(bg, 2)});
}

// Builds one list in wall-to-door order, turns it round for the right side, then drops the rows
// that do not apply. Keeping unused rows until the end gives each row a fixed place.
void Fhd255f::ButtressRows(const Side& s, const posts::PostRow& row, bool fromWall) {
    const UnitState& u = Unit();
    const bool bg = u.ButtGlazed, n = Notched(), miter = row.mitered;
    const bool is90 = std::string_view(row.key) == "90";
    // The post stands at seat; the wall jamb is lower by the return slope, so a rise height of 56
    // with slopes of 0.25 and 0.125 gives 55.75 and 55.625.
    const double rise = u.*s.rise, seat = R(rise) - u.*s.seat;
    // e shortens the return's butt strip: a return of 20 is cut at 19.375 with the 90 post and
    // 19.5 with the others. c lengthens the mitered T-holds of the notched, butt-glazed case.
    const double e = is90 ? 0.625 : 0.5, c = is90 ? 0.3125 : 0.125;
    // No116 removes both T-holds of separate butt-glazed glasses, and no other row takes over for
    // them.
    const bool cut = bg && !n && !u.No116;
    // The end words of the butt-glazed T-holds: the 90 post's right side
    // mirrors the left, the 135 post's repeats it.
    const bool mirrored = is90 && !fromWall;
    // With the 90 post the left side's return gets the right end and its inline the left, and the
    // right side swaps them. With a mitered 135 post the return gets the right end on both sides.
    // A post without a miter gets no end words.
    auto end = [&](bool back) {
        return miter ? row.miter + std::string(back != mirrored ? "right" : "left") + " end"
                     : std::string();
    };
    // square is the end text for a post without a miter; otherwise the letter, the post row and
    // the side name make the mark.
    auto mark = [&](char at, const char* square) {
        return miter ? Miter(at, row, s.name) : std::string(square);
    };
    // From the wall to the door: the wall jamb, the return's T-hold or
    // strip, the post on the buttress, the inline's, and the jamb at the
    // buttress face (notched) or the snap post.
    std::vector<Cut> rows = {
        {true, 1, "WallJamb", "", "WALL JAMB", seat - u.*s.returnSlope,
         n && bg ? "miter type 'C'" : ""},
        {cut, 1, "WallJamb", "", "T-HOLD", u.*s.back + (miter ? row.returnButtTHold : 2),
         end(true)},
        {n && bg, 1, "WallJamb", "", "T-HOLD", u.*s.back + (miter ? c : 2),
         mark('E', "miter type 'C'")},
        {!bg, 1, "Threshold", "Butt", "BUTT T-HOLD", u.*s.back - e},
        {!bg, 1, "Post", "", "", seat},
        {cut, 1, "WallJamb", "", "T-HOLD", u.*s.onButtress + (miter ? row.inlineButtTHold : 2),
         end(false)},
        {n && bg, 1, "WallJamb", "", "T-HOLD", u.*s.onButtress + (miter ? 0.875 + c : 2),
         mark('D', "miter type 'A'")},
        {!bg && !n, 1, "Threshold", "Butt", "BUTT T-HOLD", u.*s.onButtress - 0.8125},
        {!bg && n, 1, "WallJamb", "", "T-HOLD", u.*s.onButtress + 0.0625, "miter type 'A'"},
        {!n, 1, "SnapPost", "", "SNAP POST", R(rise)},
        {n, 1, "WallJamb", "", "WALL JAMB", rise + 0.25 + u.ThresholdDoorAdjust, "miter type 'A'"},
    };
    // The left side's strip comes before its jamb under the ADJ post.
    if (fromWall && n && !bg && !miter) std::swap(rows[0], rows[3]);
    // The swap above needs fromWall and this needs its opposite, so no list gets both.
    if (!fromWall) std::reverse(rows.begin(), rows.end());
    for (const Cut& r : rows) {
        // Must come before the role test, since PostLine is given only the post row and a length
        // and would add the post even when its row is off.
        if (!r.when) continue;
        // The "Post" row only marks the place and the length of the post in the list; PostLine
        // writes the actual line.
        if (r.role == "Post") {
            PostLine(row, r.length);
        } else {
            AddCuts({r});
        }
    }
}

void Fhd255f::SideLite(const Side& s) const {
    const UnitState& u = Unit();
    // The level inline gives the width and the buttress inline the step. The parentheses in
    // -(u.*s.seat) are needed because unary minus binds tighter than the pointer-to-member
    // operator.
    NotchedLite lite{.wallSide = s.name,
                     .height = LevelHeight(),
                     .width = u.*s.level - kInlineDeduction,
                     .rise = NotchRise(u.*s.rise),
                     .step = u.*s.onButtress + (u.ButtGlazed ? 0.625 : 0),
                     .seatLevel = -(u.*s.seat),
                     .buttressPlumb = u.*s.face};
    // The polished edge is the one above the buttress, at the far end of the seat: a height of 76,
    // a rise of 20 and a slope of 0.25 leave 55.75.
    ButtPolish(lite, s.name, Sixteenths(lite.height) - Sixteenths(lite.rise) - u.*s.seat);
    AddNotchedLite(lite);
}

QUORVEX_FORM(Fhd255f)

}  // namespace hubara
