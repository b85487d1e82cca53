// Bypass build-door blocks: see bypas_print.h.
#include "main/pricing/bypas_print.h"

#include <string>

#include "main/forms/names.h"
#include "main/forms/product_form.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/dimensions.h"
#include "main/library/hardware_lines.h"
#include "main/library/part_codes.h"
#include "main/pricing/door_print.h"
#include "main/state/shared_variables.h"
#include "platform/forms/controls.h"

namespace hubara::BypasPrint {

namespace {

using SharedControls::PartCode;

// Frame allowances over the glass: the light frames and the Halvern frame.
constexpr double kLightFrame = 1 + 3.0 / 16;
constexpr double kHalvernFrame = 1 + 11.0 / 16;
// One inch more than kHalvernFrame, so the hinge jamb comes out an inch longer than the stiles
// beside it.
constexpr double kHalvernHingeJamb = 2 + 11.0 / 16;

struct DoorGlass {
    double width, height;
};

// A missing control or caption gives empty text, which StartBlock hands to ParseDimensionOrZero
// like any other caption.
std::string Caption(std::string_view label) {
    auto* c = CurrentControl(label);
    return c ? c->Get("Caption").value_or("") : std::string();
}

// The heading (or an empty line for a knock-down door) and the glass size.
DoorGlass StartBlock() {
    // Each door function calls this first, because it adds the block's opening line as well as
    // reading the glass size. A missing glass box counts as not knocked down.
    auto* glass = CurrentControl<forms::ComboBox>(names::DrGlass1);
    const bool kd = glass && glass->Text() == "KD";
    SharedControls::AddCutSheetLine(kd ? "" : "     BUILD DOOR");
    return {SharedControls::ParseDimensionOrZero(Caption(names::DGW)),
            SharedControls::ParseDimensionOrZero(Caption(names::DGH))};
}

// The role selects the part code, while the name is passed on as given, so "RAIL" and "RAILS" can
// both stand for the HvbRail part.
void Line(int quantity, const char* role, const char* name, double length,
          const std::string& note = {}) {
    SharedControls::AddPartLine(quantity, PartCode(role), name, length, note);
}

}  // namespace

// Two rails and two stiles frame each leaf, so 2 leaves and a Qty of 3 give 12 of each. Rails
// follow the glass width and stiles its height: glass of 30 by 70 gives 31.1875 and 71.1875.
void OxbBuildDoor(int leaves) {
    const DoorGlass g = StartBlock();
    const int q = Unit().Qty;
    Line(2 * leaves * q, "OxbRail", "RAILS", g.width + kLightFrame);
    Line(2 * leaves * q, "OxbStile", "STILE", g.height + kLightFrame, "Large Center Holes");
    SharedControls::RecordOxbDoorParts();
}

void HvbBuildDoor(int leaves) {
    const DoorGlass g = StartBlock();
    const int q = Unit().Qty;
    Line(2 * leaves * q, "HvbRail", "RAILS", g.width + kHalvernFrame);
    Line(2 * leaves * q, "HvbStile", "STILES", g.height + kHalvernFrame);
    SharedControls::RecordHvbDoorParts();
}

void LqbBuildDoor(int leaves) {
    const DoorGlass g = StartBlock();
    const UnitState& u = Unit();
    const int q = u.Qty;
    Line(2 * leaves * q, "LqbRail", "RAILS", g.width + kLightFrame);
    // The standard towel bar is fixed through the stile's centre holes.
    Line(2 * leaves * q, "LqbStile", "STILES", g.height + kLightFrame,
         u.HandleStyle == 0 ? "" : "No Center Holes In Stile");
    SharedControls::RecordLqbDoorParts();
}

// One leaf per unit, so quantities depend on Qty alone. The two uprights are different parts and
// get a line each, with only the HvbStile line noted as having no holes.
void HvpBuildDoor() {
    const DoorGlass g = StartBlock();
    const int q = Unit().Qty;
    Line(q, "HvbMagStile", "MAG STILE", g.height + kHalvernFrame);
    Line(q, "HvbStile", "STILE", g.height + kHalvernFrame, "NO HOLES");
    Line(2 * q, "HvbRail", "RAILS", g.width + kHalvernFrame);
}

// Three uprights per door, each on its own line. For glass 70 high the jamb is 72.6875 and both
// stiles are 71.6875.
void HvhBuildDoor() {
    const DoorGlass g = StartBlock();
    const int q = Unit().Qty;
    const double jamb = g.height + kHalvernHingeJamb;
    // The sleeve is chosen by the jamb's own length, not by the glass height, so both must come
    // from the same value.
    Line(q, "HvbHingeJamb", "HINGE JAMB", jamb, LmoDoorPrint::SleevePart(jamb) + " sleeve");
    Line(q, "HvbHingeStile", "HINGE STILE", g.height + kHalvernFrame);
    Line(q, "HvbMagStile", "STRIKE STILE", g.height + kHalvernFrame);
    Line(2 * q, "HvbRail", "RAIL", g.width + kHalvernFrame);
}

}  // namespace hubara::BypasPrint
