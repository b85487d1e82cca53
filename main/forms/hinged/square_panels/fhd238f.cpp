// Fhd238f: the door between two level inlines, two level returns one after
// the other at one end; the corners beside the returns may be butt glazed.
#include "main/forms/hinged/square_panels/square_panel_forms.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/dimensions.h"
#include "main/library/glass_sizes.h"
#include "main/library/hardware_lines.h"
#include "main/library/plan_builders.h"

namespace hubara {

namespace SC = SharedControls;

class Fhd238f : public SquarePanelRowForm {
  public:
    Fhd238f();
    std::string LayoutKey() const override;

  protected:
    void SizePanels() override;
    double ButtGlazedEdge() const override { return 4 * Unit().PanelGlass1Height; }
    void AddPanelElements() override;
    void LayoutNotes() override;
    void CutList() override;

  private:
    static FrameRow Row238();
};

FrameRow Fhd238f::Row238() {
    FrameRow row = LevelReturnsRow(true);
    // Inline 1 meets the wall away from the returns; inline 2 stands beside
    // them, return 2 ends at the wall.
    row.boxes = {{"txtInline", 1, "Wall Inline"},
                 {"txtInline2", 2, "Inline "},
                 {"txtReturn1", 3, "Return"},
                 {"txtReturn2", 4, "Wall Return"}};
    return row;
}

Fhd238f::Fhd238f() : SquarePanelRowForm("Fhd238f", Row238()) {}

void Fhd238f::SizePanels() {
    const UnitState& u = Unit();
    const bool bg = u.ButtGlazed;
    // The inline beside the returns takes the butt-glazed allowance on
    // either side, as the plan and the glass pieces have it; return 1,
    // glazed at both edges, is its entered width.
    InlineGlass(1, true, u.Inline1, LevelHeight(), false);
    InlineGlass(2, true, u.Inline2, LevelHeight(), bg);
    SetPanelGlass(3, u.Return1 > 1, bg ? u.Return1 : u.Return1 - kReturnDeduction, LevelHeight(),
                  bg);
    ReturnGlass(4, true, u.Return2, LevelHeight(), bg);
    const double front = u.DoorWidth + u.Inline1 + u.Inline2;
    Openings(front, front);
}

// The return angles are the layout's own, whatever the post.
void Fhd238f::AddPanelElements() {
    const UnitState& u = Unit();
    const double h = plan::Value(plan::kHeight);
    const int side = SC::ReturnSideIndex();
    AddPlanPanel(
        {"Lev Inline", plan::Value(plan::kInline), h, 0, 0, SC::ReturnSideIndexReversed()});
    AddPlanPanel({"Lev Inline", plan::Value(plan::kInline2), h, 0, 0, side});
    AddPlanPanel({"Lev Return", plan::Value(plan::kReturn1), h, 0, 0, side, 45}, 3, u.TowelBar1);
    AddPlanPanel({"Lev Return", plan::Value(plan::kReturn2), h, 0, 0, side, 90}, 4, u.TowelBar2);
}

void Fhd238f::LayoutNotes() {
    const UnitState& u = Unit();
    if (u.Plumb1 != 0)
        SC::AddCutSheetText(
            SC::OppositeReturnSide() + " Wall Out:" + SC::FormatDimension(u.Plumb1) + " ", false);
    if (u.Plumb2 != 0)
        SC::AddCutSheetText(u.ReturnSide + " Wall Out:" + SC::FormatDimension(u.Plumb2) + " ",
                            false);
    TowelBarNotes();
    LevelNotes();
}

std::string Fhd238f::LayoutKey() const {
    return LayoutKeyOf("D238", {Unit().ReturnSide, Unit().HingeSide});
}

void Fhd238f::CutList() {
    const UnitState& u = Unit();
    // The corner beside the returns is the layout's 135 corner whatever the
    // post, in the plan and the sketch alike, and the cuts follow it (only
    // the adjustable post is cut square); the notes and the post hardware
    // keep the post the dealer chose.
    const posts::PostRow& row = posts::CutRow(u.PostAngle == "ADJ" ? "ADJ" : "135");
    const bool t119 = u.ThresholdKind == names::kThold119, bg = u.ButtGlazed, sq = !row.mitered;
    const std::string weep = " & Weep holes", cut = posts::HeaderCut(row);
    const std::string side = u.ReturnSide, other = SC::OppositeReturnSide();
    BeginCuts();
    const std::string_view h = HeaderVariant();
    AddCuts({
        {true, 1, "Header", h, "HEADER", posts::Header(row, u.Opening, true), cut},
        {true, 1, "Header", h, "HEADER", posts::Header(row, u.Return1, false), cut},
        {true, 1, "Header", h, "HEADER", posts::Header(row, u.Return2, true), cut},
        {t119 && sq, 1, "Threshold", "119", "T-HOLD", u.Return1 + 3, "Sq Cut" + weep},
        {t119, 1, "Threshold", "119", "T-HOLD", posts::Threshold(row, u.Opening, 1),
         posts::EndCut(row, side) + weep},
        {t119 && !sq, 1, "Threshold", "119", "T-HOLD", posts::Threshold(row, u.Return1, 2),
         "22 1/2 deg both ends" + weep},
        {t119, 1, "Threshold", "119", "T-HOLD", posts::Threshold(row, u.Return2, 1),
         posts::EndCut(row, other) + weep},
        Threshold124(u.DoorWidth, row.key),
        {!t119 && sq, 1, "Threshold", "Butt", "T-HOLD", u.Return1 - 0.5},
        {!t119, 1, "Threshold", "Butt", "T-HOLD", u.Inline1 - 0.875},
        {!t119, 1, "Threshold", "Butt", "T-HOLD", u.Inline2 - 0.875},
        {!t119 && !sq, 1, "Threshold", "Butt", "T-HOLD", u.Return1 - 0.5},
        {!t119, 1, "Threshold", "Butt", "T-HOLD", u.Return2 - 0.5},
    });
    LevelJambsAndPosts(row, bg);
    cut_list::AddGlassLine({.glass = 1, .drawn = u.Plumb1 != 0, .side = other, .plumb = u.Plumb1});
    cut_list::AddGlassLine(cut_list::ButtGlazedGlass(2, bg, side));
    // Glazed at both edges, return 1 takes no vertical bead.
    cut_list::GlassLine return1 = LevelReturnGlass(3, side, 0, u.TowelBar1);
    return1.up = bg ? -1 : 4;
    return1.polish = bg ? 4 : 0;
    cut_list::AddGlassLine(return1);
    cut_list::AddGlassLine(LevelReturnGlass(4, side, u.Plumb2, u.TowelBar2));
    LevelReturnsHardware();
}

QUORVEX_FORM(Fhd238f)

}  // namespace hubara
