// frmTurnara's life: load, activation, the door styles and leaves, the
// stock-lite adjustment and the recompute that every change ends in.
#include "heavyglass/pivot/frm_turnara.h"

#include "heavyglass/common/documents/unit_save.h"
#include "heavyglass/common/form/door_fit.h"
#include "heavyglass/common/form/edge_choices.h"
#include "heavyglass/common/form/start_entries.h"
#include "heavyglass/common/glass/glass_limits.h"
#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/dimensions.h"
#include "heavyglass/common/state/settings_values.h"
#include "heavyglass/common/state/unit_helpers.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/pivot/edge_gaps.h"
#include "heavyglass/pivot/finishes.h"
#include "heavyglass/pivot/mod_turnara.h"
#include "heavyglass/pivot/unit_file.h"
#include "heavyglass/pivot/unit_parts.h"
#include "platform/basic/error.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/forms/host.h"

namespace heavyglass {

namespace {

using SharedVariables::Unit;

constexpr int kHalfInchColour = 0x00C0EEFF, kThreeEighthsColour = 0x00C0FFFF;
// The finish code of a colour named in txtColor.
constexpr int kCustomColour = 15;

}  // namespace

// EdgeGaps hands out a function-local static, so the table is built by the time its address is
// taken here, whatever the order in which the source files are initialised.
const FrameRules kTurnaraFrame{.Profile = &kTurnara,
                               .EdgeGaps = &modTurnara::EdgeGaps(),
                               .Styles = &InstallStyles(),
                               .SlotKinds = &HingedSlotKinds()};

// Sets up only what is the same for every unit. Whatever depends on the glass thickness, the start
// form or the settings waits for LoadProduct. The Click handlers are attached last, so filling the
// lists here does not run them.
frmTurnara::frmTurnara() : ProductFormFrame("frmTurnara", "Tevana Pivot", kTurnaraFrame) {
    for (forms::ComboBox* c : {&cmbDrGlass, &cmbColor, &cmbPanelInstallStyle, &cmbSG, &DoorStyle})
        c->SetStyle(forms::ComboStyle::DropdownList);
    for (const char* style : modTurnara::kDoorStyles) DoorStyle.AddItem(style);
    // The style is the start form's; changing it means starting over.
    DoorStyle.SetVisible(false);
    DoorStyle.SetEnabled(false);
    DoorStyle.SetToolTipText("Start over to change this field");
    for (const char* c : modTurnara::kColorNames) cmbColor.AddItem(c);
    lblNote.SetForeColor(0x0000C0);
    lblNote.SetWordWrap(true);
    limits.txtError.SetForeColor(0x0000FF);
    limits.txtError.SetToolTipText("(must be corrected)");
    limits.txtWarn.SetForeColor(0x0080FF);
    txtDrHeight.SetToolTipText("Relative to Left Edge");
    txtTotal.SetToolTipText("Total Level Opening / Dbl_Click to Correct");
    cmdFrench.SetVisible(false);
    cmdFrench.SetToolTipText("Adjust Individual French Door Sizes");
    ckKOVglass.SetValue(forms::vbChecked);
    // Shown with the stock-door help.
    for (forms::Control* c : std::initializer_list<forms::Control*>{&cmbSG, &lblSG, &ckVGuseSD})
        c->SetVisible(false);
    // The caption is put together at each focus, so it quotes the top gap in force at that moment
    // and not the one at construction.
    txtUnitHeight.GotFocus = [this] {
        lblNote.SetCaption("Unit Height applies to panels. If different than door,  " +
                           basic::Str(Unit().TopGap) +
                           "\" for wall block is NOT deducted from panels.");
    };
    WireFrame();
    WireHandlers();
}

void frmTurnara::WireHandlers() {
    DoorStyle.Click = [this] { DoorStyle_Click(); };
    cmbColor.Click = [this] { cmbColor_Click(); };
    ckGlassKD.Click = [this] {
        Unit().DoorKD = ckGlassKD.Value() == forms::vbChecked;
        display();
    };
    WireDoorEntries();
    cmbDrGlass.Click = [this] { cmbDrGlass_Click(); };
    cmbSG.Click = [this] { cmbSG_Click(); };
    cmdLevel.Click = [this] { AdjustLevelDetail(); };
    // The right door height, entered, sets the left one below it by the curb's level.
    txtDrHeight2.GotFocus = [this] {
        // Leaving this field runs the left height's handler, so the unit height is noted first,
        // just as cmbSG_Click notes it before making the same call.
        unitHeightBefore_ = txtUnitHeight.Text();
        txtDrHeight2.SetSelStart(0);
        txtDrHeight2.SetSelLength(static_cast<long>(txtDrHeight2.Text().size()));
    };
    txtDrHeight2.LostFocus = [this] {
        // An entry that is refused ends here and leaves the left height as it was.
        if (!SharedControls::AcceptSixteenth(txtDrHeight2, "Height Not a valid 16th", "0")) return;
        // With a level of 0.25, a right height of 80 gives a left height of 79.75. The left
        // field's own handler then takes that figure as if it had been typed.
        txtDrHeight.SetText(basic::Str(Number(txtDrHeight2.Text()) - Unit().drLevVal));
        txtDrHeight.LostFocus();
    };
}

// The wall-block style is left out because its unit height is an entry of its own, which
// DoorStyle_Click opens for that style alone.
bool frmTurnara::UnitTakesDoorHeight() const {
    return Unit().DoorStyleIndex == 0 || Unit().DoorStyleIndex == modTurnara::kCurbToHeader;
}

void frmTurnara::cmbColor_Click() {
    UnitState& u = Unit();
    // The list position picks the code from a parallel array: Matte Black at position 4 gives code
    // 7. With nothing selected the position is -1 and the unit keeps the code it has. Names and
    // codes must therefore stay in the same order and number.
    const int i = cmbColor.ListIndex();
    if (i >= 0 && i < static_cast<int>(std::size(modTurnara::kColorCodes)))
        u.ColorCode = modTurnara::kColorCodes[i];
    // A colour named in the box (an opened unit's) stays in sight.
    if (!txtColor.Text().empty()) txtColor.SetVisible(true);
    // A finish from the list drops a custom colour's name.
    if (!loading && u.ColorCode != kCustomColour) {
        txtColor.SetVisible(false);
        txtColor.SetText("");
    }
    display();
}

// The order matters. The start form's entries come in before the settings, each standards check
// follows the read of the deducts it judges, and the bottom and wall choices are applied again
// only once their own deducts are in the unit.
void frmTurnara::LoadProduct() {
    UnitState& u = Unit();
    ckDeductInline.SetEnabled(Start().InHouse);
    cmbDrGlass.Clear();
    cmbDrGlass.AddItem("KD");
    cmbDrGlass.AddItem("Clear");
    if (!u.TvnHalf) cmbDrGlass.AddItem("Rain");
    cmbSG.AddItem("Hide Help");
    // Hide Help holds position 0, so the first lite is item 1. cmbSG_Click and the start form's
    // stock door both count on that offset.
    for (const modTurnara::StockLite& lite : modTurnara::StockLites()) cmbSG.AddItem(lite.Caption);
    ShowGlassThickness();
    CopyStartFormEntries();
    ReadLoadSettings();
    u.DoorDeductsStandard = modTurnara::CheckDoorDeducts();
    ReadSettingBlocks();
    u.StdPanelDeducts = modTurnara::CheckSettingBlockDeducts();
    optBtm_Click(u.AtBtm);
    ReadWallDeducts();
    u.StdWallDeducts = modTurnara::CheckWallDeducts();
    optWall_Click(u.AtWall);
    menus.mnuOffsetClamps->SetVisible(true);
    FillLeftOfDoorCombo(-1);
    modTurnara::FillPlumbList(walls.cmbLeftWallPlumb, false);
    FillRightOfDoorCombo(-1);
    modTurnara::FillPlumbList(walls.cmbRightWallPlumb, false);
}

void frmTurnara::ReadLoadSettings() {
    UnitState& u = Unit();
    ReadPanelSettings();
    u.drDeductInline = Settings::Switch(kTurnara.Section, "drDeductInline", "0");
    u.drDeduct = Settings::Number(kTurnara.Section, "drDeduct", ".375");
}

void frmTurnara::CopyStartFormEntries() {
    // With no start form open the style stays as it is. A style that cannot be read or set is
    // passed over as well, and an empty one is then reported by the DoorStyle row of the live
    // checks.
    if (forms::Form* start = OpenStartForm())
        basic::IgnoringErrors([&] { DoorStyle.SetText(start->Text("DoorStyle")); });
    TakeStartEntries(*this);
    txtColor.SetVisible(Unit().ColorCode == kCustomColour);
}

// Called again from DisplayUnit, so the caption and the background follow TvnHalf wherever it is
// changed, for instance by a stock lite.
void frmTurnara::ShowGlassThickness() {
    const bool half = Unit().TvnHalf;
    SetCaption(std::string("Tevana Pivot ") + (half ? "1/2" : "3/8") + "\" glass - " +
               DoorStyle.Text());
    SetBackColor(half ? kHalfInchColour : kThreeEighthsColour);
    ckKOVglass.SetBackColor(BackColor());
}

bool frmTurnara::ReappliesEdgeChoices() const { return modTurnara::HasPanels(); }

void frmTurnara::AfterActivation(bool /*first*/) {
    UnitState& u = Unit();
    ckDeductInline.SetValue(u.drDeductInline ? forms::vbChecked : forms::vbUnchecked);
    // The start form's stock door is fitted once.
    if (u.StartStockDoor > 0 && u.StartStockDoor < cmbSG.ListCount()) {
        // The request is set to 0 before the list entry is chosen, so an activation that comes
        // during or after the adjustment finds nothing left to fit. An item beyond the end of the
        // list is not fitted.
        const int item = std::exchange(u.StartStockDoor, 0);
        cmbSG.SetListIndex(item);
    }
    // Focus is a convenience only, so a failure to set it must not stop the activation.
    basic::IgnoringErrors([this] { commands.cmdViewCutSheet.SetFocus(); });
}

void frmTurnara::ResetProductUnit() { modTurnara::ResetUnit(); }
bool frmTurnara::CheckStandardDeducts() { return modTurnara::CheckDoorDeducts(); }

void frmTurnara::AfterDefaults() {
    UnitState& u = Unit();
    // The style keeps the door's top gap.
    u.drBtmGap = Settings::Number(kTurnara.Section, "drBtmGap", ".375");
    u.drDeduct = Settings::Number(kTurnara.Section, "drDeduct", ".375");
    // Checked only after both values are read again, so the flag speaks for the stored deducts and
    // not for the earlier ones.
    u.DoorDeductsStandard = modTurnara::CheckDoorDeducts();
    display();
}
bool frmTurnara::CheckSettingBlockDeducts() { return modTurnara::CheckSettingBlockDeducts(); }

// Runs on a change of style and again, through DoorLeavesChanged, on a new hinge side or French
// leaves, so every step must bear repeating. It ends in display(), which recomputes the unit.
void frmTurnara::DoorStyle_Click() {
    UnitState& u = Unit();
    u.DoorStyleIndex = DoorStyle.ListIndex();
    u.drTopGap = modTurnara::DoorTopGap(u.DoorStyleIndex);
    txtDrHeight.SetEnabled(true);
    const bool wallBlock = u.DoorStyleIndex == modTurnara::kCurbToWallBlock;
    txtUnitHeight.SetEnabled(wallBlock);
    // A wall-block door stands against the wall on its hinge side.
    const bool left = OptHngLeft.Value() || optFrench.Value();
    // A French door counts as hinged on both sides, so under the wall-block style both of its
    // neighbouring slots become walls.
    const bool right = OptHngRight.Value() || optFrench.Value();
    for (bool side : {false, true}) {
        const bool walled = wallBlock && (side ? left : right);
        forms::ComboBox& slot0 = (side ? panels.cmbLeftOfDoor : panels.cmbRightOfDoor)(0);
        // The slot next to a wall-block hinge is locked so that no panel can be chosen there. When
        // the style or the hinge side changes, the slot opens again but keeps the text it had.
        slot0.SetEnabled(!walled);
        if (!walled) continue;
        basic::IgnoringErrors([&] { slot0.SetText("Wall"); });
        // The slot's handler is called outright, so the unit's slot follows the text set above.
        side ? cmbLeftOfDoor_Click(0) : cmbRightOfDoor_Click(0);
    }
    if (u.DoorStyleIndex == modTurnara::kCurbToHeader) {
        // The header settles how the panels end at the top, so the install styles are hidden and
        // the top choice and its 0.75 gap are written straight into the unit before the channel
        // defaults are applied.
        cmbPanelInstallStyle.SetVisible(false);
        for (int i : {0, 1, 2, 3, 4, 6})
            if (forms::OptionButton* b = optTop.Find(i)) b->SetEnabled(false);
        u.AtTop = kHeader;
        u.TopGap = 0.75;
        ApplyChannelDefaults();
    } else {
        TrimInstallStyles();
    }
    ShowGlassThickness();
    display();
}

void frmTurnara::TrimInstallStyles() {
    UnitState& u = Unit();
    cmbPanelInstallStyle.SetVisible(true);
    const bool panels = modTurnara::HasPanels();
    // A wall-block door as tall as its panels leaves nothing above it to
    // slide in from; a soffit door has no room to lift and drop its panels.
    auto offered = [&](int style) {
        // Without panels there is nothing to install, so no style is ruled out.
        if (!panels) return true;
        if (u.DoorStyleIndex == modTurnara::kCurbToWallBlock &&
            txtDrHeight.Text() == txtUnitHeight.Text())
            return style != 0 && style != 1;
        return u.DoorStyleIndex != 0 || style != 2;
    };
    std::vector<std::string> names;
    for (const char* name : kInstallStyleNames)
        if (offered(InstallStyleOf(name))) names.emplace_back(name);
    // The list is rebuilt only when its names differ from those offered. Clearing it each time
    // would lose the dealer's selection although nothing had changed.
    bool same = cmbPanelInstallStyle.ListCount() == static_cast<int>(names.size());
    for (int i = 0; same && i < cmbPanelInstallStyle.ListCount(); ++i)
        same = cmbPanelInstallStyle.List(i) == names[static_cast<size_t>(i)];
    if (!same) {
        cmbPanelInstallStyle.Clear();
        for (const std::string& name : names) cmbPanelInstallStyle.AddItem(name);
    }
    // Confirmed options keep their selection and their channels; only the names on offer have been
    // brought up to date by now.
    if (u.OptionsConfirmed) return;
    if (panels) cmbPanelInstallStyle.SetListIndex(0);
    ApplyChannelDefaults();
}

void frmTurnara::cmbDrGlass_Click() {
    UnitState& u = Unit();
    u.DoorGlassIndex = cmbDrGlass.ListIndex();
    const bool kd = cmbDrGlass.Text() == "KD";
    // No glass supplied: no panel is KD on its own, and every slot keeps its place.
    if (kd && !loading)
        for (auto* side : {&u.LeftSlots, &u.RightSlots})
            for (PanelSlot& s : *side) s.GlassKD = false;
    // The door's own box is cleared even while a unit is loading, since KD glass already says that
    // none is supplied. The panels' flags are left alone during a load, so those being read in are
    // not wiped.
    if (kd) {
        ckGlassKD.SetValue(forms::vbUnchecked);
        u.DoorKD = false;
    }
    ckGlassKD.SetVisible(!kd);
    display();
}

void frmTurnara::cmbSG_Click() {
    UnitState& u = Unit();
    const int item = cmbSG.ListIndex();
    u.StockLiteIndex = item;
    // Hide Help and an empty selection are recorded in the unit but adjust nothing.
    if (item <= 0) return;
    StockLiteBusy = true;
    u.TvnHalf = false;
    ShowGlassThickness();
    basic::IgnoringErrors([this] { cmbDrGlass.SetText("Clear"); });
    // A handle already at 8, 3 and 32 keeps its type; any other drilling is replaced by handle 11
    // with those measures, and its towel-bar span is dropped.
    if (u.cpSpan != 8 || u.cpEdge != 3 || u.cpRise != 32) {
        u.DoorHandle = 11;
        u.cpSpan = 8, u.tbSpan = 0, u.cpEdge = 3, u.cpRise = 32;
    }
    // Both levels go to zero before the heights are set, so the door has one height on its two
    // sides.
    u.strDoorLev = " Level Curb ", u.drLevVal = 0;
    u.strHeadrLev = " Level Soffit ", u.drHeadVal = 0;
    // The old width must be read before the box is overwritten, because the panels are offered the
    // difference: from 28 to 30 the change is 2, and a narrower door gives a negative one.
    const double oldWidth = Number(txtDoorWidth.Text());
    const double newWidth = modTurnara::StockLiteDoorWidth(optFrench.Value());
    txtDoorWidth.SetText(basic::Str(newWidth));
    AbsorbDoorWidthChange(Number(txtTotal.Text()), newWidth, newWidth - oldWidth);
    // The total is taken from the door and inlines as they now stand, since the panels may not
    // have taken up the whole change.
    txtTotal.SetText(basic::Str(modTurnara::DoorAndInlinesWidth()));
    // Slots that stand against a wall are made plumb. The unit's value is set even when the list
    // refuses the text.
    for (auto [slot, plumb, wall] :
         {std::tuple{&u.LeftSlots[0], &walls.cmbLeftWallPlumb, &u.LeftWallPlumb},
          {&u.RightSlots[0], &walls.cmbRightWallPlumb, &u.RightWallPlumb}})
        if (slot->Kind == "Wall") {
            basic::IgnoringErrors([box = plumb] { box->SetText("Plumb"); });
            *wall = "Plumb";
        }
    // The door's height, then the unit's, each taken as if entered, so the
    // panels move with the unit height.
    unitHeightBefore_ = txtUnitHeight.Text();
    txtDrHeight.SetText(basic::Str(modTurnara::StockLiteDoorHeight(item)));
    txtDrHeight.LostFocus();
    // The door height's handler may already have carried the unit height along, so this second
    // entry is made only when the two still differ and there are panels for it to move.
    if (modTurnara::HasPanels() && Number(txtUnitHeight.Text()) != Number(txtDrHeight.Text())) {
        txtUnitHeight.SetText(txtDrHeight.Text());
        txtUnitHeight.LostFocus();
    }
    // Recomputed while still adjusting: a lite that is not stock after all
    // is not offered again from within its own adjustment.
    display();
    StockLiteBusy = false;
}

void frmTurnara::DisplayUnit() {
    // While values are still being read in the unit is incomplete, so nothing is shown, recomputed
    // or asked.
    if (loading) return;
    UnitState& u = Unit();
    ShowGlassThickness();
    ckGlassKD.SetVisible(cmbDrGlass.Text() != "KD");
    // Every glass but Clear is priced on request.
    u.PriceOnRequest = cmbDrGlass.Text() != "Clear";
    // The right-hand heights differ from the left only when the curb or the header is out of
    // level, so their boxes are shown only then.
    const bool level = u.drLevVal != 0 || u.drHeadVal != 0;
    txtDrHeight2.SetVisible(level);
    txtUnitHeight2.SetVisible(level);
    // Without panels the style falls back to the first entry. The test against 0 keeps the entry
    // from being set again at every display.
    if (!modTurnara::HasPanels() && cmbPanelInstallStyle.ListIndex() != 0 &&
        cmbPanelInstallStyle.ListCount() > 0)
        cmbPanelInstallStyle.SetListIndex(0);
    ShowWallsAndFinish();
    // The leaves are brought to the door width before the recompute, because the handle check
    // reads each leaf's width. The stock-lite question comes last, when the unit's figures are up
    // to date.
    KeepFrenchLeavesToWidth();
    Recompute(*this);
    AskKeepStockLite(modTurnara::DoorBesideLevelOrNotchInline());
}

void frmTurnara::AddUnitParts() { modTurnara::AddUnitParts(); }
std::string frmTurnara::CoatingOrderCode() const { return modTurnara::CoatingItemCode(); }

bool frmTurnara::SaveUnit(const std::string& name) {
    // The qualified name is needed: a bare SaveUnit would find this member instead of the shared
    // function. The element list is passed as a callable, so it is built from the form when the
    // save asks for it.
    return heavyglass::SaveUnit(
        {modTurnara::kFileType, modTurnara::kDataFileName,
         [this] { return modTurnara::UnitElements(*this, *this); }, QuoteMenusOf(*this)},
        name);
}

}  // namespace heavyglass
