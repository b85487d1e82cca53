// The maker's outside programs that Hubara starts (reprint, glass
// calculator, submit, confirmation, drawing export, order import): each is
// named by a setting, a command or a path below the program folder, and is
// started with an argument vector, never through a shell, each value one
// argument. Also the fields of the ";;"-separated argument lines these
// programs read. Used by the main menu, the print preview and the order
// header.
#pragma once

#include <string>
#include <vector>

#include "main/state/settings.h"

namespace hubara {

// The program a setting names: a bare command as it stands, a path with a
// "/" resolved below the program folder (without regard to case).
std::string OutsideProgramPath(const modINI::Setting& setting);

// Starts the program with `args` and returns at once with its process id.
// A path that is no file raises RuntimeError 53 naming it; a program that
// cannot be started raises RuntimeError 5.
int StartOutsideCommand(const modINI::Setting& setting, const std::vector<std::string>& args);

// A field of a ";"- or ";;"-separated argument line. A field that holds the
// separator would shift every field after it, so each ";" in it becomes ","
// (a customer's "A;B" arrives as "A,B").
std::string LineField(const std::string& value);

}  // namespace hubara
