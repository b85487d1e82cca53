// Fhd039f: an inline and a return both on one buttress.
#include <tuple>

#include "main/forms/hinged/cut_list.h"
#include "main/forms/hinged/inline_return/inline_return_forms.h"
#include "main/forms/hinged/notched_lite.h"
#include "main/forms/product_line.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/design_choices.h"
#include "main/library/dimensions.h"
#include "main/library/entry_checks.h"
#include "main/library/glass_lines.h"
#include "main/library/glass_sizes.h"
#include "main/library/hardware_lines.h"
#include "main/library/live_checks.h"
#include "main/library/part_codes.h"
#include "main/library/plan_builders.h"
#include "main/library/stock_sizes.h"
#include "main/pricing/door_print.h"
#include "main/pricing/draw_panel.h"
#include "main/pricing/hardware.h"
#include "main/pricing/stock_kits.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"

namespace hubara {

namespace SC = SharedControls;
using inline_return::Angle;

namespace {

// Builds a hinged door form whose inline and return both stand on the same buttress, so one rise
// sets the height of both glasses. The constructor binds the entries to the shared unit; sizing,
// edge lengths, plan, notes and cut list then read that unit. Butt glazing is the choice that
// reaches furthest: it widens the glasses, adds polished edge and replaces the post with other
// parts. The glass heights must be current before the edge lengths are added up, since those are
// taken from the unit and not worked out again.
float PlanCoordinate(int i) { return static_cast<float>(plan::Value(i)); }

// Both the return side and the hinge side go into the key, so a change of either is passed on to
// the layout lookup.
std::string PostKey(const char* layout) {
    const UnitState& u = Unit();
    return LayoutKeyOf(layout, {u.ReturnSide, u.HingeSide}, true);
}

}  // namespace

class Fhd039f : public InlineReturnForm {
  public:
    Fhd039f();
    std::string LayoutKey() const override;

    blocks::DoorUnit unit{*this};
    InlineAndReturn panels{*this, 1, 2};
    blocks::RiseEntry rise{*this, 1};
    posts::PostChoice post{*this};
    forms::CheckBox& ckNo116 = blocks::Check(*this, names::ckNo116, "No 116");
    blocks::PickerLabel lblLev1{*this, names::lblLev1, "Level"};
    blocks::PickerLabel lblLev2{*this, names::lblLev2, "Level"};
    // This out-of-plumb belongs to the return. CutList passes 0.0 for the inline glass, which has
    // no wall entry of its own on this form.
    WallPlumb wall1{*this, 1};
    blocks::OpeningLabels opening{*this};
    blocks::StandardDoorOptions options{*this};
    blocks::UnitResults results{*this};

  protected:
    void SizePanels() override;
    double LevelOpeningOf() const override;
    void SqFtGlass() override;
    void PanelFindings() override;
    void AddPanelElements() override;
    void LayoutNotes() override;
    void CutList() override;
};

Fhd039f::Fhd039f()
    : InlineReturnForm("Fhd039f", "Lumora Hinge Fhd039",
                       {.loadDefaults = {"optRtnLeft", "optHngLeft", "optDrWall"},
                        .KeepsAdjustablePost = true}) {
    AddPanel(panels.inline1, &UnitState::Inline1, 1);
    AddPanel(panels.return1, &UnitState::Return1, 2);
    AddRise(rise, &UnitState::Rise1);
    // The first door choice is greyed out, so it cannot be picked over the optDrWall default named
    // above.
    panels.door.first.SetEnabled(false);
}

// Both panels need more than 1 inch of width and a rise that SizedOnRise accepts. The return is
// shorter than the inline by the seat slope: a top of 60 with Slope1 at 0.25 leaves 59.75. The
// butt allowances depend on the post angle and count only when the corner is butt glazed; without
// it they are 0.
void Fhd039f::SizePanels() {
    UnitState& u = Unit();
    u.PanelUnits = 2;
    const bool w = u.ButtGlazed;
    const double top = ButtressHeight(u.Rise1);
    const bool onButtress = SizedOnRise(u.Rise1);
    SetPanelGlass(1, u.Inline1 > 1 && onButtress,
                  u.Inline1 - kInlineDeduction + (w ? posts::InlineButtAllowance(u.PostAngle) : 0),
                  top, w);
    SetPanelGlass(2, u.Return1 > 1 && onButtress,
                  u.Return1 - kReturnDeduction + (w ? posts::ReturnButtAllowance(u.PostAngle) : 0),
                  top - u.Slope1, w);
}

// Both panels stand on the rise, which leaves the door width as the level part of the opening.
// CutList bases the 119 and 124 thresholds on the same width.
double Fhd039f::LevelOpeningOf() const { return Unit().DoorWidth; }

// The base runs first, so that the edge added here builds on its figures and is not overwritten by
// them.
void Fhd039f::SqFtGlass() {
    InlineReturnForm::SqFtGlass();
    UnitState& u = Unit();
    if (!u.ButtGlazed) return;
    // One upright edge of each glass is polished where the two meet: heights of 60 and 59.75 give
    // 119.75. With KD panel glass this is added to the door's edge length; with other glass it
    // replaces the panels' own figure.
    const double edge = u.PanelGlass1Height + u.PanelGlass2Height;
    if (CaptionOf(names::PnGlass1) == "KD")
        u.DoorEdgeLength += edge;
    else
        u.PanelPolishedEdge = edge;
}

void Fhd039f::PanelFindings() { SC::CheckRise(&rise.Entry, Unit().Rise1); }

// The return's plan height is the full height less the rise, so its top lines up with the
// inline's: a height of 100 and a rise of 20 give 80.
void Fhd039f::AddPanelElements() {
    const float rise = PlanCoordinate(plan::kRise1);
    const int side = SC::ReturnSideIndex();
    AddPlanPanel({.kind = "But Inline",
                  .width = PlanCoordinate(plan::kInline),
                  .rise = rise,
                  .direction = side});
    // The return stands on the buttress beside it, as high as the inline.
    AddPlanPanel({"But Return", PlanCoordinate(plan::kReturn1),
                  PlanCoordinate(plan::kHeight) - rise, 0, 0, side, Angle(post)});
}

// Slope1 is the seat under the inline and Slope2 the slope under the return, the same split the
// cut list uses for the glass.
void Fhd039f::LayoutNotes() {
    const UnitState& u = Unit();
    cut_list::AddValueNotes({{" Seat Sloped:", u.Slope1}});
    cut_list::AddValueNotes({{" Return Sloped:", u.Slope2}});
    cut_list::AddValueNotes({{" Wall Out:", u.Plumb1}});
    SC::AddCutSheetText(" Post:" + u.PostAngle, false);
    OptionNotes({{u.ButtGlazed, " Butt Glazed-   "},
                 {HeavyHeader(), " Heavy Header-   "},
                 {u.ThresholdKind == names::kThold124, " 124 T-hold-  "},
                 {u.ThresholdKind == names::kTholdNone, " No T-hold-  "},
                 {u.No116, " No 116 option  "}});
    NonStandardThresholdNote();
}

std::string Fhd039f::LayoutKey() const { return PostKey("D039"); }

void Fhd039f::CutList() {
    const UnitState& u = Unit();
    const int q = u.Qty;
    const bool w = u.ButtGlazed;
    SC::AddExtrusionHeader();
    cut_list::AddHeavyHeaderInsert(HeavyHeader());
    if (u.ThresholdKind == names::kThold119)
        SC::AddPartLine(q, SC::PartCode("Threshold", "119"), "T-HOLD",
                        SC::AddThresholdExtra(u.DoorWidth), "Sq Cut & Weep holes");
    if (u.ThresholdKind == names::kThold124)
        SC::AddPartLine(q, SC::PartCode("Threshold", "124"), "T-HOLD",
                        SC::AddThresholdExtra(u.DoorWidth), "");
    // The row found for the post angle supplies the header cut, the header lengths and the
    // threshold end cuts below, so these stay matched to one another.
    const posts::PostRow& row = posts::CutRow(u.PostAngle);
    const std::string cut = posts::HeaderCut(row);
    SC::AddPartLine(q, cut_list::HeaderPart(HeavyHeader()), "HEADER",
                    posts::Header(row, u.Opening, true), cut);
    SC::AddPartLine(q, cut_list::HeaderPart(HeavyHeader()), "HEADER",
                    posts::Header(row, u.Return1, true), cut);
    // Two door jambs per unit run the full height: a unit height of 78 with no threshold
    // adjustment gives 76.75.
    SC::AddPartLine(2 * q, SC::PartCode("WallJamb"), "WALL JAMB",
                    u.UnitHeight - 1.25 + u.ThresholdDoorAdjust, "");
    // This length above the rise is the start for three parts. A unit height of 78 and a rise of
    // 20 give 57.375 for the snap post; a seat slope of 0.25 brings the corner post to 57.125, and
    // a further return slope of 0.125 brings the return's wall jamb to 57.
    const double post = u.UnitHeight - u.Rise1 - 0.625;
    SC::AddPartLine(q, SC::PartCode("SnapPost"), "SNAP POST", post, "");
    // There are three outcomes. Butt glazing uses wall jamb stock as the panel thresholds; butt
    // glazing with the No 116 option lists neither threshold nor post here; without butt glazing,
    // butt thresholds and a corner post are listed.
    if (w && !u.No116) {
        const std::string jamb = SC::PartCode("WallJamb");
        // On a mitered row the two pieces take end cuts for opposite sides, because they meet at
        // the corner. Other rows leave the cut blank.
        SC::AddPartLine(q, jamb, "T-HOLD", u.Inline1 + row.inlineButtTHold,
                        row.mitered ? posts::EndCut(row, u.ReturnSide) : "");
        SC::AddPartLine(q, jamb, "T-HOLD", u.Return1 + row.returnButtTHold,
                        row.mitered ? posts::EndCut(row, SC::OppositeReturnSide()) : "");
    } else if (!w) {
        // An inline of 24 gives 23.1875. A return of 36 gives 35.375 on a mitered row and 35.5 on
        // others.
        const std::string butt = SC::PartCode("Threshold", "Butt");
        SC::AddPartLine(q, butt, "BUTT T-HOLD", u.Inline1 - 0.8125, "");
        posts::AddPost(row, q, post - u.Slope1);
        SC::AddPartLine(q, butt, "BUTT T-HOLD", u.Return1 - (row.mitered ? 0.625 : 0.5), "");
    }
    // The jamb at the return's wall is needed in all three cases above, so it stands outside the
    // branches. It loses both slopes because the return starts from the seat and slopes again
    // along its own length.
    SC::AddPartLine(q, SC::PartCode("WallJamb"), "WALL JAMB", post - u.Slope1 - u.Slope2, "");
    cut_list::AddDoorSections();
    // Butt glazing glazes one upright edge of each and polishes it.
    for (auto [glass, level, plumb, polish] :
         {std::tuple{1, u.Slope1, 0.0, 3}, std::tuple{2, u.Slope2, u.Plumb1, 2}})
        cut_list::AddGlassLine(
            cut_list::ButtressGlass(glass, u.ReturnSide, level, plumb, w, polish));
    cut_list::AddHeaderBead(HeavyHeader(), u.Inline1 + u.Return1);
    DoorHardware();
    ReturnHardware(false);
    // With no corner post between the glasses, the joint takes its own parts, chosen by post
    // angle.
    if (w) posts::AddButtGlazeParts(u.PostAngle);
}

QUORVEX_FORM(Fhd039f)

}  // namespace hubara
