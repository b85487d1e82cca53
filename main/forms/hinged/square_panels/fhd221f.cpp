// Fhd221f: the door level between two buttresses, each carrying an inline
// and its return; both corners may be butt glazed.
#include "main/forms/hinged/square_panels/square_panel_forms.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/glass_sizes.h"
#include "main/library/hardware_lines.h"
#include "main/library/plan_builders.h"

namespace hubara {

namespace SC = SharedControls;

// Sizes, draws and lists a door between two mirrored corners, each an inline and a return on its
// own buttress. Glass 1 and 2 are the left inline and return on Rise1, glass 3 and 4 the right
// pair on Rise2, and the entry boxes, SizePanels and CutList all rely on that numbering. The
// slopes are numbered differently: 1 and 2 are the left and right seats, 3 and 4 the left and
// right returns. CutList works from the left wall to the right one and calls Corner twice, return
// first on the left and inline first on the right.
class Fhd221f : public SquarePanelRowForm {
  public:
    Fhd221f();
    std::string LayoutKey() const override;

  protected:
    void SizePanels() override;
    double ButtGlazedEdge() const override {
        // Two edges meet at each corner. The sides are added separately because their rises may
        // differ, and each return's edge is counted at its inline's height.
        return 2 * Unit().PanelGlass1Height + 2 * Unit().PanelGlass3Height;
    }
    void AddPanelElements() override;
    void LayoutNotes() override;
    void CutList() override;

  private:
    // One buttress's corner: the strips or the glazing T-holds under the
    // return and the inline, with the post between them.
    void Corner(const posts::PostRow& row, double rise, double seat, double ret, double in,
                bool returnFirst) const;
};

// The number beside each box is the glass it belongs to, while entryOrder is a separate list that
// places each rise after the return of its side.
Fhd221f::Fhd221f()
    : SquarePanelRowForm(
          "Fhd221f", {.boxes = {{"txtInline", 1, "Left Inline "},
                                {"txtReturn1", 2, "Left Return"},
                                {"txtInline2", 3, "Right Inline "},
                                {"txtReturn2", 4, "Right Return"}},
                      .rises = {{"txtRise", 0, "Left Buttress"}, {"txtRise2", 0, "Right Buttress"}},
                      .entryOrder = {"txtInline", "txtReturn1", "txtRise", "txtInline2",
                                     "txtReturn2", "txtRise2"},
                      .posts = {"90", "135", "ADJ"},
                      .loadDefaults = {"optHngLeft"},
                      .No116 = true,
                      .levels = {{"lblLev1", "Seat Slope", "L Seat Slope"},
                                 {"lblLev2", "Seat Slope", "R Seat Slope"},
                                 {"lblLev3", "Return Slope", "L Rtn Slope"},
                                 {"lblLev4", "Return Slope", "R Rtn Slope"}},
                      .plumbs = {{"lblPlm1", "", "L Wall"}, {"lblPlm2", "", "R Wall"}},
                      .opening = FrameRow::Opening::NoHandler,
                      .KeepsAdjustablePost = true}) {}

void Fhd221f::SizePanels() {
    UnitState& u = Unit();
    u.PanelUnits = 4;
    // Each side is tested on its own rise, so one buttress can be ready for sizing while the other
    // is not.
    const bool bg = u.ButtGlazed, on1 = SizedOnRise(u.Rise1), on2 = SizedOnRise(u.Rise2);
    // A return is shorter than its inline by the slope of the seat: with a buttress height of 60
    // and Slope1 of 0.5, glass 1 is sized on 60 and glass 2 on 59.5.
    InlineGlass(1, on1, u.Inline1, ButtressHeight(u.Rise1), bg);
    ReturnGlass(2, on1, u.Return1, ButtressHeight(u.Rise1) - u.Slope1, bg);
    InlineGlass(3, on2, u.Inline2, ButtressHeight(u.Rise2), bg);
    ReturnGlass(4, on2, u.Return2, ButtressHeight(u.Rise2) - u.Slope2, bg);
    // The front width comes first and the door width second: a door of 28 between inlines of 12
    // passes 52 and 28.
    Openings(u.DoorWidth + u.Inline1 + u.Inline2, u.DoorWidth);
}

void Fhd221f::AddPanelElements() {
    const double h = plan::Value(plan::kHeight);
    // Both corners use the same two panels; only the side index and the plan values change, so an
    // edit here applies to left and right alike.
    for (auto [side, in, ret, rise] :
         {std::tuple{1, plan::kInline, plan::kReturn1, plan::kRise1},
          std::tuple{2, plan::kInline2, plan::kReturn2, plan::kRise2}}) {
        // Panels on a buttress are drawn at the plan height less the rise, so 72 over a rise of 20
        // leaves 52.
        const double r = plan::Value(rise);
        AddPlanPanel({"But Inline", plan::Value(in), h - r, r, 0, side});
        AddPlanPanel({"But Return", plan::Value(ret), h - r, 0, 0, side, Angle()});
    }
}

void Fhd221f::LayoutNotes() {
    const UnitState& u = Unit();
    cut_list::AddValueNotes({{" L Seat Sloped:", u.Slope1},
                             {" L Rtn Sloped:", u.Slope3},
                             {" R Seat Sloped:", u.Slope2},
                             {" R Rtn Sloped:", u.Slope4},
                             {" L Wall Out:", u.Plumb1},
                             {" R Wall Out:", u.Plumb2}});
    LevelNotes();
}

std::string Fhd221f::LayoutKey() const { return LayoutKeyOf("D221", {Unit().HingeSide}, true); }

// Writes one corner in the order its pieces stand, with returnFirst mirroring it. The strips and
// the post belong to a corner with a post, the T-holds to a butt-glazed one; butt glazed with
// No116 set, neither strips nor T-holds are listed.
void Fhd221f::Corner(const posts::PostRow& row, double rise, double seat, double ret, double in,
                     bool returnFirst) const {
    const UnitState& u = Unit();
    const bool bg = u.ButtGlazed, glazed = bg && !u.No116, sq = !row.mitered;
    // Butt glazed, the T-holds are cut from the wall jamb to meet at the
    // corner (2 longer cut square); else the strips stand either side of
    // the post.
    const Cut retStrip = {!bg, 1, "Threshold", "Butt", "BUTT T-HOLD", ret - (sq ? 0.5 : 0.625)};
    // The inline's strip loses 13/16 whatever the post, while the return's strip above depends on
    // whether the cut is square.
    const Cut inStrip = {!bg, 1, "Threshold", "Butt", "BUTT T-HOLD", in - 0.8125};
    // The trailing space is part of the comment, as in "45 deg Right end ". A square cut leaves
    // the text empty.
    const std::string right = sq ? "" : posts::EndCut(row, "Right") + " ";
    const std::string left = sq ? "" : posts::EndCut(row, "Left") + " ";
    // With the 90 row a return of 30 gives 30 - 0.6875 = 29.3125; cut square it gives 32. The
    // miter faces the corner, so the return takes the right end when it comes first and the left
    // end otherwise.
    const Cut retTHold = {glazed,
                          1,
                          "WallJamb",
                          "",
                          "T-HOLD   ",
                          ret + (sq ? 2 : row.returnButtTHold),
                          returnFirst ? right : left};
    // The inline takes the opposite end from the return so that the two miters close. With the 90
    // row an inline of 12 gives 11.25, cut square 14.
    const Cut inTHold = {glazed,
                         1,
                         "WallJamb",
                         "",
                         "T-HOLD   ",
                         in + (sq ? 2 : row.inlineButtTHold),
                         returnFirst ? left : right};
    // Unwanted rows are dropped by their first field, so one sequence serves both glazings. The
    // post has to stay between the two AddCuts calls to be listed between the strips.
    if (returnFirst) {
        AddCuts({retStrip, retTHold, inTHold});
        if (!bg) posts::AddPost(row, Q(), R(rise) - seat);
        AddCuts({inStrip});
    } else {
        AddCuts({inStrip});
        if (!bg) posts::AddPost(row, Q(), R(rise) - seat);
        AddCuts({retStrip, inTHold, retTHold});
    }
}

void Fhd221f::CutList() {
    const UnitState& u = Unit();
    const posts::PostRow& row = posts::CutRow(u.PostAngle);
    const std::string cut = posts::HeaderCut(row);
    BeginCuts();
    const std::string_view h = HeaderVariant();
    DoorThresholds(u.DoorWidth, u.DoorWidth);
    // The returns reach a wall and the opening does not: with the 90 row a return of 30 gives a
    // header of 36.625, while an opening of 30 gives 31.625. The wall jamb that follows loses both
    // the seat's and the return's slope.
    AddCuts({
        {true, 1, "Header", h, "HEADER", posts::Header(row, u.Return1, true), cut},
        {true, 1, "Header", h, "HEADER", posts::Header(row, u.Opening, false), cut},
        {true, 1, "Header", h, "HEADER", posts::Header(row, u.Return2, true), cut},
        {true, 1, "WallJamb", "", "WALL JAMB", R(u.Rise1) - u.Slope1 - u.Slope3},
    });
    Corner(row, u.Rise1, u.Slope1, u.Return1, u.Inline1, true);
    // The middle of the list: a snap jamb for each buttress, each on its own rise, around the two
    // jambs of length J().
    AddCuts({
        {true, 1, "SnapPost", "", "SNAP JAMB", R(u.Rise1)},
        {true, 2, "WallJamb", "", "WALL JAMB", J()},
        {true, 1, "SnapPost", "", "SNAP JAMB", R(u.Rise2)},
    });
    Corner(row, u.Rise2, u.Slope2, u.Return2, u.Inline2, false);
    // Closes the list at the right wall, the mirror of the left wall jamb, with slopes 2 and 4.
    AddCuts({{true, 1, "WallJamb", "", "WALL JAMB", R(u.Rise2) - u.Slope2 - u.Slope4}});
    DoorSections();
    const bool bg = u.ButtGlazed;
    // The inlines take their seat's slope and no plumb; the returns take their own slope and the
    // plumb of the wall they meet.
    cut_list::AddGlassLine(cut_list::ButtressGlass(1, "Left", u.Slope1, 0, bg, 3));
    cut_list::AddGlassLine(cut_list::ButtressGlass(2, "Left", u.Slope3, u.Plumb1, bg, 2));
    cut_list::AddGlassLine(cut_list::ButtressGlass(3, "Right", u.Slope2, 0, bg, 3));
    cut_list::AddGlassLine(cut_list::ButtressGlass(4, "Right", u.Slope4, u.Plumb2, bg, 2));
    // The heavy header changes the header and its bead here, not the
    // hardware.
    FinishAndPostHardware(u.Inline1 + u.Inline2 + u.Return1 + u.Return2, 2, 0,
                          {.second = 1, .heavyHardware = false});
    // Twice the default of 2 clips and 1 corner, because both corners are butt glazed together.
    if (bg) posts::AddButtGlazeParts(u.PostAngle, 4, 2);
}

QUORVEX_FORM(Fhd221f)

}  // namespace hubara
