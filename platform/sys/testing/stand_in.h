// The stand-in for one of the installation's programs: a program built into
// the tests' folder, so that the tests' own program file lies beside it.
#pragma once

#include <string>

namespace sys::testing {

// Path of quorvex_stand_in; started as {path} it waits to be ended, as
// {path, "--ignore-term"} it ignores SIGTERM.
std::string StandInProgram();

}  // namespace sys::testing
