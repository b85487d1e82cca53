// Swingara's unit data file (module modSwingara): its element list, the
// writer, the guarded save, the loading steps, the import of a handed-over
// quote, a handed-over file or a file the user picks, and the reset of the
// unit for a new configuration.
#pragma once

#include <string>

#include "heavyglass/common/form/start_form.h"
#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/unit_file.h"

namespace heavyglass {
class frmSwingara;
}

namespace heavyglass::modSwingara {

inline constexpr const char* kFileType = kSwingara.FileType;
inline constexpr const char* kDataFileName = "SwingaraData";
inline constexpr const char* kFileFilter = kSwingara.ExportFilter;

// Every element in writing order, for the unit and the form as they stand
// (the manual lists with as many records as they hold).
ElementList UnitElements(frmSwingara& form);

// The unit file as text.
std::string UnitXml(frmSwingara& form);
// Writes the unit to quotes/<name>.xml, or to UnitFilePath for an empty
// name. False when nothing was written (a name that is no plain file name,
// a file that cannot be written), with a message saying why.
bool SaveUnitXml(const std::string& name);
// The guarded save: "Unable to save" unless a name is given or the loaded
// file is an .xml file. True when the file was written.
bool SaveUnit(const std::string& name);
// Reads a checked file into the product form and the unit state.
void LoadUnitXml(const std::string& path);
void LoadUnitValues(const UnitReader& file, frmSwingara& form);
// The start form's import into frmSwingara; a handed-over file that is
// gone empties its key without a word.
UnitImport Importing();
// Loads the handed-over quote or file, or one the user picks, and shows
// the product form; true when a unit was loaded.
bool ImportUnit();
// The unit state of a new unit.
void ResetUnit();

}  // namespace heavyglass::modSwingara
