/*
 * Keeps the run's single start state and answers program lookups from it.
 */
#include "heavyglass/common/profile/program.h"

#include "platform/sys/program_folder.h"

namespace heavyglass {

StartState& Start() {
    static StartState state;
    // Built on the first call, so static initialisers elsewhere can already use it.
    return state;
}

const Program& RunningProgram() { return Start().Program ? *Start().Program : kSwingara; }

std::string SharedControls::AppFolder() { return sys::ProgramFolder(); }

}  // namespace heavyglass
