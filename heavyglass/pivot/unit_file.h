// Turnara's unit data file (module modTurnara): its element list over the
// product form and the loading order of its values. Beside the door
// programs' shared rows it holds the door style, the custom colour, the
// base plate and the panel clamps' distance from the edges (HngEdge).
#pragma once

#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/unit_file.h"
#include "heavyglass/common/state/unit_rows.h"
#include "suite/heavy_glass_programs.h"

namespace forms {
class Form;
}

namespace heavyglass {
class HeavyGlassForm;
struct UnitImport;
}  // namespace heavyglass

namespace heavyglass::modTurnara {

inline constexpr const char* kFileType = suite::kTurnaraProgram.FileType;
// Saved under this name the unit leaves the quote menus as they are.
inline constexpr const char* kDataFileName = "TurnaraData";
inline constexpr const char* kOpenTitle = "Open Turnara Data";

// Every element in writing order, for the unit and the form as they stand;
// `door` holds the French leaves.
ElementList UnitElements(forms::Form& form, HeavyGlassForm& door);

// Reads a checked file's values into the form and the unit state, each on
// its own; a value that does not read leaves its field as it was. An
// older file without HngEdge keeps the clamps' distance of the settings.
void LoadUnitValues(const UnitReader& file, forms::Form& form, HeavyGlassForm& door,
                    const UnitRows::SlotSteps& slots);

// The start form's import: into frmTurnara, whose slot lists take the kinds
// in the file's order; a handed-over file that is gone empties its key.
UnitImport Importing();

}  // namespace heavyglass::modTurnara
