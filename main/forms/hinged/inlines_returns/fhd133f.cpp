// Fhd133f: the door between two level returns, each followed in line by
// an inline on a buttress; each return and its inline may be one notched
// glass.
#include "main/forms/hinged/inlines_returns/inlines_returns_forms.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/plan_builders.h"

namespace hubara {

namespace SC = SharedControls;

// Sizes and lists a layout with two mirrored sides, where one choice, Notched(), decides whether
// each side is two glasses or one. SizePanels first sizes four separate glasses and then pairs
// them up when notched. The drawing, glass lines and extrusions each branch on the same choice, so
// a change to one form of the layout has to be carried through all of them. Cuts go through
// Row135, which keeps the post choice to two cases. Left and Right gather a side's fields from
// UnitState for the notched glass lines.
class Fhd133f : public InlinesReturnsForm {
  public:
    Fhd133f();

  protected:
    void SizePanels() override;
    // The layout has no opening of its own.
    void SetOpenings() override {}
    void SqFtGlass() override;
    void AddPanelElements() override;
    void CutList() override;

  private:
    // Every post value but "ADJ" cuts as the 135 post.
    const posts::PostRow& Row135() const { return posts::CutRow(IsAdj() ? "ADJ" : "135"); }
    // One side: its return, the inline on its buttress, rise, seat slope,
    // wall and buttress face.
    struct Side {
        const char* name;
        // These are six doubles filled by position in Left and Right, so a swapped pair would
        // still compile and give wrong cuts.
        double ret, inl, rise, slope, wall, face;
    };
    Side Left() const;
    Side Right() const;
    void GlassLines();
};

// Glass numbers run from left to right across the unit: inline 1, return 2, then the door, return
// 3 and inline 4. The left return is therefore glass 2 although its field is Return1, and the
// right inline is glass 4 although its field is Inline2.
Fhd133f::Fhd133f()
    : InlinesReturnsForm(
          "Fhd133f", "Lumora Hinge Fhd133",
          {.boxes = {{"txtInline", 1, "Left Inline"},
                     {"txtReturn1", 2, "Left Return"},
                     {"txtReturn2", 3, "Right Return"},
                     {"txtInline2", 4, "Right Inline"}},
           .rises = {{"txtRise", 0, "Left Buttress"}, {"txtRise2", 0, "Right Buttress"}},
           .posts = {"135", "ADJ"},
           .loadDefaults = {"optHngLeft"},
           .No116 = true,
           .levels = {{"lblLev1", "Seat Slope"}, {"lblLev2", "Seat Slope"}},
           .plumbs = {{"lblPlm1"}, {"lblPlm2"}, {"lblPlm3"}, {"lblPlm4"}},
           .opening = FrameRow::Opening::NoHandler,
           .NotchCount = 2},
          {.code = "D133",
           .keySides = {&UnitState::HingeSide},
           .notes = {{" L Seat Sloped:", &UnitState::Slope1},
                     {" R Seat Sloped:", &UnitState::Slope2},
                     {" L Wall Out:", &UnitState::Plumb1},
                     {" R Wall Out:", &UnitState::Plumb2},
                     {" L Butt Out:", &UnitState::Plumb3},
                     {" R Butt Out:", &UnitState::Plumb4}},
           .notchedNote = " Notched Panels-   "}) {
    // Butt glazing is not offered on this layout: the box sets nothing.
    options.ckButtGlz.Click = [] {};
    // No total opening either; shared code still finds its labels.
    frame.opening->lblOpen.SetVisible(false);
    frame.opening->OPEN1.SetVisible(false);
}

// Plumb1 and Plumb2 are the walls and Plumb3 and Plumb4 the buttress faces, so a side's face
// number is its wall number plus 2.
Fhd133f::Side Fhd133f::Left() const {
    const UnitState& u = Unit();
    return {"Left", u.Return1, u.Inline1, u.Rise1, u.Slope1, u.Plumb1, u.Plumb3};
}

Fhd133f::Side Fhd133f::Right() const {
    const UnitState& u = Unit();
    return {"Right", u.Return2, u.Inline2, u.Rise2, u.Slope2, u.Plumb2, u.Plumb4};
}

void Fhd133f::SizePanels() {
    UnitState& u = Unit();
    // The 2 matches the two inlines that stand on buttresses as glasses of their own.
    u.PanelUnits = 2;
    InlineGlass(1, u.Inline1 > 1 && SizedOnRise(u.Rise1), u.Inline1, ButtressHeight(u.Rise1));
    // The returns stand at floor level, so they need just an entry above 1; the inlines must also
    // pass SizedOnRise.
    ReturnGlass(2, u.Return1 > 1, u.Return1, LevelHeight());
    ReturnGlass(3, u.Return2 > 1, u.Return2, LevelHeight());
    InlineGlass(4, u.Inline2 > 1 && SizedOnRise(u.Rise2), u.Inline2, ButtressHeight(u.Rise2));
    // The pairing comes after all four glasses are sized. Each call names the return first and
    // then its inline, and no separate buttress panel is left to count.
    if (Notched()) {
        u.PanelUnits = 0;
        ShowNotched(2, 1, true);
        ShowNotched(3, 4, true);
    }
    // Both face entries are set on every pass, with Notched() as the flag, so clearing the notched
    // choice updates them too.
    EnableFace(names::lblPlm3, Notched(), &UnitState::Plumb3);
    EnableFace(names::lblPlm4, Notched(), &UnitState::Plumb4);
}

void Fhd133f::SqFtGlass() {
    InlinesReturnsForm::SqFtGlass();
    // One notch for each side, the same count as NotchCount in the constructor. Notched() is not
    // tested here.
    KdNotches(2);
}

void Fhd133f::AddPanelElements() {
    const double h = plan::Value(plan::kHeight);
    // The loop value picks the fields and is also the side index handed to the plan, so 1 has to
    // stay the left side and 2 the right.
    for (int side : {1, 2}) {
        const double ret = plan::Value(side == 1 ? plan::kReturn1 : plan::kReturn2);
        const double inl = plan::Value(side == 1 ? plan::kInline : plan::kInline + 1);
        const double rise = plan::Value(side == 1 ? plan::kRise1 : plan::kRise2);
        if (Notched()) {
            // One notched panel takes the full height, with the rise and the inline width
            // describing its step. Drawn apart, a height of 72 over a rise of 20 leaves the inline
            // 52 high. Both parts use 45 because the inline runs on in line with its return.
            AddPlanPanel({"Nch Return", ret, h, rise, inl, side, 45});
            continue;
        }
        AddPlanPanel({"Lev Return", ret, h, 0, 0, side, 45});
        AddPlanPanel({"But Inline", inl, h - rise, rise, 0, side, 45});
    }
}

void Fhd133f::GlassLines() {
    if (Notched()) {
        for (const Side& s : {Left(), Right()}) {
            NotchedGlass({.side = s.name,
                          .levelEntry = s.ret,
                          .glassWidth = s.ret - 0.9375,
                          .stepEntry = s.inl,
                          .rise = s.rise,
                          .slope = s.slope,
                          .wallPlumb = s.wall,
                          .facePlumb = s.face});
        }
        return;
    }
    const UnitState& u = Unit();
    cut_list::AddGlassLine(cut_list::SeatGlass(1, "Left", u.Slope1, u.Plumb1));
    cut_list::AddGlassLine({.glass = 2, .side = {}});
    cut_list::AddGlassLine({.glass = 3, .side = {}});
    cut_list::AddGlassLine(cut_list::SeatGlass(4, "Right", u.Slope2, u.Plumb2));
}

void Fhd133f::CutList() {
    const UnitState& u = Unit();
    const posts::PostRow& row = Row135();
    const std::string header = BeginExtrusions();
    const std::string both = posts::HeaderCut(row);
    // A return and its inline lie in one line under a single header: 24 and 12 make a run of 36.
    for (double length :
         {posts::Header(row, u.Return1 + u.Inline1, true), posts::Header(row, u.DoorWidth, false),
          posts::Header(row, u.Return2 + u.Inline2, true)})
        SC::AddPartLine(Q(), header, "HEADER", length, both);
    const bool square = !row.mitered;
    // The inlines are missing here because they stand on buttresses. When mitered, each return is
    // cut only at the end facing the door, the right end of the left return and the left end of
    // the right one, while the door piece is cut at both.
    ThresholdPieces(row,
                    {{u.Return1, 1, square ? both : "22 1/2 deg right end"},
                     {u.DoorWidth, 2, both},
                     {u.Return2, 1, square ? both : "22 1/2 deg left end"}},
                    {u.Return1 - 0.5, u.Return2 - 0.5});
    const double j = u.ThresholdDoorAdjust, full = FullJamb();
    const double hr1 = u.UnitHeight - u.Rise1 - 0.625, hr2 = u.UnitHeight - u.Rise2 - 0.625;
    // The pieces are listed across the unit from left to right, so the right side below repeats
    // the left in mirrored order: C, B, A and then A, B, C. A rise of 20 gives an 'A' piece of
    // 20.25 plus the door adjustment, and an inline of 12 gives a 'B' piece of 12.875.
    if (Notched()) {
        WallJamb(hr1 - u.Slope1, "miter type 'C'");
        WallJambTHold(u.Inline1 + 0.875, "miter type 'B'");
        WallJamb(u.Rise1 + 0.25 + j, "miter type 'A'");
    } else {
        WallJamb(hr1 - u.Slope1);
        BottomChannel(u.Inline1 - 0.8125);
        SnapPost(hr1);
        // The quantity of 2 serves both sides; the right side's branch below adds no full jamb of
        // its own.
        Part("WallJamb", "", "WALL JAMB", full, "", 2);
    }
    // One post for each corner beside the door, notched or not.
    posts::AddPost(row, 2 * Q(), full);
    if (Notched()) {
        WallJamb(u.Rise2 + 0.25 + j, "miter type 'A'");
        WallJambTHold(u.Inline2 + 0.875, "miter type 'B'");
        WallJamb(hr2 - u.Slope2, "miter type 'C'");
    } else {
        SnapPost(hr2);
        BottomChannel(u.Inline2 - 0.8125);
        WallJamb(hr2 - u.Slope2);
    }
    cut_list::AddDoorSections();
    GlassLines();
    cut_list::AddHeaderBead(Ticked(names::optHH), u.Inline1 + u.Inline2 + u.Return1 + u.Return2);
    HardwareStart(2);
    PostHardware(2, {{true, 1}}, {{true, 2}});
    // Two for each of the two notched glasses.
    if (Notched()) AddGlazing(4, 0);
}

QUORVEX_FORM(Fhd133f)

}  // namespace hubara
