// Axlara's unit data file (module modAxlara): its element list over the
// product form, the order its values are read back in, the save and the
// start form's import. Beside the door programs' shared rows it holds the
// door style by its text, the pivot series with its notch and hinge
// distance, the panel clamps' distance from the edges (ClampEdge) and the
// door's gap below a header.
#pragma once

#include <string>

#include "heavyglass/common/documents/unit_save.h"
#include "heavyglass/common/form/start_form.h"
#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/unit_file.h"
#include "heavyglass/pivothinge/frm_axlara.h"
#include "suite/heavy_glass_programs.h"

namespace heavyglass::modAxlara {

// Every element in writing order, for the unit and the form as they stand.
ElementList UnitElements(frmAxlara& form);

// A stored finish: a number is the list position; a name is looked up in
// Axlara's finishes (older files' "Nickel" and "ORBz" included); -1 for
// any other text.
int ColorIndexFromText(const std::string& text);

// Reads a checked file's values into the form and the unit state, each on
// its own; a value that does not read leaves its field as it was. The
// notch values and the hinge distance are read after the series, whose
// choice loads today's settings: the file's own stay.
void LoadUnitValues(const UnitReader& file, frmAxlara& form);

// The save of the form's unit: its elements and its quote menus; saved
// under kDataFileName (mail, submit) it leaves the quote menus as they are.
UnitFileSave Saving(frmAxlara& form);
inline constexpr const char* kFileType = suite::kAxlaraProgram.FileType;
inline constexpr const char* kDataFileName = "AxlaraData";

// The start form's import into frmAxlara; a handed-over file that is gone
// empties its key.
UnitImport Importing();

}  // namespace heavyglass::modAxlara
