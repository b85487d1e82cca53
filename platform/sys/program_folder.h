// The program folder: where the settings, quotes, cut sheets and databases of
// one installation live, and the delivered template it is filled from on the
// first start. Used by every program's start-up and by the path helpers.
#pragma once

#include <string>

namespace sys {

// $QUORVEX_HOME, else ~/.local/share/quorvex/; absolute, always ending in
// exactly one "/" (the root stays "/").
std::string ProgramFolder();

// Folder of the running executable, ending in "/".
std::string ExecutableFolder();

// The delivered program-folder template: $QUORVEX_SHARE, else
// <folder of the executable>/../share/quorvex/; ending in "/".
std::string TemplateFolder();

// When the program folder is missing or empty, creates it and copies the
// template into it (recursively). A folder that holds anything is left as
// it is. RuntimeError 75 when the folder cannot be created or filled.
void EnsureProgramFolder();

}  // namespace sys
