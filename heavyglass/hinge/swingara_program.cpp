#include "heavyglass/hinge/swingara_program.h"

#include "heavyglass/common/dialogs/defaults.h"
#include "heavyglass/common/form/product_state.h"
#include "heavyglass/common/form/start.h"
#include "heavyglass/common/parts/frm_parts_show.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/hinge/frm_swingara.h"
#include "heavyglass/hinge/notch_picture.h"
#include "heavyglass/hinge/start_door.h"

namespace heavyglass {

forms::ProgramSpec SwingaraProgram() {
    static forms::FormRegistry registry;
    if (!registry.Has("StartDoor")) {
        registry.Add<SwingaraStartDoor>("StartDoor");
        registry.Add<frmSwingara>("frmSwingara");
        registry.Add<HeavyGlassDefaults>("frmDefault");
        registry.Add<frmPartsShow>("frmPartsShow");
    }
    NotchPictureStep() = [](forms::PictureBox& box) { SharedVariables::DrawNotchPicture(box); };
    forms::ProgramSpec spec = ProgramSpecOf(kSwingara);
    spec.forms = &registry;
    auto shared = spec.printState;
    spec.printState = [shared](std::string_view field) -> std::optional<std::string> {
        if (field == "HngType") return std::to_string(SharedVariables::Unit().HngType);
        if (auto text = ProductStateField(field)) return text;
        return shared(field);
    };
    return spec;
}

}  // namespace heavyglass
