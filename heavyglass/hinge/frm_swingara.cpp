// frmSwingara's life: load, activation, unload and the recompute that every
// change ends in.
#include "heavyglass/hinge/frm_swingara.h"

#include "heavyglass/common/dialogs/defaults.h"
#include "heavyglass/common/form/edge_choices.h"
#include "heavyglass/common/form/start_entries.h"
#include "heavyglass/common/glass/glass_builder.h"
#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/dimensions.h"
#include "heavyglass/common/state/settings_values.h"
#include "heavyglass/common/state/stock_tables.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/hinge/finishes.h"
#include "heavyglass/hinge/glass_limits.h"
#include "heavyglass/hinge/mod_swingara.h"
#include "heavyglass/hinge/unit_file.h"
#include "heavyglass/hinge/unit_parts.h"
#include "platform/basic/error.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/forms/host.h"

namespace heavyglass {

namespace {

using SharedVariables::Unit;

// Section name that the settings reads in this file look their keys up under.
const char* const kSection = kSwingara.Section;

// Background colours for ckKOVglass, so that the two glass thicknesses can be told apart on the
// form; ShowGlassThickness chooses between them by TvnHalf.
constexpr int kHalfInchColour = 0x00C0EEFF, kThreeEighthsColour = 0x00C0FFFF;

// Appends the names in table order and clears nothing first. Order matters: finishes.h pairs each
// colour name with its code by position, and PreselectHinge picks a hinge by its index.
template <class List>
void Fill(forms::ComboBox& combo, const List& items) {
    for (const char* item : items) combo.AddItem(item);
}

}  // namespace

// Holds pointers only, so the profile and the tables behind them must live as long as any form
// built on these rules.
const FrameRules kSwingaraFrame{.Profile = &kSwingara,
                                .EdgeGaps = &HingedEdgeGaps(),
                                .Styles = &InstallStyles(),
                                .SlotKinds = &HingedSlotKinds()};

// The lists are filled and the first visibility set before any of this form's handlers are
// attached, so nothing done here can reach display() through them.
frmSwingara::frmSwingara()
    : ProductFormFrame("frmSwingara", "Swingara", kSwingaraFrame),
      DoorFrames(*this, {.SoffitAndTransom = true, .ForceThreeHinges = true}) {
    nchPic.SetVisible(false);
    cmbHingeType.SetStyle(forms::ComboStyle::DropdownList);
    Fill(glassFrame.cmbColor, modSwingara::kColorNames);
    Fill(cmbHingeType, kHingeSeriesNames);
    cmbHingeType.SetFontName("Courier New");
    modSwingara::FillPlumbList(walls.cmbLeftWallPlumb);
    modSwingara::FillPlumbList(walls.cmbRightWallPlumb);
    lblHngType.SetFontBold(true);
    cmdFrench.SetVisible(false);
    cmdFrench.SetToolTipText("Adjust Individual French Door Sizes");
    ckTransom.SetToolTipText("Right Click For Option");
    txtTotal.SetToolTipText("Total Level Opening / Dbl Click to Correct");
    // Shown with the stock-door help.
    for (forms::Control* c : std::initializer_list<forms::Control*>{
             &glassFrame.cmbSG, &glassFrame.lblSG, &glassFrame.ckVGuseSD})
        c->SetVisible(false);
    // The frame is wired first, so where both set the same event of a control, the assignment in
    // WireHandlers is the one that stays.
    WireFrame();
    WireHandlers();
}

// Most handlers here follow one pattern: store the change in the unit or a control, then call
// display(), so that the recompute works from the new value.
void frmSwingara::WireHandlers() {
    WireCommands();
    WireGlass();
    glassFrame.cmbColor.Click = [this] { cmbColor_Click(); };
    cmbHingeType.Click = [this] { cmbHingeType_Click(); };
    ck3Hinges.Click = [this] { display(); };
    ckTransom.Click = [this] { ckTransom_Click(); };
    ckTransom.MouseUp = [this](int button, int, double, double) {
        if (button == forms::vbRightButton) PopupMenu(*menus.mnuTransom);
    };
    // The handler turns the check mark over itself and only then recomputes.
    menus.mnuOperable->Click = [this] {
        menus.mnuOperable->SetChecked(!menus.mnuOperable->Checked());
        display();
    };
    ckToSoffit.Click = [this] { ckToSoffit_Click(); };
    ckDeductInline.Click = [this] {
        Unit().drDeductInline = ckDeductInline.Value() == forms::vbChecked;
        display();
    };
    // Replaces the typed total with the summed width of the door and its inlines, then recomputes
    // from it.
    txtTotal.DblClick = [this] {
        txtTotal.SetText(basic::Str(modSwingara::DoorAndInlinesWidth()));
        display();
    };
    edges.fraBottom.SetToolTipText(
        "Will also be used up the face of a buttress in a notched panel scenario");
    edges.fraWallChoice.SetToolTipText("Wall channel choice ");
    for (int i : {4, 7}) edges.optWall(i).SetToolTipText("Locates one(1) clip on wall");
}

// TvnHalf must already be set in the unit on entry, since it decides whether Rain is offered. The
// start entries are taken over before the hinge is preselected and the settings are read.
void frmSwingara::LoadProduct() {
    ckDeductInline.SetEnabled(Start().InHouse);
    if (!Unit().TvnHalf) glassFrame.cmbDrGlass.AddItem("Rain");
    // Goes in ahead of the captions, so in a list that starts empty stock lite i stands at index
    // i, with Hide Help at 0.
    glassFrame.cmbSG.AddItem("Hide Help");
    for (int i = 1; i <= 5; ++i) glassFrame.cmbSG.AddItem(StockLiteCaption(i));
    CopyStartEntries();
    PreselectHinge();
    ReadLoadSettings();
    menus.mnuOperable->SetEnabled(true);
    menus.mnuOffsetClamps->SetVisible(true);
    FillLeftOfDoorCombo(-1);
    FillRightOfDoorCombo(-1);
    ShowGlassThickness();
}

void frmSwingara::CopyStartEntries() { TakeStartEntries(*this); }

// The setting counts hinges from one, and 0 means no choice, which becomes -1 here. Without a
// stock door, an index outside the list leaves the hinge unselected.
void frmSwingara::PreselectHinge() {
    const int n = Settings::WholeNumber(kSection, "HingeType", "0") - 1;
    const int stock = Unit().StartStockDoor;
    if (stock == 0) {
        if (n >= 0 && n < cmbHingeType.ListCount()) cmbHingeType.SetListIndex(n);
        return;
    }
    // The first stock door suits the standard hinges, the others the heavy duty ones.
    const bool heavy = stock != 1;
    // Indexes 0 to 3 and 6 are the heavy duty series; 4, 5 and 7 the standard one. A setting of 5
    // gives n = 4: stock door 1 takes it, while stock door 2 needs a heavy hinge, so nothing is
    // selected and the message appears.
    const bool suits = heavy ? (n >= 0 && n <= 3) || n == 6 : n == 4 || n == 5 || n == 7;
    if (suits) {
        cmbHingeType.SetListIndex(n);
        return;
    }
    forms::MsgBox(std::string("Select a hinge of the ") +
                      (heavy ? "Heavy Duty Hinge Series" : "Standard Hinge Series") +
                      " for this stock door.",
                  forms::vbOKOnly + forms::vbInformation);
}

// Switches are not all read alike: VGuseSD and KOVGlass count any nonzero number as on, ThumbNotch
// and LargeWallClamps only 1, so a stored 2 turns on the first pair and not the second.
void frmSwingara::ReadLoadSettings() {
    UnitState& u = Unit();
    using Settings::Number;
    using Settings::WholeNumber;
    // Kept per user: user SA reads VGuseSD_SA. A zero leaves the box as it is, whereas ckKOVglass
    // below is set either way.
    if (WholeNumber(kSection, "VGuseSD_" + Start().UserName, "0") != 0)
        glassFrame.ckVGuseSD.SetValue(forms::vbChecked);
    glassFrame.ckKOVglass.SetValue(
        WholeNumber(kSection, "KOVGlass", "1") != 0 ? forms::vbChecked : forms::vbUnchecked);
    u.NoInstall = Settings::Switch(kSection, "NoInstall", "0");
    u.NoChannel = Settings::Switch(kSection, "NoChannel", "0");
    u.drDeductInline = Settings::Switch(kSection, "drDeductInline", "0");
    u.ThumbNotch = WholeNumber(kSection, "ThumbNotch", "0") == 1;
    u.LargeWallClamps = WholeNumber(kSection, "LargeWallClamps", "0") == 1;
    u.GtgOpenClosed = WholeNumber(kSection, "gtgOpt", "0");
    u.drBtmGap = Number(kSection, "drBtmGap", ".375");
    u.drDeduct = Number(kSection, "drDeduct", ".4375");
    u.drTopGap = Number(kSection, "drTopGap", ".1875");
    ReadSettingBlocks();
    // Calls the option's handler directly with the unit's bottom choice, as a click would; the
    // wall choice is handled likewise once its deducts are read.
    optBtm_Click(u.AtBtm);
    ReadWallDeducts();
    optWall_Click(u.AtWall);
}

void frmSwingara::ShowGlassThickness() {
    const bool half = Unit().TvnHalf;
    SetCaption(half ? "Tevana Hinge 1/2\" glass" : "Tevana Hinge 3/8\" glass");
    glassFrame.ckKOVglass.SetBackColor(half ? kHalfInchColour : kThreeEighthsColour);
}

// Slots that hold no panel are passed over, so a unit without panels counts as all KD.
bool frmSwingara::AllPanelsKD() const {
    for (const auto* side : {&Unit().LeftSlots, &Unit().RightSlots})
        for (const PanelSlot& s : *side)
            if (isPanel(s.Kind) && !s.GlassKD) return false;
    return true;
}

// When the door and every panel are KD, the separate check box gives way to KD as the glass entry
// itself. An error from setting that text is dropped, so activation goes on.
void frmSwingara::FirstActivation(bool first) {
    if (first && Start().InHouse && glassFrame.cmbDrGlass.Text() != "KD" &&
        ckGlassKD.Value() == forms::vbChecked && AllPanelsKD() && !Unit().booDoorStockCustom) {
        ckGlassKD.SetValue(forms::vbUnchecked);
        basic::IgnoringErrors([&] { glassFrame.cmbDrGlass.SetText("KD"); });
    }
}

bool frmSwingara::ReappliesEdgeChoices() const { return modSwingara::HasPanels(); }

// Runs the same on first and later activations. A StartTopChoice other than 1 or 2 leaves the top
// controls alone.
void frmSwingara::AfterActivation(bool /*first*/) {
    const UnitState& u = Unit();
    ckDeductInline.SetValue(u.drDeductInline ? forms::vbChecked : forms::vbUnchecked);
    if (u.StartTopChoice == 1) edges.optTop(kHeader).SetValue(true);
    if (u.StartTopChoice == 2) ckToSoffit.SetValue(forms::vbChecked);
}

void frmSwingara::ResetProductUnit() { modSwingara::ResetUnit(); }
std::string frmSwingara::CheckHeightOfPanel(const std::string& height) const {
    return modSwingara::CheckGlassMaxHeight(height, glassFrame.cmbDrGlass.Text());
}

// Brings controls and unit into agreement first, then recomputes, and asks about the stock lite
// last. Does nothing while the form is loading, when the entries may be incomplete.
void frmSwingara::DisplayUnit() {
    if (loading) return;
    UnitState& u = Unit();
    ShowNotesFrame();
    const double rise = Inches(&txtUnitHeight) - Inches(&txtDrHeight);
    // A transom needs a rise of 4 to 30 inches, both ends included. A 78 unit over a 72 door gives
    // 6, so the box shows and, if checked, TransomHeight becomes 6; a 75 unit gives 3, which hides
    // and clears the box and zeroes the height.
    if (rise >= 4 && rise <= 30) {
        ckTransom.SetVisible(true);
        if (ckTransom.Value() == forms::vbChecked) u.TransomHeight = rise;
    } else {
        ckTransom.SetVisible(false);
        ckTransom.SetValue(forms::vbUnchecked);
        u.TransomHeight = 0;
    }
    if (u.ColorCode == 13 && !Start().MatteBlackNoticeShown) {
        // Set before the message opens, so a recompute that runs while it is up does not show it
        // again.
        Start().MatteBlackNoticeShown = true;
        forms::MsgBox(
            "Only the Beveled-HD Adj, Beveled-HD Adj Offset and Square-HD Adj hinges are "
            "available in Matte Black.",
            forms::vbOKOnly + forms::vbInformation);
    }
    ckGlassKD.SetVisible(glassFrame.cmbDrGlass.Text() != "KD");
    txtDrHeight2.SetVisible(u.drLevVal != 0 || u.drHeadVal != 0);
    txtUnitHeight2.SetVisible(u.drLevVal != 0 || u.drHeadVal != 0);
    u.LeftWallPlumb = walls.cmbLeftWallPlumb.Text();
    u.RightWallPlumb = walls.cmbRightWallPlumb.Text();
    const bool panels = modSwingara::HasPanels();
    // Without panels the install style goes back to its first entry; a list already there is not
    // touched.
    if (!panels && glassFrame.cmbPanelInstallStyle.ListIndex() != 0)
        glassFrame.cmbPanelInstallStyle.SetListIndex(0);
    ckToSoffit.SetVisible(!panels);
    std::string hinge = u.HngFace == 2 ? "Square Hinge:" : "Hinge:";
    if (u.HngRange == 1 && !modSwingara::HingesOnGlass()) hinge += " Adjustable";
    // An offset back plate takes precedence over the face. HngFace 2 with an adjustable range off
    // glass reads "Square Hinge: Adjustable Full Back", but with BackPlate 1 it ends in "Offset
    // Back".
    if (u.BackPlate == 1)
        hinge += " Offset Back ";
    else if (u.HngFace == 1)
        hinge += " H-Back";
    else if (u.HngFace == 2)
        hinge += " Full Back";
    lblHngType.SetCaption(hinge);
    if (ApplyAngledWalls())
        glassFrame.lblNote.SetCaption(
            "Wall channel/clamp selections are ignored for panels meeting angled walls");
    // Code 11 is Polished Nickel. A positive entry is cleared ahead of Recompute, so the result is
    // worked out without it.
    if (u.ColorCode == 11 && u.xHardware[4] > 0) u.xHardware[4] = 0;
    KeepFrenchLeavesToWidth();
    Recompute(*this);
    AskKeepStockLite(modSwingara::DoorBesideLevelOrNotchInline());
}

void frmSwingara::AddUnitParts() { modSwingara::AddUnitParts(); }

int frmSwingara::HingeCount() const { return modSwingara::HingeCount(); }

}  // namespace heavyglass
