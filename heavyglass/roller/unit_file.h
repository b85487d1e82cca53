// Glidara's unit data file (module modDereVevo): its element list over the
// product form, the order its values are read back in, and the save. The
// door line's sizes and notches, the handle side, the level, the door,
// roller and bar-clamp settings, the panels of both sides and the shared
// rows; the running rail's cut lines go with a locked parts list.
#pragma once

#include <string>

#include "heavyglass/common/documents/unit_save.h"
#include "heavyglass/common/form/start_form.h"
#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/unit_file.h"
#include "suite/heavy_glass_programs.h"

namespace heavyglass {
class frmDereVevo;
}

namespace heavyglass::modDereVevo {

inline constexpr const char* kFileType = suite::kGlidaraProgram.FileType;
// Saved under this name (mail, submit) the unit leaves the quote menus as they are.
inline constexpr const char* kDataFileName = "GlidaraData";

// Every element in writing order, for the unit and the form as they stand.
ElementList UnitElements(frmDereVevo& form);

// Reads a checked file's values into the form and the unit state, each on
// its own; a value that does not read leaves its field as it was.
void LoadUnitValues(const UnitReader& file, frmDereVevo& form);

// The save of the form's unit: its elements and its quote menus.
UnitFileSave Saving(frmDereVevo& form);

// The start form's import into frmDereVevo; a handed-over file that is
// gone is named and its key kept.
UnitImport Importing();

}  // namespace heavyglass::modDereVevo
