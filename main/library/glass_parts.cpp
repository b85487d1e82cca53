/*
 * Turns the open form's beads and product line into catalogue keys for PartCode, which supplies
 * the filler and glazing parts of the glass rows.
 */
#include "main/forms/names.h"
#include "main/forms/product_form.h"
#include "main/forms/product_line.h"
#include "main/library/glass_lines.h"
#include "main/library/part_codes.h"
#include "main/state/shared_variables.h"
#include "platform/basic/text.h"

namespace hubara::SharedControls {

std::string OutOfSquarePart(const std::string& direction) {
    const std::string bead = ControlText(names::PnBead);
    // These two beads have fillers of their own: bead 3/8 looks up "3/8 H", while bead 1/4 looks
    // up plain "H".
    if (bead == "3/16" || bead == "3/8") return PartCode("OutOfSquare", bead + " " + direction);
    return PartCode("OutOfSquare", direction);
}

std::string BeadPart(const std::string& bead) { return PartCode("GlazingBead", bead); }

std::string DoorGlazingPart() {
    const std::string line = ProductLineOf(ActiveFormName());
    const std::string bead = ControlText(names::DrBead);
    // Must precede the general key, or a framed Fhd door would be looked up like a frameless one.
    if (line == "Fhd" && Unit().DoorStyle == 1)
        return PartCode("DoorGlazing", "Fhd framed " + bead);
    if (line.empty() || bead.empty()) return {};
    return PartCode("DoorGlazing", line + " " + bead);
}

bool IsFramelessBypassForm() {
    const std::string line = ProductLineOf(ActiveFormName());
    return line == "Lmb" || line == "Tvb";
}

}  // namespace hubara::SharedControls
