// frmAxlara's life: load, activation, the pivot series, the door style and
// its top gap, transom and install styles, French doors, the stock lite and
// the recompute that every change ends in.
#include "heavyglass/pivothinge/frm_axlara.h"

#include "heavyglass/common/form/door_fit.h"
#include "heavyglass/common/form/edge_choices.h"
#include "heavyglass/common/form/start_entries.h"
#include "heavyglass/common/glass/glass_limits.h"
#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/dimensions.h"
#include "heavyglass/common/state/settings_values.h"
#include "heavyglass/common/state/unit_helpers.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/pivothinge/edge_gaps.h"
#include "heavyglass/pivothinge/mod_axlara.h"
#include "heavyglass/pivothinge/unit_file.h"
#include "heavyglass/pivothinge/unit_parts.h"
#include "platform/basic/error.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"

namespace heavyglass {

namespace {

using SharedVariables::Unit;

constexpr int kHalfInchColour = 0x00C0EEFF, kThreeEighthsColour = 0x00C0FFFF;
// The one stock lite: 29 5/8 x 78 1/4 for the heavy-duty series (list entry 1).
constexpr double kStockLiteWidth = 29.625, kStockLiteHeight = 78.25;
// A position counted from 0, used both in kAxlara.Series and in cmbHingeType. The two agree
// because the constructor adds the captions in the order of the series.
constexpr int kStockLiteSeries = 1;

// The series' code, the first word of its caption.
std::string SeriesCode(const HingeSeries& s) {
    // A caption without a blank comes back whole, as find then gives npos and substr runs to the
    // end.
    const std::string caption = s.Caption;
    return caption.substr(0, caption.find(' '));
}

}  // namespace

// The frame keeps addresses, not copies. They stay good because the Axlara tables are
// function-local statics, built when this initialiser first asks for them.
const FrameRules kAxlaraFrame{.Profile = &kAxlara,
                              .EdgeGaps = &modAxlara::EdgeGaps(),
                              .Styles = &modAxlara::InstallStyles(),
                              .SlotKinds = &HingedSlotKinds()};

frmAxlara::frmAxlara()
    : ProductFormFrame("frmAxlara", "Axlara", kAxlaraFrame),
      DoorFrames(*this, {.StyleList = true,
                         .HingesCaption = "Pivots",
                         .HingeTypeCaption = "Pivot Hinge Series",
                         .HingeTypeWidth = 4200}) {
    for (forms::ComboBox* c : {&cmbHingeType, &DoorStyle})
        c->SetStyle(forms::ComboStyle::DropdownList);
    // The position in this list later indexes kColorCodes in cmbColor_Click, so names and codes
    // must stay in the same order. The pivot series and door styles below are likewise identified
    // by position.
    for (const char* c : modAxlara::kColorNames) glassFrame.cmbColor.AddItem(c);
    for (const HingeSeries& s : kAxlara.Series) cmbHingeType.AddItem(s.Caption);
    for (const char* style : modAxlara::kDoorStyles) DoorStyle.AddItem(style);
    // The style is the start form's; changing it means starting over.
    DoorStyle.SetVisible(false);
    DoorStyle.SetEnabled(false);
    DoorStyle.SetLocked(true);
    DoorStyle.SetToolTipText("Start over to change this field");
    modAxlara::FillPlumbList(walls.cmbLeftWallPlumb);
    modAxlara::FillPlumbList(walls.cmbRightWallPlumb);
    lblHngType.SetFontBold(true);
    cmdFrench.SetVisible(false);
    nchPic.SetVisible(false);
    cmdFrench.SetToolTipText("Adjust Individual French Door Sizes");
    txtTotal.SetToolTipText("Total Level Opening / Dbl Click to Correct");
    // Shown with the stock-door help.
    for (forms::Control* c : std::initializer_list<forms::Control*>{
             &glassFrame.cmbSG, &glassFrame.lblSG, &glassFrame.ckVGuseSD})
        c->SetVisible(false);
    // The unit height's note names the limits the checks hold a transom to.
    txtUnitHeight.GotFocus = [this] {
        glassFrame.lblNote.SetCaption(
            "Unit Height applies to panels. If different than door,  " + basic::Str(Unit().TopGap) +
            "\" for wall block is NOT deducted from panels.\r\nTransoms will be allowed between "
            "8 and 30 inches tall");
    };
    // The frame's handlers go first: an assignment in WireHandlers replaces any handler already
    // set for the same event.
    WireFrame();
    WireHandlers();
}

void frmAxlara::WireHandlers() {
    glassFrame.cmbColor.Click = [this] { cmbColor_Click(); };
    cmbHingeType.Click = [this] { cmbHingeType_Click(); };
    DoorStyle.Click = [this] { DoorStyle_Click(); };
    cmdLevel.Click = [this] { AdjustLevelDetail(); };
    menus.mnuOperable->Click = [this] {
        menus.mnuOperable->SetChecked(!menus.mnuOperable->Checked());
        display();
    };
    // The price follows the box at once.
    ckGlassKD.Click = [this] {
        Unit().DoorKD = ckGlassKD.Value() == forms::vbChecked;
        display();
    };
    glassFrame.cmbSG.Click = [this] { cmbSG_Click(); };
    // The opening is the door with its inline panels, as the checks compare it.
    WireDoorEntries();
    txtTotal.LostFocus = [this] {
        SharedControls::AcceptSixteenth(txtTotal, "Width Not a valid 16th", txtDoorWidth.Text());
    };
    // A transom's unit height is the dealer's own.
    txtDrHeight.Change = [this] {
        // Without panels or a transom the unit is as tall as the door, so the unit height follows
        // each change of the door height. With either, the entry is left as it stands.
        if (!HasPanels() && !modAxlara::HasTransom()) txtUnitHeight.SetText(txtDrHeight.Text());
    };
}

// The order matters. The start entries bring the door style, the pivot is selected before
// ReadLoadSettings loads the notch for HngType, and the style's top gap is applied last of these
// because it builds on the stored gaps.
void frmAxlara::LoadProduct() {
    UnitState& u = Unit();
    ckDeductInline.SetEnabled(Start().InHouse);
    // Rain is offered for 3/8 glass in any case, and for 1/2 glass only if the profile allows it.
    if (!u.TvnHalf || kAxlara.HalfInchRain) glassFrame.cmbDrGlass.AddItem("Rain");
    // Goes in ahead of the stock lite, since cmbSG_Click fits a lite only for a position above 0.
    glassFrame.cmbSG.AddItem("Hide Help");
    const HingeSeries& heavy = kAxlara.Series[kStockLiteSeries];
    glassFrame.cmbSG.AddItem("3/8\" Clear " + SharedControls::FormatFraction(kStockLiteWidth) +
                             " x " + SharedControls::FormatFraction(kStockLiteHeight) +
                             " w/ 8\" Pull for " + SeriesCode(heavy) + " SERIES");
    ShowGlassThickness();
    CopyStartEntries();
    PreselectHinge();
    ReadLoadSettings();
    // ReadLoadSettings has just put the soffit's gap into drTopGap. Called before it, this step
    // would be overwritten, and a wall-block door would lose its 0.75.
    ApplyStyleTopGap();
    menus.mnuOperable->SetEnabled(true);
    menus.mnuOffsetClamps->SetVisible(true);
    menus.mnuAdjustable->SetEnabled(true);
    FillLeftOfDoorCombo(-1);
    FillRightOfDoorCombo(-1);
}

void frmAxlara::CopyStartEntries() {
    // With no start form open the style stays as it is; an error while copying the text is ignored
    // to the same effect.
    if (forms::Form* start = OpenStartForm())
        basic::IgnoringErrors([&] { DoorStyle.SetText(start->Text("DoorStyle")); });
    TakeStartEntries(*this);
    if (DoorStyle.ListIndex() == CurbToHeader)
        SetupHeaderDoorStyle();
    else
        ShowInstallStyles();
}

void frmAxlara::SetupHeaderDoorStyle() {
    UnitState& u = Unit();
    glassFrame.cmbPanelInstallStyle.SetVisible(false);
    // Find can give null for a choice that has no button, so each result is tested before use.
    for (int i : {kOpenTop, kLowProfile, kHiProfile, kEdgeClamp, kEdgeClips, kSleeveOver})
        if (forms::OptionButton* b = edges.optTop.Find(i)) b->SetEnabled(false);
    // The one top choice left beside the header.
    edges.optTop(kXHiProfile).SetEnabled(true);
    // ReappliesEdgeChoices tests for this value, which keeps the header from being replaced by a
    // reapplied choice.
    u.AtTop = kHeader;
    u.TopGap = 0.75;
    ApplyChannelDefaults();
}

void frmAxlara::ShowInstallStyles() {
    glassFrame.cmbPanelInstallStyle.SetVisible(true);
    const bool panels = modAxlara::HasPanels();
    // Without panels the list keeps all five, as the load filled it.
    if (!panels) {
        // Options the dealer has confirmed are not overwritten with the channel defaults.
        if (!Unit().OptionsConfirmed) ApplyChannelDefaults();
        return;
    }
    glassFrame.cmbPanelInstallStyle.Clear();
    // The heights are compared as text, so 78 and 78.0 count as different. Because only some
    // styles may be offered, a position in the list need not be the style's number: if styles 1
    // and 3 were offered, they would stand at 0 and 1.
    for (int style : modAxlara::InstallStylesOffered(DoorStyle.ListIndex(), panels,
                                                     txtDrHeight.Text() == txtUnitHeight.Text()))
        glassFrame.cmbPanelInstallStyle.AddItem(kInstallStyleNames[style]);
    // Confirmed options end here: the list has been refilled, but neither its first row nor the
    // defaults are applied.
    if (Unit().OptionsConfirmed) return;
    glassFrame.cmbPanelInstallStyle.SetListIndex(0);
    ApplyChannelDefaults();
}

void frmAxlara::ShowGlassThickness() {
    const bool half = Unit().TvnHalf;
    SetCaption(half ? "Tevana Axlara 1/2\" glass"
                    : "Axlara 3/8\" glass - " + modAxlara::DoorStyleText(DoorStyle.ListIndex()));
    glassFrame.ckKOVglass.SetBackColor(half ? kHalfInchColour : kThreeEighthsColour);
}

void frmAxlara::PreselectHinge() {
    // The setting counts from 1 and the list from 0. A stored 2 selects the second series, while
    // the default 0 becomes -1 and selects nothing, as does a number past the end of the list.
    const int n = Settings::WholeNumber(kAxlara.Section, "HingeType", "0") - 1;
    if (n >= 0 && n < cmbHingeType.ListCount()) cmbHingeType.SetListIndex(n);
}

void frmAxlara::ReadLoadSettings() {
    UnitState& u = Unit();
    using Settings::Number;
    using Settings::WholeNumber;
    modAxlara::LoadSeriesNotch(u.HngType);
    u.ClampEdge = Number(kAxlara.Section, "ClampEdge", "8");
    ReadPanelSettings();
    menus.mnuOffset->SetChecked(WholeNumber(kAxlara.Section, "HingeBack", "0") == 1);
    menus.mnuAdjustable->SetChecked(WholeNumber(kAxlara.Section, "HingeRange", "0") == 1);
    u.drDeductInline = Settings::Switch(kAxlara.Section, "drDeductInline", "0");
    // Each group of deducts is read before the check that judges it; the setting blocks and wall
    // deducts below keep the same order.
    ReadDoorGaps();
    modAxlara::CheckDoorDeducts(true);
    ReadSettingBlocks();
    modAxlara::CheckSettingBlockDeducts();
    ReadWallDeducts();
    modAxlara::CheckWallDeducts();
    // The stored bottom and wall choices go through their click handlers, so whatever hangs on a
    // choice follows it here too.
    optBtm_Click(u.AtBtm);
    optWall_Click(u.AtWall);
}

void frmAxlara::ReadDoorGaps() {
    UnitState& u = Unit();
    using Settings::Number;
    // One default per key: the standard gaps.
    const DoorGaps& g = kAxlara.StandardGaps;
    u.drBtmGap = Number(kAxlara.Section, "drBtmGap", basic::Str(g.BtmGap));
    u.drDeduct = Number(kAxlara.Section, "drDeduct", basic::Str(g.Deduct));
    u.drTopGap = Number(kAxlara.Section, "drTopGap", basic::Str(g.TopGap));
    // ApplyStyleTopGap builds the top gap of header and transom doors from this value, so it must
    // be read before that runs.
    u.drHdrGap = Number(kAxlara.Section, "drHdrGap", basic::Str(g.HdrGap));
}

void frmAxlara::AfterDefaults() {
    ReadDoorGaps();
    // The style's top gap over the soffit's, as when the style was applied.
    ApplyStyleTopGap();
    // Checked after the style's gap is in place, so the result describes the gap the door will
    // really use. The pivot handler then reloads the notch and ends in the recompute.
    modAxlara::CheckDoorDeducts(false);
    cmbHingeType_Click();
}

// A header door keeps its header at the top.
bool frmAxlara::ReappliesEdgeChoices() const {
    return modAxlara::HasPanels() && Unit().AtTop != kHeader;
}

void frmAxlara::AfterActivation(bool /*first*/) {
    UnitState& u = Unit();
    ckDeductInline.SetValue(u.drDeductInline ? forms::vbChecked : forms::vbUnchecked);
    // The start form's stock door is fitted once.
    if (u.StartStockDoor > 0 && u.StartStockDoor < glassFrame.cmbSG.ListCount()) {
        // The request is set to 0 before the list position is changed, so another activation, even
        // one that arrives during the fitting, finds nothing left to fit.
        const int item = std::exchange(u.StartStockDoor, 0);
        glassFrame.cmbSG.SetListIndex(item);
    }
}

void frmAxlara::ResetProductUnit() { modAxlara::ResetUnit(); }
bool frmAxlara::IsStandardNotch(bool quiet) { return modAxlara::IsStandardNotch(quiet); }
bool frmAxlara::CheckStandardDeducts() { return modAxlara::CheckDoorDeducts(false); }
bool frmAxlara::CheckSettingBlockDeducts() { return modAxlara::CheckSettingBlockDeducts(); }

void frmAxlara::EdgeChoiceTaken(FrameEdge edge, int choice) {
    // Any other top choice clears the flag; choices at the other edges leave it alone.
    if (edge == kTopEdge) Unit().SleeveOverAtWall = choice == kSleeveOver;
}

void frmAxlara::AfterOptions() {
    modAxlara::CheckSettingBlockDeducts();
    modAxlara::CheckWallDeducts();
}

void frmAxlara::AddUnitParts() { modAxlara::AddUnitParts(); }

bool frmAxlara::SaveUnit(const std::string& name) {
    // The qualifier is needed because this method's own name hides the free function of the same
    // name.
    return heavyglass::SaveUnit(modAxlara::Saving(*this), name);
}

void frmAxlara::cmbHingeType_Click() {
    UnitState& u = Unit();
    const int index = cmbHingeType.ListIndex();
    // With no series selected the index is -1: the type and note stay as they were, but the notch
    // is still reloaded and the unit recomputed.
    if (index >= 0 && index < static_cast<int>(kAxlara.Series.size())) {
        const HingeSeries& s = kAxlara.Series[static_cast<size_t>(index)];
        u.HngType = s.Type;
        glassFrame.lblNote.SetCaption(s.RatingNote);
    }
    modAxlara::LoadSeriesNotch(u.HngType);
    // The argument is the quiet switch, so the notch check is quiet while the form loads and not
    // afterwards.
    modAxlara::IsStandardNotch(loading);
    display();
}

void frmAxlara::cmbColor_Click() {
    const int i = glassFrame.cmbColor.ListIndex();
    if (i >= 0 && i < static_cast<int>(std::size(modAxlara::kColorCodes)))
        Unit().ColorCode = modAxlara::kColorCodes[i];
    display();
}

void frmAxlara::DoorStyle_Click() {
    UnitState& u = Unit();
    // Stored first because ApplyStyleTopGap chooses the gap by this field, not by the list.
    u.DoorStyleIndex = DoorStyle.ListIndex();
    txtDrHeight.SetEnabled(true);
    const bool wallBlock = u.DoorStyleIndex == CurbToWallBlock;
    // Only wall-block and transom doors let the dealer enter a unit height apart from the door
    // height.
    txtUnitHeight.SetEnabled(wallBlock || u.DoorStyleIndex == CurbToTransom);
    StandWallsBesideHinges(*this, wallBlock);
    ApplyStyleTopGap();
    ShowGlassThickness();
    display();
}

// Recomputes drTopGap from the style each time, so a gap left by an earlier style does not carry
// over. An index outside the four styles, such as -1, leaves the gap unchanged.
void frmAxlara::ApplyStyleTopGap() {
    UnitState& u = Unit();
    switch (u.DoorStyleIndex) {
        case CurbToSoffit:
            // The dealer's top deduct to a soffit.
            u.drTopGap = Settings::Number(kAxlara.Section, "drTopGap",
                                          basic::Str(kAxlara.StandardGaps.TopGap));
            break;
        case CurbToHeader:
            // The header's 1 3/16 comes on top of the gap below it: with a drHdrGap of 0.125 the
            // top gap is 1.3125.
            u.drTopGap = 1.1875 + u.drHdrGap;
            break;
        case CurbToWallBlock:
            u.drTopGap = 0.75;
            break;
        case CurbToTransom:
            u.drTopGap = u.drHdrGap;
            break;
        default:
            break;
    }
}

void frmAxlara::cmbSG_Click() {
    UnitState& u = Unit();
    const int item = glassFrame.cmbSG.ListIndex();
    u.StockLiteIndex = item;
    // Stays set while the fitting changes the entries and is cleared before the closing display().
    StockLiteBusy = true;
    if (item > 0) {
        // The stock lite is 3/8 glass, so a unit set to 1/2 is switched over and the caption and
        // colour are brought into line.
        u.TvnHalf = false;
        ShowGlassThickness();
        basic::IgnoringErrors([this] { glassFrame.cmbDrGlass.SetText("Clear"); });
        u.HngEdge = 2;
        FitStockLitePullAndLevels();
        const double deduct = u.drDeductInline ? 0 : u.drDeduct;
        // The entry is the opening, so the deduct is added back to the glass unless it is taken
        // from the inline panels. With a deduct of 0.25 a single door gives 29.625 + 0.25 =
        // 29.875, and French doors give 59.25 + 0.125 + 0.25 = 59.625.
        double width =
            optFrench.Value() ? 2 * kStockLiteWidth + 0.125 + deduct : kStockLiteWidth + deduct;
        // Only the slot nearest the door on each side counts, to judge by its index 0. A post of
        // 90 adds 1/8, so posts on both sides add 1/4.
        for (const PanelSlot* first : {&u.LeftSlots[0], &u.RightSlots[0]})
            if (first->Post == 90) width += 0.125;
        // Read before the new text replaces it, since the change is passed on below: going from 30
        // to 29.875 passes -0.125.
        const double before = modAxlara::ToNumber(txtDoorWidth.Text());
        txtDoorWidth.SetText(basic::Str(width));
        AbsorbDoorWidthChange(modAxlara::ToNumber(txtTotal.Text()), width, width - before);
        // Setting the text from code does not move the focus, so the handler is run by hand. It is
        // tested first because it may not be set.
        if (txtDoorWidth.LostFocus) txtDoorWidth.LostFocus();
        // Recalculated only after AbsorbDoorWidthChange, which takes the total still standing in
        // the box.
        txtTotal.SetText(basic::Str(modAxlara::DoorAndInlinesWidth()));
        PlumbWallsBesideDoor();
        // Keeps the unit height as it stood before the stock height is entered.
        unitHeightBefore_ = txtUnitHeight.Text();
        cmbHingeType.SetListIndex(kStockLiteSeries);
        // The height entered is the opening again: the lite plus the gaps and the threshold. With
        // gaps of 0.375 and 0.75 and no threshold offset it is 78.25 + 1.125 = 79.375.
        EnterStockLiteHeight(
            *this, kStockLiteHeight + u.drBtmGap + u.drTopGap + SharedVariables::ThresholdOffset(),
            true);
    }
    StockLiteBusy = false;
    display();
}

void frmAxlara::DisplayUnit() {
    // While loading, the entries are only partly filled, so nothing is worked out from them.
    if (loading) return;
    UnitState& u = Unit();
    ShowNotesFrame();
    const double door = Inches(&txtDrHeight), unit = Inches(&txtUnitHeight);
    // Cleared first, so an earlier transom does not linger when the door reaches the unit height,
    // the style has no transom or the difference is out of range. A unit of 96 over a door of 80
    // records 16.
    u.TransomHeight = 0;
    if (door < unit && modAxlara::HasTransom()) {
        const double h = unit - door;
        if (h >= 4 && h <= 30) u.TransomHeight = h;
    }
    ckGlassKD.SetVisible(glassFrame.cmbDrGlass.Text() != "KD");
    // The second heights appear as soon as either the level or the header is out; one nonzero
    // value is enough for both boxes.
    txtDrHeight2.SetVisible(u.drLevVal != 0 || u.drHeadVal != 0);
    txtUnitHeight2.SetVisible(u.drLevVal != 0 || u.drHeadVal != 0);
    u.LeftWallPlumb = walls.cmbLeftWallPlumb.Text();
    u.RightWallPlumb = walls.cmbRightWallPlumb.Text();
    if (ApplyAngledWalls())
        glassFrame.lblNote.SetCaption(
            "Wall channel/clamp selections are ignored for panels meeting angled walls");
    // The leaves are brought to the door width before Recompute, so the recompute works with the
    // corrected sizes. The stock-lite question comes last, once the figures are up to date.
    KeepFrenchLeavesToWidth();
    Recompute(*this);
    AskKeepStockLite(modAxlara::DoorBesideLevelOrNotchInline());
}

}  // namespace heavyglass
