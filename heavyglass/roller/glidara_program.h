// Glidara for the runners: the shared start with Glidara's start form and
// product form. Used by apps/glidara.
#pragma once

#include "platform/forms/program.h"

namespace heavyglass {

forms::ProgramSpec GlidaraProgram();

}  // namespace heavyglass
