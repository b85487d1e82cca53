// Fhd051f: every panel on a buttress: an inline on one side of the door,
// and on the other a second inline and two returns one after the other on
// a second buttress.
#include <tuple>

#include "main/forms/hinged/inlines_returns/inlines_returns_forms.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/glass_sizes.h"
#include "main/library/part_codes.h"
#include "main/library/plan_builders.h"

namespace hubara {

namespace SC = SharedControls;

// Turns the entries for a door between two buttresses into glass sizes, edge work, a plan drawing
// and a cut sheet. SizePanels writes the glass sizes into the shared UnitState, and SqFtGlass then
// reads the heights of glass 2 and 3 back, so sizing has to come first. SetOpenings likewise
// leaves Opening for the first header in CutList. The plan takes its figures from plan::Value
// instead of UnitState. CutList drives the two private helpers, which depend on the header and
// part lines being started before them.
class Fhd051f : public InlinesReturnsForm {
  public:
    Fhd051f();

  protected:
    void SizePanels() override;
    void SetOpenings() override;
    void SqFtGlass() override;
    void AddPanelElements() override;
    void CutList() override;

  private:
    void ReturnsOnTheSecondButtress(double hr2);
    void GlassLines();
};

// The box numbers are the glass numbers used throughout: box 3, the 1st Return, is glass 3 in
// SizePanels and GlassLines. Slope1 belongs to the inline's buttress, while Slope2, Slope3 and
// Slope4 run along the second buttress in panel order.
Fhd051f::Fhd051f()
    : InlinesReturnsForm(
          "Fhd051f", "Lumora Hinge Fhd051",
          {.boxes = {{"txtInline", 1, "Inline"},
                     {"txtInline2", 2, "Return Side Inline"},
                     {"txtReturn1", 3, "1st Return"},
                     {"txtReturn2", 4, "2nd Return"}},
           .rises = {{"txtRise", 0, "Inline Buttress"}, {"txtRise2", 0, "Return Side Buttress"}},
           .locationCaption = "Return Location",
           .posts = {"135", "ADJ"},
           .loadDefaults = {"optRtnLeft", "optHngLeft"},
           .No116 = true,
           .levels = {{"lblLev1", "Seat Slope"},
                      {"lblLev2", "Seat Slope"},
                      {"lblLev3", "Return Slope"},
                      {"lblLev4", "Return Slope"}},
           .plumbs = {{"lblPlm1"}, {"lblPlm2"}},
           .opening = FrameRow::Opening::NoHandler},
          {.code = "D051",
           .keySides = {&UnitState::ReturnSide, &UnitState::HingeSide},
           .notes = {{" Inline Seat Sloped:", &UnitState::Slope1},
                     {" Rtn Side Seat Sloped:", &UnitState::Slope2},
                     {" 1st Rtn Sloped:", &UnitState::Slope3},
                     {" 2nd Rtn Sloped:", &UnitState::Slope4},
                     {" Inline Wall Out:", &UnitState::Plumb1},
                     {" Rtn Wall Out:", &UnitState::Plumb2}},
           // The notched box changes nothing on this layout.
           .notchedNote = nullptr}) {}

void Fhd051f::SizePanels() {
    UnitState& u = Unit();
    // All three panels on the second buttress share this one test of Rise2, each adding its own
    // check that the entry is above 1.
    const bool butt = u.ButtGlazed, second = SizedOnRise(u.Rise2);
    const double d = SC::ButtressPanelHeightDeduction();
    u.PanelUnits = 4;
    // The first inline's tag is left as it stands.
    SetPanelGlass(1, u.Inline1 > 1 && SizedOnRise(u.Rise1), u.Inline1 - kInlineDeduction,
                  u.UnitHeight - u.Rise1 - d);
    // The slopes add up along the second buttress. With h2 at 50, Slope2 at 0.25 and Slope3 at
    // 0.125, glass 2 is sized from 50, glass 3 from 49.75 and glass 4 from 49.625. Slope4 lies
    // under the last glass itself and shortens only the wall jamb in CutList.
    const double h2 = u.UnitHeight - u.Rise2 - d;
    InlineGlass(2, u.Inline2 > 1 && second, u.Inline2, h2, butt);
    // Butt glazed at both ends, the first return is as wide as its opening.
    SetPanelGlass(3, u.Return1 > 1 && second, butt ? u.Return1 : u.Return1 - kReturnDeduction,
                  h2 - u.Slope2, butt);
    ReturnGlass(4, u.Return2 > 1 && second, u.Return2, h2 - u.Slope2 - u.Slope3, butt);
}

void Fhd051f::SetOpenings() {
    UnitState& u = Unit();
    // Only the door stands at floor level here, so the level opening leaves out both inlines. A 28
    // door with inlines of 12 and 10 gives a level opening of 28 and a full opening of 50.
    u.LevelOpening = u.DoorWidth;
    u.Opening = u.DoorWidth + u.Inline1 + u.Inline2;
    ShowOpening();
}

void Fhd051f::SqFtGlass() {
    InlinesReturnsForm::SqFtGlass();
    // Heights of 50 and 49.75 give 199.5 of edge. The heights come from SizePanels, and ButtGlazed
    // is not tested here.
    ButtGlazedEdge(2 * Unit().PanelGlass2Height + 2 * Unit().PanelGlass3Height);
}

// Plan panels use the entered sizes without glass deductions or slopes: a height of 72 over a rise
// of 20 is drawn as 52. The 45 and 90 turn the two returns step by step away from the second
// inline.
void Fhd051f::AddPanelElements() {
    const double h = plan::Value(plan::kHeight);
    const double rise1 = plan::Value(plan::kRise1), rise2 = plan::Value(plan::kRise2);
    const int side = SC::ReturnSideIndex();
    AddPlanPanel({"But Inline", plan::Value(plan::kInline), h - rise1, rise1, 0,
                  SC::ReturnSideIndexReversed()});
    AddPlanPanel({"But Inline", plan::Value(plan::kInline + 1), h - rise2, rise2, 0, side});
    AddPlanPanel({"But Return", plan::Value(plan::kReturn1), h - rise2, 0, 0, side, 45});
    AddPlanPanel({"But Return", plan::Value(plan::kReturn2), h - rise2, 0, 0, side, 90});
}

// Butt glazed, the pieces under the second inline and the returns meet
// glass to glass; else a post at each corner.
void Fhd051f::ReturnsOnTheSecondButtress(double hr2) {
    const UnitState& u = Unit();
    const posts::PostRow& row = Cut();
    if (u.ButtGlazed) {
        // With No116 set, a butt glazed unit gets no pieces from this method at all.
        if (u.No116) return;
        if (!row.mitered) {
            // Square cuts take the entry plus 2, so a width of 12 is listed as 14 with no cut
            // note.
            for (double width : {u.Inline2, u.Return1, u.Return2}) WallJambTHold(width + 2);
            return;
        }
        // The middle piece has a corner at both ends and takes the header's cut; the outer two are
        // mitered just at the end facing it. Entries of 12, 10 and 10 give 11.125, 10.25 and
        // 9.1875.
        WallJambTHold(u.Inline2 - 0.875, row.miter + u.ReturnSide + " end");
        WallJambTHold(u.Return1 + 0.25, posts::HeaderCut(row));
        WallJambTHold(u.Return2 - 0.8125, row.miter + SC::OppositeReturnSide() + " end");
        return;
    }
    BottomChannel(u.Inline2 - 0.8125);
    // Each corner's height drops by the slopes before it, as the glass does: hr2 of 51.375 with
    // slopes of 0.25 and 0.125 gives 51.125 and then 51. A return of 10 passes 9.5625 as its
    // width.
    PostCorner(0, hr2 - u.Slope2, u.Return1 - 0.4375);
    PostCorner(0, hr2 - u.Slope2 - u.Slope3, u.Return2 - 0.4375);
}

void Fhd051f::GlassLines() {
    const UnitState& u = Unit();
    const bool butt = u.ButtGlazed;
    cut_list::AddGlassLine(cut_list::SeatGlass(1, SC::OppositeReturnSide(), u.Slope1, u.Plumb1));
    // The first element fixes the tuple type for the whole list. Its plumb must stay 0.0: a plain
    // 0 would make that member an int, and Plumb2 in the last element would lose its fraction.
    // Only glass 4 ends at the wall, so it alone carries a plumb.
    for (const auto& [glass, level, plumb, polish] :
         {std::tuple{2, u.Slope2, 0.0, 3}, {3, u.Slope3, 0.0, 4}, {4, u.Slope4, u.Plumb2, 2}}) {
        cut_list::GlassLine line =
            cut_list::ButtressGlass(glass, u.ReturnSide, level, plumb, butt, polish);
        // The first return's both vertical edges are polished: no strip up.
        if (glass == 3 && butt) line.up = 0;
        cut_list::AddGlassLine(line);
    }
}

void Fhd051f::CutList() {
    const UnitState& u = Unit();
    const posts::PostRow& row = Cut();
    const std::string header = BeginExtrusions();
    LevelThreshold(u.DoorWidth, {});
    const std::string cut = posts::HeaderCut(row);
    // The flag is true for the two runs that end at a wall and false for the first return, which
    // lies between two corners.
    for (double length : {posts::Header(row, u.Opening, true), posts::Header(row, u.Return1, false),
                          posts::Header(row, u.Return2, true)})
        SC::AddPartLine(Q(), header, "HEADER", length, cut);
    // A unit height of 72 over a rise of 20 gives 51.375, the base for the posts and jambs on that
    // buttress.
    const double hr1 = u.UnitHeight - u.Rise1 - 0.625, hr2 = u.UnitHeight - u.Rise2 - 0.625;
    WallJamb(hr1 - u.Slope1);
    BottomChannel(u.Inline1 - 0.8125);
    SnapPost(hr1);
    Part("WallJamb", "", "WALL JAMB", FullJamb(), "", 2);
    SnapPost(hr2);
    ReturnsOnTheSecondButtress(hr2);
    // The last jamb stands beyond all three seats, so it loses every slope on this buttress:
    // 51.375 less 0.25, 0.125 and 0.125 is 50.875.
    WallJamb(hr2 - u.Slope2 - u.Slope3 - u.Slope4);
    cut_list::AddDoorSections();
    GlassLines();
    // The bead length is the sum of the four panel entries; the door width is left out.
    cut_list::AddHeaderBead(Ticked(names::optHH), u.Inline1 + u.Inline2 + u.Return1 + u.Return2);
    HardwareStart(2);
    if (u.ButtGlazed) {
        AddGlazing(0, 2);
        if (u.PostAngle != "90") SC::AddHardwareLine(SC::PartCode("ButtGlazeCorner", "Other"), 2);
    }
    PostHardware(2, {}, {{true, 1}});
}

QUORVEX_FORM(Fhd051f)

}  // namespace hubara
