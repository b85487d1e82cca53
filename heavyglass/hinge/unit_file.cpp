// Swingara's element list and its reset.
#include "heavyglass/hinge/unit_file.h"

#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/reset.h"
#include "heavyglass/common/state/unit_rows.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/hinge/frm_swingara.h"
#include "heavyglass/hinge/mod_swingara.h"
#include "platform/basic/dates.h"
#include "platform/basic/format.h"
#include "platform/basic/text.h"

namespace heavyglass::modSwingara {

namespace {

using SharedVariables::Unit;
using UnitFields::Box;
using UnitFields::Checked;
using UnitFields::Control;
using UnitFields::Value;

// Rows shared between products come from the UnitRows helpers; the ones spelled out between them
// are added here by hand. Each call appends at the end, so moving a call moves its elements in the
// list.
void AddHeadValues(ElementList& list, frmSwingara& f) {
    UnitState& u = Unit();
    UnitRows::AddUnitHead(list);
    // The shared colour row is handed this product's own ColorIndexFromText, which turns the text
    // of a file into a position in the colour list.
    list.push_back(UnitRows::ColorRow(f, ColorIndexFromText));
    UnitRows::AddGlassAndDoorSizes(list, f);
    list.push_back(Box("DoorToSoffit", f, "ckToSoffit"));
    list.push_back(Box("Transom", f, "ckTransom"));
    list.push_back(Checked("Operable", f, "mnuOperable"));
    list.push_back(Always(Control("txtUnitHeight", f, "txtUnitHeight")));
    list.push_back(Control("txtUnitHeight2", f, "txtUnitHeight2"));
    UnitRows::AddHingeSide(list, f, f);
    UnitRows::AddDoorLevels(list);
    list.push_back(Value("HngType", u.HngType));
    list.push_back(Value("HngRange", u.HngRange));
    list.push_back(Value("HngEdge", u.HngEdge));
    list.push_back(Value("BackPlate", u.BackPlate));
    list.push_back(Value("HngFace", u.HngFace));
    UnitRows::AddDoorGaps(list);
    list.push_back(Value("nchType", u.nchType));
    list.push_back(Value("nchHole", u.nchHole));
    list.push_back(Value("nchSpan", u.nchSpan));
    list.push_back(Value("nchEdge", u.nchEdge));
    UnitRows::AddWallPlumbs(list, f);
}

// Holds the rows that follow the door slots, again a mix of shared helpers and rows for this
// product's own fields and boxes.
void AddMiddleValues(ElementList& list, frmSwingara& f) {
    UnitState& u = Unit();
    UnitRows::AddDoorHardware(list);
    UnitRows::AddGtgClamps(list, f);
    list.push_back(Box("booDoorGlassKD", f, "ckGlassKD"));
    list.push_back(Value("booDoorStockCustom", u.booDoorStockCustom));
    list.push_back(Box("noDoor", f, "optNoDoor"));
    list.push_back(Box("Force3Hinges", f, "ck3Hinges"));
    list.push_back(Value("glassOnly", u.glassOnly));
    UnitRows::AddHandleMeasures(list);
    UnitRows::AddEdgeOptions(list);
}

}  // namespace

// Builds a fresh list on each call, in the sequence head, door slots, middle, tail. The form is
// handed on to the rows, so it has to stay alive while the list is in use.
ElementList UnitElements(frmSwingara& form) {
    ElementList list = UnitRows::NewList();
    AddHeadValues(list, form);
    UnitRows::AddDoorSlots(list, form);
    AddMiddleValues(list, form);
    UnitRows::AddUnitTail(list, form);
    return list;
}

// Works on the one shared unit state in place. The fields named by member pointer are reset in
// addition to those that ResetSharedFields covers.
void ResetUnit() {
    UnitState& u = Unit();
    ResetSharedFields(u);
    ResetFields(u, &UnitState::StartStockDoor, &UnitState::glassOnly, &UnitState::TransomHeight,
                &UnitState::HngType, &UnitState::BackPlate, &UnitState::HngFace,
                &UnitState::booDoorStockCustom);
}

}  // namespace heavyglass::modSwingara
