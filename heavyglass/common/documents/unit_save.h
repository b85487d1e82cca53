// Saving a unit data file, the same in every heavy-glass program: the
// product's element list and the allocation block written as quotes/<name>.xml
// (a name that is no plain file name is refused), or at the loaded file's
// path for an empty name; the guarded save that also updates the quote's row.
#pragma once

#include <functional>
#include <string>

#include "heavyglass/common/state/unit_file.h"

namespace forms {
class Form;
}

namespace heavyglass {

struct UnitFileSave {
    const char* FileType;
    // A save under this name leaves the quote menus as they were.
    const char* DataFileName;
    std::function<ElementList()> Elements;
    std::function<void(bool on)> EnableQuoteMenus;
};

// The quote menus of a product form (mnuSave, mnuNew, by name).
std::function<void(bool on)> QuoteMenusOf(forms::Form& form);

// False when nothing was written, after a message saying why.
bool SaveUnitXml(const UnitFileSave& save, const std::string& name);
// "Unable to save" unless a name is given or the loaded file is an .xml
// file; the quote's row follows a file that was written.
bool SaveUnit(const UnitFileSave& save, const std::string& name);

}  // namespace heavyglass
