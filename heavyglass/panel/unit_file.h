// Fixara's unit data file (module modPanelOnly): its element list over the
// product form, the loading order of its values, the import of a
// handed-over quote or file, and the reset of the unit for a new
// configuration. No door: the file holds the unit's one glass
// thickness (TvnPnlHalf), the clamps' edge distance (HngEdge), the panels
// of both sides with their edges, hardware, parts lock and order header.
#pragma once

#include <string>

#include "heavyglass/common/form/start_form.h"
#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/unit_file.h"
#include "heavyglass/common/state/unit_rows.h"
#include "suite/heavy_glass_programs.h"

namespace forms {
class Form;
}

namespace heavyglass::modPanelOnly {

inline constexpr const char* kFileType = suite::kFixaraProgram.FileType;
// Saved under this name the unit leaves the quote menus as they are.
inline constexpr const char* kDataFileName = "FixaraData";

// Every element in writing order, for the unit and the form as they stand.
ElementList UnitElements(forms::Form& form);

// Reads a checked file's values into the form and the unit state, each on
// its own; a value that does not read leaves its field as it was.
void LoadUnitValues(const UnitReader& file, forms::Form& form, const UnitRows::SlotSteps& slots);

// The start form's import into frmPanelOnly; a handed-over file that is
// gone gives up its key without a word.
UnitImport Importing();

// The setting-block and wall deducts against their standards, each told
// (to in-house users) when it is not.
void CheckDeducts();

// The unit state of a new unit: no door, clamps faced 1.
void ResetUnit();

}  // namespace heavyglass::modPanelOnly
