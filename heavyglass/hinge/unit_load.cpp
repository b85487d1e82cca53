// Swingara's unit file operations: writing, the guarded save, loading in
// the order the product form's handlers need, and the import.
#include "heavyglass/common/documents/quote_rows.h"
#include "heavyglass/common/documents/unit_save.h"
#include "heavyglass/common/form/start_form.h"
#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/customer_settings.h"
#include "heavyglass/common/state/unit_helpers.h"
#include "heavyglass/common/state/unit_rows.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/hinge/frm_swingara.h"
#include "heavyglass/hinge/glass_limits.h"
#include "heavyglass/hinge/mod_swingara.h"
#include "heavyglass/hinge/unit_file.h"
#include "platform/basic/dates.h"
#include "platform/basic/error.h"
#include "platform/basic/format.h"
#include "platform/basic/text.h"
#include "platform/forms/host.h"
#include "platform/ini/ini.h"
#include "suite/quote_rows.h"

namespace heavyglass::modSwingara {

namespace {

using SharedVariables::Unit;
using UnitRows::ApplyAll;

frmSwingara& ProductForm() { return static_cast<frmSwingara&>(LoadedProductForm<frmSwingara>()); }

// The cast gives null when the active form is another kind of form or there is none, and the menus
// are then left as they are. Save and New are switched together.
void EnableQuoteMenus(bool on) {
    if (auto* f = dynamic_cast<frmSwingara*>(ActiveForm())) {
        f->menus.mnuSave->SetEnabled(on);
        f->menus.mnuNew->SetEnabled(on);
    }
}

// The hinge kind of the list from the four hinge values; -1 for none.
int HingeKindIndex(const UnitState& u) {
    // Gives positions 0 to 7. With face 1 and type 3 the back plate counts double: BackPlate 1
    // with HngRange 0 gives 2, and with HngRange 1 gives 3. Type 1 with face 1 gives 4 or 5 by
    // back plate alone. Face 2 gives 6 or 7 by type, without looking at back plate or range.
    if (u.HngFace == 2) return u.HngType == 3 ? 6 : u.HngType == 1 ? 7 : -1;
    if (u.HngFace != 1) return -1;
    if (u.HngType == 3 && (u.BackPlate == 0 || u.BackPlate == 1) &&
        (u.HngRange == 0 || u.HngRange == 1))
        return u.BackPlate * 2 + u.HngRange;
    if (u.HngType == 1 && (u.BackPlate == 0 || u.BackPlate == 1)) return 4 + u.BackPlate;
    return -1;
}

}  // namespace

// The elements are collected from the form and the unit state at this moment. The allocations are
// not part of the element list and are written after it, straight from the state.
std::string UnitXml(frmSwingara& form) {
    UnitWriter writer(kFileType);
    writer.Write(UnitElements(form));
    writer.WriteAllocations(Unit().Allocations);
    return writer.Text();
}

namespace {

// The elements are passed as a function rather than a finished list, so they are gathered from the
// loaded product form when the shared save calls it.
UnitFileSave Saving() {
    return {kFileType, kDataFileName, [] { return UnitElements(ProductForm()); }, EnableQuoteMenus};
}

}  // namespace

bool SaveUnitXml(const std::string& name) { return heavyglass::SaveUnitXml(Saving(), name); }

bool SaveUnit(const std::string& name) { return heavyglass::SaveUnit(Saving(), name); }

// Ties the shared import to this product: LoadUnitValues puts a file's values in place and
// UnitElements supplies the rows. LoadUnitXml and ImportUnit both go through it, so a file is
// loaded the same way by either route.
UnitImport Importing() { return ImportingInto<frmSwingara>(LoadUnitValues, UnitElements); }

void LoadUnitXml(const std::string& path) { heavyglass::LoadUnitXml(Importing(), path); }

bool ImportUnit() { return heavyglass::ImportUnit(Importing()); }

// Applies the file in named groups rather than in list order, because setting one control can run
// form handlers that touch others. The list is built once at the start and serves as the lookup
// for the groups. When adding an element, choose the group by what must already be set before it
// and what might overwrite it afterwards.
void LoadUnitValues(const UnitReader& file, frmSwingara& f) {
    const ElementList list = UnitElements(f);
    UnitState& u = Unit();
    ApplyAll(file, list, {"Qty", "TvnHalf", "LPnlHalf", "RPnlHalf", "scmbColor", "scmbDrGlass"});
    UnitRows::TellOrderAsKd(file);
    UnitRows::LoadDoorSizes(file, list, f);
    ApplyAll(file, list,
             {"DoorToSoffit", "Transom", "Operable", "optHinge", "txtD1", "txtD2", "HngEdge",
              "HngType", "nchType", "nchHole", "nchSpan", "nchEdge"});
    // The file's notch against its duty's standard, with the warning.
    LoadStep([] { modSwingara::IsStandardNotch(false); });
    // Together with HngType from the group above, these are the four values HingeKindIndex reads,
    // so they must be in the state before the step below.
    ApplyAll(file, list, {"HngRange", "BackPlate", "HngFace"});
    // The hinge kind is shown as it stands in the file: choosing it here
    // would load the duty's notch values over the file's own.
    LoadStep([&] {
        const int kind = HingeKindIndex(u);
        // A combination with no place in the list leaves the shown hinge kind as it was.
        if (kind < 0) return;
        auto click = std::move(f.cmbHingeType.Click);
        f.cmbHingeType.SetListIndex(kind);
        f.cmbHingeType.Click = std::move(click);
    });
    ApplyAll(file, list,
             {"drLevSide", "strDoorLev", "drLevMove", "drLevVal", "strHeadrLev", "drHeadMove",
              "drHeadVal", "NoInstall", "NoChannel", "drDeductInline", "varLeftWallPlumb",
              "varRightWallPlumb"});
    // Files that leave these texts empty get Right and Rise, set before the slots are loaded.
    if (u.drLevSide.empty()) u.drLevSide = "Right";
    if (u.drLevMove.empty()) u.drLevMove = "Rise";
    if (u.drHeadMove.empty()) u.drHeadMove = "Rise";
    // The shared slot loader gets two hooks, each called with a side and a slot number: the first
    // fills that slot's list of kinds, the second runs the form's own handler for a chosen kind.
    UnitRows::LoadSlots(
        file, f,
        {[&f](bool left, int j) { left ? f.FillLeftOfDoorCombo(j) : f.FillRightOfDoorCombo(j); },
         [&f](bool left, int j) { left ? f.cmbLeftOfDoor_Click(j) : f.cmbRightOfDoor_Click(j); }});
    ApplyAll(file, list,
             {"AcrylicDam", "MetalDam", "Threshold", "DoorHandle", "HingeSeal", "DoorStrike",
              "DoorSweep", "GTG_ThruGlass", "GTG-OpenClosed", "clampFace", "booDoorGlassKD",
              "booDoorStockCustom"});
    // The aluminium C-pulls of older files are the C-pulls now offered.
    if (u.DoorHandle == 1) u.DoorHandle = 10;
    if (u.DoorHandle == 7) u.DoorHandle = 11;
    f.ckGlassKD.SetCaption(u.booDoorStockCustom ? "Stock-Custom" : "KD Door");
    // Stock-custom wins over KD, so a file with both marks loads as stock-custom only, matching
    // the caption set above.
    if (u.booDoorStockCustom) u.DoorKD = false;
    ApplyAll(file, list,
             {"noDoor", "Force3Hinges", "glassOnly", "PanelInstall", "SleeveOverAtWall", "AtWall",
              "AtBtm", "AtTop"});
    UnitRows::LoadOldSleeveOver(file);
    // The gaps and deducts in this group have to be in place before the next step, which compares
    // them with the standard ones.
    ApplyAll(file, list,
             {"drBtmGap",      "drDeduct",     "drTopGap",    "setbNone",     "setbLow",
              "setbHigh",      "setbClip",     "setbClamp",   "walldNone",    "walldLow",
              "walldHigh",     "walldClip",    "walldClamp",  "OffsetClamps", "LargeWallClamps",
              "MouseEarLarge", "MiterHeaders", "WallGap",     "BtmGap",       "TopGap",
              "cpSpan",        "tbSpan",       "cpEdge",      "cpRise",       "Pellor",
              "PellorWash",    "ThumbNotch",   "manualClamps"});
    // The file's deducts against the standard ones, each told when it is not.
    LoadStep([&] {
        // Only the door check's result is kept in the state; the other two checks are called for
        // what they do themselves.
        u.DoorDeductsStandard = CheckDoorDeducts();
        CheckSettingBlockDeducts();
        CheckWallDeducts();
    });
    UnitRows::LoadUnitTail(file, list, f);
}

}  // namespace heavyglass::modSwingara
