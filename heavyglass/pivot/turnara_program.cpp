/*
 * Describes the Turnara program to the common start code: the forms it can open, the step that
 * draws the door tabs' notch picture, and a lookup of unit values by field name. The lookup reads
 * the shared unit state at the moment it is called, so it returns current values.
 */
#include "heavyglass/pivot/turnara_program.h"

#include "heavyglass/common/form/start.h"
#include "heavyglass/common/state/notch_pictures.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/pivot/frm_turnara.h"
#include "heavyglass/pivot/start_door.h"
#include "platform/basic/numbers.h"

namespace heavyglass {

forms::ProgramSpec TurnaraProgram() {
    return ProgramSpecOf(
        kTurnara,
        {.AddForms =
             [](forms::FormRegistry& registry) {
                 // Forms are opened by these names, so a name must stay the same wherever it is
                 // asked for.
                 registry.Add<TurnaraStartDoor>("StartDoor");
                 registry.Add<frmTurnara>("frmTurnara");
             },
         // The door tabs show the hinge-notch template the pivot door has no notch of.
         .NotchPicture = [](forms::PictureBox& box) { SharedVariables::DrawDoorNotch(box); },
         .Field = [](std::string_view field) -> std::optional<std::string> {
             const UnitState& u = SharedVariables::Unit();
             if (field == "ColorCode") return std::to_string(u.ColorCode);
             if (field == "DoorStyleIndex") return std::to_string(u.DoorStyleIndex);
             if (field == "StockLiteIndex") return std::to_string(u.StockLiteIndex);
             if (field == "drTopGap") return basic::Str(u.drTopGap);
             if (field == "drBtmGap") return basic::Str(u.drBtmGap);
             if (field == "drDeduct") return basic::Str(u.drDeduct);
             if (field == "AtTop") return std::to_string(u.AtTop);
             if (field == "ClampEdge") return basic::Str(u.ClampEdge);
             // An unknown field gives no value, which a caller can tell from an empty text.
             return std::nullopt;
         }});
}

}  // namespace heavyglass
