/*
 * Gives the display name of an extra hardware item from its number, adding the glass thickness
 * where the part depends on it. ExtraHardwareName asks ExtraHardwareHalfInch for the thickness,
 * which comes from the running program and the unit state.
 */
#include "heavyglass/common/parts/parts_view.h"

#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/unit_state.h"

namespace heavyglass::SharedVariables {

// A program with a door goes by one thickness flag and a program without a door by another, so the
// same unit state can give different names.
bool ExtraHardwareHalfInch() {
    return RunningProgram().HasDoor ? Unit().TvnHalf : Unit().TvnPnlHalf;
}

std::string ExtraHardwareName(int item) {
    // The degree sign of the catalogue's texts.
    const std::string deg = "\xC2\xBA";
    // Only items 17 to 19 use this ending: item 17 becomes 98" Wall Seal for 1/2" glass or the
    // same for 3/8". Item 10 has its thickness fixed in the text.
    const std::string glass = ExtraHardwareHalfInch() ? " for 1/2\" glass" : " for 3/8\" glass";
    switch (item) {
        case 0:
            return "Support Bar 4' Length";
        case 1:
            return "Support Bar Glass Bracket";
        case 2:
            return "Support Bar Wall Bracket";
        case 3:
            return "Package of 2 Panel Clips";
        case 4:
            return "Package of 4 Handle Rosettes";
        case 5:
            return "90" + deg + " Sleeve Over Glass Clamp";
        case 6:
            return "135" + deg + " Sleeve Over Glass Clamp";
        case 7:
            return "Sleeve Over Glass Wall Clamp (Left)";
        case 8:
            return "Sleeve Over Glass Wall Clamp (Right)";
        case 9:
            return "Support Bar 45" + deg + " Wall Brkt";
        case 10:
            return "Support Bar Glass Bracket (1/2\" only)";
        case 12:
            return "Mullion 98\" Extrusion";
        case 13:
            return "Mullion Tape 1/16\"x3/4\"x25'";
        case 14:
            return "98\" L-Seal";
        case 15:
            return "98\" Bulb-Seal";
        case 16:
            return "98\" V-Seal";
        case 17:
            return "98\" Wall Seal" + glass;
        case 18:
            return "98\" H-Seal" + glass;
        case 19:
            return "32\" Dual Wipe Drip" + glass;
        case 20:
            return "32\" Stick-On Drip";
        case 21:
            return "36\" Clear Acrylic Dam";
        case 22:
            return "Clear VHB Tape 20\" Roll";
        // Number 11 has no case, so it gives an empty name just as a number out of range does.
        default:
            return "";
    }
}

}  // namespace heavyglass::SharedVariables
