#include "heavyglass/hinge/swingara_program.h"

#include "heavyglass/common/start.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/hinge/frm_swingara.h"
#include "heavyglass/hinge/start_door.h"

namespace heavyglass {

forms::ProgramSpec SwingaraProgram() {
    static forms::FormRegistry registry;
    if (!registry.Has("StartDoor")) {
        registry.Add<SwingaraStartDoor>("StartDoor");
        registry.Add<frmSwingara>("frmSwingara");
    }
    forms::ProgramSpec spec = ProgramSpecOf(kSwingara);
    spec.forms = &registry;
    auto shared = spec.printState;
    spec.printState = [shared](std::string_view field) -> std::optional<std::string> {
        const UnitState& u = SharedVariables::Unit();
        if (field == "CurrentQuote") return u.CurrentQuote;
        if (field == "UnitFilePath") return u.UnitFilePath;
        if (field == "ColorCode") return std::to_string(u.ColorCode);
        if (field == "HngType") return std::to_string(u.HngType);
        if (field == "StockLiteIndex") return std::to_string(u.StockLiteIndex);
        return shared(field);
    };
    return spec;
}

}  // namespace heavyglass
