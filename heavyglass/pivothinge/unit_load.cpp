// Axlara's unit loading, in the order the product form's handlers need,
// and the start form's import.
#include "heavyglass/common/state/unit_rows.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/pivothinge/frm_axlara.h"
#include "heavyglass/pivothinge/mod_axlara.h"
#include "heavyglass/pivothinge/unit_file.h"

namespace heavyglass::modAxlara {

namespace {

using SharedVariables::Unit;
using UnitRows::ApplyAll;

// The series list follows the file's HngType; its handler loads the
// series' notch settings, so the file's notch and hinge distance come after.
void LoadPivots(const UnitReader& file, const ElementList& list, frmAxlara& f) {
    UnitState& u = Unit();
    ApplyAll(file, list, {"ClampEdge", "HngType"});
    LoadStep([&] {
        for (size_t i = 0; i < kAxlara.Series.size(); ++i)
            if (kAxlara.Series[i].Type == u.HngType)
                f.cmbHingeType.SetListIndex(static_cast<int>(i));
    });
    ApplyAll(file, list, {"nchType", "nchHole", "nchSpan", "nchEdge", "HngEdge"});
    LoadStep([] { IsStandardNotch(false); });
    file.Apply(list, "HngRange");
    f.menus.mnuAdjustable->SetChecked(u.HngRange == 1);
    file.Apply(list, "BackPlate");
    f.menus.mnuOffset->SetChecked(u.BackPlate == 1);
}

void LoadDeducts(const UnitReader& file, const ElementList& list) {
    UnitState& u = Unit();
    ApplyAll(file, list, {"drBtmGap", "drDeduct", "drTopGap", "drHdrGap"});
    LoadStep([&] { u.DoorDeductsStandard = CheckDoorDeducts(false); });
    ApplyAll(file, list, {"setbNone", "setbLow", "setbHigh", "setbClip", "setbClamp"});
    LoadStep([] { CheckSettingBlockDeducts(); });
    ApplyAll(file, list, {"walldNone", "walldLow", "walldHigh", "walldClip", "walldClamp"});
    LoadStep([] { CheckWallDeducts(); });
}

}  // namespace

void LoadUnitValues(const UnitReader& file, frmAxlara& f) {
    const ElementList list = UnitElements(f);
    // The style first: its handler stands the walls beside the hinges and
    // sets the top gap, which the file's own values then replace.
    ApplyAll(file, list,
             {"Qty", "TvnHalf", "LPnlHalf", "RPnlHalf", "sDoorStyle", "scmbColor", "scmbDrGlass"});
    UnitRows::TellOrderAsKd(file);
    UnitRows::LoadDoorSizes(file, list, f);
    ApplyAll(file, list, {"Operable", "optHinge", "txtD1", "txtD2"});
    LoadPivots(file, list, f);
    ApplyAll(file, list,
             {"drLevSide", "strDoorLev", "drLevMove", "drLevVal", "strHeadrLev", "drHeadMove",
              "drHeadVal", "NoInstall", "NoChannel", "drDeductInline", "varLeftWallPlumb",
              "varRightWallPlumb"});
    UnitRows::DefaultDoorLevels();
    UnitRows::LoadSlots(file, f, FrameSlotSteps(f));
    ApplyAll(
        file, list,
        {"AcrylicDam",      "MetalDam",      "Threshold",        "DoorHandle",     "HingeSeal",
         "DoorStrike",      "DoorSweep",     "GTG_ThruGlass",    "GTG-OpenClosed", "clampFace",
         "booDoorGlassKD",  "noDoor",        "glassOnly",        "PanelInstall",   "OffsetClamps",
         "LargeWallClamps", "MouseEarLarge", "SleeveOverAtWall", "MiterHeaders",   "AtWall",
         "AtBtm",           "AtTop"});
    UnitRows::LoadOldSleeveOver(file);
    LoadDeducts(file, list);
    ApplyAll(file, list,
             {"WallGap", "BtmGap", "TopGap", "cpSpan", "tbSpan", "cpEdge", "cpRise", "Pellor",
              "PellorWash", "ThumbNotch", "manualClamps"});
    UnitRows::LoadUnitTail(file, list, f);
}

UnitImport Importing() { return ImportingInto<frmAxlara>(LoadUnitValues, UnitElements); }

}  // namespace heavyglass::modAxlara
