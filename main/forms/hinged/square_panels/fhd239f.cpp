// Fhd239f: the door between two level inlines, a level return at each end;
// both corners may be butt glazed.
#include "main/forms/hinged/square_panels/square_panel_forms.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/glass_sizes.h"
#include "main/library/hardware_lines.h"
#include "main/library/plan_builders.h"

namespace hubara {

namespace SC = SharedControls;

// Produces a unit that is the same on both sides: a door between two inlines, with a return at
// each end, standing level. One butt-glazed flag governs both corners, passing from the glass
// sizes through the jambs and posts to the glass lines. Panels 1 and 2 are the inlines and 3 and 4
// the returns, left before right; this differs from Fhd223f, where each return is numbered right
// after its inline.
class Fhd239f : public SquarePanelRowForm {
  public:
    Fhd239f();
    std::string LayoutKey() const override;

  protected:
    void SizePanels() override;
    // Two corners with two glass edges each make four edges. Panel 1 can stand for the others
    // because SizePanels gives the four panels the same LevelHeight(): 76 gives 304.
    double ButtGlazedEdge() const override { return 4 * Unit().PanelGlass1Height; }
    void AddPanelElements() override;
    void LayoutNotes() override;
    void CutList() override;
};

// Takes the shared row unchanged, where Fhd238f replaces the boxes.
Fhd239f::Fhd239f() : SquarePanelRowForm("Fhd239f", LevelReturnsRow(false)) {}

void Fhd239f::SizePanels() {
    const UnitState& u = Unit();
    const bool bg = u.ButtGlazed;
    // Each panel has one edge at a corner, so the flag goes to all four.
    InlineGlass(1, true, u.Inline1, LevelHeight(), bg);
    InlineGlass(2, true, u.Inline2, LevelHeight(), bg);
    ReturnGlass(3, true, u.Return1, LevelHeight(), bg);
    ReturnGlass(4, true, u.Return2, LevelHeight(), bg);
    const double front = u.DoorWidth + u.Inline1 + u.Inline2;
    Openings(front, front);
}

void Fhd239f::AddPanelElements() {
    const UnitState& u = Unit();
    const double h = plan::Value(plan::kHeight);
    AddPlanPanel({"Lev Inline", plan::Value(plan::kInline), h, 0, 0, 1});
    AddPlanPanel({"Lev Inline", plan::Value(plan::kInline2), h, 0, 0, 2});
    // The returns follow the angle of the chosen post, unlike the fixed 45 and 90 of Fhd238f.
    // TowelBar1 goes with panel 3 and TowelBar2 with panel 4, here and in the glass lines.
    AddPlanPanel({"Lev Return", plan::Value(plan::kReturn1), h, 0, 0, 1, Angle()}, 3, u.TowelBar1);
    AddPlanPanel({"Lev Return", plan::Value(plan::kReturn2), h, 0, 0, 2, Angle()}, 4, u.TowelBar2);
}

void Fhd239f::LayoutNotes() {
    cut_list::AddValueNotes({{" L Wall Out:", Unit().Plumb1}, {" R Wall Out:", Unit().Plumb2}});
    TowelBarNotes();
    LevelNotes();
}

std::string Fhd239f::LayoutKey() const { return LayoutKeyOf("D239", {Unit().HingeSide}, true); }

void Fhd239f::CutList() {
    const UnitState& u = Unit();
    const posts::PostRow& row = posts::CutRow(u.PostAngle);
    const bool t119 = u.ThresholdKind == names::kThold119, bg = u.ButtGlazed;
    const std::string weep = " & Weep holes", cut = posts::HeaderCut(row);
    // A miter is half of the turn at the corner. A 90 post turns by 90 and gives 45; a 135 post
    // turns by 45 and gives 22 1/2. The unmitered row must be tested first, since it has no miter
    // to name.
    const std::string both = !row.mitered                        ? "Sq Cut"
                             : std::string_view(row.key) == "90" ? "45 deg Both ends"
                                                                 : "22 1/2 deg both ends";
    BeginCuts();
    const std::string_view h = HeaderVariant();
    // The front piece meets a corner at both ends, the returns at one, hence the 2 against 1 for
    // the thresholds. The left return is cut at its right end and the right return at its left.
    // Without the 119, a return of 30 gets a strip of 29.5 and an inline of 12 one of 11.125.
    AddCuts({
        {true, 1, "Header", h, "HEADER", posts::Header(row, u.Return1, true), cut},
        {true, 1, "Header", h, "HEADER", posts::Header(row, u.Opening, false), cut},
        {true, 1, "Header", h, "HEADER", posts::Header(row, u.Return2, true), cut},
        {t119, 1, "Threshold", "119", "T-HOLD", posts::Threshold(row, u.Return1, 1),
         posts::EndCut(row, "Right") + weep},
        {t119, 1, "Threshold", "119", "T-HOLD", posts::Threshold(row, u.Opening, 2), both + weep},
        {t119, 1, "Threshold", "119", "T-HOLD", posts::Threshold(row, u.Return2, 1),
         posts::EndCut(row, "Left") + weep},
        Threshold124(u.DoorWidth),
        {!t119, 1, "Threshold", "Butt", "T-HOLD", u.Return1 - 0.5},
        {!t119, 1, "Threshold", "Butt", "T-HOLD", u.Inline1 - 0.875},
        {!t119, 1, "Threshold", "Butt", "T-HOLD", u.Inline2 - 0.875},
        {!t119, 1, "Threshold", "Butt", "T-HOLD", u.Return2 - 0.5},
    });
    LevelJambsAndPosts(row, bg);
    // The order 3, 1, 2, 4 walks the unit from left to right, not by panel number.
    cut_list::AddGlassLine(LevelReturnGlass(3, "Left", u.Plumb1, u.TowelBar1));
    cut_list::AddGlassLine(cut_list::ButtGlazedGlass(1, bg, "Left"));
    cut_list::AddGlassLine(cut_list::ButtGlazedGlass(2, bg, "Right"));
    cut_list::AddGlassLine(LevelReturnGlass(4, "Right", u.Plumb2, u.TowelBar2));
    LevelReturnsHardware();
}

QUORVEX_FORM(Fhd239f)

}  // namespace hubara
