/*
 * Builds the specification a runner needs to start Axlara: its forms under their registered names,
 * a routine that draws the notch picture, and a lookup that gives unit values as text. The
 * callbacks fetch the shared unit when they are called, not when the specification is built, so
 * they show its state at that moment.
 */
#include "heavyglass/pivothinge/axlara_program.h"

#include "heavyglass/common/form/start.h"
#include "heavyglass/common/state/notch_pictures.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/pivothinge/frm_axlara.h"
#include "heavyglass/pivothinge/start_door.h"
#include "platform/basic/numbers.h"

namespace heavyglass {

forms::ProgramSpec AxlaraProgram() {
    return ProgramSpecOf(kAxlara,
                         {.AddForms =
                              [](forms::FormRegistry& registry) {
                                  // The start form is registered as "StartDoor", which differs
                                  // from its class name; a lookup by name has to use the string.
                                  registry.Add<AxlaraStartDoor>("StartDoor");
                                  registry.Add<frmAxlara>("frmAxlara");
                              },
                          // The deducts dialogs show the top pivot's notch at the hinge distance.
                          .NotchPicture =
                              [](forms::PictureBox& box) {
                                  SharedVariables::DrawNotchPictureTop(
                                      box, SharedVariables::Unit().HngEdge);
                              },
                          .Field = [](std::string_view field) -> std::optional<std::string> {
                              const UnitState& u = SharedVariables::Unit();
                              // Whole numbers go through std::to_string and measurements through
                              // basic::Str. A field that is not listed gives nullopt rather than
                              // empty text, so the caller can tell the two apart.
                              if (field == "DoorStyle") return std::to_string(u.DoorStyleIndex);
                              if (field == "TransomHeight") return basic::Str(u.TransomHeight);
                              if (field == "StartStockDoor")
                                  return std::to_string(u.StartStockDoor);
                              if (field == "drDeduct") return basic::Str(u.drDeduct);
                              if (field == "drTopGap") return basic::Str(u.drTopGap);
                              if (field == "HngType") return std::to_string(u.HngType);
                              if (field == "HngEdge") return basic::Str(u.HngEdge);
                              return std::nullopt;
                          }});
}

}  // namespace heavyglass
