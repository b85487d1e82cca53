// frmTurnara: Turnara's product form on the shared product-form frame. It
// declares the entries of one pivot-door unit under the names the shared
// modules and the unit data file read (door sizes, hinge side or French
// door, the door style the start form chose, panel slots and their post
// labels, edge choices and install style, glass, finish, the stock lites,
// menus, the warning and error boxes, the notes and the preview) and adds
// what is Turnara's own: the door styles, the French leaves, the stock-lite
// adjustment and its checks. The start form and the unit import open it.
#pragma once

#include <string>

#include "heavyglass/common/form/product_frame.h"

namespace heavyglass {

class frmTurnara : public ProductFormFrame {
  public:
    frmTurnara();

    // HeavyGlassForm
    void DisplayUnit() override;
    // The line of glass walked from the door outward: the automatic clamp
    // and towel-bar lists and the 3-D scene.
    void LayoutPass() override;
    bool CheckStandardDeducts() override;
    bool CheckSettingBlockDeducts() override;
    bool SaveUnit(const std::string& name) override;
    void AddUnitParts() override;
    std::string CoatingOrderCode() const override;

    // The frame's steps.
    void LoadProduct() override;
    bool ReappliesEdgeChoices() const override;
    void AfterActivation(bool first) override;
    void ResetProductUnit() override;
    LiveErrorRows LiveErrorTable() override;
    // The defaults dialog closed: the door's gaps as it stored them.
    void AfterDefaults() override;

    // The start form's entries: style, glass, finish, door width (and
    // total), door and unit heights on both sides; the hinge on the left.
    void CopyStartFormEntries();
    void ShowGlassThickness();

    // The style fixes the top gap, the unit height's entry and, for a
    // wall-block door, the wall on the hinge side; a new hinge side or
    // French leaves apply it again.
    void DoorStyle_Click();
    void DoorLeavesChanged() override { DoorStyle_Click(); }
    // "KD" (no glass supplied) clears the KD boxes of the door and the panels.
    void cmbDrGlass_Click();
    // A finish from the list; a custom colour's name goes with any other.
    void cmbColor_Click();
    // The install styles that suit the door style and its panels; unless
    // the options are confirmed, the first of them and the channel defaults.
    void TrimInstallStyles();
    // A soffit or header door's height is the unit height.
    bool UnitTakesDoorHeight() const override;
    // The stock-lite adjustment: the door resized to the chosen lite, the
    // panels beside it taking up the change when the dealer agrees.
    void cmbSG_Click();

    MenuBlock menus = AddMenuBlock(
        *this,
        "mnuFile(mnuExport ckItemizePrice mnuSave mnuNew) options mnuHeader mnuDiscount gp "
        "mnuHelp mnuXHardware mnuClamp=\"Panel Options\"(mnuOffsetClamps mnuIncludeGTG "
        "~mnuSleeveWall mnuManualClamp mnuThumb mnuAddClamp mnuAddTbar=\"Locate T-Bar\" "
        "mnuRobeHook mnuAddSupport) mnuGlass mnuParts");

    forms::Frame& frameDoor = Add<forms::Frame>("frameDoor", {.caption = "Door"});
    forms::Label& lblGlass = Add<forms::Label>("lblGlass", {.in = &frameDoor, .caption = "Glass"});
    forms::ComboBox& cmbDrGlass =
        Add<forms::ComboBox>("cmbDrGlass", {.in = &frameDoor, .sameRow = true});
    forms::Label& lblColor =
        Add<forms::Label>("lblColor", {.in = &frameDoor, .caption = "Color", .sameRow = true});
    forms::ComboBox& cmbColor =
        Add<forms::ComboBox>("cmbColor", {.in = &frameDoor, .sameRow = true, .width = 2200});
    forms::TextBox& txtColor = Add<forms::TextBox>("txtColor", {.in = &frameDoor, .sameRow = true});
    forms::Label& lblDoorTotal =
        Add<forms::Label>("lblDoorTotal", {.in = &frameDoor, .caption = "Door/Total"});
    forms::TextBox& txtDoorWidth =
        Add<forms::TextBox>("txtDoorWidth", {.in = &frameDoor, .sameRow = true});
    forms::TextBox& txtTotal = Add<forms::TextBox>("txtTotal", {.in = &frameDoor, .sameRow = true});
    forms::Label& lblDoorHeight =
        Add<forms::Label>("lblDoorHeight", {.in = &frameDoor, .caption = "Door Height"});
    forms::TextBox& txtDrHeight =
        Add<forms::TextBox>("txtDrHeight", {.in = &frameDoor, .sameRow = true});
    forms::TextBox& txtDrHeight2 =
        Add<forms::TextBox>("txtDrHeight2", {.in = &frameDoor, .sameRow = true});
    forms::Label& lblUnitHt =
        Add<forms::Label>("lblUnitHt", {.in = &frameDoor, .caption = "Unit Height"});
    forms::TextBox& txtUnitHeight =
        Add<forms::TextBox>("txtUnitHeight", {.in = &frameDoor, .sameRow = true});
    forms::TextBox& txtUnitHeight2 =
        Add<forms::TextBox>("txtUnitHeight2", {.in = &frameDoor, .sameRow = true});
    forms::CommandButton& cmdLevel = Add<forms::CommandButton>(
        "cmdLevel", {.in = &frameDoor, .caption = "Adjust level detail", .width = 1800});
    forms::ComboBox& DoorStyle =
        Add<forms::ComboBox>("DoorStyle", {.in = &frameDoor, .sameRow = true, .width = 2000});
    forms::CheckBox& ckDeductInline = Add<forms::CheckBox>(
        "ckDeductInline",
        {.in = &frameDoor, .caption = "Apply Door deduct to Inline panels", .width = 3600});

    forms::Frame& FrameHingeOpt =
        Add<forms::Frame>("FrameHingeOpt", {.caption = "Door Options", .sameRow = true});
    forms::CheckBox& optNoDoor =
        Add<forms::CheckBox>("optNoDoor", {.in = &FrameHingeOpt, .caption = "No Door"});
    forms::CheckBox& ckGlassKD = Add<forms::CheckBox>(
        "ckGlassKD", {.in = &FrameHingeOpt, .caption = "KD Door", .sameRow = true});
    forms::OptionButton& OptHngLeft =
        Add<forms::OptionButton>("OptHngLeft", {.in = &FrameHingeOpt, .caption = "Hinge Left"});
    forms::OptionButton& OptHngRight = Add<forms::OptionButton>(
        "OptHngRight", {.in = &FrameHingeOpt, .caption = "Hinge Right", .sameRow = true});
    forms::OptionButton& optFrench = Add<forms::OptionButton>(
        "optFrench", {.in = &FrameHingeOpt, .caption = "French Door", .sameRow = true});
    forms::CommandButton& cmdFrench = Add<forms::CommandButton>(
        "cmdFrench", {.in = &FrameHingeOpt, .caption = "...", .sameRow = true, .width = 360});

    WallsBlock walls = AddWallsBlock(*this, {.Frame = "Frame3",
                                             .SameRow = false,
                                             .LeftLabel = "lblLeftWall",
                                             .RightLabel = "lblRightWall"});
    PanelsBlock panels = AddPanelsBlock(
        *this, {.Frame = "framePanels",
                .SameRow = true,
                .Headings = {"lblLeftOf", "lblLeftAngles", "lblRightOf", "lblRightAngles"},
                .Note = "lblAddPanels"});

    forms::Frame& frameStock = Add<forms::Frame>("frameStock", {.caption = "Stock Lites"});
    forms::Label& lblSG =
        Add<forms::Label>("lblSG", {.in = &frameStock,
                                    .caption = "Adjust to accomodate this stock glass size",
                                    .width = 4400});
    forms::ComboBox& cmbSG = Add<forms::ComboBox>("cmbSG", {.in = &frameStock, .width = 4400});
    forms::CheckBox& ckVGuseSD = Add<forms::CheckBox>(
        "ckVGuseSD", {.in = &frameStock,
                      .caption = "Use StockLite with CustomerGlass pricing option",
                      .width = 4400});
    forms::Label& lblNote =
        Add<forms::Label>("lblNote", {.in = &frameStock, .width = 4400, .height = 900});

    forms::Frame& FramePanelDetail =
        Add<forms::Frame>("FramePanelDetail", {.caption = "Panels", .sameRow = true});
    forms::ComboBox& cmbPanelInstallStyle =
        Add<forms::ComboBox>("cmbPanelInstallStyle", {.in = &FramePanelDetail, .width = 4200});
    forms::Frame& fraWalls =
        Add<forms::Frame>("fraWalls", {.in = &FramePanelDetail, .caption = "Walls"});
    forms::ControlArray<forms::OptionButton>& optWall =
        AddEdgeButtons(*this, fraWalls, "optWall", {0, 1, 2, 7, 3, 4});
    forms::Frame& fraBtm = Add<forms::Frame>(
        "fraBtm", {.in = &FramePanelDetail, .caption = "Bottom", .sameRow = true});
    forms::ControlArray<forms::OptionButton>& optBtm =
        AddEdgeButtons(*this, fraBtm, "optBtm", {0, 1, 2, 7, 3, 4});
    forms::Frame& fraTop =
        Add<forms::Frame>("fraTop", {.in = &FramePanelDetail, .caption = "Top", .sameRow = true});
    forms::ControlArray<forms::OptionButton>& optTop =
        AddEdgeButtons(*this, fraTop, "optTop", {0, 1, 2, 7, 3, 4, 6});
    forms::CommandButton& cmdClamps = Add<forms::CommandButton>(
        "cmdClamps",
        {.in = &FramePanelDetail, .caption = "Clamps / Clips / T-Bars / Hardware", .width = 3000});

    ViewerBlock viewer = AddViewerBlock(*this, true);
    LimitsBlock limits = AddLimitsBlock(*this, true);

    forms::Frame& frameNotes =
        Add<forms::Frame>("frameNotes", {.caption = "Notes on Quote / Cover sheet "});
    forms::TextBox& CoverText =
        Add<forms::TextBox>("CoverText", {.in = &frameNotes, .width = 4200, .height = 1400});
    forms::CommandButton& cmdDateStamp = Add<forms::CommandButton>(
        "cmdDateStamp", {.in = &frameNotes, .caption = "Date Stamp Notes", .width = 1800});

    forms::CheckBox& ckKOVglass = Add<forms::CheckBox>(
        "ckKOVglass", {.caption = "Calculate Price Using KOV Glass", .width = 3600});
    CommandsBlock commands =
        AddCommandsBlock(*this, {.SameRow = true, .DateStamp = false, .StartOver = "&Start Over"});
    forms::PictureBox& pic2 = Add<forms::PictureBox>("pic2", {.width = 600, .height = 600});

  private:
    void WireHandlers();
    void ReadLoadSettings();
};

}  // namespace heavyglass
