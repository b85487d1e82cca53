/*
 * Puts the Glidara program together from the shared builder and three callbacks, which register
 * its two forms, draw the roller locations as the notch picture, and answer a named unit value as
 * text.
 */
#include "heavyglass/roller/glidara_program.h"

#include "heavyglass/common/form/start.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/roller/frm_dere_vevo.h"
#include "heavyglass/roller/roller_locations.h"
#include "heavyglass/roller/start_door.h"
#include "platform/basic/numbers.h"

namespace heavyglass {

forms::ProgramSpec GlidaraProgram() {
    return ProgramSpecOf(
        kGlidara,
        {.AddForms =
             [](forms::FormRegistry& registry) {
                 registry.Add<GlidaraStartDoor>("StartDoor");
                 registry.Add<frmDereVevo>("frmDereVevo");
             },
         .NotchPicture = [](forms::PictureBox& box) { roller::DrawRollerLocations(box.Canvas()); },
         .Field = [](std::string_view field) -> std::optional<std::string> {
             const UnitState& u = SharedVariables::Unit();
             // Numbers and counts are turned into text here; a name not listed gives nullopt
             // rather than an empty text.
             if (field == "DoorLap") return basic::Str(u.DoorLap);
             if (field == "ManualClamps") return std::to_string(u.ManualClamps.size());
             if (field == "RailCut") return u.cutInst1 + "\n" + u.cutInst2 + "\n" + u.cutInst3;
             return std::nullopt;
         }});
}

}  // namespace heavyglass
