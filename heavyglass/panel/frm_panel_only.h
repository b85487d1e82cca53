// frmPanelOnly: Fixara's product form on the shared product-form frame.
// Fixed panels run left and right of a centre line, each side ending at a
// wall, an angled wall or an open end; there is no door. It declares the
// unit's entries under the shared names (install style, glass, finish,
// unit height, panel slots and posts, edge choices with a Header top, wall
// plumbs, preview, notes, boxes, commands) and states Fixara's own: the
// "Open" slots and the lists that keep an inline kind on one side, the wall
// choices an open end allows, the first-layout dialog, its layout pass,
// checks and recompute. The start form opens it.
#pragma once

#include <string>
#include <vector>

#include "heavyglass/common/form/product_frame.h"

namespace heavyglass {

// frmPanelOpt ("Panel Options"): a first layout for a new unit.
class frmPanelOpt : public forms::Form {
  public:
    frmPanelOpt();
    void Form_Load() override { myOption = 3; }
    // The option chosen; 3 ("Continue without this help") when the dialog loads.
    int myOption = 3;

    forms::OptionButton& Option0 = Add<forms::OptionButton>(
        "Option1",
        {.caption = "Full height panel walls on either side", .index = 0, .width = 4800});
    forms::OptionButton& Option1 = Add<forms::OptionButton>(
        "Option1",
        {.caption = "Full height panel open on the right side", .index = 1, .width = 4800});
    forms::OptionButton& Option2 = Add<forms::OptionButton>(
        "Option1",
        {.caption = "Full height panel open on the left side", .index = 2, .width = 4800});
    forms::OptionButton& Option3 = Add<forms::OptionButton>(
        "Option1", {.caption = "Continue without this help", .index = 3, .width = 4800});
    forms::CommandButton& Command1 =
        Add<forms::CommandButton>("Command1", {.caption = "OK", .width = 1200});
};

class frmPanelOnly : public ProductFormFrame {
  public:
    frmPanelOnly();

    // HeavyGlassForm
    void DisplayUnit() override;
    void LayoutPass() override;
    void AddUnitParts() override;
    void AfterParts() override { ShowGlassThickness(); }
    bool SaveUnit(const std::string& name) override;

    // The frame's steps.
    void LoadProduct() override;
    void FirstActivation(bool first) override;
    void ResetProductUnit() override;
    bool HasPanels() const override;
    std::string CheckHeightOfPanel(const std::string& height) const override;
    std::vector<std::string> SlotKindsOf(bool left, int k,
                                         const std::string& previous) const override;
    void SlotTaken(bool left, int i) override;
    LiveErrorRows LiveErrorTable() override;

    // Slot 0 of the other side offers the inline kinds only while this
    // side's slot 0 holds none.
    void RefillLeftCombo();
    void RefillRightCombo();
    // Wall choices Low, Hi and Clips need an open end or a return.
    void UpdateWallOptions();
    // The Panel Options dialog's first layout (run at the first activation
    // of a unit without panels).
    void ChooseBasicLayout();
    void ShowGlassThickness();

    MenuBlock menus = AddMenuBlock(
        *this,
        "mnuFile(mnuExport ckItemizePrice mnuSave mnuNew mnuSDasSQFT) options mnuHeader "
        "mnuDiscount gp mnuXHardware mnuClamp(mnuOffsetClamps mnuIncludeGTG ~mnuSleeveWall "
        "mnuManualClamp mnuThumb mnuAddClamp mnuAddTbar mnuRobeHook) mnuGlass mnuParts");

    forms::Frame& Frame1 = Add<forms::Frame>("Frame1", {.caption = "Panels"});
    forms::ComboBox& cmbPanelInstallStyle =
        Add<forms::ComboBox>("cmbPanelInstallStyle", {.in = &Frame1, .width = 4200});
    forms::Label& lblDrGlass =
        Add<forms::Label>("lblDrGlass", {.in = &Frame1, .caption = "Glass", .sameRow = true});
    forms::ComboBox& cmbDrGlass =
        Add<forms::ComboBox>("cmbDrGlass", {.in = &Frame1, .sameRow = true});
    forms::Label& lblColor = Add<forms::Label>("lblColor", {.in = &Frame1, .caption = "Color"});
    forms::ComboBox& cmbColor =
        Add<forms::ComboBox>("cmbColor", {.in = &Frame1, .sameRow = true, .width = 2000});
    forms::TextBox& txtColor = Add<forms::TextBox>("txtColor", {.in = &Frame1, .sameRow = true});
    forms::Label& lblUnitHeight =
        Add<forms::Label>("lblUnitHeight", {.in = &Frame1, .caption = "Height", .sameRow = true});
    forms::TextBox& txtUnitHeight =
        Add<forms::TextBox>("txtUnitHeight", {.in = &Frame1, .sameRow = true});
    forms::Label& lblBasic = Add<forms::Label>(
        "lblBasic", {.in = &Frame1, .caption = "Select basic panel type >>>>>", .width = 3000});
    forms::CheckBox& ckKOVglass =
        Add<forms::CheckBox>("ckKOVglass", {.in = &Frame1,
                                            .caption = "Calculate Price Using KOV Glass",
                                            .sameRow = true,
                                            .width = 3600});
    forms::Label& lblNote = Add<forms::Label>("lblNote", {.in = &Frame1, .width = 6400});

    EdgeBlock edges = AddEdgeBlock(*this);
    WallsBlock walls = AddWallsBlock(*this);
    PanelsBlock panels =
        AddPanelsBlock(*this, {.Captions = {"Left Panels", "Right Panels", "Panels"}});
    ViewerBlock viewer = AddViewerBlock(*this, false);
    NotesBlock notes = AddNotesBlock(*this);
    LimitsBlock limits = AddLimitsBlock(*this, false);
    CommandsBlock commands = AddCommandsBlock(*this);
    forms::PictureBox& pic2 = Add<forms::PictureBox>("pic2", {.width = 600, .height = 600});

  private:
    void CopyStartEntries();
    void ReadLoadSettings();
    void RefillFirstList(bool left);

    bool layoutOffered_ = false;
};

}  // namespace heavyglass
