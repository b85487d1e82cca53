// frmSwingara's life: load, activation, unload and the recompute that every
// change ends in.
#include "heavyglass/hinge/frm_swingara.h"

#include "heavyglass/common/dialogs/defaults.h"
#include "heavyglass/common/dialogs/extra_hardware.h"
#include "heavyglass/common/form/edge_choices.h"
#include "heavyglass/common/glass/glass_builder.h"
#include "heavyglass/common/parts/auto_fittings.h"
#include "heavyglass/common/scene/scene_paint.h"
#include "heavyglass/common/start.h"
#include "heavyglass/common/state/dimensions.h"
#include "heavyglass/common/state/settings_values.h"
#include "heavyglass/common/state/stock_tables.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/hinge/finishes.h"
#include "heavyglass/hinge/mod_swingara.h"
#include "heavyglass/hinge/unit_file.h"
#include "heavyglass/hinge/unit_parts.h"
#include "platform/basic/error.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/draw/picture.h"
#include "platform/forms/host.h"
#include "platform/ini/ini.h"
#include "suite/frm_3d_viewer.h"

namespace heavyglass {

namespace {

using SharedVariables::Unit;

const char* const kSection = kSwingara.Section;

constexpr const char* kInstallStyles[] = {
    "Not to Soffit", "To Soffit with U-Channels Slide-in  Method",
    "To Soffit with U-Channels Lift-Drop Method", "To Soffit with Panel Clamps",
    "To Soffit with Panel Clips"};
constexpr int kHalfInchColour = 0x00C0EEFF, kThreeEighthsColour = 0x00C0FFFF;

template <class List>
void Fill(forms::ComboBox& combo, const List& items) {
    for (const char* item : items) combo.AddItem(item);
}

double Number(const forms::TextBox& box) { return modSwingara::ToNumber(box.Text()); }

}  // namespace

forms::ControlArray<forms::ComboBox>& frmSwingara::AddSlotRows(forms::Form& form,
                                                               forms::Frame& frame) {
    for (int i = 0; i <= kLastKindSlot; ++i)
        for (const char* side : {"Left", "Right"}) {
            const bool first = std::string(side) == "Left";
            form.Add<forms::ComboBox>(std::string("cmb") + side + "OfDoor",
                                      {.in = &frame, .index = i, .sameRow = !first, .width = 1800});
            form.Add<forms::Label>(std::string("Post") + side + "OfDoor",
                                   {.in = &frame, .index = i, .sameRow = true, .width = 1400});
        }
    // Slot 5 can only be a wall: it has no post.
    form.FindArray("PostLeftOfDoor")->Element(kLastKindSlot)->SetVisible(false);
    return form.ArrayOf<forms::ComboBox>("cmbLeftOfDoor");
}

frmSwingara::frmSwingara() : Form("frmSwingara", "Swingara") {
    SetKeyPreview(true);
    EnterMovesFocus();
    for (forms::TextBox* box : {&txtWarn, &txtError}) {
        box->SetMultiLine(true);
        box->SetLocked(true);
    }
    CoverText.SetMultiLine(true);
    pic2.SetVisible(false);
    nchPic.SetVisible(false);
    for (forms::ComboBox* c : {&cmbDrGlass, &cmbColor, &cmbHingeType, &cmbPanelInstallStyle, &cmbSG,
                               &cmbLeftWallPlumb, &cmbRightWallPlumb})
        c->SetStyle(forms::ComboStyle::DropdownList);
    Fill(cmbColor, modSwingara::kColorNames);
    Fill(cmbHingeType, kHingeSeriesNames);
    cmbHingeType.SetFontName("Courier New");
    cmbDrGlass.AddItem("KD");
    cmbDrGlass.AddItem("Clear");
    modSwingara::FillPlumbList(cmbLeftWallPlumb);
    modSwingara::FillPlumbList(cmbRightWallPlumb);
    lblHngType.SetFontBold(true);
    lblNote.SetForeColor(0x0000C0);
    lblNote.SetWordWrap(true);
    lbl1.SetWordWrap(true);
    cmdFrench.SetVisible(false);
    cmdFrench.SetToolTipText("Adjust Individual French Door Sizes");
    ckTransom.SetToolTipText("Right Click For Option");
    txtTotal.SetToolTipText("Total Level Opening / Dbl Click to Correct");
    mnuClamp.SetVisible(false);
    mnuTransom.SetVisible(false);
    mnuSleeveWall.SetVisible(false);
    // Shown with the stock-door help.
    for (forms::Control* c : std::initializer_list<forms::Control*>{&cmbSG, &lblSG, &ckVGuseSD})
        c->SetVisible(false);
    mnuSave.SetEnabled(false);
    mnuNew.SetEnabled(false);
    pic1s.Canvas().SetScaleMode(draw::ScaleMode::Pixels);
    WireHandlers();
}

frmSwingara::~frmSwingara() {
    if (scene::View().Target == &pic1s || scene::View().Target == &pic2)
        scene::View().Target = nullptr;
    if (ActiveForm() == this) SetActiveForm(nullptr);
}

void frmSwingara::WireHandlers() {
    WireSlots();
    WireEdges();
    WireDialogs();
    WireCommands();
    WireGlass();
    for (forms::Menu* m : {&mnuAddSupport, &mnuXHardware})
        m->Click = [] {
            frmHardware dialog;
            dialog.Show(forms::vbModal);
        };
    mnuSave.Click = [] { modSwingara::SaveUnit(Unit().CurrentQuote); };
    cmbColor.Click = [this] { cmbColor_Click(); };
    cmbHingeType.Click = [this] { cmbHingeType_Click(); };
    ck3Hinges.Click = [this] { display(); };
    OptHngLeft.Click = OptHngRight.Click = [this] {
        cmdFrench.SetVisible(false);
        D1_ = D2_ = 0;
        display();
    };
    optFrench.Click = [this] { optFrench_Click(); };
    cmdFrench.Click = [this] { cmdFrench_Click(); };
    optNoDoor.Click = [this] { optNoDoor_Click(); };
    ckTransom.Click = [this] { ckTransom_Click(); };
    ckTransom.MouseUp = [this](int button, int, double, double) {
        if (button == forms::vbRightButton) PopupMenu(mnuTransom);
    };
    mnuOperable.Click = [this] {
        mnuOperable.SetChecked(!mnuOperable.Checked());
        display();
    };
    ckToSoffit.Click = [this] { ckToSoffit_Click(); };
    ckDeductInline.Click = [this] {
        Unit().drDeductInline = ckDeductInline.Value() == forms::vbChecked;
        display();
    };
    txtTotal.DblClick = [this] {
        txtTotal.SetText(basic::Str(modSwingara::DoorAndInlinesWidth()));
        display();
    };
    cmbLeftWallPlumb.Click = cmbRightWallPlumb.Click = [this] { display(); };
    pic1s.MouseDown = [this](int, int, double x, double y) { pressX_ = x, pressY_ = y; };
    txtError.MouseDown = [](int button, int, double, double) {
        if (button == forms::vbRightButton) PromptOverride();
    };
    pic1s.MouseMove = [this](int button, int shift, double x, double y) {
        if (!scene::TurnPreview(scene::View(), button, shift, pressX_, pressY_, x, y)) return;
        pic1s.Canvas().Cls();
        scene::DrawScene(scene::Scene(), scene::View());
        forms::DoEvents();
    };
    auto larger = [this] {
        scene::HeavyGlassScene s;
        {
            suite::frm3DViewer viewer(s);
            viewer.Show(forms::vbModal);
        }
        scene::TargetPreview(pic1s);
        scene::DrawScene(scene::Scene(), scene::View());
    };
    pic1s.DblClick = larger;
    cmdLargeView.Click = larger;
    cmdReset.MouseDown = [this](int, int, double, double) {
        my3d();
        scene::ResetPreview(scene::View());
        pic1s.Canvas().Cls();
        scene::DrawScene(scene::Scene(), scene::View());
        forms::DoEvents();
    };
    cmdCopyImage.MouseDown = [this](int, int, double, double) {
        forms::Host& h = forms::host();
        h.ClipboardClear();
        auto copy = std::make_shared<draw::Picture>();
        copy->Assign(pic1s.Canvas());
        h.ClipboardSetPicture(copy);
    };
}

void frmSwingara::Form_Load() {
    resizer_.InitResizeArray(*this);
    SetActiveForm(this);
    SharedControls::LoadTables();
    ckDeductInline.SetEnabled(Start().InHouse);
    lbl1.SetCaption(
        "Control image with mouse. Left click to Rotate. Right click to Pan. Hold down Shift key "
        "to Zoom. Double click to open Large view");
    loading = true;
    Fill(cmbPanelInstallStyle, kInstallStyles);
    cmbPanelInstallStyle.SetListIndex(0);
    if (!Unit().TvnHalf) cmbDrGlass.AddItem("Rain");
    cmbSG.AddItem("Hide Help");
    for (int i = 1; i <= 5; ++i) cmbSG.AddItem(StockLiteCaption(i));
    CopyStartEntries();
    PreselectHinge();
    ReadLoadSettings();
    mnuOperable.SetEnabled(true);
    mnuOffsetClamps.SetVisible(true);
    FillLeftOfDoorCombo(-1);
    FillRightOfDoorCombo(-1);
    ReadPriceSwitches();
    ShowGlassThickness();
    if (!Unit().CurrentQuote.empty()) {
        mnuSave.SetEnabled(true);
        mnuNew.SetEnabled(true);
    }
}

void frmSwingara::CopyStartEntries() {
    forms::Form* start = nullptr;
    for (forms::Form* f : forms::host().OpenForms())
        if (f->Name() == "StartDoor") start = f;
    if (!start) return;
    auto text = [start](const char* name) { return start->Text(name); };
    basic::IgnoringErrors([&] { cmbDrGlass.SetText(text("cmbDrGlass")); });
    basic::IgnoringErrors(
        [&] { cmbColor.SetListIndex(start->Get<forms::ComboBox>("cmbColor").ListIndex()); });
    basic::IgnoringErrors([&] {
        txtDoorWidth.SetText(text("txtDoorWidth"));
        txtTotal.SetText(text("txtDoorWidth"));
    });
    basic::IgnoringErrors([&] {
        txtDrHeight.SetText(text("txtDrHeight"));
        txtDrHeight2.SetText(text("txtDrHeight"));
    });
    basic::IgnoringErrors([&] {
        txtUnitHeight.SetText(text("txtUnitHeight"));
        txtUnitHeight2.SetText(text("txtUnitHeight"));
    });
    OptHngLeft.SetValue(true);
}

void frmSwingara::PreselectHinge() {
    const int n = Settings::WholeNumber(kSection, "HingeType", "0") - 1;
    const int stock = Unit().StartStockDoor;
    if (stock == 0) {
        if (n >= 0 && n < cmbHingeType.ListCount()) cmbHingeType.SetListIndex(n);
        return;
    }
    // The first stock door suits the standard hinges, the others the heavy duty ones.
    const bool heavy = stock != 1;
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

void frmSwingara::ReadLoadSettings() {
    UnitState& u = Unit();
    using Settings::Number;
    using Settings::WholeNumber;
    if (WholeNumber(kSection, "VGuseSD_" + Start().UserName, "0") != 0)
        ckVGuseSD.SetValue(forms::vbChecked);
    ckKOVglass.SetValue(WholeNumber(kSection, "KOVGlass", "1") != 0 ? forms::vbChecked
                                                                    : forms::vbUnchecked);
    u.NoInstall = Settings::Switch(kSection, "NoInstall", "0");
    u.NoChannel = Settings::Switch(kSection, "NoChannel", "0");
    u.drDeductInline = Settings::Switch(kSection, "drDeductInline", "0");
    u.ThumbNotch = WholeNumber(kSection, "ThumbNotch", "0") == 1;
    u.LargeWallClamps = WholeNumber(kSection, "LargeWallClamps", "0") == 1;
    u.GtgOpenClosed = WholeNumber(kSection, "gtgOpt", "0");
    u.drBtmGap = Number(kSection, "drBtmGap", ".375");
    u.drDeduct = Number(kSection, "drDeduct", ".4375");
    u.drTopGap = Number(kSection, "drTopGap", ".1875");
    for (auto [key, field, fallback] : {std::tuple{"setbNone", &UnitState::setbNone, ".0625"},
                                        {"setbLow", &UnitState::setbLow, ".125"},
                                        {"setbHigh", &UnitState::setbHigh, ".125"},
                                        {"setbClip", &UnitState::setbClip, ".0625"},
                                        {"setbClamp", &UnitState::setbClamp, ".0625"}})
        u.*field = Number(kSection, key, fallback);
    optBtm_Click(u.AtBtm);
    for (auto [key, field, fallback] : {std::tuple{"walldNone", &UnitState::walldNone, ".0625"},
                                        {"walldLow", &UnitState::walldLow, ".1875"},
                                        {"walldHigh", &UnitState::walldHigh, ".3125"},
                                        {"walldClip", &UnitState::walldClip, ".125"},
                                        {"walldClamp", &UnitState::walldClamp, ".0625"}})
        u.*field = Number(kSection, key, fallback);
    optWall_Click(u.AtWall);
}

void frmSwingara::ShowGlassThickness() {
    const bool half = Unit().TvnHalf;
    SetCaption(half ? "Tevana Hinge 1/2\" glass" : "Tevana Hinge 3/8\" glass");
    ckKOVglass.SetBackColor(half ? kHalfInchColour : kThreeEighthsColour);
}

bool frmSwingara::AllPanelsKD() const {
    for (const auto* side : {&Unit().LeftSlots, &Unit().RightSlots})
        for (const PanelSlot& s : *side)
            if (isPanel(s.Kind) && !s.GlassKD) return false;
    return true;
}

void frmSwingara::Form_Activate() {
    UnitState& u = Unit();
    const bool first = loading;
    if (u.partsLocked && first)
        forms::MsgBox("Parts Locked flag is ON. \r\n" + u.LockReason,
                      forms::vbOKOnly + forms::vbExclamation);
    if (first && Start().InHouse && cmbDrGlass.Text() != "KD" &&
        ckGlassKD.Value() == forms::vbChecked && AllPanelsKD() && !u.booDoorStockCustom) {
        ckGlassKD.SetValue(forms::vbUnchecked);
        basic::IgnoringErrors([&] { cmbDrGlass.SetText("KD"); });
    }
    loading = false;
    display();
    if (modSwingara::HasPanels()) {
        if (u.PanelInstall >= 0 && u.PanelInstall < cmbPanelInstallStyle.ListCount())
            cmbPanelInstallStyle.SetListIndex(u.PanelInstall);
        // Off and on again, so that each choice's handler runs; asking about
        // manual clamps is for the dealer's own choices.
        quietChoice_ = true;
        for (auto [buttons, choice] :
             {std::pair{&optWall, u.AtWall}, {&optBtm, u.AtBtm}, {&optTop, u.AtTop}}) {
            if (forms::OptionButton* b = buttons->Find(choice)) {
                b->SetValue(false);
                b->SetValue(true);
            }
        }
        quietChoice_ = false;
    }
    mnuOffsetClamps.SetChecked(u.OffsetClamps);
    mnuManualClamp.SetChecked(u.manualClamps);
    mnuThumb.SetChecked(u.ThumbNotch);
    u.MetricOutput = Settings::Switch(modINI::kGeneral, "MetricOutput", "0");
    u.BothOutput = Settings::Switch(modINI::kGeneral, "BothOutput", "0");
    ckDeductInline.SetValue(u.drDeductInline ? forms::vbChecked : forms::vbUnchecked);
    if (u.StartTopChoice == 1) optTop(kHeader).SetValue(true);
    if (u.StartTopChoice == 2) ckToSoffit.SetValue(forms::vbChecked);
}

void frmSwingara::Form_QueryUnload(bool& /*cancel*/, int unloadMode) {
    userClosed_ = unloadMode == forms::vbFormControlMenu;
}

void frmSwingara::Form_Unload(bool& /*cancel*/) {
    UnitState& u = Unit();
    u.CurrentQuote.clear();
    u.UnitFilePath.clear();
    u.PendingImport.clear();
    modSwingara::ResetUnit();
    if (ActiveForm() == this) SetActiveForm(nullptr);
    if (!userClosed_) return;
    for (forms::Form* f : forms::host().OpenForms())
        if (f->Name() == "StartDoor" && !f->IsUnloaded()) return;
    // The next unit begins where the dealer began this one.
    basic::IgnoringErrors([] { forms::OpenForm("StartDoor"); });
}

void frmSwingara::Form_Resize() {
    resizer_.ResizeControls(*this);
    pic1s.SetLeft((Frame2.Width() - pic1s.Width()) / 2);
}

void frmSwingara::display() {
    if (loading) return;
    UnitState& u = Unit();
    frameNotes.SetVisible(Settings::WholeNumber(kSection, "CoverQuote", "1") == 1 ||
                          Settings::WholeNumber(kSection, "CoverCutsheet", "1") == 1);
    const double rise = Number(txtUnitHeight) - Number(txtDrHeight);
    if (rise >= 4 && rise <= 30) {
        ckTransom.SetVisible(true);
        if (ckTransom.Value() == forms::vbChecked) u.TransomHeight = rise;
    } else {
        ckTransom.SetVisible(false);
        ckTransom.SetValue(forms::vbUnchecked);
        u.TransomHeight = 0;
    }
    if (u.ColorCode == 13 && !Start().MatteBlackNoticeShown) {
        Start().MatteBlackNoticeShown = true;
        forms::MsgBox(
            "Only the Beveled-HD Adj, Beveled-HD Adj Offset and Square-HD Adj hinges are "
            "available in Matte Black.",
            forms::vbOKOnly + forms::vbInformation);
    }
    ckGlassKD.SetVisible(cmbDrGlass.Text() != "KD");
    txtDrHeight2.SetVisible(u.drLevVal != 0 || u.drHeadVal != 0);
    txtUnitHeight2.SetVisible(u.drLevVal != 0 || u.drHeadVal != 0);
    u.LeftWallPlumb = cmbLeftWallPlumb.Text();
    u.RightWallPlumb = cmbRightWallPlumb.Text();
    const bool panels = modSwingara::HasPanels();
    if (!panels && cmbPanelInstallStyle.ListIndex() != 0) cmbPanelInstallStyle.SetListIndex(0);
    ckToSoffit.SetVisible(!panels);
    std::string hinge = u.HngFace == 2 ? "Square Hinge:" : "Hinge:";
    if (u.HngRange == 1 && !modSwingara::HingesOnGlass()) hinge += " Adjustable";
    if (u.BackPlate == 1)
        hinge += " Offset Back ";
    else if (u.HngFace == 1)
        hinge += " H-Back";
    else if (u.HngFace == 2)
        hinge += " Full Back";
    lblHngType.SetCaption(hinge);
    if (ApplyAngledWalls())
        lblNote.SetCaption(
            "Wall channel/clamp selections are ignored for panels meeting angled walls");
    if (u.ColorCode == 11 && u.xHardware[4] > 0) u.xHardware[4] = 0;
    if (optFrench.Value()) {
        const double width = Number(txtDoorWidth);
        if (width != D1_ + D2_) {
            D1_ = SharedControls::RoundUpTo16th(width / 2);
            D2_ = width - D1_;
        }
    }
    Recompute(*this);
    const std::string& stockPart = mGlass::GlassPieces().StockDoorPart;
    if (u.StockLiteIndex > 0 && stockPart.empty() && !StockLiteBusy &&
        modSwingara::DoorBesideLevelOrNotchInline()) {
        const int index = u.StockLiteIndex;
        const auto answer = forms::MsgBox(
            "Configuration changes make this door glass no longer stock.\r\nChange "
            "door dimensions to accomodate stock lite?",
            forms::vbYesNo, cmbSG.List(index));
        if (answer == forms::vbYes) {
            cmbSG.SetListIndex(-1);
            cmbSG.SetListIndex(index);
        } else {
            u.StockLiteIndex = 0;
        }
    }
}

void frmSwingara::PaintPreview() {
    scene::TargetPreview(pic1s);
    scene::DrawScene(scene::Scene(), scene::View());
    pic1s.Refresh();
}

void frmSwingara::my3d() {
    scene::TargetPreview(pic1s);
    LayoutPass();
    scene::DrawScene(scene::Scene(), scene::View());
}

void frmSwingara::AddUnitParts() { modSwingara::AddUnitParts(); }

int frmSwingara::HingeCount() const { return modSwingara::HingeCount(); }

}  // namespace heavyglass
