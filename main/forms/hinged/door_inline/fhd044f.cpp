// Fhd044f: a hinged door with one inline panel on a buttress beside it.
#include "main/forms/hinged/cut_list.h"
#include "main/forms/hinged/door_inline/door_inline_forms.h"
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
#include "main/pricing/hardware.h"

namespace hubara {

namespace SC = SharedControls;
using door_inline::ButtThresholdLine;
using door_inline::InlineKey;
using door_inline::PanelKitHardware;
using door_inline::PanelKitTaken;
using door_inline::WallJambLine;

// Sizes the glass, sketches the plan and writes the notes and cut list for a door whose inline
// panel stands on a buttress. The inline width and the rise are bound to the shared Unit(), and
// both must be usable before the panel gets a size. The rise then shortens the glass, the snap
// post and the jamb above the buttress, so a change to how it is deducted has to be made in
// SizePanels and in CutList alike.
class Fhd044f : public HingedForm {
  public:
    Fhd044f();
    std::string LayoutKey() const override;

    blocks::DoorUnit unit{*this};
    blocks::OneInline inline1{*this};
    blocks::RiseEntry rise{*this, 1};
    blocks::PickerLabel lblLev1{*this, names::lblLev1, "Level"};
    forms::CheckBox& ckNo116 = blocks::Check(*this, names::ckNo116, "No 116");
    blocks::StandardDoorOptions options{*this};
    blocks::UnitResults results{*this};

  protected:
    void SizePanels() override;
    void PanelFindings() override;
    void AddPanelElements() override;
    void LayoutNotes() override;
    void CutList() override;
};

Fhd044f::Fhd044f()
    : HingedForm("Fhd044f", "Lumora Hinge Fhd044", {.loadDefaults = {"optHngLeft", "optPnlLeft"}}) {
    AddPanel(inline1.panel, &UnitState::Inline1, 1);
    AddRise(rise, &UnitState::Rise1);
}

// The glass width follows from the inline entry and the height from the unit height above the
// rise. A missing inline or an unusable rise leaves the panel unsized.
void Fhd044f::SizePanels() {
    UnitState& u = Unit();
    u.PanelUnits = 1;
    SetPanelGlass(1, u.Inline1 > 0 && SizedOnRise(u.Rise1), u.Inline1 - kInlineDeduction,
                  ButtressHeight(u.Rise1));
}

void Fhd044f::PanelFindings() { SC::CheckRise(&rise.Entry, Unit().Rise1); }

// Passes the rise where the level panel passes the unit height, and names no end condition.
void Fhd044f::AddPanelElements() {
    AddPlanPanel({.kind = "But Inline",
                  .width = plan::Value(plan::kInline),
                  .rise = plan::Value(plan::kRise1),
                  .direction = SC::OtherSideIndex()});
}

void Fhd044f::LayoutNotes() {
    const UnitState& u = Unit();
    cut_list::AddValueNotes({{" Seat Sloped:", u.Slope1}, {" Wall Out:", u.Plumb1}});
    // The 119 adds no text in this list; only the 124 and the missing threshold do.
    OptionNotes({{Ticked(names::optHH), " Heavy Header-   "},
                 {u.ThresholdKind == names::kThold124, " 124 T-hold-  "},
                 {u.ThresholdKind == names::kTholdNone, " No T-hold-  "},
                 {u.No116, " No 116 option  "}});
    NonStandardThresholdNote();
}

void Fhd044f::CutList() {
    const UnitState& u = Unit();
    HingedPricing& door = HingedPrices();
    const int q = u.Qty;
    // Asks about the buttress kit, a separate question from the level panel's.
    const bool kit = PanelKitTaken(door.AskStockButtressPanelKit);
    if (!kit) {
        cut_list::AddHeader(Ticked(names::optHH), 0);
        // The threshold runs under the door only.
        cut_list::AddThreshold(u.DoorWidth);
        // These two jambs run the unit's height; the shorter one on the buttress follows below,
        // which makes three for each unit.
        WallJambLine();
        // Height left above the buttress: 70 with a rise of 4 gives 65 3/8. The snap post takes
        // all of it, and the jamb also loses the seat's slope, so a slope of 1/2 leaves 64 7/8.
        const double panel = u.UnitHeight - u.Rise1 - 0.625;
        SC::AddPartLine(q, SC::PartCode("SnapPost"), "SNAP POST", panel, "");
        // Written for every threshold kind, unlike on Fhd035f, because the door's threshold stops
        // at the door and never reaches under the panel.
        ButtThresholdLine("BUTT T-HOLD");
        SC::AddPartLine(q, SC::PartCode("WallJamb"), "WALL JAMB", panel - u.Slope1, "");
    }
    SC::AddCutSheetLine("");
    SC::AddMullionParts();
    door.FramedDoorSection();
    door.GlassSection();
    cut_list::GlassLine glass = cut_list::SeatGlass(1, u.PanelSide, u.Slope1, u.Plumb1);
    // Has to be set before AddGlassLine writes the line; SeatGlass is not told about the kit.
    glass.bead = !kit;
    cut_list::AddGlassLine(glass);
    cut_list::AddHeaderBead(Ticked(names::optHH), u.Inline1);
    DoorHardware();
    PanelKitHardware(kit, Ticked(names::optHH));
}

std::string Fhd044f::LayoutKey() const { return InlineKey("D044"); }

QUORVEX_FORM(Fhd044f)

}  // namespace hubara
