// The product-form frame's door leaves: the hinge side, the French split
// and its sizes dialog, and the no-door switch.
#include "heavyglass/common/dialogs/door_dialogs.h"
#include "heavyglass/common/form/product_frame.h"
#include "heavyglass/common/state/door_module.h"
#include "heavyglass/common/state/unit_state.h"

namespace heavyglass {

// The form keeps leaf sizes only when it has both the French option and its sizes button;
// otherwise D1 and D2 give no value. The no-door box is wired either way.
void ProductFormFrame::WireDoorLeaves() {
    auto* french = Find<forms::OptionButton>("optFrench");
    auto* sizes = Find<forms::CommandButton>("cmdFrench");
    doorLeaves_ = french && sizes;
    if (doorLeaves_) {
        for (const char* side : {"OptHngLeft", "OptHngRight"})
            if (auto* hinge = Find<forms::OptionButton>(side))
                hinge->Click = [this, sizes] {
                    // A hinge side means a single leaf, so both leaf sizes return to 0.
                    sizes->SetVisible(false);
                    SetD1(0), SetD2(0);
                    DoorLeavesChanged();
                };
        french->Click = [this, sizes] {
            // The leaves are split before DoorLeavesChanged, so it finds the new sizes.
            SplitFrenchLeaves();
            sizes->SetVisible(true);
            DoorLeavesChanged();
        };
        sizes->Click = [this] {
            {
                frmFrench dialog;
                dialog.Show(forms::vbModal);
            }
            display();
        };
    }
    if (auto* noDoor = Find<forms::CheckBox>("optNoDoor"))
        noDoor->Click = [this, noDoor] {
            // Ticking and unticking both reset the level value to 0.
            SharedVariables::Unit().noDoor = noDoor->Value() == forms::vbChecked;
            SharedVariables::Unit().drLevVal = 0;
            display();
        };
}

// No value means the form has no French door at all, while 0 means it has one that is not in use.
std::optional<double> ProductFormFrame::D1() const {
    return doorLeaves_ ? std::optional(leaves_[0]) : std::nullopt;
}
std::optional<double> ProductFormFrame::D2() const {
    return doorLeaves_ ? std::optional(leaves_[1]) : std::nullopt;
}

int ProductFormFrame::Leaves() const {
    const auto* french = Find<forms::OptionButton>("optFrench");
    return french && french->Value() ? 2 : 1;
}

void ProductFormFrame::SplitFrenchLeaves() {
    const auto [left, right] = DoorModule::FrenchLeaves(Inches(n_.txtDoorWidth));
    SetD1(left), SetD2(right);
}

void ProductFormFrame::KeepFrenchLeavesToWidth() {
    auto* french = Find<forms::OptionButton>("optFrench");
    if (!french || !french->Value()) return;
    // Sizes set by hand survive while they add up to the door width: 28 and 32 stay for a width of
    // 60, but a width of 62 splits the door afresh.
    if (Inches(n_.txtDoorWidth) != D1().value_or(0) + D2().value_or(0)) SplitFrenchLeaves();
}

}  // namespace heavyglass
