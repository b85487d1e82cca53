// Fhd049f: an inline and a return on two buttresses.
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
using inline_return::ButtressOptionNotes;
using inline_return::Plan;
using inline_return::ReturnKey;
using inline_return::ReturnOnButtress;
using inline_return::StepsAndReturn;

// Sizes, checks, draws and lists the cuts for a hinged unit whose inline panel and return each
// stand on a raised seat. Rise1, Slope1 and Plumb1 go with the inline panel, and Rise2, Slope2 and
// Plumb2 with the return. The constructor ties the entries to UnitState, and the overrides read
// the figures back from there, so glass sizes, plan, notes and cut list share one set of numbers.
// Pairing a figure with the wrong panel would still compile, so the 1 and 2 must be kept straight
// throughout.
class Fhd049f : public InlineReturnForm {
  public:
    Fhd049f();
    std::string LayoutKey() const override;
    void LiveErrors() override;

    // Members are built in the order written here, after the InlineReturnForm base and before the
    // constructor body, so each block receives a form whose base is ready and the body can use
    // them all.
    blocks::DoorUnit unit{*this};
    // The inline is glass 1 and the return glass 2. The same numbers are used in AddPanel,
    // SetPanelGlass and SeatGlass, and must change together.
    InlineAndReturn panels{*this, 1, 2};
    blocks::RiseEntry rise{*this, 1};
    blocks::RiseEntry rise2{*this, 2};
    posts::ButtressPostChoice post{*this, true};
    forms::CheckBox& ckNo116 = blocks::Check(*this, names::ckNo116, "No 116");
    blocks::PickerLabel lblLev1{*this, names::lblLev1, "Level"};
    blocks::PickerLabel lblLev2{*this, names::lblLev2, "Level"};
    WallPlumb wall1{*this, 1};
    WallPlumb wall2{*this, 2};
    blocks::OpeningLabels opening{*this};
    blocks::StandardDoorOptions options{*this};
    blocks::UnitResults results{*this};

  protected:
    void SizePanels() override;
    double LevelOpeningOf() const override;
    void AddPanelElements() override;
    void LayoutNotes() override;
    void CutList() override;
    // The angled buttress takes 5/16 off the door that is built.
    double DoorNarrowing() const override { return post.Angled() ? 0.3125 : 0; }
};

Fhd049f::Fhd049f()
    : InlineReturnForm(
          "Fhd049f", "Lumora Hinge Fhd049",
          {.loadDefaults = {"optRtnLeft", "optDrCenter", "optHngLeft"}, .ButtressCount = 1}) {
    AddPanel(panels.inline1, &UnitState::Inline1, 1);
    AddPanel(panels.return1, &UnitState::Return1, 2);
    AddRise(rise, &UnitState::Rise1);
    AddRise(rise2, &UnitState::Rise2);
    panels.door.second.SetEnabled(false);
    // Disabling the box alone would leave an earlier tick in place, so the callback clears it as
    // well.
    panels.door.then = [this] {
        options.ckButtGlz.SetEnabled(false);
        options.ckButtGlz.SetValue(forms::vbUnchecked);
    };
}

void Fhd049f::SizePanels() {
    UnitState& u = Unit();
    u.PanelUnits = 2;
    const double b = SC::ButtressPanelHeightDeduction();
    // The flag is true only with a width over 1 and a rise that SizedOnRise accepts. The seat
    // takes the rise off the glass height, along with the shared buttress deduction.
    SetPanelGlass(1, u.Inline1 > 1 && SizedOnRise(u.Rise1), u.Inline1 - kInlineDeduction,
                  u.UnitHeight - u.Rise1 - b);
    // An angled post leaves 3/16 more glass: a return of 36 gives 35.25 when angled and 35.0625
    // otherwise.
    SetPanelGlass(2, u.Return1 > 1 && SizedOnRise(u.Rise2),
                  u.Return1 - (post.Angled() ? 0.75 : 0.9375), u.UnitHeight - u.Rise2 - b);
}

// SetOpenings in the base calls this for LevelOpening. The inline stands on its buttress, so the
// door alone counts here, while Opening still holds door plus inline.
double Fhd049f::LevelOpeningOf() const { return Unit().DoorWidth; }

// Each buttress's rise is checked after the width of the glass on it.
void Fhd049f::LiveErrors() {
    // The error boxes are shown last, once the checks before them have run.
    SC::CheckHingeUnit();
    SC::CheckPanelWidths(panels.inline1.Entry, panels.inline1.Glass.Width, 0);
    SC::CheckRise(&rise.Entry, Unit().Rise1);
    SC::CheckPanelWidths(panels.return1.Entry, panels.return1.Glass.Width, 1);
    SC::CheckRise(&rise2.Entry, Unit().Rise2);
    SC::CheckPanelGlass();
    SC::CheckAvailability();
    SC::ShowErrorBoxes();
}

void Fhd049f::AddPanelElements() {
    AddPlanPanel({.kind = "But Inline",
                  .width = Plan(plan::kInline),
                  .rise = Plan(plan::kRise1),
                  .direction = SC::ReturnSideIndexReversed()});
    // The step-over count becomes strips one unit wide between the inline and the return, and the
    // return's own rise is passed by index, not by value.
    StepsAndReturn(post.StepOver(), plan::kRise2, post.post.optPost90->Value());
}

void Fhd049f::LayoutNotes() {
    const UnitState& u = Unit();
    cut_list::AddValueNotes({{" Seat Sloped:", u.Slope1}});
    cut_list::AddValueNotes({{" Rtn Sloped:", u.Slope2}});
    cut_list::AddValueNotes({{" Seat Wall Out:", u.Plumb1}});
    cut_list::AddValueNotes({{" Rtn Wall Out:", u.Plumb2}});
    ButtressOptionNotes(post.Angled(), HeavyHeader(), post.steps.Stepbox.Text());
    NonStandardThresholdNote();
    // Goes by the AngledButtress flag of the unit, not by post.Angled(), which only decides
    // whether the angled note is written.
    if (u.AngledButtress) cut_list::AddReverseButtressLines(false);
}

// False leaves the door location out of the key, so a change of location alone does not change it.
std::string Fhd049f::LayoutKey() const { return ReturnKey("D049", false); }

void Fhd049f::CutList() {
    const UnitState& u = Unit();
    const int q = u.Qty;
    SC::AddExtrusionHeader();
    cut_list::AddHeavyHeaderInsert(HeavyHeader());
    // The threshold runs under the door alone, since the inline and the return get butt pieces of
    // their own. A kind other than 119 or 124 adds no line here.
    if (u.ThresholdKind == names::kThold119)
        SC::AddPartLine(q, SC::PartCode("Threshold", "119"), "T-HOLD",
                        SC::AddThresholdExtra(u.DoorWidth), "Sq Cut & Weep holes");
    if (u.ThresholdKind == names::kThold124)
        SC::AddPartLine(q, SC::PartCode("Threshold", "124"), "T-HOLD",
                        SC::AddThresholdExtra(u.DoorWidth), "");
    const posts::PostRow& row = posts::CutRowMatte(u.PostAngle, u.FinishIndex);
    const std::string cut = posts::HeaderCut(row);
    // The front header spans door, inline and step-over: a door of 28, an inline of 12 and a
    // step-over of 2 hand 42 to posts::Header. The return's header is listed apart.
    SC::AddPartLine(q, cut_list::HeaderPart(HeavyHeader()), "HEADER",
                    posts::Header(row, u.Opening + post.StepOver(), true), cut);
    SC::AddPartLine(q, cut_list::HeaderPart(HeavyHeader()), "HEADER",
                    posts::Header(row, u.Return1, true), cut);
    // The wall side follows the sloped seat, so the slope comes off: height 76, rise 20 and slope
    // 0.25 give 55.125. The snap post below leaves the slope out and gets 55.375.
    SC::AddPartLine(q, SC::PartCode("WallJamb"), "WALL JAMB",
                    u.UnitHeight - u.Rise1 - 0.625 - u.Slope1, "");
    // A 90 post takes 1/4 more off the piece: an inline of 12 gives 11.125, against 11.375 at
    // other angles.
    SC::AddPartLine(q, SC::PartCode("Threshold", "Butt"), "BUTT T-HOLD",
                    u.Inline1 - (std::string_view(row.key) == "90" ? 0.875 : 0.625), "");
    SC::AddPartLine(q, SC::PartCode("SnapPost"), "SNAP POST", u.UnitHeight - u.Rise1 - 0.625, "");
    ReturnOnButtress(row, post.Angled(), post.steps.Stepbox.Text(), u.Rise2, u.Slope2, false);
    SC::AddMullionParts();
    {
        // The object from NarrowedDoor() lives until the end of this block, so FramedDoorSection
        // runs while it is held and the glass section after it is gone. Without the named variable
        // it would end at once.
        const auto door = NarrowedDoor();
        HingedPrices().FramedDoorSection();
    }
    HingedPrices().GlassSection();
    cut_list::AddGlassLine(cut_list::SeatGlass(1, SC::OppositeReturnSide(), u.Slope1, u.Plumb1));
    cut_list::AddGlassLine(cut_list::SeatGlass(2, u.ReturnSide, u.Slope2, u.Plumb2));
    cut_list::AddHeaderBead(HeavyHeader(), u.Inline1 + u.Return1);
    DoorHardware();
    // With false, a unit without a heavy header gets the second post kit, and one with it gets no
    // post kit.
    ReturnHardware(false);
}

QUORVEX_FORM(Fhd049f)

}  // namespace hubara
