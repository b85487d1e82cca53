#include "heavyglass/panel/fixara_program.h"

#include "heavyglass/common/dialogs/defaults.h"
#include "heavyglass/common/form/product_state.h"
#include "heavyglass/common/form/start.h"
#include "heavyglass/common/parts/frm_parts_show.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/panel/frm_panel_only.h"
#include "heavyglass/panel/start_door.h"

namespace heavyglass {

forms::ProgramSpec FixaraProgram() {
    static forms::FormRegistry registry;
    if (!registry.Has("StartDoor")) {
        registry.Add<PanelOnlyStartDoor>("StartDoor");
        registry.Add<frmPanelOnly>("frmPanelOnly");
        registry.Add<HeavyGlassDefaults>("frmDefault");
        registry.Add<frmPartsShow>("frmPartsShow");
    }
    forms::ProgramSpec spec = ProgramSpecOf(kFixara);
    spec.forms = &registry;
    auto shared = spec.printState;
    spec.printState = [shared](std::string_view field) -> std::optional<std::string> {
        const UnitState& u = SharedVariables::Unit();
        if (field == "TvnPnlHalf") return u.TvnPnlHalf ? "True" : "False";
        if (field == "HngEdge") return std::to_string(static_cast<int>(u.HngEdge));
        if (auto text = ProductStateField(field)) return text;
        return shared(field);
    };
    return spec;
}

}  // namespace heavyglass
