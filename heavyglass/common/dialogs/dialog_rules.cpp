#include "heavyglass/common/dialogs/dialog_rules.h"

#include "heavyglass/common/start.h"

namespace heavyglass {

const DialogRules kRollerDialogs{.OptionsCaption = "Glidara Options",
                                 .Soffit = false,
                                 .MiterModes = false,
                                 .ReverseCaption = "Reverse Miter",
                                 .StockCustom = false,
                                 .Slot0ButtressFromDoorPanel = true,
                                 .SaveOverrideUsers = "SaveEntryErrors",
                                 .Defaults = &kRollerDefaults,
                                 .DoorLinePanels = true,
                                 .RailCutInstructions = true,
                                 .LevelHeadMovement = false,
                                 .PullSpan = "18",
                                 .PullRise = "28"};

const DialogRules kPanelDialogs{.OptionsCaption = "Panel Only Options",
                                .Defaults = nullptr,
                                .TowelBarsByHandle = false,
                                .TowelBarMargin = 2,
                                .TowelBarCenterVertically = true};

const DialogRules& RunningDialogs() {
    const Program* p = Start().Program;
    return p && p->Dialogs ? *p->Dialogs : kHingedDialogs;
}

}  // namespace heavyglass
