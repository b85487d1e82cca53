// Fhd057f: a level inline, then an inline and the return on one buttress
// meeting at the post; at the wall the two inlines can be one notched glass.
#include "main/forms/hinged/cut_list.h"
#include "main/forms/hinged/notched_lite.h"
#include "main/forms/hinged/plan_panels.h"
#include "main/forms/hinged/two_inline_return/two_inline_return_forms.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/dimensions.h"
#include "main/library/glass_lines.h"
#include "main/library/glass_sizes.h"
#include "main/library/plan_builders.h"
#include "main/pricing/door_print.h"

namespace hubara {

namespace SC = SharedControls;
namespace cl = cut_list;

// Sizes, draws and lists a level inline followed by a second inline and a return that share a
// buttress and meet at the post. Glass 1 is Inline1, glass 2 is Inline2 and glass 3 is Return1.
// The cut list splits first on the notch, into ButtressJambs or NotchedJambs, and each of these
// splits again on the butt glazing and on whether the post row is mitered. The door location
// handler keeps the notch unticked for a center door, so the notched branches work with a wall
// door. The panels must be sized before ButtGlazedEdges reads their heights.
class Fhd057f : public StandardTwoInlineReturnForm {
  public:
    Fhd057f();
    std::string LayoutKey() const override { return FamilyKey("D057"); }

  protected:
    // The butt joint is between the second inline and the return, so their two edges are counted
    // and glass 1 is left out.
    double ButtGlazedEdges() const override {
        return Unit().PanelGlass3Height + Unit().PanelGlass2Height;
    }
    void SizePanels() override;
    bool PolyStrikeCondition() const override;
    void AddPanelElements() override;
    void LayoutNotes() override;
    void CutList() override;

  private:
    void ButtressJambs(const posts::PostRow& row);
    void NotchedJambs(const posts::PostRow& row);
    void PanelGlassLines();
};

Fhd057f::Fhd057f()
    : StandardTwoInlineReturnForm(
          "Fhd057f", Layout057({.loadDefaults = {"optRtnLeft", "optDrWall", "optHngLeft"},
                                .No116 = true,
                                .PolyStrike = true,
                                .levels = {{"lblLev1", "Seat Slope"}, {"lblLev2", "Return Slope"}},
                                .plumbs = {{"lblPlm1", {}, "Return Wall"},
                                           {"lblPlm2"},
                                           {"lblPlm3", {}, "Buttress Face"}},
                                .NotchCount = 1,
                                .doorWidthChains = true,
                                .KeepsAdjustablePost = true,
                                .extras = false})) {
    // The notched glass is made only with the door at the wall, whose wall
    // is then the door's own.
    frame.doorThen = [this] {
        const bool wall = Unit().DoorLocation == "Wall";
        // The tick goes first and the box is disabled after it; otherwise a center door could keep
        // a notch that the user cannot remove.
        if (!wall) options.NOTCHED.SetValue(forms::vbUnchecked);
        options.NOTCHED.SetEnabled(wall);
        if (auto* plumb = Find<forms::Label>(names::lblPlm2)) plumb->SetEnabled(!wall);
        // A plumb entered for a center door must not stay in the unit, since the notes and the
        // line of glass 1 read it.
        if (wall) Unit().Plumb2 = 0;
    };
}

void Fhd057f::SizePanels() {
    UnitState& u = Unit();
    const bool w = u.ButtGlazed;
    const bool onButtress = SizedOnRise(u.Rise1);
    // Both buttress panels start from this one height; the return then loses the seat slope, so a
    // Slope1 of 0.25 makes it a quarter inch shorter than glass 2.
    const double seat = ButtressHeight(u.Rise1);
    u.PanelUnits = 2;
    SetPanelGlass(1, u.Inline1 > 1, u.Inline1 - kInlineDeduction, LevelHeight(), false);
    SetPanelGlass(2, u.Inline2 > 1 && onButtress,
                  u.Inline2 - kInlineDeduction + (w ? posts::InlineButtAllowance(u.PostAngle) : 0),
                  seat, w);
    SetPanelGlass(3, u.Return1 > 1 && onButtress,
                  u.Return1 - kReturnDeduction + (w ? posts::ReturnButtAllowance(u.PostAngle) : 0),
                  seat - u.Slope1, w);
    // The single sizes are set in either case. The notch joins glasses 1 and 2 and takes the panel
    // units from 2 to 1, while the return keeps its own size.
    if (!Notched()) return;
    u.PanelUnits = 1;
    ShowNotched(1, 2, true);
}

// The door strikes against the notched glass.
bool Fhd057f::PolyStrikeCondition() const {
    const UnitState& u = Unit();
    return u.DoorLocation == "Wall" && u.HingeSide != u.ReturnSide && Notched();
}

void Fhd057f::AddPanelElements() { InlineButtressPlan(Notched()); }

void Fhd057f::LayoutNotes() {
    const UnitState& u = Unit();
    FamilyNotes({{" Seat Sloped:", u.Slope1},
                 {" Return Sloped:", u.Slope2},
                 {" Rtn Wall Out:", u.Plumb1},
                 {" Wall Out:", u.Plumb2},
                 {" Butt Out:", u.Plumb3}});
}

void Fhd057f::CutList() {
    const UnitState& u = Unit();
    const posts::PostRow& row = posts::CutRow(u.PostAngle);
    const double jamb = u.UnitHeight - 1.25 + u.ThresholdDoorAdjust;
    SC::AddExtrusionHeader();
    PostHeaders(row, {u.Opening, u.Return1});
    // The front threshold stops where the buttress begins, so the second inline is not in its
    // length.
    FrontThreshold(u.DoorWidth + u.Inline1);
    cl::AddPartRows({{1, "WallJamb", "", "WALL JAMB", jamb}});
    HingedPrices().StrikeParts();
    // One branch lists the parts from the buttress to the return wall, and both end with the
    // closing wall jamb, so exactly one of them may run.
    if (Notched()) {
        NotchedJambs(row);
    } else {
        ButtressJambs(row);
    }
    cl::AddDoorSections();
    PanelGlassLines();
    cl::AddHeaderBead(HeavyHeader(), u.Inline1 + u.Inline2 + u.Return1);
    DoorHardware();
    FinishItems();
    PostHardware(1, false);
    GlazingHardware(Notched());
}

void Fhd057f::ButtressJambs(const posts::PostRow& row) {
    const UnitState& u = Unit();
    // The seat slope is not yet taken off here, unlike in NotchedJambs: height 78 and rise 30 give
    // 47.375, and Slope1 is subtracted below where it applies.
    const double seat = u.UnitHeight - u.Rise1 - 0.625;
    cl::AddPartRows({{1, "WallJamb", "", "WALL JAMB", u.UnitHeight - 1.25 + u.ThresholdDoorAdjust},
                     {1, "SnapPost", "", "SNAP POST", seat}});
    if (u.ButtGlazed) {
        // The wall-jamb T-holds under the butt-glazed glass, none with No 116.
        if (!u.No116) {
            // The two channels meet in a corner, so their ends are cut for opposite sides. Without
            // miters the cut text is empty and each is 2 inches longer than its panel, 14 becoming
            // 16.
            const bool miter = row.mitered;
            const std::string in = miter ? posts::EndCut(row, u.ReturnSide) : "";
            const std::string back = miter ? posts::EndCut(row, SC::OppositeReturnSide()) : "";
            cl::AddPart(u.Qty, "WallJamb", "", "T-HOLD",
                        u.Inline2 + (miter ? row.inlineButtTHold : 2), in);
            cl::AddPart(u.Qty, "WallJamb", "", "T-HOLD",
                        u.Return1 + (miter ? row.returnButtTHold : 2), back);
        }
    } else {
        cl::AddPartRows({{1, "Threshold", "Butt", "BUTT T-HOLD", u.Inline2 - 0.8125}});
        // The post stands at the far end of the second inline's seat, so the slope comes off:
        // 47.375 with a Slope1 of 0.25 gives 47.125.
        PostLine(row, seat - u.Slope1);
        ReturnButtThreshold(row, u.Return1);
    }
    // The closing jamb is needed with a post and with butt glazing alike, and loses the return's
    // slope as well: with a Slope2 of 0.125 the 47.125 becomes 47.
    cl::AddPartRows({{1, "WallJamb", "", "WALL JAMB", seat - u.Slope1 - u.Slope2}});
}

void Fhd057f::NotchedJambs(const posts::PostRow& row) {
    UnitState& u = Unit();
    // This seat already includes Slope1, so below only Slope2 is still to be subtracted.
    const double seat = u.UnitHeight - u.Rise1 - 0.625 - u.Slope1;
    // The notched glass needs a short jamb up the face of the buttress in place of the full one: a
    // rise of 30 gives 30.25 before the threshold adjustment. Its miter matches that of the
    // channel across the seat.
    cl::AddPartRows({{1, "WallJamb", "", "WALL JAMB", u.Rise1 + 0.25 + u.ThresholdDoorAdjust,
                      "miter type 'A'"}});
    if (!u.ButtGlazed) {
        cl::AddPartRows({{1, "WallJamb", "", "T-HOLD", u.Inline2 + 0.0625, "miter type 'A'"}});
        PostLine(row, seat);
        ReturnButtThreshold(row, u.Return1);
        cl::AddPartRows({{1, "WallJamb", "", "WALL JAMB", seat - u.Slope2}});
        return;
    }
    // Square channels run 2 inches over, and the return's channel shares its miter type with the
    // closing jamb.
    if (!row.mitered) {
        cl::AddPartRows({{1, "WallJamb", "", "T-HOLD", u.Inline2 + 2, "miter type 'A'"},
                         {1, "WallJamb", "", "T-HOLD", u.Return1 + 2, "miter type 'C'"},
                         {1, "WallJamb", "", "WALL JAMB", seat - u.Slope2, "miter type 'C'"}});
        return;
    }
    // The side must be set before the mark is put together from it; a left return at the 90 post
    // gives L45, at another mitered post L22.
    u.MiterSide = std::string(u.ReturnSide == "Left" ? "L" : "R");
    const bool is90 = std::string_view(row.key) == "90";
    const double c = is90 ? 0.3125 : 0.125;
    const std::string mark = u.MiterSide + (is90 ? "45'" : "22'");
    // An inline of 14 gives 14 + 0.875 + 0.3125 = 15.1875 at the 90 post and 15 at another mitered
    // post. The return takes only the last addition, so 16 gives 16.3125 or 16.125.
    cl::AddPart(u.Qty, "WallJamb", "", "T-HOLD", u.Inline2 + 0.875 + c, "miter type 'D" + mark);
    cl::AddPart(u.Qty, "WallJamb", "", "T-HOLD", u.Return1 + c, "miter type 'E" + mark);
    cl::AddPartRows({{1, "WallJamb", "", "WALL JAMB", seat - u.Slope2, "miter type 'C'"}});
}

void Fhd057f::PanelGlassLines() {
    const UnitState& u = Unit();
    const bool w = u.ButtGlazed;
    if (Notched()) {
        auto feet = [](double inches, int edges) {
            return SharedVariables::LengthInFeet(inches, static_cast<int16_t>(edges));
        };
        // The poly strike and the butt glazing each lower the number of height edges: neither
        // gives 4, one of them 2, both 1.
        const int n = u.PolyStrike && w ? 1 : (u.PolyStrike || w ? 2 : 4);
        SC::AddDetailDrawingLine(feet(u.Inline1, 4) + feet(u.Inline2, 2) + 1,
                                 feet(u.UnitHeight, n) + feet(u.Rise1, 2) + feet(u.Inline2, 2) + 1);
        const double height = LevelHeight();
        const double rise = u.Rise1 - 0.25 + u.ThresholdPanelAdjust - (u.No116 ? 0.3125 : 0);
        // The polished edge stands on the buttress at the return, so it is shorter than the glass.
        // A height of 76 less a rise of 29.75 and a slope of 0.25 leaves 46.
        double polish = height - rise - u.Slope1;
        // Butt glazing lengthens the step by 0.625 at any post angle, so 14 becomes 14.625.
        // Without it the edges are swiped and the polish amount is 0.
        AddNotchedLite({.wallSide = u.ReturnSide,
                        .height = height,
                        .width = u.Inline1 - LmoDoorPrint::StrikeSideDeduction(),
                        .rise = rise,
                        .step = u.Inline2 + (w ? 0.625 : 0),
                        .seatLevel = -u.Slope1,
                        .buttressPlumb = u.Plumb3,
                        .edgeWork = w ? 1.0f : 0.0f,
                        .polishText = w ? "Polish " + u.ReturnSide + " edge" : "Swiped Edges",
                        .polishAmount = w ? SC::RoundUpToEvenInch(polish) : 0.0});
    } else {
        // Glass 1 is drawn only when its wall is out of plumb, on the side away from the return.
        cl::AddGlassLine({.glass = 1,
                          .drawn = u.Plumb2 != 0,
                          .side = SC::OppositeReturnSide(),
                          .plumb = u.Plumb2});
        cl::AddGlassLine(cl::ButtressGlass(2, u.ReturnSide, u.Slope1, 0, w, 3));
    }
    // The return is never part of the notched glass, so its line stands outside the branch.
    cl::AddGlassLine(cl::ButtressGlass(3, u.ReturnSide, u.Slope2, u.Plumb1, w, 2));
}

QUORVEX_FORM(Fhd057f)

}  // namespace hubara
