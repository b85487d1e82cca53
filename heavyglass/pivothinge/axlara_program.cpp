#include "heavyglass/pivothinge/axlara_program.h"

#include "heavyglass/common/dialogs/defaults.h"
#include "heavyglass/common/start.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/pivothinge/start_door.h"
#include "platform/basic/numbers.h"

namespace heavyglass {

forms::ProgramSpec AxlaraProgram() {
    static forms::FormRegistry registry;
    if (!registry.Has("StartDoor")) {
        registry.Add<AxlaraStartDoor>("StartDoor");
        registry.Add<HeavyGlassDefaults>("frmDefault");
    }
    forms::ProgramSpec spec = ProgramSpecOf(kAxlara);
    spec.forms = &registry;
    auto shared = spec.printState;
    spec.printState = [shared](std::string_view field) -> std::optional<std::string> {
        const UnitState& u = SharedVariables::Unit();
        if (field == "DoorStyle") return std::to_string(u.DoorStyleIndex);
        if (field == "ColorCode") return std::to_string(u.ColorCode);
        if (field == "TransomHeight") return basic::Str(u.TransomHeight);
        if (field == "StartStockDoor") return std::to_string(u.StartStockDoor);
        if (field == "drDeduct") return basic::Str(u.drDeduct);
        return shared(field);
    };
    return spec;
}

}  // namespace heavyglass
