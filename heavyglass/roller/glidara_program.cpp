#include "heavyglass/roller/glidara_program.h"

#include "heavyglass/common/dialogs/defaults.h"
#include "heavyglass/common/dialogs/door_deducts.h"
#include "heavyglass/common/form/product_state.h"
#include "heavyglass/common/form/start.h"
#include "heavyglass/common/parts/frm_parts_show.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/roller/frm_dere_vevo.h"
#include "heavyglass/roller/roller_locations.h"
#include "heavyglass/roller/start_door.h"
#include "platform/basic/numbers.h"

namespace heavyglass {

forms::ProgramSpec GlidaraProgram() {
    static forms::FormRegistry registry;
    if (!registry.Has("StartDoor")) {
        registry.Add<GlidaraStartDoor>("StartDoor");
        registry.Add<frmDereVevo>("frmDereVevo");
        registry.Add<HeavyGlassDefaults>("frmDefault");
        registry.Add<frmPartsShow>("frmPartsShow");
    }
    NotchPictureStep() = [](forms::PictureBox& box) { roller::DrawRollerLocations(box.Canvas()); };
    forms::ProgramSpec spec = ProgramSpecOf(kGlidara);
    spec.forms = &registry;
    auto shared = spec.printState;
    spec.printState = [shared](std::string_view field) -> std::optional<std::string> {
        const UnitState& u = SharedVariables::Unit();
        if (field == "DoorLap") return basic::Str(u.DoorLap);
        if (field == "ManualClamps") return std::to_string(u.ManualClamps.size());
        if (field == "RailCut") return u.cutInst1 + "\n" + u.cutInst2 + "\n" + u.cutInst3;
        if (auto text = ProductStateField(field)) return text;
        return shared(field);
    };
    return spec;
}

}  // namespace heavyglass
