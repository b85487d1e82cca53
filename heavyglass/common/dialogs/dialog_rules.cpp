#include "heavyglass/common/profile/dialog_rules.h"

#include "heavyglass/common/profile/program.h"

namespace heavyglass {

const DialogRules kPivotDialogs{.OptionsCaption = "Tevana Pivot  Options",
                                .StockCustom = false,
                                .MiterByChoiceAlone = true,
                                .Defaults = &kPivotDefaults,
                                .PullSpan = "6",
                                .WholeInchClampEdge = true,
                                .EdgeMin = 6,
                                .EdgeMax = 10,
                                .EdgeTitle = "Clamp From Edge",
                                .BasePlates = true,
                                .ReadsPellorWash = false,
                                .SettingBlockCheckOnClose = false,
                                .TransomList = false,
                                .MinPullEdge = 1,
                                .MinPullEdgeMessage = "Minimum c-pull from edge 1",
                                .Pull6DefaultRise = true};

const DialogRules kPanelDialogs{.OptionsCaption = "Panel Only Options",
                                .ButtressPlumb1 = false,
                                .NotchedButtressOnButtressStep = false,
                                .Defaults = nullptr,
                                .TowelBarsByHandle = false,
                                .TowelBarMargin = 2,
                                .TowelBarCenterVertically = true,
                                .EdgeMin = 6,
                                .EdgeMax = 10,
                                .HingeEdgeCaption = "Panel clamps from top/btm edge"};

const DialogRules& RunningDialogs() {
    const Program* p = Start().Program;
    return p && p->Dialogs ? *p->Dialogs : kHingedDialogs;
}

}  // namespace heavyglass
