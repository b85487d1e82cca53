/*
 * Ties the unit state and the form's controls to the named entries of a data file, and fixes the
 * order in which a file's values go back in. One list of elements serves both directions: it is
 * built whole for writing, and loading builds it afresh and picks names from it group by group.
 * Between the groups run steps that depend on values already loaded, such as defaults and the
 * checks for standard deducts. The import record wraps both directions for a product form.
 */
#include "heavyglass/pivot/unit_file.h"

#include "heavyglass/common/form/edge_choices.h"
#include "heavyglass/common/form/start_form.h"
#include "heavyglass/common/state/customer_settings.h"
#include "heavyglass/common/state/unit_helpers.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/pivot/frm_turnara.h"
#include "heavyglass/pivot/mod_turnara.h"
#include "platform/basic/numbers.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/host.h"

namespace heavyglass::modTurnara {

namespace {

using SharedVariables::Unit;
using UnitFields::Box;
using UnitFields::Checked;
using UnitFields::Control;
using UnitFields::Value;
using UnitRows::ApplyAll;

void AddDoorValues(ElementList& list, forms::Form& f, HeavyGlassForm& door) {
    UnitRows::AddUnitHead(list);
    list.push_back(Always(Control("sDoorStyle", f, "DoorStyle")));
    list.push_back(UnitRows::ColorRow(f, ColorIndexFromText));
    list.push_back(Control("txtColor", f, "txtColor"));
    UnitRows::AddGlassAndDoorSizes(list, f);
    list.push_back(Always(Control("txtUnitHeight", f, "txtUnitHeight")));
    list.push_back(Control("txtUnitHeight2", f, "txtUnitHeight2"));
    UnitRows::AddHingeSide(list, f, door);
    UnitRows::AddDoorLevels(list);
    UnitRows::AddDoorGaps(list);
    UnitRows::AddWallPlumbs(list, f);
}

void AddOptionValues(ElementList& list, forms::Form& f) {
    UnitState& u = Unit();
    UnitRows::AddDoorHardware(list);
    list.push_back(Value("BasePlate", u.BasePlate));
    UnitRows::AddGtgClamps(list, f);
    list.push_back(Box("booDoorGlassKD", f, "ckGlassKD"));
    list.push_back(Box("noDoor", f, "optNoDoor"));
    list.push_back(Value("glassOnly", u.glassOnly));
    UnitRows::AddHandleMeasures(list);
    // A reopened unit places its clamps as it was quoted, not by today's setting.
    list.push_back(Value("HngEdge", u.ClampEdge));
    UnitRows::AddEdgeOptions(list);
}

}  // namespace

// The order of these calls is the order of the list and so of the written file. Loading goes by
// name instead, so a row added here must also be named in a group of LoadUnitValues, or be read by
// one of its shared steps, to come back.
ElementList UnitElements(forms::Form& form, HeavyGlassForm& door) {
    ElementList list = UnitRows::NewList();
    AddDoorValues(list, form, door);
    UnitRows::AddDoorSlots(list, form);
    AddOptionValues(list, form);
    UnitRows::AddUnitTail(list, form);
    return list;
}

void LoadUnitValues(const UnitReader& file, forms::Form& form, HeavyGlassForm& door,
                    const UnitRows::SlotSteps& slots) {
    UnitState& u = Unit();
    const ElementList list = UnitElements(form, door);
    // The glass thicknesses and the door style go in ahead of the sizes and slots; the style is
    // needed again further down, where a missing top choice is filled in.
    ApplyAll(file, list,
             {"Qty", "TvnHalf", "LPnlHalf", "RPnlHalf", "sDoorStyle", "txtColor", "scmbColor",
              "scmbDrGlass"});
    UnitRows::TellOrderAsKd(file);
    UnitRows::LoadDoorSizes(file, list, form);
    ApplyAll(file, list,
             {"optHinge", "txtD1", "txtD2", "drLevSide", "strDoorLev", "drLevMove", "drLevVal",
              "strHeadrLev", "drHeadMove", "drHeadVal", "NoInstall", "NoChannel", "drDeductInline",
              "varLeftWallPlumb", "varRightWallPlumb"});
    // Text that is still empty after the group above gets a default, while a value from the file
    // stands. A file with no level side, for example, ends with "Right".
    if (u.drLevSide.empty()) u.drLevSide = "Right";
    if (u.drLevMove.empty()) u.drLevMove = "Rise";
    if (u.drHeadMove.empty()) u.drHeadMove = "Rise";
    UnitRows::LoadSlots(file, form, slots);
    ApplyAll(
        file, list,
        {"AcrylicDam",   "MetalDam",        "Threshold",      "DoorHandle",       "HingeSeal",
         "DoorStrike",   "DoorSweep",       "BasePlate",      "GTG_ThruGlass",    "GTG-OpenClosed",
         "clampFace",    "noDoor",          "booDoorGlassKD", "glassOnly",        "PanelInstall",
         "OffsetClamps", "LargeWallClamps", "MouseEarLarge",  "SleeveOverAtWall", "MiterHeaders",
         "AtWall",       "AtBtm",           "AtTop"});
    // A header door of an older file had no top of its own: it is the header.
    if (u.AtTop == 0 && u.DoorStyleIndex == kCurbToHeader) u.AtTop = kHeader;
    ApplyAll(file, list, {"drBtmGap", "drDeduct", "drTopGap"});
    // The flag is worked out only once the three door gaps are in; done earlier, it would describe
    // the gaps of the unit before. The setting-block and wall deducts below follow the same
    // pattern of values first, flag second.
    LoadStep([&] { u.DoorDeductsStandard = CheckDoorDeducts(); });
    ApplyAll(file, list, {"setbNone", "setbLow", "setbHigh", "setbClip", "setbClamp"});
    LoadStep([&] { u.StdPanelDeducts = CheckSettingBlockDeducts(); });
    ApplyAll(file, list, {"walldNone", "walldLow", "walldHigh", "walldClip", "walldClamp"});
    LoadStep([&] { u.StdWallDeducts = CheckWallDeducts(); });
    // The entry HngEdge is bound to the unit state's ClampEdge by AddOptionValues, not to the
    // state's field that is itself called HngEdge.
    ApplyAll(file, list,
             {"WallGap", "BtmGap", "TopGap", "cpSpan", "tbSpan", "cpEdge", "cpRise", "HngEdge",
              "Pellor", "PellorWash", "ThumbNotch", "manualClamps"});
    UnitRows::LoadUnitTail(file, list, form);
}

UnitImport Importing() {
    return {.ProductForm = LoadedProductForm<frmTurnara>,
            .LoadValues =
                [](const UnitReader& file, ProductFormFrame& f) {
                    // The product form is passed twice because it plays both parts, the form with
                    // the controls and the door. Of the two slot steps the first fills the list of
                    // slot j and the second runs its click handler.
                    LoadUnitValues(file, f, f,
                                   {[&f](bool left, int j) {
                                        left ? f.FillLeftOfDoorCombo(j) : f.FillRightOfDoorCombo(j);
                                    },
                                    [&f](bool left, int j) {
                                        left ? f.cmbLeftOfDoor_Click(j) : f.cmbRightOfDoor_Click(j);
                                    }});
                },
            .NamesMissingHandOver = false,
            .Elements = [](ProductFormFrame& f) { return UnitElements(f, f); }};
}

}  // namespace heavyglass::modTurnara
