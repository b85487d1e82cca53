// frmClamps ("Manually Locate Clamps/Clips"): wall and glass-to-glass clamps
// placed by hand on a panel's edge at a distance from a reference edge; a
// glass-to-glass clamp on the edge toward the door goes on the panel nearer
// the door. The unit's manual clamp list follows the dialog's list.
#pragma once

#include "heavyglass/common/dialogs/panel_strip.h"

namespace heavyglass {

class frmClamps : public frmPanelStrip {
  public:
    frmClamps();
    void Form_Load() override;
    // The edges the picked panel offers the chosen type.
    void setLocationOptions(const std::string& kind);
    // The references and the length of the chosen edge.
    void cmbClampLocation_Click();
    bool ClampTooClose(double distance) const;

    // The length of the chosen edge, inches.
    double Limit = 0;

    forms::ComboBox& cmbClampType =
        Add<forms::ComboBox>("cmbClampType", {.in = &Frame2, .width = 2200});
    forms::Label& lblTo =
        Add<forms::Label>("lblTo", {.in = &Frame2, .caption = "to", .sameRow = true, .width = 300});
    forms::ComboBox& cmbClampLocation =
        Add<forms::ComboBox>("cmbClampLocation", {.in = &Frame2, .sameRow = true, .width = 1600});
    forms::Label& lblEdge = Add<forms::Label>(
        "lblEdge", {.in = &Frame2, .caption = "edge", .sameRow = true, .width = 500});
    forms::TextBox& txtClampDistance =
        Add<forms::TextBox>("txtClampDistance", {.in = &Frame2, .width = 900});
    forms::Label& lblInches = Add<forms::Label>(
        "lblInches", {.in = &Frame2, .caption = "inches", .sameRow = true, .width = 700});
    forms::Label& lblFrom = Add<forms::Label>(
        "lblFrom", {.in = &Frame2, .caption = "from", .sameRow = true, .width = 500});
    forms::ComboBox& cmbLocationFrom =
        Add<forms::ComboBox>("cmbLocationFrom", {.in = &Frame2, .sameRow = true, .width = 1600});
    forms::CommandButton& cmdCancel =
        Add<forms::CommandButton>("Command1", {.in = &Frame2, .caption = "Cancel", .index = 1});
    forms::CommandButton& cmdAdd = Add<forms::CommandButton>(
        "Command1", {.in = &Frame2, .caption = "Add", .index = 0, .sameRow = true});

  private:
    void AddLocation(const char* edge);
    // The edges of a slot's panel, and of the fixed or extra panel by its notch.
    void SlotLocations(const std::string& kind, bool gtg);
    void DoorLineLocations(const PanelNotch& notch, bool gtg);
    void PanelPicked() override;
    void AddClicked() override;
    void SaveList() override;
    void FillList() override;
    std::string RemovePrompt() const override { return "Remove this clamp? "; }
};

}  // namespace heavyglass
