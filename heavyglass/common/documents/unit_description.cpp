/*
 * Prints the written description of a unit onto a canvas, piece by piece, in the order the caller
 * chooses. The pieces take their values from the shared unit, the door sizes from the active
 * form's boxes, and a panel's sizes from the slot passed in. All printing goes through four small
 * helpers, of which Open and Add leave the line unfinished, so a piece that uses them has to end
 * it or print on from there. Nothing here changes the unit.
 */
#include "heavyglass/common/documents/unit_description.h"

#include <cctype>
#include <cstdlib>
#include <type_traits>
#include <vector>

#include "heavyglass/common/contract/form_names.h"
#include "heavyglass/common/contract/heavy_glass_form.h"
#include "heavyglass/common/parts/parts_view.h"
#include "heavyglass/common/state/dimensions.h"
#include "heavyglass/common/state/door_module.h"
#include "heavyglass/common/state/unit_helpers.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/common/state/vocabulary.h"
#include "platform/basic/numbers.h"
#include "platform/draw/canvas.h"

namespace heavyglass::SharedControls {

namespace {

using SharedVariables::Unit;

std::string Measure(double inches) { return FormatFraction(inches); }
std::string Number(double value) { return basic::Str(value); }

// Choice 4 is the clamp at the wall, the bottom and the top alike, the same position the clamp
// values hold in DeductNotes.
bool AnyClampChoice() {
    const UnitState& u = Unit();
    return u.AtWall == 4 || u.AtBtm == 4 || u.AtTop == 4;
}

}  // namespace

// Reads exactly one digit before the closing bracket; a label that is shorter than three
// characters or ends otherwise comes back unchanged. The last three characters are cut off and
// rebuilt, so "Left panel(0)" keeps "Left panel" and gains "(1)", and "(9)" becomes "(10)".
std::string IncrementBracketNumber(const std::string& label) {
    if (label.size() < 3 || label.back() != ')' || !std::isdigit(label[label.size() - 2]))
        return label;
    return label.substr(0, label.size() - 3) + "(" +
           std::to_string(label[label.size() - 2] - '0' + 1) + ")";
}

void UnitDescription::Line(int column, const std::string& text) {
    c_.PrintTab(column);
    c_.Print(text);
}
// The false keeps the line open, so the next Add goes on behind this text.
void UnitDescription::Open(int column, const std::string& text) {
    c_.PrintTab(column);
    c_.Print(text, false);
}
void UnitDescription::Add(const std::string& text) { c_.Print(text, false); }
// Printing an empty text with its line end closes an open line; with none open it leaves a blank
// one, which ChannelOptions uses for spacing.
void UnitDescription::End() { c_.Print(""); }

void UnitDescription::QuantityLine() {
    const UnitState& u = Unit();
    Line(5, std::to_string(u.Qty) + " unit(s)" + (u.glassOnly ? "    NO HARDWARE BOX" : ""));
}

void UnitDescription::WallLine(bool left, const std::string& label) {
    const UnitState& u = Unit();
    std::string kind;
    // The first slot whose kind starts with "Wall" and says more than that decides; a plain "Wall"
    // is passed over. With no such slot the line is still printed, ending after the "~".
    for (const PanelSlot& s : u.Slots(left))
        if (s.Kind.rfind("Wall", 0) == 0 && s.Kind != "Wall") {
            kind = s.Kind;
            break;
        }
    Line(7, label + (left ? u.LeftWallPlumb : u.RightWallPlumb) + " ~ " + kind);
}

void UnitDescription::PanelSizes(const PanelSlot& s, bool left, bool soffit) {
    Open(7, "");
    // The height is the right one of a left panel and the left one of a right panel, the same pair
    // the PanelHeightLimits check reads.
    const std::pair<double, const char*> sizes[] = {
        {s.Width, " Level Width, "},
        {left ? s.HeightR : s.HeightL, " Full Height, "},
        {s.ButtressWidth, " Buttress Width, "},
        {s.ButtressHeight, " Buttress Height, "},
        {s.ButtressWidth2, " Buttress Width2, "},
        {s.ButtressHeight2, " Buttress Height2, "}};
    int count = 0;
    for (const auto& [value, label] : sizes) {
        if (value == 0) continue;
        Add(Measure(value) + label);
        // Only sizes that are printed count, since zeros were passed over above. With all six set,
        // four stand on the first line and two on the next.
        if (++count == 4) {
            End();
            Open(7, "");
            count = 0;
        }
    }
    // A straight join is stored as 180 or -180.
    if (s.Post != 0 && std::abs(s.Post) != 180) c_.Print(std::to_string(s.Post) + " Return, ");
    const char* way = left ? " from Right to Left " : " from Left to Right ";
    const std::string way2 = std::string(" ") + way;
    // Each text is built whether it is wanted or not, and the pointer beside it decides: a null
    // one drops the soffit for programs that keep none, and an empty value drops its line. The
    // plumb texts carry no direction.
    const std::pair<const std::string*, std::string> texts[] = {
        {soffit ? &s.Soffit : nullptr, "Soffit " + s.Soffit + way},
        {&s.Level1, "Curb " + s.Level1 + way},
        {&s.Level2, "Buttress(1h) " + s.Level2 + way2},
        {&s.Level3, "Buttress(2h) " + s.Level3 + way2},
        {&s.Plumb1, "Buttress(1v) " + s.Plumb1},
        {&s.Plumb2, "Buttress(2v) " + s.Plumb2}};
    for (const auto& [value, text] : texts)
        if (value && !value->empty()) Line(7, text);
    End();
}

std::string UnitDescription::CornerText(const PanelSlot& s) {
    // Tested before the miter, so an inline panel gives an empty text even if its miter flag is
    // set. Past that, a MiterStyle other than 1 or 2 reads as a split miter.
    if (s.Kind.find("Inline") != std::string::npos) return {};
    if (!s.MiterGlass) return "The corner is NOT mitered. ";
    return std::string("The corner IS mitered, ") +
           (s.MiterStyle == 2   ? "all applied to previous panel"
            : s.MiterStyle == 1 ? "all applied to this panel"
                                : "split between this and previous panel");
}

void UnitDescription::DoorHardware(const char* afterHandle, const char* afterHingeSeal,
                                   bool basePlate) {
    const UnitState& u = Unit();
    Open(7, std::string(u.AcrylicDam ? "With Acrylic Dam, " : "") +
                (u.MetalDam ? "With Metal Dam, " : "") + (u.Threshold ? "With Threshold, " : "") +
                SharedVariables::HandleText() + afterHandle);
    End();
    // The position in the list is the stored DoorSweep value, as it is for BasePlate below, so
    // neither list may be reordered. The Polycarbonate check relies on 3 being the last sweep
    // here.
    const char* sweeps[] = {"No Drip Sweep, ", "Stick-On Drip Sweep, ", "Dual Wipe Drip Sweep, ",
                            "H-Wipe Drip Sweep, "};
    const char* plates[] = {"Standard Base Plate",
                            "Beige Base Plate",
                            "Grey Base Plate",
                            "Black Base Plate",
                            "Non-centering White Base Plate",
                            "Non-centering Black Base Plate"};
    // The range test comes before the index, so a choice that is not set, such as -1, adds no text
    // instead of reading outside the list.
    std::string line = SharedVariables::HingeSealText() + afterHingeSeal +
                       SharedVariables::StrikeSealText() + " @ Strike, " +
                       (u.DoorSweep >= 0 && u.DoorSweep <= 3 ? sweeps[u.DoorSweep] : "");
    if (basePlate && u.BasePlate >= 0 && u.BasePlate <= 5) line += plates[u.BasePlate];
    Line(7, line);
}

void UnitDescription::DoorSizes() {
    const UnitState& u = Unit();
    // The typed text is turned into a number and formatted again, so the page shows measures in
    // one form however they were entered.
    auto box = [](const char* name) { return Measure(DoorModule::ToNumber(FormValue(name))); };
    Open(7, box(names::txtDoorWidth) + " Width , ");
    // The leaf widths come from the form and not from a box. No active form, or a leaf without a
    // width, prints as 0.
    if (FormTicked(names::optFrench)) {
        HeavyGlassForm* form = ActiveForm();
        Add(Measure(form ? form->D1().value_or(0) : 0) + " Left Door , " +
            Measure(form ? form->D2().value_or(0) : 0) + " Right Door , ");
        Open(7, "");
    }
    Add(box(names::txtDrHeight) + " Door Ht Left , " + box(names::txtDrHeight2) +
        " Door Ht Right, " + box(names::txtUnitHeight) + " Unit height, ");
    // Both level lines are printed even when empty, unlike the level texts of a panel.
    Line(7, u.strDoorLev);
    Line(7, u.strHeadrLev);
}

void UnitDescription::DeductNotes() {
    const UnitState& u = Unit();
    // Indexed by the bottom choice: 0 none, 1 low, 2 high, 3 clip, 4 clamp. With choice 1, a value
    // of 0.125 prints nothing and 0.1875 prints the note. Choices above 4 have no standard here
    // and get no note. The exact comparison works because the standards are sixteenths, which a
    // double holds exactly.
    const double blocks[] = {u.setbNone, u.setbLow, u.setbHigh, u.setbClip, u.setbClamp};
    const double blockStd[] = {0.0625, 0.125, 0.125, 0.0625, 0.0625};
    if (u.AtBtm >= 0 && u.AtBtm <= 4 && blocks[u.AtBtm] != blockStd[u.AtBtm])
        Line(7, "Non-Standard Setting Block Calculation: " + Number(blocks[u.AtBtm]));
    const double walls[] = {u.walldNone, u.walldLow, u.walldHigh, u.walldClip, u.walldClamp};
    const double wallStd[] = {0.0625, 0.1875, 0.3125, 0.125, 0.0625};
    if (u.AtWall >= 0 && u.AtWall <= 4 && walls[u.AtWall] != wallStd[u.AtWall])
        Line(7, "Non-Standard Wall Deduction: " + Number(walls[u.AtWall]));
}

void UnitDescription::ChannelOptions(const std::string& afterChannels) {
    const UnitState& u = Unit();
    if (AnyClampChoice()) Line(7, std::string(u.clampFace == 1 ? "Beveled" : "Square") + " clamps");
    Line(7, SharedVariables::WallChannelText(u.AtWall) +
                SharedVariables::BottomChannelText(u.AtBtm) +
                SharedVariables::TopChannelText(u.AtTop));
    if (!afterChannels.empty()) Line(7, afterChannels);
    // When the pack or the channels are not supplied by the customer, a blank line stands in for
    // the note, so what follows keeps its place on the page.
    if (u.NoInstall)
        Line(7, "Customer Supplied install pack");
    else
        End();
    if (u.NoChannel)
        Line(7, "Customer Supplied U-channels");
    else
        End();
    End();
}

void UnitDescription::ClampNotes(bool gtg) {
    const UnitState& u = Unit();
    if (gtg)
        Line(7, std::string("Include GTG thru glass clamps - ") +
                    (u.GtgOpenClosed == 0 ? "Open" : "Closed") + " front");
    // Offset clamps suppress the notch note, even with the notch chosen.
    if (AnyClampChoice() && u.ThumbNotch && !u.OffsetClamps) Line(7, "Use U vs V notch for clamps");
    if (u.AtWall == 4 && u.LargeWallClamps)
        Line(7, std::string("Use Large wall clamps") +
                    (u.MouseEarLarge ? " with Mouse-ear cutouts" : ""));
}

void UnitDescription::Fittings() {
    const UnitState& u = Unit();
    End();
    if (u.manualClamps) Line(7, "Auto clamps turned off");
    // Works for the three record lists alike, as each record has a Deleted mark. The result points
    // into the unit's own lists, so those must not change while it is in use. The type is taken
    // from front() without calling it, so an empty list is fine.
    auto live = [](const auto& list) {
        std::vector<const std::decay_t<decltype(list.front())>*> kept;
        for (const auto& r : list)
            if (!r.Deleted) kept.push_back(&r);
        return kept;
    };
    // The heading counts only what is left after the deleted records are dropped, and is not
    // printed when nothing is left.
    if (const auto clamps = live(u.ManualClamps); !clamps.empty()) {
        Line(7, std::to_string(clamps.size()) + " clamps/clips added manually");
        // Panel labels are stored counting from 0 and printed counting from 1, here and for the
        // bars and hooks below.
        for (const auto* r : clamps)
            Line(7, IncrementBracketNumber(r->PanelLoc) + " - " + r->ClampType + " on " +
                        r->ClampLocation + " " + r->ClampOffset + "\" from " + r->OffsetFrom);
    }
    if (const auto bars = live(u.ManualTbars); !bars.empty()) {
        Line(7, std::to_string(bars.size()) + " Tbars added manually");
        for (const auto* r : bars)
            Line(7, IncrementBracketNumber(r->PanelLoc) + " - " + std::to_string(r->Span) + "\"" +
                        (r->CS ? "Customer-Supplied" : "") + (r->BTB ? "Back-to-back" : "") +
                        " bar " + Number(r->FromSide) + "\" from edge and " +
                        Number(r->FromBottom) + "\" from bottom ");
    }
    if (const auto hooks = live(u.ManualHooks); !hooks.empty()) {
        Line(7, std::to_string(hooks.size()) + " Robe Hooks added");
        for (const auto* r : hooks)
            Line(7, IncrementBracketNumber(r->PanelLoc) + " - " + Number(r->Over) +
                        "\" from edge and " + Number(r->Down) + "\" from top");
    }
    // The position in xHardware is the number the name is looked up by. An item needs both a count
    // above zero and a name to be printed.
    for (size_t i = 0; i < u.xHardware.size(); ++i) {
        const std::string name = SharedVariables::ExtraHardwareName(static_cast<int>(i));
        if (u.xHardware[i] > 0 && !name.empty())
            Line(7, "Extra Hardware: " + std::to_string(u.xHardware[i]) + "ea. " + name);
    }
}

}  // namespace heavyglass::SharedControls
