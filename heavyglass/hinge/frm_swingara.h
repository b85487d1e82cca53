// frmSwingara: Swingara's product form on the shared product-form frame. It
// declares the entries of one hinged heavy-glass unit under the names the
// shared modules and the unit data file read (door sizes, hinge kind and
// side or French door, panel slots and their post labels, edge choices and
// install style, glass, finish, transom, menus, the warning and error boxes,
// the notes and the preview) and adds what is Swingara's own: the hinges,
// transom, soffit, French doors, stock lites, level detail, its layout pass,
// checks and recompute. The start form and the unit import open it.
#pragma once

#include <string>
#include <vector>

#include "heavyglass/common/form/frame_blocks.h"
#include "heavyglass/common/form/product_frame.h"
#include "heavyglass/common/scene/scene.h"

namespace heavyglass {

class frmSwingara : public ProductFormFrame, public DoorFrames {
  public:
    frmSwingara();

    // HeavyGlassForm
    void DisplayUnit() override;
    int HingeCount() const override;
    void LayoutPass() override;
    void AddUnitParts() override;
    void AfterParts() override { ShowGlassThickness(); }
    bool PrintUnitDescription(draw::Canvas& page) override;
    std::shared_ptr<draw::Picture> CutoutPicture(const std::string& name) override;
    bool SaveUnit(const std::string& name) override;

    // The frame's steps.
    void LoadProduct() override;
    void FirstActivation(bool first) override;
    bool ReappliesEdgeChoices() const override;
    void AfterActivation(bool first) override;
    void ResetProductUnit() override;
    std::string CheckHeightOfPanel(const std::string& height) const override;
    void EdgeChoiceTaken(FrameEdge edge, int choice) override;
    void AfterOptions() override;
    void AfterDefaults() override { cmbHingeType_Click(); }

    // The live checks: the rows of both boxes, in order.
    LiveErrorRows LiveErrorTable() override;
    // Routines of the rows: hinging off a panel with its top secured, parts,
    // towel bars and manual clamp counts.
    bool HingePanelTopSecured() const;
    std::vector<std::string> CheckPartsAvailability() const;
    std::vector<std::string> CheckTowelBars() const;

    // The start form's entries: door glass, finish, door width (and total),
    // door and unit heights on both sides; the hinge on the left.
    void CopyStartEntries();
    void ShowGlassThickness();
    // Every glass panel on either side is ordered knocked down.
    bool AllPanelsKD() const;

    void FitDoorToStockLite();
    // The stock door lites: a lite's caption (index 1 to 5); the choice,
    // which fits the door, its glass, pull, levels and hinge duty to the
    // lite ("Hide Help" hides the list).
    static std::string StockLiteCaption(int index);
    void cmbSG_Click();
    // The door height of the chosen stock lite: its height with the bottom
    // gap and threshold, the top gap where something stands above the door,
    // and 1.25 more under a header reaching the unit height.
    double StockLiteDoorHeight() const;

    // Hinges, finish, transom, French doors.
    void cmbHingeType_Click();
    void cmbColor_Click();
    int HingeSideNumber() const { return OptHngLeft.Value() ? 1 : 2; }
    void ckTransom_Click();
    void ckToSoffit_Click();

    std::string CoatingOrderCode() const override;
    bool IsStandardNotch(bool quiet) override;
    bool CheckStandardDeducts() override;
    bool CheckSettingBlockDeducts() override;

    // Level detail: the unit boxes are the reference when the unit stands
    // taller than the door, else the door boxes. The dialog's curb and
    // soffit values give the heights of the moving edge; the panels of each
    // side follow their edge's change.
    void cmdLevel_Click();

    void setPanels();

    // Set by the panels' Panel Clips wall choice; the checks read it.
    int wallOpt = 0;

    MenuBlock menus =
        AddMenuBlock(*this,
                     "mnuFile(mnuSave mnuNew mnuExport) mnuHeader mnuDiscount mnuParts mnuGlass "
                     "mnuPricing(ckItemizePrice mnuSDasSQFT gp) mnuHelp options mnuXHardware "
                     "mnuClamp(mnuOffsetClamps mnuIncludeGTG=\"Include GTG Clamps\" ~mnuSleeveWall "
                     "mnuManualClamp mnuThumb mnuAddClamp mnuAddTbar mnuRobeHook mnuAddSupport) "
                     "~mnuTransom(mnuOperable)");

    forms::CheckBox& ckToSoffit = *toSoffit;
    forms::CheckBox& ckTransom = *transom;
    forms::CheckBox& ck3Hinges = *threeHinges;

    GlassBlock glassFrame = AddGlassBlock(*this);
    EdgeBlock edges = AddEdgeBlock(*this);
    WallsBlock walls = AddWallsBlock(*this);
    PanelsBlock panels = AddPanelsBlock(*this);
    ViewerBlock viewer = AddViewerBlock(*this, true);
    NotesBlock notes = AddNotesBlock(*this);
    LimitsBlock limits = AddLimitsBlock(*this, false);
    CommandsBlock commands = AddCommandsBlock(*this);

    forms::PictureBox& pic2 = Add<forms::PictureBox>("pic2", {.width = 600, .height = 600});
    forms::PictureBox& nchPic =
        Add<forms::PictureBox>("nchPic", {.sameRow = true, .width = 600, .height = 600});

  private:
    void WireHandlers();
    void WireCommands();
    void WireGlass();
    void ApplyStockLite(int duty);
    // The layout pass: the door leaves on their hinges; a leaf's or a
    // panel's hinges beside the door.
    void AddDoorElements();
    void AddHingesToScene(scene::PlanElement& e, int side) const;
    void ReadLoadSettings();
    void PreselectHinge();

    int lastHingeIndex_ = -1;
};

}  // namespace heavyglass
