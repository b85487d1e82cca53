/*
 * Writes a panels-only unit to its data file and reads it back, using one list of named elements
 * for both. Each element ties a name to a value of the shared unit or a control of the form, with
 * a way to read it and usually one to apply it. UnitElements builds the list for saving;
 * LoadUnitValues builds it again over the target form and applies it in groups, as some steps need
 * earlier values. Loading does not reset the unit, so ResetUnit belongs before it.
 */
#include "heavyglass/panel/unit_file.h"

#include <utility>

#include "heavyglass/common/state/customer_settings.h"
#include "heavyglass/common/state/door_module.h"
#include "heavyglass/common/state/reset.h"
#include "heavyglass/common/state/unit_helpers.h"
#include "heavyglass/common/state/unit_rows.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/panel/mod_panel_only.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/host.h"

namespace heavyglass::modPanelOnly {

namespace {

using SharedVariables::Unit;
using UnitFields::Checked;
using UnitFields::Control;
using UnitFields::Value;
using UnitRows::ApplyAll;

void AddHeadValues(ElementList& list, forms::Form& f) {
    UnitState& u = Unit();
    list.push_back(Value("Qty", u.Qty));
    UnitElement half = Value("TvnPnlHalf", u.TvnPnlHalf);
    // Replaces the plain assignment, which would set this one flag and leave the two sides at
    // their old thickness. Text that is no yes or no changes nothing.
    half.apply = [](const std::string& t) {
        if (auto v = UnitText::ReadYesNo(t)) SharedVariables::SetUnitHalfInch(*v);
    };
    list.push_back(half);
    list.push_back(Value("NoInstall", u.NoInstall));
    list.push_back(Value("NoChannel", u.NoChannel));
    auto* color = f.Find<forms::ComboBox>("cmbColor");
    // Saved as a list position, but older files may hold a name, so the text goes through
    // ColorIndexFromText. Without a match the selection stays. The element keeps a pointer to the
    // list, so it must not outlive the form.
    list.push_back({"scmbColor",
                    [color] { return color ? std::to_string(color->ListIndex()) : std::string(); },
                    [color](const std::string& t) {
                        if (auto i = ColorIndexFromText(t); i && color) color->SetListIndex(*i);
                    }});
    list.push_back(Always(Control("scmbDrGlass", f, "cmbDrGlass")));
    // Written as 0 and has no apply step; on loading, TellOrderAsKd deals with the entry instead.
    list.push_back({"OrderAsKD", [] { return std::string("0"); }, nullptr});
    list.push_back(Always(Control("txtUnitHeight", f, "txtUnitHeight")));
    list.push_back(Value("HngEdge", u.HngEdge));
    UnitRows::Append(list, UnitRows::EdgeDeducts());
    UnitRows::AddWallPlumbs(list, f);
}

void AddEdgeValues(ElementList& list, forms::Form& f) {
    UnitState& u = Unit();
    UnitRows::AddGtgClamps(list, f);
    list.push_back(Value("glassOnly", u.glassOnly));
    UnitRows::AddEdgeOptions(list);
}

}  // namespace

ElementList UnitElements(forms::Form& form) {
    ElementList list = UnitRows::NewList();
    AddHeadValues(list, form);
    UnitRows::AddSlots(list, form, true, SharedVariables::SlotPresent);
    UnitRows::AddSlots(list, form, false, SharedVariables::SlotPresent);
    AddEdgeValues(list, form);
    UnitRows::AddUnitTail(list, form);
    return list;
}

void LoadUnitValues(const UnitReader& file, forms::Form& form, const UnitRows::SlotSteps& slots) {
    const ElementList list = UnitElements(form);
    ApplyAll(file, list,
             {"Qty", "TvnPnlHalf", "NoInstall", "NoChannel", "scmbColor", "scmbDrGlass"});
    UnitRows::TellOrderAsKd(file);
    ApplyAll(file, list, {"txtUnitHeight", "HngEdge", "varLeftWallPlumb", "varRightWallPlumb"});
    UnitRows::LoadSlots(file, form, slots);
    ApplyAll(file, list,
             {"GTG_ThruGlass", "GTG-OpenClosed", "clampFace", "glassOnly", "PanelInstall",
              "OffsetClamps", "LargeWallClamps", "MouseEarLarge", "SleeveOverAtWall",
              "MiterHeaders", "AtWall", "AtBtm", "AtTop"});
    // Must follow AtTop: an older sleeve-over count turns a header top of 5 into 6, and reading
    // AtTop afterwards would undo that.
    UnitRows::LoadOldSleeveOver(file);
    ApplyAll(file, UnitRows::EdgeDeducts());
    // Works out the standard-deduct flags only once the file's deducts are in place.
    LoadStep(CheckDeducts);
    ApplyAll(file, list,
             {"WallGap", "BtmGap", "TopGap", "Pellor", "PellorWash", "ThumbNotch", "manualClamps"});
    // Without a total opening box the tail's fallback for it does nothing.
    UnitRows::LoadUnitTail(file, list, form);
}

void CheckDeducts() {
    Unit().StdPanelDeducts = DoorModule::CheckSettingBlockDeducts();
    Unit().StdWallDeducts = DoorModule::CheckWallDeducts();
}

void ResetUnit() {
    ResetSharedFields(Unit());
    // Set after the shared reset, so that the reset cannot overwrite it; the file itself carries
    // no noDoor entry.
    Unit().noDoor = true;
}

}  // namespace heavyglass::modPanelOnly
