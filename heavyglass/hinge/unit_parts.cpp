/*
 * Works out which hinges a unit needs and hands the rule to the shared door parts code, which
 * fills the parts list. Hinge type, back plate, face and range from the unit state are turned into
 * a role text, and PartCode looks up the part code for that text. Hinges on a wall are counted per
 * door, hinges on glass per hinged edge, where the neighbouring panel may call for a mixture of
 * both kinds. Sizes are read from the form's entries, so those must be filled in before the parts
 * are built.
 */
#include "heavyglass/hinge/unit_parts.h"

#include <cmath>
#include <cstdlib>

#include "heavyglass/common/contract/form_names.h"
#include "heavyglass/common/contract/heavy_glass_form.h"
#include "heavyglass/common/glass/glass_builder.h"
#include "heavyglass/common/parts/door_parts.h"
#include "heavyglass/common/parts/parts_list.h"
#include "heavyglass/common/parts/unit_parts.h"
#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/dimensions.h"
#include "heavyglass/common/state/settings_values.h"
#include "heavyglass/common/state/unit_helpers.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/hinge/mod_swingara.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/forms/form.h"
#include "platform/ini/ini.h"

namespace heavyglass::modSwingara {

namespace {

using mParts::AddPart;
using mParts::PartCode;
using SharedVariables::Unit;

// Reads the number from a form control by name, so the result follows what is entered on the form
// rather than the unit state.
double EntryNumber(const char* name) { return ToNumber(FormValue(name)); }

// "standard beveled", "heavy square", ...: the hinge family of the series
// and face, empty for a series or face without glass-to-glass hinges.
std::string GlassHingeFamily() {
    const UnitState& u = Unit();
    if ((u.HngType != 1 && u.HngType != 3) || (u.HngFace != 1 && u.HngFace != 2)) return {};
    return std::string(u.HngType == 3 ? "heavy" : "standard") +
           (u.HngFace == 2 ? " square" : " beveled");
}

// The role text must match the catalogue's wording exactly, for example "Glass hinge heavy square
// 90 adjustable".
std::string GlassHinge(const std::string& family, int angle, bool adjustable) {
    return PartCode("Glass hinge " + family + " " + std::to_string(angle) +
                    (adjustable ? " adjustable" : ""));
}

// Hinge rows of one hinged edge: the first item beside it decides.
void AddEdgeHinges(const PanelSlot& item, double itemHeight, int hinges) {
    const UnitState& u = Unit();
    const bool buttress = IsButtress(item.Kind);
    const std::string gtg = GtgHingePrefix(item.Post);
    // With the hinge 8 inches from the edge, a buttress up to 4 high leaves both door hinges on
    // glass, since 8 >= 4 + 4.
    if (buttress && u.HngEdge >= item.ButtressHeight + 4) {
        AddPart(gtg, hinges, hinges);
        return;
    }
    const double doorHeight = EntryNumber(names::txtDrHeight);
    // The hinges are split between wall and glass. Take a panel 60 high over a buttress of 40, a
    // unit of 78, a door of 76 and a hinge edge of 8: 55 is more than 8 + 2, so one hinge goes on
    // the wall. With three hinges a second joins it, as 40 reaches half of 76, leaving one on
    // glass.
    if (buttress && itemHeight - 5 > u.HngEdge + (EntryNumber(names::txtUnitHeight) - doorHeight)) {
        int onWall = 1;
        AddPart(HingePartPrefix(), 1, 1);
        if (hinges == 3 && item.ButtressHeight >= doorHeight / 2) {
            AddPart(HingePartPrefix(), 1, 1);
            ++onWall;
        }
        AddPart(gtg, hinges - onWall, hinges - onWall);
        return;
    }
    // What remains is not split: beside a buttress the hinges are wall-mounted, beside another
    // kind of panel they are glass-to-glass.
    AddPart(buttress ? HingePartPrefix() : gtg, hinges, hinges);
}

void AddHinges() {
    const UnitState& u = Unit();
    const int doors = SharedVariables::DoorCount();
    const int hinges = HingeCount();
    if (!HingesOnGlass()) {
        AddPart(HingePartPrefix(), hinges * doors, hinges * doors);
        return;
    }
    const bool french = FormTicked(names::optFrench);
    // A French door has both edges hinged, so both branches run and each adds a full set. The
    // height taken is that of the panel's edge facing the door: the right edge of the left panel,
    // the left edge of the right one.
    if (FormTicked("OptHngLeft") || french)
        AddEdgeHinges(u.LeftSlots[0], u.LeftSlots[0].HeightR, hinges);
    if (FormTicked("OptHngRight") || french)
        AddEdgeHinges(u.RightSlots[0], u.RightSlots[0].HeightL, hinges);
}

}  // namespace

// Beveled is the answer for other pairs of back plate and face than the two tested here. Type 3,
// back plate 1, face 1 and a range other than 0 give "Wall hinge heavy offset adjustable".
std::string HingeRole() {
    const UnitState& u = Unit();
    std::string family = "beveled";
    if (u.BackPlate == 1 && u.HngFace == 1)
        family = "offset";
    else if (u.BackPlate == 0 && u.HngFace == 2)
        family = "square";
    return std::string("Wall hinge ") + (u.HngType == 3 ? "heavy " : "standard ") + family +
           (u.HngRange != 0 ? " adjustable" : "");
}

std::string HingePartPrefix() { return PartCode(HingeRole()); }

std::string GtgHingePrefix(int angle) {
    const UnitState& u = Unit();
    const int a = std::abs(angle);
    if (a == 0) return HingePartPrefix();
    const std::string family = GlassHingeFamily();
    if (family.empty()) return {};
    std::string prefix;
    if (a == 135) prefix = GlassHinge(family, 135, false);
    if (a < 203 && angle > 157) prefix = GlassHinge(family, 180, true);
    if (a == 90) prefix = GlassHinge(family, 90, false);
    // Stands after the plain 135 case so that it replaces that result for the adjustable heavy
    // series.
    if (a == 135 && u.HngType == 3 && u.HngRange == 1) prefix = GlassHinge(family, 135, true);
    // A fixed hinge without a price falls back to the adjustable one.
    if (prefix.empty() || mParts::ItemPrice(prefix) == 0) {
        // The ranges also catch angles without a hinge of their own: 120 matches no case above and
        // becomes the adjustable 135. An angle such as 45 falls outside the three ranges and gives
        // an empty code.
        if (a > 112 && a < 158) return GlassHinge(family, 135, true);
        if (a > 157 && a < 203) return GlassHinge(family, 180, true);
        if (a > 67 && a <= 112) return GlassHinge(family, 90, true);
    }
    return prefix;
}

bool IsPlainHandle() {
    return SharedVariables::HandleFamilyOf(Unit().DoorHandle) == HandleFamily::Plain;
}

// Doors of 65 or more start from 35, lower ones from half their height rounded by RoundUpEven. A
// span up to 8 lowers that by 3, a longer one by half the span: a 76 door gives 32 with span 6 and
// 29 with span 12. The cast drops a fraction, so span 9 gives 30, not 30.5.
int DefaultPullRise() {
    const double height = EntryNumber(names::txtDrHeight);
    const int r = height >= 65 ? 35 : SharedControls::RoundUpEven(height / 2);
    const float span = Unit().cpSpan;
    return span <= 8 ? r - 3 : static_cast<int>(r - span / 2);
}

std::string WarehouseCode() {
    static const std::string code = Settings::Text(modINI::kGeneral, "Warehouse", "07");
    return code;
}

void AddUnitParts() {
    // AddHinges is passed as a function for the shared code to call. The header needs both a top
    // choice of 5 and at least one panel.
    mParts::AddDoorUnitParts({.Hinges = AddHinges,
                              .Header = Unit().AtTop == 5 && HasPanels(),
                              .OperableTransom = FormTicked(names::mnuOperable)});
}

}  // namespace heavyglass::modSwingara
