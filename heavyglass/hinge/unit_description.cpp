/*
 * Writes a unit out as lines of text on a canvas, reading across the opening from the left wall
 * over the door to the right wall, then adding deductions, channel options and fittings.
 * PrintUnitDescription fixes that order and passes one Description through it, whose methods build
 * their lines with the Line, Open, Add and End calls of the shared base. Measurements come from
 * the shared unit state, while some choices are read from the product form by control name, so
 * form and state need to describe the same unit when this runs.
 */
#include "heavyglass/hinge/unit_description.h"

#include <cstdlib>

#include "heavyglass/common/contract/form_names.h"
#include "heavyglass/common/contract/heavy_glass_form.h"
#include "heavyglass/common/documents/unit_description.h"
#include "heavyglass/common/parts/parts_view.h"
#include "heavyglass/common/state/dimensions.h"
#include "heavyglass/common/state/unit_helpers.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/common/state/vocabulary.h"
#include "heavyglass/hinge/mod_swingara.h"
#include "platform/basic/numbers.h"
#include "platform/draw/canvas.h"

namespace heavyglass::modSwingara {

namespace {

using SharedVariables::Unit;

std::string Number(double value) { return basic::Str(value); }

// The side's wall kind: a slot's kind that begins with "Wall" and is more
// than "Wall".
class Description : public SharedControls::UnitDescription {
  public:
    using UnitDescription::UnitDescription;

    void Panel(const PanelSlot& s, bool left) {
        if (s.GlassKD) Line(7, "KD THIS PANEL.");
        if (s.StockCustom) Line(7, "This panel is STOCK-CUSTOM.");
        Line(11, s.Kind + ": " + CornerText(s));
        PanelSizes(s, left, true);
    }

    void Door() {
        const UnitState& u = Unit();
        if (u.DoorKD) Line(7, "KD THIS PANEL");
        if (u.booDoorStockCustom) Line(7, "This panel is STOCK-CUSTOM.");
        Open(11, "Door: " + FormValue(names::cmbHingeType) +
                     (u.HngRange == 1 ? " Adjustable" : "") +
                     (u.BackPlate == 0 ? " H-Back" : " Offset Backplate"));
        // A hinge at 8 inches goes unmentioned; a distance such as 10 is written out.
        if (u.HngEdge != 8) Add(basic::Str(u.HngEdge) + "\" from edge. ");
        if (u.noDoor)
            Line(7, "No Door");
        else
            DoorHardware("", " @ Hinge, ", false);
        DoorSizes();
        // The soffit is mentioned only for a door without panels and without a transom height, and
        // only when its box is ticked.
        if (u.TransomHeight == 0 && !HasPanels() && FormTicked("ckToSoffit")) Add(", to Soffit");
        if (FormTicked(names::ckTransom))
            Add(", with " + Number(u.TransomHeight) + "\"" +
                (FormTicked(names::mnuOperable) ? " Operable" : " Fixed") + " transom. ");
        End();
        End();
    }

    void Deducts() {
        const UnitState& u = Unit();
        // Exact comparison works here because the three values are whole sixteenths, which
        // floating point holds exactly: 0.4375 is 7/16. With a bottom gap of 0.5 and the rest
        // standard, the heading is followed by the -Bottom entry alone.
        if (!(u.drBtmGap == 0.375 && u.drDeduct == 0.4375 && u.drTopGap == 0.1875 &&
              !u.drDeductInline)) {
            Open(7, "Non-Standard Door Deductions; ");
            if (u.drDeductInline) Add(" -Door deduct from inline");
            if (u.drBtmGap != 0.375) Add(" -Bottom:" + Number(u.drBtmGap));
            if (u.drDeduct != 0.4375) Add(" -Width:" + Number(u.drDeduct));
            if (u.drTopGap != 0.1875) Add(" -Top to Soffit :" + Number(u.drTopGap));
            End();
        }
        if (!IsStandardNotch(true)) Line(7, "Non-Standard Hinge Notch Dimensions:");
        End();
    }

    void Channels() {
        const UnitState& u = Unit();
        if (!HasPanels()) return;
        Line(11, "Selected Panel U-Channel Options:");
        Line(7, SharedVariables::PanelInstallText(u.PanelInstall));
        ChannelOptions();
        DeductNotes();
        ClampNotes(FormTicked(names::mnuIncludeGTG));
    }
};

}  // namespace

void PrintUnitDescription(draw::Canvas& page) {
    const UnitState& u = Unit();
    Description d(page);
    d.QuantityLine();
    d.End();
    d.WallLine(true, "Left wall: ");
    d.End();
    // The left side counts down because slot 0 stands next to the door: the outermost panel is
    // printed first and slot 0 last, just before the door. The right side counts up for the same
    // reason.
    for (int i = kLastKindSlot; i >= 0; --i)
        if (SharedVariables::SlotPresent(u.LeftSlots[i].Kind)) d.Panel(u.LeftSlots[i], true);
    d.Door();
    for (int i = 0; i <= kLastKindSlot; ++i)
        if (SharedVariables::SlotPresent(u.RightSlots[i].Kind)) d.Panel(u.RightSlots[i], false);
    d.WallLine(false, "Right wall: ");
    d.Deducts();
    d.Channels();
    d.Fittings();
}

}  // namespace heavyglass::modSwingara
