/*
 * Looks up the dialog row at each call, giving kHingedDialogs while no program is set or its
 * Dialogs is null.
 */
#include "heavyglass/common/profile/dialog_rules.h"

#include "heavyglass/common/profile/program.h"

namespace heavyglass {

const DialogRules& RunningDialogs() { return *RunningRow(&Program::Dialogs, &kHingedDialogs); }

}  // namespace heavyglass
