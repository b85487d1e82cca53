// The unit data file of module UnitDBase: Hubara's XML record of one
// configured unit (root QuorvexUnit), its writer WriteUnitXml with the guard
// SaveUnitFile, the value texts the writer and the cut sheets share, and the
// reader (ReadUnitXml, LoadPendingUnit) that restores a file into the open
// configuration form control by control. Used by the print preview, the
// export menus, e-mail and submit, the main menu and every form's load.
#pragma once

#include <string>

#include "main/pricing/tvx_bypass.h"
#include "platform/basic/step.h"
#include "suite/loaded_unit_file.h"

namespace pugi {
class xml_document;
}

namespace hubara {

// The two public values form Fhd035gf keeps whether or not it is open; the
// unit data file writes and restores them for every form.
struct Fhd035gfValues {
    double ShortSide = 0;
    double TopOpen = 0;
};
Fhd035gfValues& Fhd035gf();

namespace UnitDBase {

inline constexpr const char* kFileType = "Quorvex";
inline constexpr const char* kRootElement = "QuorvexUnit";
inline constexpr const char* kDataFileName = "QuorvexData";

std::string StyleText();       // of DoorStyle
std::string FinishName();      // of FinishIndex
std::string ThresholdPart();   // of ThresholdKind
std::string TopChannelPart();  // of HeaderPiece

// The document of the unit in the unit state and ActiveForm; `modified` is
// the print preview's hand-edit mark.
void BuildUnitXml(pugi::xml_document& doc, bool modified);

// Writes the unit data file: Quotes/<name>.xml for a name, ExportPath
// without one (nothing without either); after a hand edit the file is
// removed again where the rules say. The file is replaced whole or not at
// all; a write that fails, or a name that is not a plain file name, is
// told in a message naming the file, and false comes back.
bool WriteUnitXml(const std::string& name, bool modified = false);

// Guard of every caller but the print preview: "Unable to save" when
// ExportPath is set and does not end in "xml", or when both ExportPath and
// `name` are empty; otherwise WriteUnitXml.
bool SaveUnitFile(const std::string& name, bool modified = false);

// Steps of the bypass lines the reader runs; forms of other lines have
// nothing to do there.
struct ReaderSteps {
    basic::Step<void()> FillDoorGlassList{"TvxBypass.FillDoorGlassList",
                                          TvxBypass::FillDoorGlassList};
};
ReaderSteps& Reader();

// Restores the unit data file at `path` into ActiveForm and the unit state
// with LoadingUnit set. A file that is not a unit data file of Hubara (no
// XML, a DOCTYPE, another root) restores nothing and is told in a message
// naming the file; false then. `read` (when given) gets the bytes it was
// restored from.
bool ReadUnitXml(const std::string& path, suite::UnitFileBytes* read = nullptr);

// Loads the pending quote (QuoteNumber) or import file (PendingImportPath)
// into ActiveForm, then deletes the quote when DeleteAfterLoad asks for it.
// Errors are shown with their own description.
void LoadPendingUnit();

}  // namespace UnitDBase
}  // namespace hubara
