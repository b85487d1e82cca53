/*
 * Builds Swingara's program spec by adding its two forms, its notch drawing and a lookup of one
 * unit field to the shared spec. The start form opens the product form by the name registered
 * here, so the two texts must stay equal.
 */
#include "heavyglass/hinge/swingara_program.h"

#include "heavyglass/common/form/start.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/hinge/frm_swingara.h"
#include "heavyglass/hinge/notch_picture.h"
#include "heavyglass/hinge/start_door.h"

namespace heavyglass {

forms::ProgramSpec SwingaraProgram() {
    return ProgramSpecOf(
        kSwingara,
        {.AddForms =
             [](forms::FormRegistry& registry) {
                 registry.Add<SwingaraStartDoor>("StartDoor");
                 registry.Add<frmSwingara>("frmSwingara");
             },
         .NotchPicture = [](forms::PictureBox& box) { SharedVariables::DrawNotchPicture(box); },
         .Field = [](std::string_view field) -> std::optional<std::string> {
             // Any other field name gives no value at all, not an empty text.
             if (field == "HngType") return std::to_string(SharedVariables::Unit().HngType);
             return std::nullopt;
         }});
}

}  // namespace heavyglass
