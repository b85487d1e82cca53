/*
 * Runs the start form, where a unit's style, finish, glass and height are entered before the
 * product form opens. The constructor fills the lists once, while each activation resets the
 * shared unit, applies the saved settings and then takes any import handed over.
 */
#include "heavyglass/panel/start_door.h"

#include <utility>

#include "heavyglass/common/form/start.h"
#include "heavyglass/common/state/settings_values.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/panel/mod_panel_only.h"
#include "heavyglass/panel/unit_file.h"
#include "platform/basic/error.h"
#include "platform/basic/text.h"
#include "platform/forms/program.h"

namespace heavyglass {

namespace {

using SharedVariables::Unit;

// The styles the start form offers: not the product form's fifth, clips.
constexpr const char* kStartStyles[] = {
    "Not to Soffit", "To Soffit with U-Channels Slide-in  Method",
    "To Soffit with U-Channels Lift-Drop Method", "To Soffit with Panel Clamps"};

}  // namespace

PanelOnlyStartDoor::PanelOnlyStartDoor() : StartFormFrame(kFixara.Title) {
    lblColorList.SetCaption("Color");
    lblDrGlass.SetCaption("Glass");
    lblUnitHeight.SetCaption("Height");
    cmbPanelInstallStyle.SetStyle(forms::ComboStyle::DropdownList);
    for (const char* style : kStartStyles) cmbPanelInstallStyle.AddItem(style);
    cmbPanelInstallStyle.SetListIndex(0);
    WireFinishAndGlass(modPanelOnly::kFinishNames, modPanelOnly::kFinishCodes);
}

// Collects a line for each missing entry instead of stopping at the first. The heading holds no
// "!", so finding one means at least one error was added, and only then is the box shown.
void PanelOnlyStartDoor::ValidateEntries() {
    std::string text = "Errors: \r\n";
    const std::string height = txtUnitHeight.Text();
    if (cmbPanelInstallStyle.ListIndex() < 0) text += "! Select Install Style.\r\n";
    if (cmbColor.ListIndex() < 0) text += "! Select Color.\r\n";
    if (cmbDrGlass.ListIndex() < 0) text += "! Select Door Glass.\r\n";
    if (height.empty() || height == "0") text += "! Enter Unit Height.\r\n";
    txtError.SetText(text);
    txtError.SetVisible(basic::InStr(text, "!") > 0);
}

void PanelOnlyStartDoor::ApplyDefaults() {
    const char* section = kFixara.Section;
    ApplyStartDefaults();
    const std::string style = Settings::Text(section, "hStyle", "Not to Soffit");
    // A saved style that matches no entry, "None" included, leaves the current selection alone.
    for (int i = 0; style != "None" && i < cmbPanelInstallStyle.ListCount(); ++i)
        if (cmbPanelInstallStyle.List(i) == style) cmbPanelInstallStyle.SetListIndex(i);
    // The setting counts from 1, with 0 for no choice: 3 selects list index 2. Values outside the
    // list are ignored.
    const int color = Settings::WholeNumber(section, "Color", "0");
    if (color > 0 && color <= cmbColor.ListCount()) cmbColor.SetListIndex(color - 1);
}

// The order matters: the import comes last, so neither the reset nor the defaults can overwrite
// what it brings in.
void PanelOnlyStartDoor::Form_Activate() {
    ShowUsersCommands();
    modPanelOnly::ResetUnit();
    ApplyDefaults();
    if (TakeStartHandOver()) Import();
}

UnitImport PanelOnlyStartDoor::ProductImport() const { return modPanelOnly::Importing(); }

void PanelOnlyStartDoor::ShowProductForm() { forms::OpenForm("frmPanelOnly"); }

}  // namespace heavyglass
