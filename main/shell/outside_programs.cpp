/*
 * Ties the suite's program starter to the settings file and program folder of the current unit
 * state, read at each call, so callers pass just a setting and its arguments.
 */
#include "main/shell/outside_programs.h"

#include "main/library/help_web.h"
#include "main/state/shared_variables.h"
#include "suite/outside_programs.h"

namespace hubara {

std::string OutsideProgramPath(const modINI::Setting& setting) {
    return suite::OutsideProgramPath(setting, Unit().SettingsPath, Unit().ProgramFolder);
}

int StartOutsideCommand(const modINI::Setting& setting, const std::vector<std::string>& args) {
    return suite::StartOutsideCommand(setting, Unit().SettingsPath, Unit().ProgramFolder, args);
}

std::string LineField(const std::string& value) { return suite::LineField(value); }

}  // namespace hubara
