// frmDereVevo's life, its recompute and its door line: the load and its
// settings, the activation, the fixed panel and the egress, the sizing
// buttons and size entries, the notches, the handle side, the KD boxes,
// the stock lites and the level detail.
#include "heavyglass/roller/frm_dere_vevo.h"

#include <cmath>

#include "heavyglass/common/dialogs/door_dialogs.h"
#include "heavyglass/common/dialogs/notch.h"
#include "heavyglass/common/glass/glass_builder.h"
#include "heavyglass/common/glass/glass_limits.h"
#include "heavyglass/common/parts/clamp_placement.h"
#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/choice_lists.h"
#include "heavyglass/common/state/dimensions.h"
#include "heavyglass/common/state/door_module.h"
#include "heavyglass/common/state/settings_values.h"
#include "heavyglass/common/state/unit_helpers.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/roller/door_sizing.h"
#include "heavyglass/roller/mod_dere_vevo.h"
#include "heavyglass/roller/roller_glass.h"
#include "heavyglass/roller/roller_locations.h"
#include "heavyglass/roller/unit_description.h"
#include "heavyglass/roller/unit_file.h"
#include "heavyglass/roller/unit_parts.h"
#include "platform/basic/error.h"
#include "platform/basic/numbers.h"
#include "platform/draw/picture.h"
#include "platform/forms/host.h"

namespace heavyglass {

namespace {

using SharedControls::AcceptSixteenth;
using SharedVariables::Unit;

// Section name handed to the settings calls that ReadLoadSettings makes itself.
const char* const kFormSection = kGlidara.Section;
constexpr int kHalfInchBack = 0x00C0EEFF, kThreeEighthsBack = 0x00C0FFFF;
constexpr int kEnter = 13;
// Colours keep blue in the high byte and red in the low one, so 0xFF0000 is blue and 0x0000FF is
// red.
constexpr int kLabelBlack = 0, kLabelBlue = 0xFF0000, kEgressRed = 0x0000FF;

// The two stock lites: 31 wide, their heights, an 18" pull.
constexpr double kStockLiteHeights[] = {75.625, 79.625};
// Same order as kStockLiteHeights, since one list index picks from both: index 1 gives 75 5/8 here
// and 75.625 there.
constexpr const char* kStockLiteSizes[] = {"31 x 75 5/8", "31 x 79 5/8"};

}  // namespace

// The index is the position in cmbSG, counted from 1, and is not checked: 1 reads entry 0 of
// kStockLiteSizes, while 0 or 3 would read outside the array.
std::string frmDereVevo::StockLiteCaption(int index) {
    return std::string("3/8\" Clear ") + kStockLiteSizes[index - 1] + " w/ 18\" Pull";
}

frmDereVevo::frmDereVevo() : ProductFormFrame("frmDereVevo", "Roller Bypass", GlidaraFrameRules()) {
    nchPic.SetVisible(false);
    for (const char* name : modDereVevo::kColorNames) glassFrame.cmbColor.AddItem(name);
    lblEgres.SetFontBold(false);
    txtDoorWidth.SetToolTipText("Door Width");
    txtPanel.SetToolTipText("Extra strike side panel");
    cmdCenterDoor.SetToolTipText("Center Door in Opening");
    cmdNotch2.SetToolTipText("Panel on handle side");
    ckDoorKD.SetToolTipText("KD the Door Panel");
    ckFixedKD.SetToolTipText("KD the Fixed Panel");
    ckExtraKD.SetToolTipText("KD the Extra/Strike Side Panel");
    limits.txtError.SetToolTipText("(must be corrected)");
    // Shown with the stock-door help.
    for (forms::Control* c : std::initializer_list<forms::Control*>{
             &glassFrame.cmbSG, &glassFrame.lblSG, &glassFrame.ckVGuseSD})
        c->SetVisible(false);
    // The frame's entry steps come after the note.
    txtUnitHeight.GotFocus = [this] {
        glassFrame.lblNote.SetCaption(
            "Unit Height applies to panels/transoms. Transoms will be allowed between 4 and 24 "
            "inches tall");
    };
    // WireHandlers comes after WireFrame because it keeps the Click that cmbDrGlass holds at that
    // moment and calls it from its own; a handler put there later would replace both.
    WireFrame();
    WireHandlers();
    WireSizes();
}

void frmDereVevo::WireHandlers() {
    glassFrame.cmbColor.Click = [this] {
        const int i = glassFrame.cmbColor.ListIndex();
        // A negative index means no finish is picked. Otherwise the list position is used directly
        // in kColorCodes, so that table and kColorNames must keep the same order.
        if (i < 0) return;
        Unit().ColorCode = modDereVevo::kColorCodes[i];
        display();
    };
    // Rain door glass is priced on request; the rest is the frame's.
    glassFrame.cmbDrGlass.Click = [this, frame = glassFrame.cmbDrGlass.Click] {
        // The flag is set before the kept handler runs, so whatever that handler sets off already
        // sees the new value. Picking another glass clears the flag again.
        Unit().PriceOnRequest = glassFrame.cmbDrGlass.Text() == "Rain";
        if (frame) frame();
    };
    ckDoorKD.Click = [this] {
        Unit().DoorKD = ckDoorKD.Value() == forms::vbChecked;
        display();
    };
    // The fixed and extra panels' KD ticks are not copied to the unit state as the door's is;
    // BuildGlass reads both from the boxes at each recompute.
    ckFixedKD.Click = ckExtraKD.Click = [this] { display(); };
    OptHandleLeft.Click = OptHandleRight.Click = [this] { HandleSideClicked(); };
    ckDouble.Click = [this] {
        doubleDoor_ = ckDouble.Value() == forms::vbChecked;
        // While the form loads, the opening and the door width may not be filled yet, so the
        // centring is left to the end of CopyStartEntries.
        if (doubleDoor_ && !loading) CentreExtraPanel();
        display();
    };
    lblMax.Click = [this] { lblMax_Click(); };
    lblSplit.Click = [this] { lblSplit_Click(); };
    cmdCenterDoor.Click = [this] { cmdCenterDoor_Click(); };
    cmdNotch.Click = [this] { cmdNotch_Click(0); };
    cmdNotch2.Click = [this] { cmdNotch_Click(1); };
    cmdLevel.Click = [this] { cmdLevel_Click(); };
    glassFrame.cmbSG.Click = [this] { cmbSG_Click(); };
    menus.mnuFseal->Click = [this] {
        menus.mnuFseal->SetChecked(!menus.mnuFseal->Checked());
        display();
    };
    menus.mnuSleeveWall->Click = [this] {
        menus.mnuSleeveWall->SetChecked(!menus.mnuSleeveWall->Checked());
        // The tick is mirrored in the unit state, and AfterActivation sets the menu from there, so
        // both must change together.
        Unit().SleeveOverAtWall = menus.mnuSleeveWall->Checked();
        display();
    };
    menus.mnuOperable->Click = [this] {
        menus.mnuOperable->SetChecked(!menus.mnuOperable->Checked());
        display();
    };
    // The sizing labels show which one the mouse is over.
    for (forms::Label* l : {&lblMax, &lblSplit})
        l->MouseMove = [l](int, int, double, double) {
            l->SetFontBold(true);
            l->SetForeColor(kLabelBlue);
        };
    // Moving over the frame around the labels is what takes the highlight off again; both are
    // reset because either may have been lit.
    frameDoor.MouseMove = [this](int, int, double, double) {
        for (forms::Label* l : {&lblMax, &lblSplit}) {
            l->SetFontBold(false);
            l->SetForeColor(kLabelBlack);
        }
    };
    Label5.MouseUp = [this](int button, int, double, double) {
        if (button == forms::vbRightButton) PopupMenu(*menus.mnuHelp);
    };
}

void frmDereVevo::WireSizes() {
    using modDereVevo::AcceptSize;
    txtTotal.LostFocus = [this] {
        // An entry that is not accepted ends here, so neither the extra panel nor the recompute
        // works from it.
        if (!AcceptSize(txtTotal, "Width Not a valid 16th", txtDoorWidth.Text())) return;
        if (doubleDoor_) CentreExtraPanel();
        display();
    };
    txtDoorWidth.LostFocus = [this] {
        if (!AcceptSize(txtDoorWidth, "Width Not a valid 16th", "0")) return;
        if (doubleDoor_) CentreExtraPanel();
        display();
    };
    txtPanel.GotFocus = [this] {
        // Selects the whole entry, so that typing replaces the standing 0 instead of adding to it.
        txtPanel.SetSelStart(0);
        txtPanel.SetSelLength(static_cast<long>(txtPanel.Text().size()));
    };
    txtPanel.KeyPress = [](int& key) {
        // Setting the key to 0 drops Enter; the entry is taken when the box loses the focus.
        if (key == kEnter) key = 0;
    };
    txtPanel.LostFocus = [this] {
        if (AcceptSize(txtPanel, "Width Not a valid 16th", "0")) TxtPanelAccepted();
    };
}

void frmDereVevo::TxtPanelAccepted() {
    // Without an extra panel its notch must go too, or the next panel entered would inherit it.
    if (txtPanel.Text() == "0") extraNotch_ = {};
    // The recompute has to come before the test below, which reads the myFixed_ that DisplayUnit
    // works out from the new panel width.
    display();
    if (!doubleDoor_) return;
    // A pair of leaves leaves the extra panel what they do not cover.
    const double half = Inches(&txtDoorWidth) / 2 - HandleEdgeOffset();
    // With an opening of 100, a pair 42 wide, a lap of 2 and an allowance of 3, half is 18. An
    // extra panel of 50 leaves a fixed panel of 100 - 42 - 50 + 4 = 12, too little, so the extra
    // panel is reset to 29 + 2 = 31 and the fixed panel becomes 31 as well.
    if (myFixed_ < half) {
        CentreExtraPanel();
        display();
    }
    // Reads the box again, so a panel just centred above is judged by its new width. An entry of 0
    // also falls below a positive half, so a pair gets its extra panel back.
    if (Inches(&txtPanel) < half) {
        CentreExtraPanel();
        display();
    }
}

roller::DoorLine frmDereVevo::Line() const {
    // Read from the boxes at each call and never stored, so a caller that has just set a box gets
    // the new width. An Extra of 0 stands for no extra panel, which changes the number of laps
    // counted.
    return {.Opening = Inches(&txtTotal),
            .Extra = Inches(&txtPanel),
            .Lap = Unit().DoorLap,
            .EdgeAllowance = HandleEdgeOffset(),
            .Double = doubleDoor_};
}

void frmDereVevo::CentreExtraPanel() {
    // An opening of 60 with a door of 31 and a lap of 2 gives 14.5 + 2 = 16.5, and the fixed panel
    // then comes to the same 16.5. This only sets the text; the caller sees to the recompute.
    txtPanel.SetText(basic::Str(roller::CentredExtraWidth(Line(), Inches(&txtDoorWidth))));
}

void frmDereVevo::lblMax_Click() {
    // One leaf in an opening of 60 with a lap of 2, an allowance of 3 and no extra panel: half the
    // door line is 31, plus 3 is 34, under the cap of 38. An opening of 72 gives 40 and is held at
    // 38.
    const double width = roller::MaxDoorWidth(Line());
    txtDoorWidth.SetText(basic::Str(width));
    // A pair's maximum width does not depend on the extra panel, so the door is set first and the
    // panel then follows from the new width.
    if (doubleDoor_) CentreExtraPanel();
    display();
}

void frmDereVevo::lblSplit_Click() {
    // One leaf in an opening of 60 with a lap of 2 and no extra panel gets (60 + 2) / 2 = 31; an
    // opening of 80 would give 41 and is held at 37.
    txtDoorWidth.SetText(basic::Str(roller::SplitDoorWidth(Line())));
    display();
}

void frmDereVevo::cmdCenterDoor_Click() {
    // The panel box must have the focus before its text changes: leaving it for txtTotal then runs
    // its LostFocus, and with it TxtPanelAccepted, on the centred width.
    MoveFocus(&txtPanel);
    CentreExtraPanel();
    // Through the size boxes, so that each accepts its value.
    MoveFocus(&txtTotal);
    MoveFocus(&txtDoorWidth);
}

double frmDereVevo::HandleEdgeOffset() const {
    // The offset follows the handle now in the unit state, so a change of handle or of its edge
    // distance also changes the maximum width and the egress.
    return modDereVevo::HandleEdgeOffset(Unit().DoorHandle, Unit().cpEdge);
}

bool frmDereVevo::isSingleSided() const {
    return modDereVevo::IsSingleSidedHandle(Unit().DoorHandle);
}

void frmDereVevo::cmdNotch_Click(int panelLoc) {
    {
        // The inner block destroys the dialog before the recompute starts. A panelLoc of 0 is the
        // fixed panel and 1 the extra panel, as in SetPanelNotch.
        frmNotch dialog;
        dialog.panelLoc = panelLoc;
        dialog.Show(forms::vbModal);
    }
    display();
}

void frmDereVevo::SetPanelNotch(int panelLoc, const PanelNotch& notch) {
    (panelLoc == 0 ? fixedNotch_ : extraNotch_) = notch;
    // The slot beside the panel offers the return set against a notch.
    const bool fixedLeft = OptHandleRight.Value();
    // The fixed panel stands opposite the handle and the extra panel on the handle's side. With
    // the handle left, panelLoc 1 gives left true, so the left slots are refilled. SlotKindsOf
    // relies on the same rule.
    const bool left = panelLoc == 0 ? fixedLeft : !fixedLeft;
    if (left)
        FillLeftOfDoorCombo(-1);
    else
        FillRightOfDoorCombo(-1);
}

std::vector<std::string> frmDereVevo::SlotKindsOf(bool left, int k,
                                                  const std::string& previous) const {
    const bool handleRight = OptHandleRight.Value();
    const PanelNotch& here = left == handleRight ? fixedNotch_ : extraNotch_;
    // Only the slot next to the door-line panel (k = 0) is narrowed, and only when that panel's
    // notch has a seat; slots further out keep the frame's own choices.
    if (k == 0 && here.Seat > 0) return {"Wall", "Butt Return"};
    return ProductFormFrame::SlotKindsOf(left, k, previous);
}

void frmDereVevo::HandleSideClicked() {
    UnitState& u = Unit();
    // The door line turns round: no manual clamp keeps its place.
    u.ManualClamps.clear();
    // A form being loaded asks nothing: its settings are read after.
    modDereVevo::CheckRollerLocations(loading);
    // Both sides are refilled because the fixed and the extra panel change places, and their
    // notches decide what the first slot offers.
    FillLeftOfDoorCombo(-1);
    FillRightOfDoorCombo(-1);
    display();
}

void frmDereVevo::LoadProduct() {
    if (!Unit().TvnHalf) glassFrame.cmbDrGlass.AddItem("Rain");
    // This entry takes index 0, so the stock lites land on 1 and 2, the numbers StockLiteCaption
    // and cmbSG_Click count with.
    glassFrame.cmbSG.AddItem("Hide Help");
    for (int i = 1; i <= 2; ++i) glassFrame.cmbSG.AddItem(StockLiteCaption(i));
    // Sets the handle side, which SlotKindsOf needs when the slot lists are filled further down.
    CopyStartEntries();
    ReadLoadSettings();
    FillLeftOfDoorCombo(-1);
    FillRightOfDoorCombo(-1);
    DoorModule::FillPlumbList(walls.cmbLeftWallPlumb);
    DoorModule::FillPlumbList(walls.cmbRightWallPlumb);
    glassFrame.ckKOVglass.SetValue(Unit().KOVGlassPricing ? forms::vbChecked : forms::vbUnchecked);
    ShowGlassThickness();
}

void frmDereVevo::CopyStartEntries() {
    // Set before the start form is looked for, so a form opened without one still has a handle
    // side.
    OptHandleRight.SetValue(true);
    forms::Form* start = StartForm();
    if (!start) return;
    CopyStartGlassAndHeights(*start);
    // Each entry is copied under its own guard, so a failure on one does not stop the others.
    basic::IgnoringErrors([&] { txtDoorWidth.SetText(start->Text("txtDoorWidth")); });
    basic::IgnoringErrors([&] { txtTotal.SetText(start->Text("txtOpening")); });
    basic::IgnoringErrors([&] {
        if (start->Get<forms::OptionButton>("Option2").Value()) ckDouble.SetValue(forms::vbChecked);
    });
    // Centring needs both the opening and the door width, so it waits until both are copied.
    if (doubleDoor_) CentreExtraPanel();
}

void frmDereVevo::ReadLoadSettings() {
    UnitState& u = Unit();
    using Settings::Number;
    using Settings::WholeNumber;
    u.OffsetClamps = WholeNumber(kFormSection, "OffsetClamps", "1") == 1;
    // Any text other than None ticks the menu. Later clicks change the tick, not the setting.
    menus.mnuFseal->SetChecked(Settings::Text(kFormSection, "Fseal", "None") != "None");
    const std::string seal = Settings::Text(kFormSection, "SSeal", "Door Seal for 3/8");
    // The names are compared exactly: Bulb Seal gives 1, Door Seal for 3/8 gives 2, and any other
    // text gives 0.
    u.DoorStrike = seal == "Bulb Seal" ? 1 : seal == "Door Seal for 3/8" ? 2 : 0;
    ReadPanelSettings();
    u.DoorLap = Number(kFormSection, "DrOverlap", "2");
    modDereVevo::CheckDoorDeducts(false);
    u.nchDown = Number(kFormSection, "NchDown", "4");
    u.nchHole = Number(kFormSection, "NchHole", ".625");
    u.nchSpan = Number(kFormSection, "NchSpan", "3.4375");
    u.nchEdge = Number(kFormSection, "NchEdge", "4.375");
    modDereVevo::CheckRollerLocations(false);
    u.pnlEdge = Number(kFormSection, "PnlEdge", "1.25");
    u.pnlSpan = Number(kFormSection, "PnlSpan", "18");
    modDereVevo::CheckBarClampLocations(false);
    ReadSettingBlocks();
    DoorModule::CheckSettingBlockDeducts();
    optBtm_Click(u.AtBtm);
    ReadWallDeducts();
    DoorModule::CheckWallDeducts();
    optWall_Click(u.AtWall);
}

void frmDereVevo::ShowGlassThickness() {
    glassFrame.ckKOVglass.SetBackColor(Unit().TvnHalf ? kHalfInchBack : kThreeEighthsBack);
}

void frmDereVevo::AfterActivation(bool /*first*/) {
    UnitState& u = Unit();
    menus.mnuSleeveWall->SetChecked(u.SleeveOverAtWall);
    if (u.StartStockDoor > 0) {
        const int stock = u.StartStockDoor;
        // Cleared before the list is set, so a later activation does not apply the stock lite
        // again over sizes changed since.
        u.StartStockDoor = 0;
        glassFrame.cmbSG.SetListIndex(stock);
    }
    basic::IgnoringErrors([&] { MoveFocus(&commands.cmdViewCutSheet); });
}

void frmDereVevo::ResetProductUnit() { modDereVevo::ResetUnit(); }
double frmDereVevo::Number(const std::string& text) const { return modDereVevo::ToNumber(text); }

void frmDereVevo::BeforePanelEntry(const std::string& kind) {
    // Matches any kind with Return in its name, such as Butt Return. The flag is not set here but
    // handed to the note.
    if (RtnMsgShown || kind.find("Return") == std::string::npos) return;
    RtnView note(RtnMsgShown);
    note.Show(forms::vbModal);
}

void frmDereVevo::AfterOptions() {
    DoorModule::CheckSettingBlockDeducts();
    DoorModule::CheckWallDeducts();
}

bool frmDereVevo::CheckStandardDeducts() {
    // The three results are taken first and joined afterwards; calling the checks inside the &&
    // would skip the later ones once one had failed.
    const bool door = modDereVevo::CheckDoorDeducts(false);
    const bool rollers = modDereVevo::CheckRollerLocations(false);
    const bool clamps = modDereVevo::CheckBarClampLocations(false);
    return door && rollers && clamps;
}
bool frmDereVevo::CheckSettingBlockDeducts() { return DoorModule::CheckSettingBlockDeducts(); }

void frmDereVevo::DisplayUnit() {
    // During loading the boxes are only partly filled, so nothing is worked out from them yet.
    if (loading) return;
    UnitState& u = Unit();
    ShowNotesFrame();
    const double extra = Inches(&txtPanel);
    const bool kdGlass = glassFrame.cmbDrGlass.Text() == "KD";
    cmdNotch2.SetVisible(extra != 0);
    ckExtraKD.SetVisible(extra != 0 && !kdGlass);
    ckDoorKD.SetVisible(!kdGlass);
    ckFixedKD.SetVisible(!kdGlass);
    txtDrHeight2.SetVisible(lblLevel.Caption() != "Level");
    u.LeftWallPlumb = walls.cmbLeftWallPlumb.Text();
    u.RightWallPlumb = walls.cmbRightWallPlumb.Text();
    // A pair offers no choice of handle side, but the hidden buttons keep their value, and it
    // still decides on which side the fixed panel stands.
    OptHandleLeft.SetVisible(!doubleDoor_);
    OptHandleRight.SetVisible(!doubleDoor_);
    glassFrame.Install.SetVisible(true);
    if (ApplyAngledWalls())
        glassFrame.lblNote.SetCaption(
            "Wall channel/clamp selections are ignored for panels meeting angled walls");
    const roller::DoorLine line = Line();
    const double door = Inches(&txtDoorWidth);
    // With an opening of 60, a lap of 2, an allowance of 3 and no extra panel, a door of 31 leaves
    // a fixed panel of 31 and an egress of 31 - 2 - 3 = 26. A door of 34 leaves 28, clears fixed
    // panel and allowance (31), and gives 60 - 34 = 26.
    myFixed_ = roller::FixedPanelWidth(line, door);
    txtTotal.SetToolTipText(basic::Str(myFixed_));
    egress_ = roller::EstimatedEgress(line, door);
    lblEgres.SetCaption("Estimated egress : " + basic::Str(egress_));
    // An egress of exactly 22 still shows in plain black.
    const bool narrow = egress_ < 22;
    lblEgres.SetForeColor(narrow ? kEgressRed : kLabelBlack);
    lblEgres.SetFontBold(narrow);
    // Comes after myFixed_ and egress_ are set, so that code asking the form for them during the
    // recompute gets the current values.
    Recompute(*this);
    AskKeepStockLite(true);
}

void frmDereVevo::cmbSG_Click() {
    UnitState& u = Unit();
    const int index = glassFrame.cmbSG.ListIndex();
    u.StockLiteIndex = index;
    StockLiteBusy = true;
    if (index == 0 && menus.mnuHelp->Click) menus.mnuHelp->Click();
    if (index > 0) {
        u.TvnHalf = false;
        ShowGlassThickness();
        basic::IgnoringErrors([&] { glassFrame.cmbDrGlass.SetText("Clear"); });
        // The lite's 18" pull.
        if (u.cpSpan != 18 || u.cpEdge != 3 || u.cpRise != 32) {
            u.DoorHandle = 31;
            u.cpSpan = 18, u.tbSpan = 0, u.cpEdge = 3, u.cpRise = 28;
        }
        u.strDoorLev = " Level Curb ", u.drLevVal = 0;
        u.strHeadrLev = " Level Soffit ", u.drHeadVal = 0;
        txtDoorWidth.SetText("31");
        // Setting the text does not take the focus out of the box, so the entry steps are called
        // by hand, here and for the two heights below.
        if (txtDoorWidth.LostFocus) txtDoorWidth.LostFocus();
        txtTotal.SetText(basic::Str(Inches(&txtTotal)));
        PlumbWallsBesideDoor();
        // Kept before the door height goes in, because the unit height may be raised below.
        unitHeightBefore_ = txtUnitHeight.Text();
        // The door height includes the gap under the glass: the first lite with a bottom gap of
        // 0.375 gives 75.625 + 0.375 = 76.
        txtDrHeight.SetText(basic::Str(kStockLiteHeights[index - 1] + u.drBtmGap));
        if (txtDrHeight.LostFocus) txtDrHeight.LostFocus();
        // The unit height is only ever raised here, and only when there are panels; a unit already
        // as tall as the door keeps its height.
        if (Inches(&txtDrHeight) > Inches(&txtUnitHeight) && HasPanels()) {
            txtUnitHeight.SetText(txtDrHeight.Text());
            if (txtUnitHeight.LostFocus) txtUnitHeight.LostFocus();
        }
    }
    // Cleared before the last display(), so the closing recompute runs as an ordinary one; the
    // calls made from the entry steps above run with the flag on.
    StockLiteBusy = false;
    display();
}

void frmDereVevo::cmdLevel_Click() {
    UnitState& u = Unit();
    // The heights before the dialog, kept as text, both to notice a change and to work out how far
    // each side moved.
    const std::string leftBefore = txtDrHeight.Text(), rightBefore = txtDrHeight2.Text();
    frmLevelDetail dialog;
    dialog.Load();
    dialog.AppliesTo = "Door Height";
    if (u.drLevSide == "Right") dialog.ForHeight = leftBefore;
    if (u.drLevSide == "Left") dialog.ForHeight = rightBefore;
    dialog.cmbLevelSide.SetText(u.drLevSide);
    dialog.cmbLevelMovement.SetText(u.drLevMove);
    // Only the size is shown, because the sign of drLevVal tells the side.
    dialog.txtLevelValue.SetText(basic::Str(std::abs(u.drLevVal)));
    dialog.Show(forms::vbModal);
    if (dialog.confirmed) {
        if (dialog.mSide == "Right") {
            // On both branches the right height equals the left plus drLevVal. A value of 0.5 on
            // the right turns 78 into 78.5 there; on the left drLevVal becomes -0.5, and the left
            // height is 78 + 0.5 = 78.5.
            u.drLevVal = dialog.LevelValue;
            txtDrHeight2.SetText(basic::Str(Inches(&txtDrHeight) + u.drLevVal));
            txtUnitHeight2.SetText(basic::Str(Inches(&txtUnitHeight) + u.drLevVal));
        } else {
            u.drLevVal = -dialog.LevelValue;
            txtDrHeight.SetText(basic::Str(Inches(&txtDrHeight2) - u.drLevVal));
            txtUnitHeight.SetText(basic::Str(Inches(&txtUnitHeight2) - u.drLevVal));
        }
        lblLevel.SetCaption(u.strDoorLev);
    }
    // A cancelled dialog leaves both texts as they were, so the panels are not shifted. Left and
    // right move by their own differences, since usually just one side has changed.
    if (txtDrHeight.Text() != leftBefore || txtDrHeight2.Text() != rightBefore)
        ShiftPanelHeights(Inches(&txtDrHeight) - Number(leftBefore),
                          Inches(&txtDrHeight2) - Number(rightBefore));
    display();
}

bool frmDereVevo::BuildGlass() {
    const UnitState& u = Unit();
    auto ticked = [](const forms::CheckBox& b) { return b.Value() == forms::vbChecked; };
    // The widths, notches and ticks are gathered into one plain value, so the lites are built from
    // a single reading of the form.
    roller::RollerGlassValues v;
    v.Total = Inches(&txtTotal);
    v.DoorWidth = Inches(&txtDoorWidth);
    v.ExtraPanel = Inches(&txtPanel);
    v.UnitHeight = Inches(&txtUnitHeight);
    v.DoorHeight = Inches(&txtDrHeight);
    v.DoubleDoor = doubleDoor_;
    v.HandleRight = OptHandleRight.Value();
    v.HandleLeft = OptHandleLeft.Value();
    v.Fixed = fixedNotch_;
    v.Extra = extraNotch_;
    v.DoorKD = ticked(ckDoorKD);
    v.FixedKD = ticked(ckFixedKD);
    v.ExtraKD = ticked(ckExtraKD);
    v.CustomerGlass = SharedVariables::UsesCustomerGlass();
    v.DoorLap = u.DoorLap;
    v.SlotGlass = v.PricingGlass = SharedVariables::DoorGlassName();
    v.TowelBarSpan = modDereVevo::TowelBarSpan();
    // The lites go into the shared glass list that GlassPieces returns, not into the form.
    roller::BuildGlassLites(v, mGlass::GlassPieces());
    return true;
}

void frmDereVevo::AddUnitParts() { modDereVevo::AddUnitParts(); }

bool frmDereVevo::PrintUnitDescription(draw::Canvas& page) {
    modDereVevo::PrintUnitDescription(page, modDereVevo::DoorLineFromForm());
    return true;
}

std::vector<std::string> frmDereVevo::PartRowNotes(const std::string& code) {
    return modDereVevo::RailRowNotes(code);
}

std::shared_ptr<draw::Picture> frmDereVevo::CutoutPicture(const std::string& name) {
    // Any other cut-out name gets a null picture, which the caller has to expect.
    if (name != "DereVevo") return nullptr;
    // Drawn afresh at each request on nchPic, which the constructor hides and which serves here as
    // a drawing surface.
    roller::DrawRollerLocations(nchPic.Canvas());
    return nchPic.Picture();
}

bool frmDereVevo::SaveUnit(const std::string& name) {
    // The namespace must be written out: inside the class a bare SaveUnit finds this one-argument
    // member and hides the free function.
    return heavyglass::SaveUnit(modDereVevo::Saving(*this), name);
}

}  // namespace heavyglass
