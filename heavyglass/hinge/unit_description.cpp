#include "heavyglass/hinge/unit_description.h"

#include <cstdlib>

#include "heavyglass/common/documents/unit_description.h"
#include "heavyglass/common/form/form_names.h"
#include "heavyglass/common/form/heavy_glass_form.h"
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

std::string Measure(double inches) { return SharedControls::FormatFraction(inches); }
std::string Number(double value) { return basic::Str(value); }

// The side's wall kind: a slot's kind that begins with "Wall" and is more
// than "Wall".
class Description : public SharedControls::UnitDescription {
  public:
    using UnitDescription::UnitDescription;

    void Panel(const PanelSlot& s, bool left) {
        if (s.GlassKD) Line(7, "KD THIS PANEL.");
        if (s.StockCustom) Line(7, "This panel is STOCK-CUSTOM.");
        std::string corner;
        if (s.Kind.find("Inline") == std::string::npos) {
            if (!s.MiterGlass)
                corner = "The corner is NOT mitered. ";
            else
                corner = std::string("The corner IS mitered, ") +
                         (s.MiterStyle == 2   ? "all applied to previous panel"
                          : s.MiterStyle == 1 ? "all applied to this panel"
                                              : "split between this and previous panel");
        }
        Line(11, s.Kind + ": " + corner);
        PanelSizes(s, left, true);
    }

    void Door() {
        const UnitState& u = Unit();
        if (u.DoorKD) Line(7, "KD THIS PANEL");
        if (u.booDoorStockCustom) Line(7, "This panel is STOCK-CUSTOM.");
        Open(11, "Door: " + FormValue(names::cmbHingeType) +
                     (u.HngRange == 1 ? " Adjustable" : "") +
                     (u.BackPlate == 0 ? " H-Back" : " Offset Backplate"));
        if (u.HngEdge != 8) Add(std::to_string(u.HngEdge) + "\" from edge. ");
        if (u.noDoor) {
            Line(7, "No Door");
        } else {
            Open(7, std::string(u.AcrylicDam ? "With Acrylic Dam, " : "") +
                        (u.MetalDam ? "With Metal Dam, " : "") +
                        (u.Threshold ? "With Threshold, " : "") + SharedVariables::HandleText());
            End();
            const char* sweeps[] = {"No Drip Sweep, ", "Stick-On Drip Sweep, ",
                                    "Dual Wipe Drip Sweep, ", "H-Wipe Drip Sweep, "};
            Line(7, SharedVariables::HingeSealText() + " @ Hinge, " +
                        SharedVariables::StrikeSealText() + " @ Strike, " +
                        (u.DoorSweep >= 0 && u.DoorSweep <= 3 ? sweeps[u.DoorSweep] : ""));
        }
        auto box = [](const char* name) { return Measure(ToNumber(FormValue(name))); };
        Open(7, box(names::txtDoorWidth) + " Width , ");
        if (FormTicked(names::optFrench)) {
            HeavyGlassForm* form = ActiveForm();
            Add(Measure(form ? form->D1().value_or(0) : 0) + " Left Door , " +
                Measure(form ? form->D2().value_or(0) : 0) + " Right Door , ");
            Open(7, "");
        }
        Add(box(names::txtDrHeight) + " Door Ht Left , " + box(names::txtDrHeight2) +
            " Door Ht Right, " + box(names::txtUnitHeight) + " Unit height, ");
        Line(7, u.strDoorLev);
        Line(7, u.strHeadrLev);
        if (u.TransomHeight == 0 && !HasPanels() && FormTicked("ckToSoffit")) Add(", to Soffit");
        if (FormTicked(names::ckTransom))
            Add(", with " + Number(u.TransomHeight) + "\"" +
                (FormTicked(names::mnuOperable) ? " Operable" : " Fixed") + " transom. ");
        End();
        End();
    }

    void Deducts() {
        const UnitState& u = Unit();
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
        const double blocks[] = {u.setbNone, u.setbLow, u.setbHigh, u.setbClip, u.setbClamp};
        const double blockStd[] = {0.0625, 0.125, 0.125, 0.0625, 0.0625};
        if (u.AtBtm >= 0 && u.AtBtm <= 4 && blocks[u.AtBtm] != blockStd[u.AtBtm])
            Line(7, "Non-Standard Setting Block Calculation: " + Number(blocks[u.AtBtm]));
        const double walls[] = {u.walldNone, u.walldLow, u.walldHigh, u.walldClip, u.walldClamp};
        const double wallStd[] = {0.0625, 0.1875, 0.3125, 0.125, 0.0625};
        if (u.AtWall >= 0 && u.AtWall <= 4 && walls[u.AtWall] != wallStd[u.AtWall])
            Line(7, "Non-Standard Wall Deduction: " + Number(walls[u.AtWall]));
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
