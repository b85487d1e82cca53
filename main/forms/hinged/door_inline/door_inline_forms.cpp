// What the forms of the family share: see door_inline_forms.h.
#include "main/forms/hinged/door_inline/door_inline_forms.h"

#include "main/forms/hinged/cut_list.h"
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
using namespace door_inline;

namespace door_inline {

// Holds the pieces that the forms of a door with one inline panel build their plan and cut sheet
// from. The helpers take their sizes and quantities from the shared Unit(), and the line writers
// append to the cut sheet, so the order of calls is the order of the lines. PanelKitTaken comes
// first in a cut list: it writes the heading, and its answer tells the caller whether to write the
// extrusions and PanelKitHardware whether to add anything.
plan::Panel LevelInline() {
    return {.kind = "Lev Inline",
            .width = plan::Value(plan::kInline),
            .height = plan::Value(plan::kHeight),
            .direction = SC::OtherSideIndex(),
            .endCondition = "Wall"};
}

// The heading is written before the question, so it stands whether or not the kit is taken.
bool PanelKitTaken(basic::Step<bool()>& ask) {
    SC::AddExtrusionHeader();
    const bool kit = ask();
    if (kit) SC::AddPartLine(Unit().Qty, Unit().PanelKitCode, "Panel Kit", 0, "");
    return kit;
}

// Two jambs for each unit, so a quantity of 3 gives 6. A 70 height with no threshold adjustment
// gives 68 3/4.
void WallJambLine() {
    const UnitState& u = Unit();
    SC::AddPartLine(2 * u.Qty, SC::PartCode("WallJamb"), "WALL JAMB",
                    u.UnitHeight - 1.25 + u.ThresholdDoorAdjust, "");
}

// Takes 7/8 off the inline entry: 22 gives 21 1/8.
void ButtThresholdLine(const char* description) {
    SC::AddPartLine(Unit().Qty, SC::PartCode("Threshold", "Butt"), description,
                    Unit().Inline1 - 0.875, "");
}

// A taken kit returns before the heavy header's part too, so `heavy` counts only without a kit.
void PanelKitHardware(bool kit, bool heavy) {
    if (kit) return;
    cut_list::AddPanelHardware({{"SinglePanelKit", 1, true}});
    if (heavy) SC::AddHardwareLine(SC::PartCode("HeavyHeaderHardware"));
}

std::string InlineKey(const char* layout) {
    return LayoutKeyOf(layout, {Unit().PanelSide, Unit().HingeSide});
}

}  // namespace door_inline

void RegisterDoorInlineForms(forms::FormRegistry& registry) {
    QUORVEX_REGISTER(registry, Fhd035f);
    QUORVEX_REGISTER(registry, Fhd044f);
    QUORVEX_REGISTER(registry, Fhd035h);
}

}  // namespace hubara
