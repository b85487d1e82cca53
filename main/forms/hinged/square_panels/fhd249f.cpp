// Fhd249f: the door between a level return and an inline panel on a
// buttress.
#include "main/forms/hinged/square_panels/square_panel_forms.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/glass_sizes.h"
#include "main/library/hardware_lines.h"
#include "main/library/plan_builders.h"

namespace hubara {

namespace SC = SharedControls;

// Handles a door with a level return on one side and an inline panel raised on a buttress on the
// other. As the inline does not reach the floor, the level opening is the door alone while the
// headers span door and inline, and the thresholds follow the door width. Glass 1 is the inline,
// sized on the rise, and glass 2 is the level return, sized on the full height. The steps share
// the UnitState, and CutList reads the same widths, rise and slope from which the glass is sized
// and the notes are written.
class Fhd249f : public SquarePanelRowForm {
  public:
    Fhd249f();
    std::string LayoutKey() const override;

  protected:
    void SizePanels() override;
    // A door of 28 with an inline of 12 gives an opening of 40 but a level opening of 28.
    void SetOpenings() override { FrontOpening(Unit().DoorWidth); }
    void AddPanelElements() override;
    void LayoutNotes() override;
    void CutList() override;
};

// No glass of this layout is notched, so no notch is priced whatever
// NOTCHED says.
Fhd249f::Fhd249f()
    : SquarePanelRowForm("Fhd249f",
                         {.boxes = {{"txtInline", 1}, {"txtReturn1", 2}},
                          .rises = {{"txtRise", 0, "Buttress"}},
                          // The inline's rise is checked between the two panels' widths.
                          .entryOrder = {"txtInline", "txtRise", "txtReturn1"},
                          .locationCaption = "Return Location",
                          .posts = {"90", "135", "ADJ"},
                          .loadDefaults = {"optRtnLeft", "optHngLeft"},
                          .No116 = true,
                          .levels = {{"lblLev1", "Seat Slope"}},
                          .plumbs = {{"lblPlm1", "Wall Condition"}, {"lblPlm2", "Wall Condition"}},
                          .towelBars = {{"lblTB1", 2}},
                          .opening = FrameRow::Opening::NoHandler,
                          .NotchCount = 0,
                          .KeepsAdjustablePost = true}) {
    // Butt glazing plays no part in this layout.
    Inert(options.ckButtGlz);
}

void Fhd249f::SizePanels() {
    UnitState& u = Unit();
    u.PanelUnits = 1;
    // The inline needs a usable rise as well as a width over 1, because its height is what remains
    // above the buttress.
    SetPanelGlass(1, u.Inline1 > 1 && SizedOnRise(u.Rise1), u.Inline1 - kInlineDeduction,
                  ButtressHeight(u.Rise1));
    SetPanelGlass(2, u.Return1 > 1, u.Return1 - kReturnDeduction, LevelHeight());
}

void Fhd249f::AddPanelElements() {
    const double h = plan::Value(plan::kHeight), rise = plan::Value(plan::kRise1);
    // The height is cut by the rise and the panel is set off by the same rise, so that its top
    // stays in line with the level return.
    AddPlanPanel({"But Inline", plan::Value(plan::kInline), h - rise, rise, 0,
                  SC::ReturnSideIndexReversed()});
    AddPlanPanel(
        {"Lev Return", plan::Value(plan::kReturn1), h, 0, 0, SC::ReturnSideIndex(), Angle()}, 2,
        Unit().TowelBar1);
}

void Fhd249f::LayoutNotes() {
    const UnitState& u = Unit();
    cut_list::AddValueNotes(
        {{" Seat Sloped:", u.Slope1}, {" Butt Wall Out:", u.Plumb1}, {" Rtn Wall Out:", u.Plumb2}});
    TowelBarNotes();
    // LevelNotes is used although there is a buttress, since this row has no stepover or angled
    // buttress to report.
    LevelNotes();
}

std::string Fhd249f::LayoutKey() const {
    const UnitState& u = Unit();
    return LayoutKeyOf("D249", {u.ReturnSide, u.HingeSide}, true);
}

void Fhd249f::CutList() {
    const UnitState& u = Unit();
    const posts::PostRow& row = posts::CutRow(u.PostAngle);
    const bool square = !row.mitered, t119 = u.ThresholdKind == names::kThold119;
    const std::string weep = " end & Weep holes", sq = "Sq Cut & Weep holes";
    const double seat = R(u.Rise1);
    const std::string_view h = HeaderVariant();
    BeginCuts();
    // The headers run over the opening and the thresholds over the door only. With a door of 28,
    // an inline of 12 and a square post, the front header is 48 and the 119 threshold 31.
    AddCuts({
        {true, 1, "Header", h, "HEADER", HeaderOver(row, u.Opening, 8), row.headerCut},
        {true, 1, "Header", h, "HEADER", HeaderOver(row, u.Return1, 8), row.headerCut},
        {t119, 1, "Threshold", "119", "T-HOLD",
         u.DoorWidth + (square ? 3 : row.thresholdEnd + 0.125),
         square ? sq : row.miter + u.ReturnSide + weep},
        {t119, 1, "Threshold", "119", "T-HOLD", u.Return1 + (square ? 3 : row.thresholdEnd),
         square ? sq : row.miter + OtherSide(u.ReturnSide) + weep},
        Threshold124(u.DoorWidth),
        {!t119, 1, "Threshold", "Butt", "T-HOLD", u.Return1 - 0.5},
        {true, 2, "WallJamb", "", "WALL JAMB", J()},
    });
    // The corner post is not tied to ButtGlazed as on the sibling forms, because this layout has
    // no butt glazed corner.
    posts::AddPost(row, Q(), J());
    // These three pieces frame the raised inline: the snap jamb beside the door takes the full
    // seat height, and the wall jamb loses the seat slope.
    AddCuts({
        {true, 1, "SnapPost", "", "SNAP JAMB", seat},
        {true, 1, "Threshold", "Butt", "BUTT T-HOLD", u.Inline1 - 0.875},
        {true, 1, "WallJamb", "", "WALL JAMB", seat - u.Slope1},
    });
    cut_list::AddTowelBarLine(u.TowelBar1);
    DoorSections();
    cut_list::AddGlassLine(cut_list::SeatGlass(1, SC::OppositeReturnSide(), u.Slope1, u.Plumb1));
    // The level return is drawn only if its wall is out of plumb or it carries a towel bar;
    // otherwise its size line is enough.
    cut_list::AddGlassLine({.glass = 2,
                            .drawn = u.Plumb2 != 0 || u.TowelBar1 >= 1,
                            .side = u.ReturnSide,
                            .plumb = u.Plumb2,
                            .towelBar = u.TowelBar1});
    cut_list::AddHeaderBead(Heavy(), u.Inline1 + u.Return1);
    Hardware({{true, "FinishItemA", "", 1, true}});
    // The post kit is asked for only with a heavy header. Without one, PostHardware adds the
    // second kit alone.
    PostHardware(1, Heavy());
}

QUORVEX_FORM(Fhd249f)

}  // namespace hubara
