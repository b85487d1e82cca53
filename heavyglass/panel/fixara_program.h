// Fixara for the runners: the shared start with Fixara's start form and
// product form. Used by apps/fixara.
#pragma once

#include "platform/forms/program.h"

namespace heavyglass {

forms::ProgramSpec FixaraProgram();

}  // namespace heavyglass
