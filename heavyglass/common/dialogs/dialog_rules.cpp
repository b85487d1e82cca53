/*
 * Finds the running program's dialog row, or kHingedDialogs when its profile names none.
 */
#include "heavyglass/common/profile/dialog_rules.h"

#include "heavyglass/common/profile/program.h"

namespace heavyglass {

const DialogRules& RunningDialogs() {
    const Program* p = Start().Program;
    return p && p->Dialogs ? *p->Dialogs : kHingedDialogs;
}

}  // namespace heavyglass
