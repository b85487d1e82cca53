// Axlara for the runners: the shared start with Axlara's start form. Used
// by apps/axlara.
#pragma once

#include "platform/forms/program.h"

namespace heavyglass {

forms::ProgramSpec AxlaraProgram();

}  // namespace heavyglass
