// frmDereVevo: Glidara's product form on the shared product-form frame. A
// roller door (one leaf or a pair) runs on a rail in front of a fixed
// panel, with an optional extra panel on the strike side and up to two
// return panels at each end. The form sizes the door from the opening
// (split, maximum, centred), notches the door-line panels, works out the
// fixed panel and the egress, and answers every change with the one
// recompute: the roller lites, the parts list, the preview and its checks.
// The start form and the unit import open it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "heavyglass/common/form/product_frame.h"
#include "heavyglass/common/scene/scene.h"
#include "heavyglass/roller/door_sizing.h"

namespace heavyglass {

// What Glidara's product form states to the frame.
const FrameRules& GlidaraFrameRules();

class frmDereVevo : public ProductFormFrame {
  public:
    frmDereVevo();

    // HeavyGlassForm
    void DisplayUnit() override;
    std::optional<bool> doubleDoor() const override { return doubleDoor_; }
    std::optional<double> myFixed() const override { return myFixed_; }
    std::optional<PanelNotch> FixedNotch() const override { return fixedNotch_; }
    std::optional<PanelNotch> ExtraNotch() const override { return extraNotch_; }
    void SetPanelNotch(int panelLoc, const PanelNotch& notch) override;
    void LayoutPass() override;
    bool BuildGlass() override;
    void AddUnitParts() override;
    bool SaveUnit(const std::string& name) override;
    bool PrintUnitDescription(draw::Canvas& page) override;
    std::vector<std::string> PartRowNotes(const std::string& code) override;
    // The roller-hole template of a door's "DereVevo" cut-out.
    std::shared_ptr<draw::Picture> CutoutPicture(const std::string& name) override;
    bool CheckStandardDeducts() override;
    bool CheckSettingBlockDeducts() override;

    // The frame's steps.
    void LoadProduct() override;
    void AfterActivation(bool first) override;
    void ResetProductUnit() override;
    double Number(const std::string& text) const override;
    std::vector<std::string> SlotKindsOf(bool left, int k,
                                         const std::string& previous) const override;
    void AfterOptions() override;
    void BeforePanelEntry(const std::string& kind) override;

    // The live checks: the rows of both boxes, in order, and the hardware
    // checks they call.
    LiveErrorRows LiveErrorTable() override;
    std::vector<std::string> CheckPartsAvailability() const;
    std::vector<std::string> CheckTowelBars() const;

    // The start form's entries: door glass, finish, door width, the opening,
    // the heights on both sides, single or double doors; the handle right.
    void CopyStartEntries();
    // The thickness shows in the KOV box's colour.
    void ShowGlassThickness();

    // The door line. The sizing buttons (maximum, split, centred); the
    // extra panel that centres the door; the notch buttons.
    void lblMax_Click();
    void lblSplit_Click();
    void cmdCenterDoor_Click();
    void cmdNotch_Click(int panelLoc);
    // The handle side: 1 with "Handle Right", else 2; the handle's edge
    // allowance; a pull with nothing behind the glass.
    int HandleSideNumber() const { return OptHandleRight.Value() ? 1 : 2; }
    double HandleEdgeOffset() const;
    bool isSingleSided() const;
    double EstimatedEgress() const { return egress_; }
    // The handle side changed: manual clamps dropped, the slots refilled.
    void HandleSideClicked();
    void cmbSG_Click();
    // The stock door lites, index 1 and 2.
    static std::string StockLiteCaption(int index);
    void cmdLevel_Click();
    void setPanels();

    MenuBlock menus = AddMenuBlock(
        *this,
        "mnuFile(mnuSave mnuNew mnuExport) mnuHeader mnuDiscount mnuParts mnuGlass "
        "mnuPricing(ckItemizePrice mnuSDasSQFT gp) mnuHelp options mnuXHardware "
        "mnuClamp(mnuIncludeGTG mnuOffsetClamps mnuFseal ~mnuSleeveWall mnuManualClamp "
        "mnuAddClamp=\"Locate a Clamp or Clip\" mnuThumb mnuAddTbar=\"Locate a "
        "T-bar\" ~mnuRobeHook ~mnuAddSupport) ~mnuTransom(mnuOperable)");

    forms::Frame& frameDoor = Add<forms::Frame>("frameDoor", {.caption = "Door"});
    forms::Label& Label5 = Add<forms::Label>("Label5", {.in = &frameDoor, .caption = "Total/Door"});
    forms::TextBox& txtTotal = Add<forms::TextBox>("txtTotal", {.in = &frameDoor, .sameRow = true});
    forms::TextBox& txtDoorWidth =
        Add<forms::TextBox>("txtDoorWidth", {.in = &frameDoor, .sameRow = true});
    forms::Label& lblPanel =
        Add<forms::Label>("lblPanel", {.in = &frameDoor, .caption = "Extra", .sameRow = true});
    forms::TextBox& txtPanel =
        Add<forms::TextBox>("txtPanel", {.in = &frameDoor, .caption = "0", .sameRow = true});
    forms::CheckBox& ckDouble = Add<forms::CheckBox>(
        "ckDouble", {.in = &frameDoor, .caption = "Double Doors", .sameRow = true, .width = 1600});
    forms::Label& lblMax = Add<forms::Label>(
        "lblMax", {.in = &frameDoor, .caption = "Set Door: Max size for opening", .width = 3000});
    forms::Label& lblSplit =
        Add<forms::Label>("lblSplit", {.in = &frameDoor,
                                       .caption = "Set Door: Split size for opening",
                                       .sameRow = true,
                                       .width = 3000});
    forms::CommandButton& cmdCenterDoor = Add<forms::CommandButton>(
        "cmdCenterDoor", {.in = &frameDoor, .caption = "| |", .sameRow = true, .width = 600});
    forms::Label& lblDrHeight =
        Add<forms::Label>("lblDrHeight", {.in = &frameDoor, .caption = "Door Height"});
    forms::TextBox& txtDrHeight =
        Add<forms::TextBox>("txtDrHeight", {.in = &frameDoor, .sameRow = true});
    forms::TextBox& txtDrHeight2 =
        Add<forms::TextBox>("txtDrHeight2", {.in = &frameDoor, .sameRow = true});
    forms::Label& lblLevel = Add<forms::Label>(
        "lblLevel", {.in = &frameDoor, .caption = "Level", .sameRow = true, .width = 2400});
    forms::Label& lblUnitHeight =
        Add<forms::Label>("lblUnitHeight", {.in = &frameDoor, .caption = "Unit Height"});
    forms::TextBox& txtUnitHeight =
        Add<forms::TextBox>("txtUnitHeight", {.in = &frameDoor, .sameRow = true});
    forms::TextBox& txtUnitHeight2 =
        Add<forms::TextBox>("txtUnitHeight2", {.in = &frameDoor, .sameRow = true});
    forms::CommandButton& cmdLevel = Add<forms::CommandButton>(
        "cmdLevel",
        {.in = &frameDoor, .caption = "Adjust level detail", .sameRow = true, .width = 1800});
    forms::CommandButton& cmdNotch = Add<forms::CommandButton>(
        "cmdNotch", {.in = &frameDoor, .caption = "Notch Fixed Panel", .width = 1800});
    forms::CommandButton& cmdNotch2 = Add<forms::CommandButton>(
        "cmdNotch2",
        {.in = &frameDoor, .caption = "Notch Extra Panel", .sameRow = true, .width = 1800});
    forms::Label& lblEgres =
        Add<forms::Label>("lblEgres", {.in = &frameDoor, .sameRow = true, .width = 3000});

    forms::Frame& FrameHingeOpt =
        Add<forms::Frame>("FrameHingeOpt", {.caption = "Handle and KD", .sameRow = true});
    forms::OptionButton& OptHandleLeft = Add<forms::OptionButton>(
        "OptHandleLeft", {.in = &FrameHingeOpt, .caption = "Handle Left", .width = 1500});
    forms::OptionButton& OptHandleRight = Add<forms::OptionButton>(
        "OptHandleRight",
        {.in = &FrameHingeOpt, .caption = "Handle Right", .sameRow = true, .width = 1500});
    forms::CheckBox& ckDoorKD = Add<forms::CheckBox>(
        "ckDoorKD", {.in = &FrameHingeOpt, .caption = "KD Door", .width = 1500});
    forms::CheckBox& ckFixedKD = Add<forms::CheckBox>(
        "ckFixedKD", {.in = &FrameHingeOpt, .caption = "KD Fixed", .sameRow = true, .width = 1500});
    forms::CheckBox& ckExtraKD = Add<forms::CheckBox>(
        "ckExtraKD", {.in = &FrameHingeOpt, .caption = "KD Extra", .width = 1500});

    GlassBlock glassFrame = AddGlassBlock(
        *this,
        {.FinishWidth = 2200, .InstallFrame = "FramePanelDetail", .InstallCaption = "Panels"});
    EdgeBlock edges = AddEdgeBlock(*this);
    WallsBlock walls = AddWallsBlock(*this, {.Frame = "Frame3", .SameRow = false});
    PanelsBlock panels = AddPanelsBlock(
        *this, {.SameRow = true,
                .NoteText = "Add Panels to left and right of door using the dropdown boxes."});
    ViewerBlock viewer = AddViewerBlock(*this, false);
    NotesBlock notes = AddNotesBlock(*this);
    LimitsBlock limits = AddLimitsBlock(*this, true);
    CommandsBlock commands = AddCommandsBlock(*this, {.StartOver = "&Start Over"});

    forms::PictureBox& pic2 = Add<forms::PictureBox>("pic2", {.width = 600, .height = 600});
    forms::PictureBox& nchPic =
        Add<forms::PictureBox>("nchPic", {.sameRow = true, .width = 600, .height = 600});

  private:
    void WireHandlers();
    void WireSizes();
    void ReadLoadSettings();
    // The door line as the sizing routine, the preview and the lites read it.
    roller::DoorLine Line() const;
    scene::RollerLine Rail() const;
    scene::PlanElement DoorElement() const;
    void AddDoorLinePanel(bool left);
    void AddSlotPanels(bool left);
    // The extra panel that a pair of leaves leaves of the opening.
    void CentreExtraPanel();
    void TxtPanelAccepted();

    // The return note was shown in this run of the form.
    bool RtnMsgShown = false;
    bool doubleDoor_ = false;
    double myFixed_ = 0;
    double egress_ = 0;
    PanelNotch fixedNotch_, extraNotch_;
};

}  // namespace heavyglass
