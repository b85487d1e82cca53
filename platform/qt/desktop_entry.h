// The desktop host's entry: the Qt part of the runner, which run.cpp finds by
// name in the host module (so that scenario runs never load Qt), and which
// Qt test programs that link the host directly may call as it stands.
#pragma once

#include <string>
#include <vector>

#include "platform/forms/program.h"

namespace qthost {

inline constexpr const char* kDesktopModule = "quorvex_qt.so";
inline constexpr const char* kRunDesktopSymbol = "quorvex_run_desktop";

// Starts Qt, shows the program's forms and runs until the last form unloads
// or End is called; `args` are the program's own arguments.
using RunDesktopFn = int (*)(int& argc, char** argv, const forms::ProgramSpec& spec,
                             const std::vector<std::string>& args);

inline constexpr const char* kRunWidgetsSymbol = "quorvex_run_widgets";

// Runs the scenario `script` through the program's windows (--widgets) and
// returns its exit code, as the headless run does.
using RunWidgetsFn = int (*)(int& argc, char** argv, const forms::ProgramSpec& spec,
                             const std::string& script, const std::vector<std::string>& args);

}  // namespace qthost

extern "C" int quorvex_run_desktop(int& argc, char** argv, const forms::ProgramSpec& spec,
                                   const std::vector<std::string>& args);
extern "C" int quorvex_run_widgets(int& argc, char** argv, const forms::ProgramSpec& spec,
                                   const std::string& script, const std::vector<std::string>& args);
