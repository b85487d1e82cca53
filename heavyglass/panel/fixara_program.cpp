/*
 * Describes the Fixara program to the shared start code by passing it two callbacks. One registers
 * the start form and the product form by name, the other answers a field name with text from the
 * current unit state.
 */
#include "heavyglass/panel/fixara_program.h"

#include "heavyglass/common/form/start.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/panel/frm_panel_only.h"
#include "heavyglass/panel/start_door.h"

namespace heavyglass {

forms::ProgramSpec FixaraProgram() {
    return ProgramSpecOf(kFixara,
                         {.AddForms =
                              [](forms::FormRegistry& registry) {
                                  registry.Add<PanelOnlyStartDoor>("StartDoor");
                                  registry.Add<frmPanelOnly>("frmPanelOnly");
                              },
                          .Field = [](std::string_view field) -> std::optional<std::string> {
                              const UnitState& u = SharedVariables::Unit();
                              if (field == "TvnPnlHalf") return u.TvnPnlHalf ? "True" : "False";
                              // The cast drops a fraction, so only whole inches are reported. An
                              // unknown field name ends in nullopt below.
                              if (field == "HngEdge")
                                  return std::to_string(static_cast<int>(u.HngEdge));
                              return std::nullopt;
                          }});
}

}  // namespace heavyglass
