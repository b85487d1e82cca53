// Fhd056f: a level return with an inline panel on a buttress beyond it, or
// both as one notched lite.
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

// Handles a return at full height with an inline panel on a buttress beyond it, built either as
// two lites or as one notched lite. The NOTCHED tick, read through Notched(), picks the branch in
// the sizing, the plan, the notes and the cut list, so a change to one of them usually needs a
// look at the others. UnitState carries the figures between the entries and these methods. Since
// the inline lies beyond the return and not beside the door, the door has a header of its own and
// the other header spans return plus inline.
class Fhd056f : public InlineReturnForm {
  public:
    Fhd056f();
    std::string LayoutKey() const override;

    blocks::DoorUnit unit{*this};
    // Numbered the other way round from the constructor's parameter order: the inline is glass 2
    // and the return glass 1. AddPanel, SetPanelGlass and the glass lines rely on this.
    InlineAndReturn panels{*this, 2, 1};
    blocks::RiseEntry rise{*this, 1};
    posts::PostChoice post{*this};
    forms::CheckBox& ckNo116 = blocks::Check(*this, names::ckNo116, "No 116");
    blocks::PickerLabel lblLev1{*this, names::lblLev1, "Level"};
    WallPlumb wall1{*this, 1};
    blocks::PickerLabel lblPlm3{*this, names::lblPlm3, "Plumb"};
    blocks::OpeningLabels opening{*this};
    blocks::StandardDoorOptions options{*this};
    blocks::UnitResults results{*this};

  protected:
    void SizePanels() override;
    // Left empty on purpose of the layout: the base would set the opening to door plus inline, but
    // here the inline does not stand beside the door.
    void SetOpenings() override {}
    void SqFtGlass() override;
    void FormEnabling() override;
    void PanelFindings() override;
    void AddPanelElements() override;
    void LayoutNotes() override;
    void CutList() override;

  private:
    bool Notched() const { return Ticked(names::NOTCHED); }
    void NotchedLite() const;
};

Fhd056f::Fhd056f()
    : InlineReturnForm("Fhd056f", "Lumora Hinge Fhd056",
                       {.loadDefaults = {"optRtnLeft", "optDrWall", "optHngLeft"},
                        .NotchCount = 1,
                        .KeepsAdjustablePost = true}) {
    AddPanel(panels.return1, &UnitState::Return1, 1);
    AddPanel(panels.inline1, &UnitState::Inline1, 2);
    AddRise(rise, &UnitState::Rise1);
    // Butt glazing takes the 1/4 bead on the thicker door glasses.
    options.ckButtGlz.Click = [this] {
        Unit().ButtGlazed = options.ckButtGlz.Value() == forms::vbChecked;
        if (unit.doorGlass.DrGlass1.ListIndex() > 5) panels.glass.PnBead.SetText("1/4");
        Display();
    };
}

void Fhd056f::SizePanels() {
    UnitState& u = Unit();
    const bool notched = Notched();
    // A notched lite replaces both panels, so it counts no separate panel units; otherwise the
    // count is 1.
    u.PanelUnits = notched ? 0 : 1;
    // The return stands at the level and takes its full height, while the inline loses the rise
    // through ButtressHeight.
    SetPanelGlass(1, u.Return1 > 1, u.Return1 - kReturnDeduction, LevelHeight(), false);
    SetPanelGlass(2, u.Inline1 > 1 && SizedOnRise(u.Rise1), u.Inline1 - kInlineDeduction,
                  ButtressHeight(u.Rise1), false);
    // Runs after both panels are set, because it works on glass 1 and 2 together.
    if (notched) ShowNotched(1, 2, true);
}

void Fhd056f::SqFtGlass() {
    // The base goes first, so the notch count set below is the value that stays.
    InlineReturnForm::SqFtGlass();
    if (Notched() && CaptionOf(names::PnGlass1) == "KD") Unit().GlassNotchCount = 1;
}

void Fhd056f::FormEnabling() {
    forms::Label& butt = lblPlm3.Label;
    // The buttress plumb applies only to the notched lite. Zeroing Plumb3 when the tick is off
    // keeps an earlier figure out of the notes.
    butt.SetEnabled(Notched());
    butt.SetVisible(Notched());
    if (!Notched()) Unit().Plumb3 = 0;
}

// Only the inline has a rise to check; the return has none.
void Fhd056f::PanelFindings() { SC::CheckRise(&rise.Entry, Unit().Rise1); }

void Fhd056f::AddPanelElements() {
    const auto at = [](int i) { return static_cast<float>(plan::Value(i)); };
    const double full = at(plan::kHeight);
    const int side = SC::ReturnSideIndex(), angle = post.optPost90->Value() ? 90 : 45;
    // The single notched panel carries the return's width and full height plus the rise and the
    // inline width that shape the notch. Returning here keeps the two separate panels from being
    // drawn as well.
    if (Notched()) {
        AddPlanPanel({"Nch Return", at(plan::kReturn1), full, at(plan::kRise1), at(plan::kInline),
                      side, angle});
        return;
    }
    AddPlanPanel({"Lev Return", at(plan::kReturn1), full, 0, 0, side, angle});
    AddPlanPanel({.kind = "But Inline",
                  .width = at(plan::kInline),
                  .rise = at(plan::kRise1),
                  .direction = side,
                  .angle = angle});
}

void Fhd056f::LayoutNotes() {
    const UnitState& u = Unit();
    cut_list::AddValueNotes({{" Seat Sloped:", u.Slope1}});
    cut_list::AddValueNotes({{" Seat Wall Out:", u.Plumb1}});
    cut_list::AddValueNotes({{" Butt Out:", u.Plumb3}});
    SC::AddCutSheetText(" Post:" + u.PostAngle, false);
    OptionNotes({{Notched(), " Notched Panel-   "},
                 {HeavyHeader(), " Heavy Header-   "},
                 {u.ThresholdKind == names::kThold124, " 124 T-hold-  "},
                 {u.ThresholdKind == names::kTholdNone, " No T-hold-  "},
                 {u.No116, " No 116 option  "}});
    NonStandardThresholdNote();
}

std::string Fhd056f::LayoutKey() const {
    const UnitState& u = Unit();
    return LayoutKeyOf("D056", {u.ReturnSide, u.HingeSide}, true);
}

void Fhd056f::CutList() {
    const UnitState& u = Unit();
    const int q = u.Qty;
    // The full-height jamb and post length: a height of 76 with no threshold adjustment gives
    // 74.75.
    const double r = u.Rise1, j = u.UnitHeight - 1.25 + u.ThresholdDoorAdjust;
    SC::AddExtrusionHeader();
    cut_list::AddHeavyHeaderInsert(HeavyHeader());
    const posts::PostRow& row = posts::CutRow(u.PostAngle);
    const std::string cut = posts::HeaderCut(row);
    // One header over the door and one over return plus inline, both with the same end cut.
    SC::AddPartLine(q, cut_list::HeaderPart(HeavyHeader()), "HEADER",
                    posts::Header(row, u.DoorWidth, true), cut);
    SC::AddPartLine(q, cut_list::HeaderPart(HeavyHeader()), "HEADER",
                    posts::Header(row, u.Return1 + u.Inline1, true), cut);
    if (u.ThresholdKind == names::kThold119) {
        // The door's piece takes 1/8 more at a mitered end than the return's.
        const std::string part = SC::PartCode("Threshold", "119");
        // Door and return meet at the post, so each gets its own piece, with end cuts for opposite
        // sides. The extra 1/8 goes on the door's piece only when the row is mitered.
        const double door = posts::Threshold(row, u.DoorWidth, 1) + (row.mitered ? 0.125 : 0);
        SC::AddPartLine(q, part, "T-HOLD", door,
                        posts::EndCut(row, u.ReturnSide) + " & Weep holes");
        SC::AddPartLine(q, part, "T-HOLD", posts::Threshold(row, u.Return1, 1),
                        posts::EndCut(row, SC::OppositeReturnSide()) + " & Weep holes");
    } else {
        // The raised threshold under the door, as on the other return forms.
        if (u.ThresholdKind == names::kThold124)
            SC::AddPartLine(q, SC::PartCode("Threshold", "124"), "T-HOLD",
                            SC::AddThresholdExtra(u.DoorWidth), "");
        // Reached for 124 and for no threshold alike: the return still needs a butt piece, 1/2
        // shorter than its width.
        SC::AddPartLine(q, SC::PartCode("Threshold", "Butt"), "T-HOLD", u.Return1 - 0.5, "");
    }
    const std::string jamb = SC::PartCode("WallJamb");
    SC::AddPartLine(q, jamb, "WALL JAMB", j, "");
    posts::AddPost(row, q, j);
    // The jamb on the seat loses rise, 5/8 and slope: height 76, rise 20 and slope 0.25 give
    // 55.125.
    const double seat = u.UnitHeight - r - 0.625 - u.Slope1;
    if (Notched()) {
        // Three mitered pieces of jamb stock follow the notch: up the buttress, across its top,
        // and up the wall. A rise of 20 and an inline of 10, with no threshold adjustment, give
        // 20.25 and 10.875 for the first two. The second is cut from the jamb part although it is
        // labelled T-HOLD.
        SC::AddPartLine(q, jamb, "WALL JAMB", r + 0.25 + u.ThresholdDoorAdjust, "miter type 'A'");
        SC::AddPartLine(q, jamb, "T-HOLD", u.Inline1 + 0.875, "miter type 'B'");
        SC::AddPartLine(q, jamb, "WALL JAMB", seat, "miter type 'C'");
    } else {
        // Two lites need a second full-height jamb, then a snap post, a butt threshold and a jamb
        // on the buttress. An inline of 10 gives a threshold of 9.125.
        SC::AddPartLine(q, jamb, "WALL JAMB", j, "");
        SC::AddPartLine(q, SC::PartCode("SnapPost"), "SNAP JAMB", u.UnitHeight - r - 0.625, "");
        SC::AddPartLine(q, SC::PartCode("Threshold", "Butt"), "BUTT T-HOLD", u.Inline1 - 0.875, "");
        SC::AddPartLine(q, jamb, "WALL JAMB", seat, "");
    }
    cut_list::AddDoorSections();
    if (Notched()) {
        cut_list::AddNotchedDrawingLine(u.Return1, u.Inline1, u.UnitHeight);
        NotchedLite();
    } else {
        // The return is level and plumb here, so it gets a plain glass line; only the inline on
        // its seat passes slope and plumb.
        cut_list::AddGlassLine({.glass = 1, .side = {}});
        cut_list::AddGlassLine(cut_list::SeatGlass(2, u.ReturnSide, u.Slope1, u.Plumb1));
    }
    cut_list::AddHeaderBead(HeavyHeader(), u.Inline1 + u.Return1);
    DoorHardware();
    // With true, the post kit is the first one normally and the second one under a heavy header.
    ReturnHardware(true);
    if (Notched()) SC::AddHardwareLine(SC::PartCode("NotchedPanel"), 2);
}

// The return and the buttress panel in one lite with the notch over the
// buttress.
void Fhd056f::NotchedLite() const {
    const UnitState& u = Unit();
    const double g = u.ThresholdPanelAdjust;
    // With no threshold adjustment, a height of 76 gives 74.6875 and a rise of 20 gives 19.75, or
    // 19.4375 with the No 116 option. The adjustment moves height and rise by the same amount, so
    // the part above the notch keeps its size. The slope changes sign for seatLevel, while the
    // plumbs go in as they are.
    AddNotchedLite({.wallSide = u.ReturnSide,
                    .height = u.UnitHeight - 1.3125 + g,
                    .width = u.Return1 - kReturnDeduction,
                    .rise = u.Rise1 - 0.25 + g - (u.No116 ? 0.3125 : 0),
                    .step = u.Inline1,
                    .seatLevel = -u.Slope1,
                    .wallPlumb = u.Plumb1,
                    .buttressPlumb = u.Plumb3});
}

QUORVEX_FORM(Fhd056f)

}  // namespace hubara
