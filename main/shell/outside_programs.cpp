#include "main/shell/outside_programs.h"

#include "main/library/help_web.h"
#include "main/state/shared_variables.h"
#include "platform/basic/error.h"
#include "platform/basic/text.h"
#include "platform/sys/paths.h"
#include "platform/sys/processes.h"

namespace hubara {

std::string OutsideProgramPath(const modINI::Setting& setting) {
    std::string command = basic::Trim(modINI::Read(setting, Unit().SettingsPath));
    if (command.empty()) command = setting.defaultValue;
    if (command.find('/') == std::string::npos && command.find('\\') == std::string::npos)
        return command;
    if (command.front() == '/') return command;
    return sys::ResolveUnder(Unit().ProgramFolder, command);
}

int StartOutsideCommand(const modINI::Setting& setting, const std::vector<std::string>& args) {
    std::vector<std::string> argv{OutsideProgramPath(setting)};
    if (argv[0].find('/') != std::string::npos && !sys::IsRegularFile(argv[0]))
        throw basic::RuntimeError(53, "File not found: " + argv[0]);
    argv.insert(argv.end(), args.begin(), args.end());
    int pid = sys::StartProgram(argv);
    if (pid <= 0) throw basic::RuntimeError(5, "Could not start " + argv[0]);
    return pid;
}

std::string LineField(const std::string& value) {
    std::string field = value;
    for (char& c : field)
        if (c == ';') c = ',';
    return field;
}

}  // namespace hubara
