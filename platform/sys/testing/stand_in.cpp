/*
 * Turns the path held in QUORVEX_STAND_IN into a string for tests.
 */
#include "platform/sys/testing/stand_in.h"

namespace sys::testing {

std::string StandInProgram() { return QUORVEX_STAND_IN; }

}  // namespace sys::testing
