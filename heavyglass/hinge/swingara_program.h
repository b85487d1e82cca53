// Swingara for the runners: the shared start with Swingara's start form and
// product form. Used by apps/swingara.
#pragma once

#include "platform/forms/program.h"

namespace heavyglass {

forms::ProgramSpec SwingaraProgram();

}  // namespace heavyglass
