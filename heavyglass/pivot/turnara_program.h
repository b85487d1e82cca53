// Turnara for the runners: the shared start with Turnara's start form and
// product form. Used by apps/turnara.
#pragma once

#include "platform/forms/program.h"

namespace heavyglass {

forms::ProgramSpec TurnaraProgram();

}  // namespace heavyglass
