// The runner every program's main calls: "--help" and "--version" first on the
// command line print the usage or the version; with "--script FILE" first on the
// command line it runs the scenario headless (no display needed, and Qt is
// never loaded); without a display it says so in one line and ends with
// status 1; otherwise it loads the desktop host (the module
// lib/quorvex/quorvex_qt.so beside the bin folder), starts Qt, shows the
// program's forms and runs until the last form unloads or End is called.
#pragma once

#include "platform/forms/program.h"

namespace qthost {

// `prepareDesktop`, when given, runs on a helper while the desktop host
// loads (never for a scenario): work the first forms would do that needs
// no host.
int RunProgram(int argc, char** argv, const forms::ProgramSpec& spec,
               void (*prepareDesktop)() = nullptr);

}  // namespace qthost
