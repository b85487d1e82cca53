// frmAxlara: Axlara's product form on the shared product-form frame. It
// declares the entries of one pivot-hinge unit under the names the shared
// modules and the unit data file read (door sizes, pivot series, hinge side
// or French door, the door style the start form chose, panel slots and
// their post labels, edge choices and install style, glass, finish, the
// stock lite, menus, the warning and error boxes, the notes and the
// preview) and adds what is Axlara's own: the pivot series, the door style
// with its top gap, transom and install styles, the stock lite and the
// changes to the hinged door's checks. The start form opens it.
#pragma once

#include <string>

#include "heavyglass/common/form/frame_blocks.h"
#include "heavyglass/common/form/product_frame.h"

namespace heavyglass {

class frmAxlara : public ProductFormFrame, public DoorFrames {
  public:
    frmAxlara();

    // HeavyGlassForm
    void DisplayUnit() override;
    void AddUnitParts() override;
    bool IsStandardNotch(bool quiet) override;
    bool CheckStandardDeducts() override;
    bool CheckSettingBlockDeducts() override;
    bool SaveUnit(const std::string& name) override;
    void LayoutPass() override;

    // The layout pass: the door leaves on their pivots (a wall-block door
    // with its block), the transom with the seats of the pivots under it,
    // the panels of both sides with their clamps and the transom's clips.
    void setPanels();
    void AddPivotsToScene(scene::PlanElement& e, int side) const;

    // The frame's steps.
    void LoadProduct() override;
    bool ReappliesEdgeChoices() const override;
    void AfterActivation(bool first) override;
    void ResetProductUnit() override;
    void EdgeChoiceTaken(FrameEdge edge, int choice) override;
    void AfterOptions() override;
    // The dealer's gaps reach the unit as the defaults dialog closes.
    void AfterDefaults() override;
    LiveErrorRows LiveErrorTable() override;

    // The start form's entries: first the door style, then glass, finish,
    // sizes and the hinge on the left; then the top of a header door or the
    // install styles of the others.
    void CopyStartEntries();
    void SetupHeaderDoorStyle();
    void ShowInstallStyles();
    void ShowGlassThickness();

    // The pivot series: its rating note and its notch settings.
    void cmbHingeType_Click();
    void cmbColor_Click();
    // The style: a wall block stands against the wall on the hinge side,
    // the unit height box is open to the styles above the door; a new
    // hinge side or French leaves apply it again.
    void DoorStyle_Click();
    void DoorLeavesChanged() override { DoorStyle_Click(); }
    // The door's top gap of the style (derived when the style is applied,
    // so that a gap the dealer enters afterwards stays).
    void ApplyStyleTopGap();
    int HingeSideNumber() const { return OptHngLeft.Value() ? 1 : 2; }
    // The one stock lite: the door fitted to it, the panels beside it
    // taking up the change when the dealer agrees.
    void cmbSG_Click();
    // A door to the soffit or a header is the unit's height: a door height
    // accepted becomes the unit height, taller or lower.
    bool UnitTakesDoorHeight() const override {
        return DoorStyle.ListIndex() == CurbToSoffit || DoorStyle.ListIndex() == CurbToHeader;
    }

    // mnuTransom is opened by no control: a loaded unit brings its operable transom.
    MenuBlock menus = AddMenuBlock(
        *this,
        "mnuFile(mnuSave mnuNew mnuExport) mnuHeader mnuDiscount mnuParts mnuGlass "
        "mnuPricing(ckItemizePrice mnuSDasSQFT gp) mnuHelp options mnuXHardware "
        "mnuClamp(mnuOffsetClamps mnuIncludeGTG mnuManualClamp mnuThumb mnuAddClamp mnuAddTbar "
        "mnuRobeHook mnuAddSupport) mnuHinge(mnuOffset mnuAdjustable) ~mnuTransom(mnuOperable)");

    forms::ComboBox& DoorStyle = *styleList;

    GlassBlock glassFrame = AddGlassBlock(*this);
    // No Header button: a header door's style sets it.
    EdgeBlock edges = AddEdgeBlock(*this, false);
    WallsBlock walls = AddWallsBlock(*this);
    PanelsBlock panels = AddPanelsBlock(*this);
    ViewerBlock viewer = AddViewerBlock(*this, true);
    NotesBlock notes = AddNotesBlock(*this);
    LimitsBlock limits = AddLimitsBlock(*this, false);
    CommandsBlock commands = AddCommandsBlock(*this);

    forms::PictureBox& pic2 = Add<forms::PictureBox>("pic2", {.width = 600, .height = 600});
    // The pivot-notch templates of the glass pages are drawn here, hidden.
    forms::PictureBox& nchPic =
        Add<forms::PictureBox>("nchPic", {.sameRow = true, .width = 600, .height = 600});

  private:
    void WireHandlers();
    void ReadLoadSettings();
    void ReadDoorGaps();
    void PreselectHinge();
};

}  // namespace heavyglass
