// Swingara for the runners: its start form, its product form and the
// program-wide choices of the shared modules (fraction rules, order-code
// letters). Used by apps/swingara.
#pragma once

#include "platform/forms/program.h"

namespace heavyglass {

forms::ProgramSpec SwingaraProgram();

}  // namespace heavyglass
