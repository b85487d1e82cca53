// frmRobeHook ("Locate a Robe Hook"): one robe hook a panel, placed by its
// distance from the panel's door-side edge and down from its top; the
// unit's manual hook list follows the dialog's list.
#pragma once

#include "heavyglass/common/dialogs/panel_strip.h"

namespace heavyglass {

class frmRobeHook : public frmPanelStrip {
  public:
    frmRobeHook();
    void Form_Load() override;
    // The slot's panel width with both buttress widths.
    double PanelFullWidth() const;

    forms::Label& Label4 =
        Add<forms::Label>("Label4", {.in = &Frame2, .caption = "Add Robe Hook", .sameRow = true});
    forms::TextBox& txtOver = Add<forms::TextBox>("txtOver", {.in = &Frame2, .width = 900});
    forms::Label& lblFrom = Add<forms::Label>(
        "lblFrom",
        {.in = &Frame2, .caption = "inches from right edge", .sameRow = true, .width = 2200});
    forms::TextBox& txtDown = Add<forms::TextBox>("txtDown", {.in = &Frame2, .width = 900});
    forms::Label& Label7 = Add<forms::Label>(
        "Label7", {.in = &Frame2, .caption = "inches from top", .sameRow = true, .width = 2200});
    forms::CommandButton& cmdCenter =
        Add<forms::CommandButton>("Command1", {.in = &Frame2, .caption = "Center", .index = 3});
    forms::CommandButton& cmdCancel = Add<forms::CommandButton>(
        "Command1", {.in = &Frame2, .caption = "Cancel", .index = 1, .sameRow = true});
    forms::CommandButton& cmdAdd = Add<forms::CommandButton>(
        "Command1", {.in = &Frame2, .caption = "Add", .index = 0, .sameRow = true});

  private:
    void PanelPicked() override;
    void AddClicked() override;
    void OtherCommand(int index) override;
    void SaveList() override;
    std::string RemovePrompt() const override { return "Remove this robe hook? "; }
};

}  // namespace heavyglass
