// frmTbars ("Manually Add Towel Bar"): one towel bar a panel, of a size
// that fits the panel and matches the door handle's family, placed by its
// distance from the panel's outer edge and from its bottom; the unit's
// manual towel-bar list follows the dialog's list.
#pragma once

#include "heavyglass/common/dialogs/panel_strip.h"

namespace heavyglass {

class frmTbars : public frmPanelStrip {
  public:
    frmTbars();
    void Form_Load() override;
    void FillTbarSizes();
    bool CheckTowelBar();

    // The picked panel: width with both buttress widths (or notch seats),
    // height at the door side, buttress height (0 unless a buttress kind:
    // a door-line panel stands on the floor); the chosen span.
    double Width = 0, Height = 0, Rise = 0;
    int Span = 0;
    std::string BackToBack = "00";

    forms::ComboBox& cmbTbarType =
        Add<forms::ComboBox>("cmbTbarType", {.in = &Frame2, .width = 2000});
    forms::TextBox& txtTbarDistance1 =
        Add<forms::TextBox>("txtTbarDistance1", {.in = &Frame2, .width = 900});
    forms::Label& Label1 = Add<forms::Label>(
        "Label1",
        {.in = &Frame2, .caption = "inches from left edge", .sameRow = true, .width = 2200});
    forms::TextBox& txtTbarDistance2 =
        Add<forms::TextBox>("txtTbarDistance2", {.in = &Frame2, .width = 900});
    forms::Label& lblBottom = Add<forms::Label>(
        "lblBottom",
        {.in = &Frame2, .caption = "inches from bottom", .sameRow = true, .width = 2200});
    forms::CommandButton& cmdCenter =
        Add<forms::CommandButton>("cmdCenter", {.in = &Frame2, .caption = "Center"});
    forms::CommandButton& cmdHandle = Add<forms::CommandButton>(
        "cmdHandle", {.in = &Frame2, .caption = "Match Handle", .sameRow = true, .width = 1400});
    forms::CommandButton& cmdCancel = Add<forms::CommandButton>(
        "Command1", {.in = &Frame2, .caption = "Cancel", .index = 1, .sameRow = true});
    forms::CommandButton& cmdAdd = Add<forms::CommandButton>(
        "Command1", {.in = &Frame2, .caption = "Add", .index = 0, .sameRow = true});

  private:
    // The extra panel beside the strike takes no towel bar.
    bool OffersExtraPanel() const override { return false; }
    void PanelPicked() override { FillTbarSizes(); }
    void AddClicked() override;
    void SaveList() override;
    void FillList() override;
    std::string RemovePrompt() const override { return "Remove this Tbar? "; }
    bool DistanceLeft(forms::TextBox& box, bool fromSide);
};

}  // namespace heavyglass
