/*
 * Prints a unit in words, in the order it stands from the left wall to the right one: left panels,
 * door line with its settings, right panels, then options and fittings. The door line's measures
 * come in as DoorLineValues, while slots and hardware are read from the global unit and a few
 * ticks and texts from the open form, so all three have to describe the same unit. Text goes out
 * through one UnitDescription, where Line prints a whole line and Open starts one that Add
 * continues and End finishes.
 */
#include "heavyglass/roller/unit_description.h"

#include "heavyglass/common/contract/form_names.h"
#include "heavyglass/common/documents/unit_description.h"
#include "heavyglass/common/state/dimensions.h"
#include "heavyglass/common/state/unit_helpers.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/common/state/vocabulary.h"
#include "heavyglass/roller/mod_dere_vevo.h"
#include "platform/basic/numbers.h"
#include "platform/draw/canvas.h"

namespace heavyglass::modDereVevo {

namespace {

using SharedControls::UnitDescription;
using SharedVariables::Unit;

std::string Measure(double inches) { return SharedControls::FormatFraction(inches) + "\""; }
// Settings are printed as plain numbers, unlike the fractions of Measure.
std::string Number(double value) { return basic::Str(value); }

void Panel(UnitDescription& d, const PanelSlot& s, bool left) {
    d.Line(11, s.Kind + ": " + (s.GlassKD ? "KD THIS PANEL." : ""));
    d.PanelSizes(s, left, false);
}

// Slots are numbered outward from the door, so the left side runs from the last slot down to 0 and
// the right side from 0 up. With two left panels, slot 1 is printed before slot 0, as seen from
// the left wall. Empty slots are skipped without ending the loop.
void Side(UnitDescription& d, bool left) {
    const std::vector<PanelSlot>& slots = Unit().Slots(left);
    if (left) {
        for (int i = kLastKindSlot; i >= 0; --i)
            if (SharedVariables::SlotPresent(slots[i].Kind)) Panel(d, slots[i], true);
    } else {
        for (int i = 0; i <= kLastKindSlot; ++i)
            if (SharedVariables::SlotPresent(slots[i].Kind)) Panel(d, slots[i], false);
    }
}

void Seats(UnitDescription& d, const DoorLineValues& v) {
    const struct {
        const char* label;
        double seat, rise, level, plumb;
    } seats[] = {
        {"Fixed panel Seat:", v.Fixed.Seat, v.Fixed.Rise, v.Fixed.SeatLev, v.Fixed.RisePlm},
        {"Fixed panel Seat2:", v.Fixed.Seat2, v.Fixed.Rise2, v.Fixed.Seat2Lev, v.Fixed.Rise2Plm},
        {"Extra panel Seat:", v.Extra.Seat, v.Extra.Rise, v.Extra.SeatLev, v.Extra.RisePlm},
        {"Extra panel Seat2:", v.Extra.Seat2, v.Extra.Rise2, v.Extra.Seat2Lev, v.Extra.Rise2Plm}};
    // The seat decides alone: a row with no seat is left out even if its rise is set. Seats of 4
    // and 2 on the fixed panel and none on the extra one give two lines.
    for (const auto& s : seats)
        if (s.seat > 0)
            d.Line(7, std::string(s.label) + SharedControls::FormatFraction(s.seat) +
                          ", Rise:" + SharedControls::FormatFraction(s.rise) +
                          ", Seat:" + SharedVariables::LevelText(s.level) +
                          ", Rise:" + SharedVariables::PlumbText(s.plumb));
}

void DoorLine(UnitDescription& d, const DoorLineValues& v) {
    const UnitState& u = Unit();
    // The door's own KD mark comes with the values, but those of the fixed and extra panels are
    // read from the form.
    const bool fixedKD = FormTicked(names::ckFixedKD), extraKD = FormTicked(names::ckExtraKD);
    if (v.DoorKD || fixedKD || extraKD)
        d.Line(7, std::string(v.DoorKD ? "Door panel is KD. " : "") +
                      (fixedKD ? "Fixed panel is KD. " : "") +
                      (extraKD ? "Extra panel is KD." : ""));
    d.Line(7, "Opening: " + Measure(v.Total) + ", " + FormValue(names::lblLevel));
    d.Line(7, std::string(v.DoubleDoor ? "Double Doors: " : "Door: ") + Measure(v.DoorWidth) +
                  " Width " + (v.ExtraPanel > 0 ? ", ExtraPanel: " + Measure(v.ExtraPanel) : ""));
    const double height2 = ToNumber(FormValue(names::txtDrHeight2));
    // Unit height and second height appear only where they differ from the door height. With 78
    // for door and unit and 78.25 as second height, the line gives the left and right heights and
    // no unit height.
    d.Line(7, "Door Height: " + Measure(v.DoorHeight) + "  " +
                  (v.UnitHeight != v.DoorHeight ? "Unit Height: " + Measure(v.UnitHeight) + "  "
                                                : "") +
                  (height2 != v.DoorHeight ? " Left, " + Measure(height2) + " Right" : ""));
    Seats(d, v);
    d.Line(7, std::string(u.AcrylicDam ? "With Acrylic Dam, " : "") +
                  (u.MetalDam ? "With Metal Dam, " : "") +
                  (u.OptionalGuide ? "With Deluxe Floor Guide, " : "") +
                  SharedVariables::HandleText());
    // This line is opened but not ended here. Settings follows directly and ends with End even
    // when it has nothing to add.
    d.Open(7, FSealText(v.FSeal) + " between panels, " + SharedVariables::StrikeSealText() +
                  " @ Strike");
}

// The settings off their standard values, each with what differs. The
// roller span and hole are named too: a line with no value says nothing.
void Settings(UnitDescription& d) {
    const UnitState& u = Unit();
    // The check covers the group, and the single tests inside it choose which values to name, so a
    // standard group prints no heading.
    if (!CheckDoorDeducts(true)) {
        d.Open(7, "Non-standard door deducts : ");
        if (IsNonStandardBottomGap()) d.Add("Gap below door " + Number(u.drBtmGap));
        if (IsNonStandardDoorLap()) d.Add("Panel overlap " + Number(u.DoorLap));
    }
    if (!CheckRollerLocations(true)) {
        d.Open(7, "Non-standard roller location : ");
        if (IsNonStandardRailDrop()) d.Add("Down from top " + Number(u.nchDown));
        if (IsNonStandardNotchEdge()) d.Add("In from edge " + Number(u.nchEdge));
        if (IsNonStandardNotchSpan()) d.Add("Roller span " + Number(u.nchSpan));
        if (IsNonStandardNotchHole()) d.Add("Roller hole " + Number(u.nchHole));
    }
    if (!CheckBarClampLocations(true)) {
        d.Open(7, "Non-standard bar clamp location : ");
        if (IsNonStandardClampEdge()) d.Add("From edge " + Number(u.pnlEdge));
        if (IsNonStandardClampSpan()) d.Add("Span between " + Number(u.pnlSpan));
    }
    d.End();
    d.End();
}

}  // namespace

std::string FSealText(bool fSeal) { return fSeal ? "With F-Seal" : "Without F-Seal"; }

void PrintUnitDescription(draw::Canvas& page, const DoorLineValues& v) {
    UnitDescription d(page);
    d.QuantityLine();
    d.End();
    d.WallLine(true, " Left wall: ");
    d.End();
    Side(d, true);
    DoorLine(d, v);
    Settings(d);
    Side(d, false);
    d.WallLine(false, " Right wall: ");
    d.End();
    d.Line(7, "Clamp/U-Channel Options:");
    d.Open(7, "");
    d.ChannelOptions();
    // The clamp notes need panels as well as the menu tick; a unit without slot panels passes
    // false whatever the menu says.
    const bool panels = SharedVariables::CountPanels() > 0;
    d.ClampNotes(panels && FormTicked(names::mnuIncludeGTG));
    d.End();
    d.Fittings();
}

}  // namespace heavyglass::modDereVevo
