// frmNotch ("Notch Dimensions"): the one or two buttress notches of
// Glidara's fixed or extra panel. It shows the product form's notch of the
// panel, and Save or Remove Notch hands the panel's new notch back to the
// form (HeavyGlassForm::SetPanelNotch), which refills the slot beside it.
#pragma once

#include <optional>
#include <string>

#include "heavyglass/common/contract/heavy_glass_form.h"
#include "platform/forms/form.h"

namespace heavyglass {

// A level or plumb of whole eighths as the lists show it, and back: "Level",
// "3/8 drop", "1/2 rise"; "Plumb", "1/4 in", "1/2 out". A stored value
// that is no eighth from -7/8 to 7/8 has no text (nothing).
std::optional<std::string> NotchLevelText(double level);
std::optional<std::string> NotchPlumbText(double plumb);
double NotchLevelValue(const std::string& text);
double NotchPlumbValue(const std::string& text);

class frmNotch : public forms::Form {
  public:
    frmNotch();
    // 0 the fixed panel, 1 the extra panel; set before the dialog shows.
    int panelLoc = 0;

    void Form_Load() override;
    // The second notch shows once the first has a width and a height.
    void ShowSecondNotch();
    void Save();
    void RemoveNotch();

    forms::Label& lblWidth =
        Add<forms::Label>("lblWidth", {.caption = "Buttress Width", .width = 2600});
    forms::TextBox& txtButtressWidth =
        Add<forms::TextBox>("txtButtressWidth", {.sameRow = true, .width = 1000});
    forms::CommandButton& Command1 = Add<forms::CommandButton>(
        "Command1", {.caption = "Remove Notch", .sameRow = true, .width = 1500});
    forms::Label& lblHeight =
        Add<forms::Label>("lblHeight", {.caption = "Buttress Height", .width = 2600});
    forms::TextBox& txtButtressHeight =
        Add<forms::TextBox>("txtButtressHeight", {.sameRow = true, .width = 1000});
    forms::Label& lblLevel1 =
        Add<forms::Label>("lblLevel1", {.caption = "Buttress Level (from Edge)", .width = 2600});
    forms::ComboBox& cmbLevel1 =
        Add<forms::ComboBox>("cmbLevel1", {.sameRow = true, .width = 1400});
    forms::Label& lblBP1 =
        Add<forms::Label>("lblBP1", {.caption = "Buttress Plumb", .width = 2600});
    forms::ComboBox& cmbBP1 = Add<forms::ComboBox>("cmbBP1", {.sameRow = true, .width = 1400});
    forms::Frame& frmNotch2 = Add<forms::Frame>("frmNotch2", {.caption = "Second Notch"});
    forms::Label& lblWidth2 = Add<forms::Label>(
        "lblWidth2", {.in = &frmNotch2, .caption = "Buttress Width", .width = 2500});
    forms::TextBox& txtButtressWidth2 = Add<forms::TextBox>(
        "txtButtressWidth2", {.in = &frmNotch2, .sameRow = true, .width = 1000});
    forms::Label& lblHeight2 = Add<forms::Label>(
        "lblHeight2", {.in = &frmNotch2, .caption = "Buttress Height", .width = 2500});
    forms::TextBox& txtButtressHeight2 = Add<forms::TextBox>(
        "txtButtressHeight2", {.in = &frmNotch2, .sameRow = true, .width = 1000});
    forms::Label& lblLevel2 = Add<forms::Label>(
        "lblLevel2", {.in = &frmNotch2, .caption = "Buttress Level (from Edge)", .width = 2500});
    forms::ComboBox& cmbLevel2 =
        Add<forms::ComboBox>("cmbLevel2", {.in = &frmNotch2, .sameRow = true, .width = 1400});
    forms::Label& lblBP2 =
        Add<forms::Label>("lblBP2", {.in = &frmNotch2, .caption = "Buttress Plumb", .width = 2500});
    forms::ComboBox& cmbBP2 =
        Add<forms::ComboBox>("cmbBP2", {.in = &frmNotch2, .sameRow = true, .width = 1400});
    forms::CommandButton& cmdCancel =
        Add<forms::CommandButton>("cmdCancel", {.caption = "Cancel", .width = 1200});
    forms::CommandButton& cmdSave =
        Add<forms::CommandButton>("cmdSave", {.caption = "&Save", .sameRow = true, .width = 1200});

  private:
    // The box as inches; nothing (after the fraction check's message, the
    // focus in the box) for a text that is no dimension.
    std::optional<double> Inches(forms::TextBox& box);
    void Hand(const PanelNotch& notch);
};

}  // namespace heavyglass
