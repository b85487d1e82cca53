// Hubara as the runners see it: its forms by name (the start form first,
// the main menu, the configuration forms and the dialogs),
// its start (program folder from the delivered template, then the start
// form) and the unit-state fields a scenario prints. apps/hubara/main.cpp
// hands Program() to the runner.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/forms/program.h"

namespace hubara {

// Hubara's form registry; forms are added by name before the run starts.
forms::FormRegistry& Forms();

// The program for the runners: title "Quorvex", Forms(), the start and
// print-state.
forms::ProgramSpec Program();

// Points the PDF writer at the program folder's font metrics and its
// messages at the host, and sets up the printer from the settings.
void ConnectOutputLayers();

// Installs every step a lower module calls up into: the unit state's unit
// data file, the order header's order line, the documents' print preview
// and the forms' defaults dialog; and the hinged frame's price steps.
void InstallProgramSteps();

// Installs the program steps, fills the program folder from the template
// when it is new, connects the output layers, then shows frmSplash1.
void Start();

// What the first forms draw that needs no host (their constant pictures),
// for the runner's helper while the desktop host loads.
void PrepareDesktopStart();

// A field of the unit state as text ("True"/"False" for switches); nothing
// for a name that is not one of them.
std::optional<std::string> UnitStateField(std::string_view field);

}  // namespace hubara
