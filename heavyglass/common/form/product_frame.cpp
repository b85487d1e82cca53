// The product-form frame's life: load, activation, unload, resize, the
// preview and its mouse, the notes frame, the stock lite question and the
// blocking check.
#include "heavyglass/common/form/product_frame.h"

#include <algorithm>

#include "heavyglass/common/documents/print_job.h"
#include "heavyglass/common/form/start.h"
#include "heavyglass/common/form/start_entries.h"
#include "heavyglass/common/glass/glass_builder.h"
#include "heavyglass/common/glass/glass_limits.h"
#include "heavyglass/common/scene/scene_paint.h"
#include "heavyglass/common/state/door_module.h"
#include "heavyglass/common/state/settings_values.h"
#include "heavyglass/common/state/stock_tables.h"
#include "heavyglass/common/state/unit_helpers.h"
#include "heavyglass/common/state/unit_state.h"
#include "platform/basic/error.h"
#include "platform/draw/picture.h"
#include "platform/forms/host.h"
#include "platform/ini/ini.h"
#include "suite/frm_3d_viewer.h"

namespace heavyglass {

namespace {
using SharedVariables::Unit;
}  // namespace

ProductFormFrame::ProductFormFrame(std::string name, std::string caption, const FrameRules& rules)
    : Form(std::move(name), std::move(caption)), rules_(rules) {}

ProductFormFrame::~ProductFormFrame() {
    if (scene::View().Target &&
        (scene::View().Target == n_.pic1s || scene::View().Target == n_.pic2))
        scene::View().Target = nullptr;
    if (ActiveForm() == this) SetActiveForm(nullptr);
}

void ProductFormFrame::FindControls() {
    auto box = [this](const char* name) { return Find<forms::TextBox>(name); };
    auto combo = [this](const char* name) { return Find<forms::ComboBox>(name); };
    auto menu = [this](const char* name) { return Find<forms::Menu>(name); };
    auto button = [this](const char* name) { return Find<forms::CommandButton>(name); };
    n_.txtDoorWidth = box("txtDoorWidth"), n_.txtTotal = box("txtTotal");
    n_.txtDrHeight = box("txtDrHeight"), n_.txtDrHeight2 = box("txtDrHeight2");
    n_.txtUnitHeight = box("txtUnitHeight"), n_.txtUnitHeight2 = box("txtUnitHeight2");
    n_.txtWarn = box("txtWarn"), n_.txtError = box("txtError"), n_.CoverText = box("CoverText");
    n_.cmbDrGlass = combo("cmbDrGlass"), n_.cmbColor = combo("cmbColor"), n_.cmbSG = combo("cmbSG");
    n_.cmbPanelInstallStyle = combo("cmbPanelInstallStyle");
    n_.cmbLeftWallPlumb = combo("cmbLeftWallPlumb");
    n_.cmbRightWallPlumb = combo("cmbRightWallPlumb");
    n_.lblNote = Find<forms::Label>("lblNote"), n_.lblSG = Find<forms::Label>("lblSG");
    n_.lbl1 = Find<forms::Label>("lbl1");
    n_.ckKOVglass = Find<forms::CheckBox>("ckKOVglass");
    n_.ckVGuseSD = Find<forms::CheckBox>("ckVGuseSD");
    n_.Frame2 = Find<forms::Frame>("Frame2"), n_.frameNotes = Find<forms::Frame>("frameNotes");
    n_.pic1s = Find<forms::PictureBox>("pic1s"), n_.pic2 = Find<forms::PictureBox>("pic2");
    n_.Command2 = button("Command2"), n_.cmdViewCutSheet = button("cmdViewCutSheet");
    n_.cmdDateStamp = button("cmdDateStamp"), n_.cmdStartOver = button("cmdStartOver");
    n_.cmdLargeView = button("cmdLargeView"), n_.cmdClamps = button("cmdClamps");
    n_.Command1 = FindArray<forms::CommandButton>("Command1");
    n_.cmbLeftOfDoor = FindArray<forms::ComboBox>("cmbLeftOfDoor");
    n_.cmbRightOfDoor = FindArray<forms::ComboBox>("cmbRightOfDoor");
    n_.PostLeftOfDoor = FindArray<forms::Label>("PostLeftOfDoor");
    n_.PostRightOfDoor = FindArray<forms::Label>("PostRightOfDoor");
    n_.optTop = FindArray<forms::OptionButton>("optTop");
    n_.optBtm = FindArray<forms::OptionButton>("optBtm");
    n_.optWall = FindArray<forms::OptionButton>("optWall");
    n_.mnuSave = menu("mnuSave"), n_.mnuNew = menu("mnuNew"), n_.mnuHelp = menu("mnuHelp");
    n_.mnuClamp = menu("mnuClamp"), n_.mnuIncludeGTG = menu("mnuIncludeGTG");
    n_.mnuOffsetClamps = menu("mnuOffsetClamps"), n_.mnuManualClamp = menu("mnuManualClamp");
    n_.mnuThumb = menu("mnuThumb"), n_.mnuSDasSQFT = menu("mnuSDasSQFT");
    n_.ckItemizePrice = menu("ckItemizePrice");
}

void ProductFormFrame::WireFrame() {
    FindControls();
    SetKeyPreview(true);
    EnterMovesFocus();
    for (forms::TextBox* box : {n_.txtWarn, n_.txtError})
        if (box) {
            box->SetMultiLine(true);
            box->SetLocked(true);
        }
    if (n_.CoverText) n_.CoverText->SetMultiLine(true);
    if (n_.pic2) n_.pic2->SetVisible(false);
    if (n_.pic1s) n_.pic1s->Canvas().SetScaleMode(draw::ScaleMode::Pixels);
    if (n_.lbl1) n_.lbl1->SetWordWrap(true);
    if (n_.mnuClamp) n_.mnuClamp->SetVisible(false);
    for (forms::Menu* m : {n_.mnuSave, n_.mnuNew})
        if (m) m->SetEnabled(false);
    WirePreview();
    WireCommands();
    WireDialogs();
    WirePriceSwitches();
    WireSlots();
    WireEdges();
    WireHeights();
    WireDoorLeaves();
    for (forms::ComboBox* plumb : {n_.cmbLeftWallPlumb, n_.cmbRightWallPlumb})
        if (plumb) plumb->Click = [this] { display(); };
}

void ProductFormFrame::WirePreview() {
    if (n_.txtError)
        n_.txtError->MouseDown = [](int button, int, double, double) {
            if (button == forms::vbRightButton) PromptOverride();
        };
    forms::PictureBox* pic = n_.pic1s;
    if (!pic) return;
    // The preview's picture as a bitmap on the clipboard.
    auto copy = [pic] {
        auto picture = std::make_shared<draw::Picture>();
        picture->Assign(pic->Canvas());
        forms::host().ClipboardSetPicture(picture);
    };
    pic->MouseDown = [this, copy](int button, int, double x, double y) {
        if (rules_.OtherPressCopiesPreview && button != forms::vbLeftButton) {
            copy();
            return;
        }
        pressX_ = x, pressY_ = y;
    };
    pic->MouseMove = [this, pic](int button, int shift, double x, double y) {
        if (!scene::TurnPreview(scene::View(), button, shift, pressX_, pressY_, x, y)) return;
        pic->Canvas().Cls();
        scene::DrawScene(scene::Scene(), scene::View());
        forms::DoEvents();
    };
    auto larger = [this, pic] {
        if (rules_.LargeViewRedisplays) display();
        scene::HeavyGlassScene s;
        // Its printer list offers what the cut sheet's does.
        basic::IgnoringErrors([] { ConfigureDocumentPrinter(); });
        {
            suite::frm3DViewer viewer(s);
            viewer.Show(forms::vbModal);
        }
        scene::TargetPreview(*pic);
        scene::DrawScene(scene::Scene(), scene::View());
    };
    pic->DblClick = larger;
    if (n_.cmdLargeView) n_.cmdLargeView->Click = larger;
    if (!n_.Command1) return;
    if (forms::CommandButton* reset = n_.Command1->Find(1))
        reset->MouseDown = [this, pic](int, int, double, double) {
            my3d();
            scene::ResetPreview(scene::View());
            pic->Canvas().Cls();
            scene::DrawScene(scene::Scene(), scene::View());
            forms::DoEvents();
        };
    if (forms::CommandButton* copyImage = n_.Command1->Find(0))
        copyImage->MouseDown = [copy](int, int, double, double) {
            forms::host().ClipboardClear();
            copy();
        };
}

void ProductFormFrame::Form_Load() {
    resizer_.InitResizeArray(*this);
    SetActiveForm(this);
    SharedControls::LoadTables();
    if (n_.lbl1)
        n_.lbl1->SetCaption(
            "Control image with mouse. Left click to Rotate. Right click to Pan. Hold down Shift "
            "key to Zoom. Double click to open Large view");
    loading = true;
    if (forms::ComboBox* styles = n_.cmbPanelInstallStyle) {
        for (int i = 0; i < rules_.StyleCount; ++i) styles->AddItem(kInstallStyleNames[i]);
        styles->SetListIndex(0);
    }
    LoadProduct();
    ReadPriceSwitches();
    if (!Unit().CurrentQuote.empty())
        for (forms::Menu* m : {n_.mnuSave, n_.mnuNew})
            if (m) m->SetEnabled(true);
}

forms::Form* ProductFormFrame::StartForm() { return OpenStartForm(); }

void ProductFormFrame::CopyStartGlassAndHeights(forms::Form& start) {
    heavyglass::CopyStartGlassAndHeights(start, *this);
}

void ProductFormFrame::ReadPanelSettings() {
    UnitState& u = Unit();
    const char* section = rules_.Profile->Section;
    using Settings::WholeNumber;
    if (n_.ckVGuseSD && WholeNumber(section, "VGuseSD_" + Start().UserName, "0") != 0)
        n_.ckVGuseSD->SetValue(forms::vbChecked);
    if (n_.ckKOVglass)
        n_.ckKOVglass->SetValue(WholeNumber(section, "KOVGlass", "1") != 0 ? forms::vbChecked
                                                                           : forms::vbUnchecked);
    u.NoInstall = Settings::Switch(section, "NoInstall", "0");
    u.NoChannel = Settings::Switch(section, "NoChannel", "0");
    u.ThumbNotch = WholeNumber(section, "ThumbNotch", "0") == 1;
    u.LargeWallClamps = WholeNumber(section, "LargeWallClamps", "0") == 1;
    u.GtgOpenClosed = WholeNumber(section, "gtgOpt", "0");
    u.drBtmGap = Settings::Number(section, "drBtmGap", ".375");
}

void ProductFormFrame::PlumbWallsBesideDoor() {
    UnitState& u = Unit();
    for (auto [kind, plumb, field] :
         {std::tuple{&u.LeftSlots[0].Kind, n_.cmbLeftWallPlumb, &u.LeftWallPlumb},
          {&u.RightSlots[0].Kind, n_.cmbRightWallPlumb, &u.RightWallPlumb}})
        if (*kind == "Wall") {
            if (plumb) basic::IgnoringErrors([box = plumb] { box->SetText("Plumb"); });
            *field = "Plumb";
        }
}

void ProductFormFrame::ReadSettingBlocks() {
    UnitState& u = Unit();
    const char* section = rules_.Profile->Section;
    for (auto [key, field, fallback] : {std::tuple{"setbNone", &UnitState::setbNone, ".0625"},
                                        {"setbLow", &UnitState::setbLow, ".125"},
                                        {"setbHigh", &UnitState::setbHigh, ".125"},
                                        {"setbClip", &UnitState::setbClip, ".0625"},
                                        {"setbClamp", &UnitState::setbClamp, ".0625"}})
        u.*field = Settings::Number(section, key, fallback);
}

void ProductFormFrame::ReadWallDeducts() {
    UnitState& u = Unit();
    const char* section = rules_.Profile->Section;
    for (auto [key, field, fallback] : {std::tuple{"walldNone", &UnitState::walldNone, ".0625"},
                                        {"walldLow", &UnitState::walldLow, ".1875"},
                                        {"walldHigh", &UnitState::walldHigh, ".3125"},
                                        {"walldClip", &UnitState::walldClip, ".125"},
                                        {"walldClamp", &UnitState::walldClamp, ".0625"}})
        u.*field = Settings::Number(section, key, fallback);
}

void ProductFormFrame::Form_Activate() {
    UnitState& u = Unit();
    const bool first = loading;
    if (u.partsLocked && first)
        forms::MsgBox("Parts Locked flag is ON. \r\n" + u.LockReason,
                      forms::vbOKOnly + forms::vbExclamation);
    // The activation's many settings reads look at the file once; a change
    // on disk is seen at the next activation.
    const modINI::ReadScope settings;
    FirstActivation(first);
    loading = false;
    // Read before the recompute, which prices and draws the lites with them.
    u.OutOfSquareMode = Settings::WholeNumber(modINI::kCustomer, "OutSqCalc", "0");
    u.MetricOutput = Settings::Switch(modINI::kGeneral, "MetricOutput", "0");
    u.BothOutput = Settings::Switch(modINI::kGeneral, "BothOutput", "0");
    display();
    if (ReappliesEdgeChoices()) {
        // Each choice's handler ends in a recompute: they run under the
        // loading guard, and the unit is recomputed once after them unless
        // they left it as the recompute above did.
        const EdgeChoices before = EdgeChoicesNow();
        loading = true;
        ReapplyEdgeChoices();
        loading = false;
        if (EdgeChoicesNow() != before) display();
    }
    for (auto [menu, on] : {std::pair{n_.mnuOffsetClamps, u.OffsetClamps},
                            {n_.mnuManualClamp, u.manualClamps},
                            {n_.mnuThumb, u.ThumbNotch}})
        if (menu) menu->SetChecked(on);
    AfterActivation(first);
}

void ProductFormFrame::FirstActivation(bool first) {
    // The door's KD box, or the door line's three (door, fixed, extra panel).
    std::vector<forms::CheckBox*> boxes;
    for (const char* name : {"ckGlassKD", "ckDoorKD", "ckFixedKD", "ckExtraKD"})
        if (auto* box = Find<forms::CheckBox>(name)) boxes.push_back(box);
    const bool allKD = !boxes.empty() && std::all_of(boxes.begin(), boxes.end(), [](auto* box) {
        return box->Value() == forms::vbChecked;
    });
    if (!first || !allKD || !n_.cmbDrGlass || !Start().InHouse || n_.cmbDrGlass->Text() == "KD" ||
        !SharedVariables::AllPanelsKD())
        return;
    for (forms::CheckBox* box : boxes) box->SetValue(forms::vbUnchecked);
    basic::IgnoringErrors([this] { n_.cmbDrGlass->SetText("KD"); });
}

ProductFormFrame::EdgeChoices ProductFormFrame::EdgeChoicesNow() const {
    const UnitState& u = Unit();
    EdgeChoices now;
    now.numbers = {double(u.AtTop),
                   double(u.AtBtm),
                   double(u.AtWall),
                   u.TopGap,
                   u.BtmGap,
                   u.WallGap,
                   double(u.PanelInstall),
                   double(u.SleeveOverAtWall),
                   double(u.OptionsConfirmed),
                   double(u.ManualClamps.size())};
    if (n_.lblNote) now.texts.push_back(n_.lblNote->Caption());
    if (n_.mnuIncludeGTG) now.texts.push_back(n_.mnuIncludeGTG->Checked() ? "GTG" : "");
    for (auto* buttons : {n_.optTop, n_.optBtm, n_.optWall}) {
        if (!buttons) continue;
        for (int i : buttons->Indices())
            if (const forms::OptionButton* b = buttons->Find(i))
                now.texts.push_back(std::string(b->Value() ? "1" : "0") +
                                    (b->Enabled() ? "e" : "d"));
    }
    return now;
}

void ProductFormFrame::ReapplyEdgeChoices() {
    const UnitState& u = Unit();
    if (forms::ComboBox* styles = n_.cmbPanelInstallStyle;
        styles && u.PanelInstall >= 0 && u.PanelInstall < rules_.StyleCount)
        basic::IgnoringErrors(
            [&] { styles->SetText(kInstallStyleNames[static_cast<size_t>(u.PanelInstall)]); });
    // Off and on again, so that each choice's handler runs; asking about
    // manual clamps is for the dealer's own choices.
    quietChoice_ = true;
    for (auto [buttons, choice] :
         {std::pair{n_.optWall, u.AtWall}, {n_.optBtm, u.AtBtm}, {n_.optTop, u.AtTop}}) {
        if (forms::OptionButton* b = buttons ? buttons->Find(choice) : nullptr) {
            b->SetValue(false);
            b->SetValue(true);
        }
    }
    quietChoice_ = false;
}

void ProductFormFrame::Form_QueryUnload(bool& /*cancel*/, int unloadMode) {
    userClosed_ = unloadMode == forms::vbFormControlMenu;
}

void ProductFormFrame::Form_Unload(bool& /*cancel*/) {
    UnitState& u = Unit();
    u.CurrentQuote.clear();
    u.UnitFilePath.clear();
    u.PendingImport.clear();
    ResetProductUnit();
    if (ActiveForm() == this) SetActiveForm(nullptr);
    if (userClosed_) ShowStartForm();
}

void ProductFormFrame::ShowStartForm() {
    for (forms::Form* f : forms::host().OpenForms())
        if (f->Name() == "StartDoor" && !f->IsUnloaded()) return;
    // The next unit begins where the dealer began this one.
    basic::IgnoringErrors([] { forms::OpenForm("StartDoor"); });
}

void ProductFormFrame::Form_Resize() {
    resizer_.ResizeControls(*this);
    if (n_.pic1s && n_.Frame2) n_.pic1s->SetLeft((n_.Frame2->Width() - n_.pic1s->Width()) / 2);
}

void ProductFormFrame::ShowNotesFrame() {
    if (!n_.frameNotes) return;
    const char* section = rules_.Profile->Section;
    modINI::ReadScope settings;
    n_.frameNotes->SetVisible(Settings::WholeNumber(section, "CoverQuote", "1") == 1 ||
                              Settings::WholeNumber(section, "CoverCutsheet", "1") == 1);
}

void ProductFormFrame::ShowWallsAndFinish() {
    UnitState& u = Unit();
    ShowNotesFrame();
    if (n_.cmbLeftWallPlumb) u.LeftWallPlumb = n_.cmbLeftWallPlumb->Text();
    if (n_.cmbRightWallPlumb) u.RightWallPlumb = n_.cmbRightWallPlumb->Text();
    if (ApplyAngledWalls() && n_.lblNote)
        n_.lblNote->SetCaption(
            "Wall channel/clamp selections are ignored for panels meeting angled walls");
    if (u.ColorCode == 12)
        for (int i : {0, 1, 2, 4}) u.xHardware[i] = 0;
    if (u.ColorCode == 11) u.xHardware[4] = 0;
}

void ProductFormFrame::AskKeepStockLite(bool stillAsked) {
    UnitState& u = Unit();
    const std::string& stockPart = mGlass::GlassPieces().StockDoorPart;
    if (!n_.cmbSG || u.StockLiteIndex <= 0 || !stockPart.empty() || StockLiteBusy || !stillAsked)
        return;
    const int index = u.StockLiteIndex;
    const auto answer = forms::MsgBox(
        "Configuration changes make this door glass no longer stock.\r\nChange "
        "door dimensions to accomodate stock lite?",
        forms::vbYesNo, n_.cmbSG->List(index));
    if (answer == forms::vbYes) {
        n_.cmbSG->SetListIndex(-1);
        n_.cmbSG->SetListIndex(index);
    } else {
        u.StockLiteIndex = 0;
    }
}

void ProductFormFrame::PaintPreview() {
    if (!n_.pic1s) return;
    scene::TargetPreview(*n_.pic1s);
    scene::DrawScene(scene::Scene(), scene::View());
    n_.pic1s->Refresh();
}

void ProductFormFrame::my3d() {
    if (n_.pic1s) scene::TargetPreview(*n_.pic1s);
    LayoutPass();
    scene::DrawScene(scene::Scene(), scene::View());
}

void ProductFormFrame::UnitChecks() { LiveErrors(*this, LiveErrorTable(), loading); }

bool ProductFormFrame::CheckErrors() {
    if (loading) return false;
    return heavyglass::CheckErrors(*this, [this] { UnitChecks(); });
}

bool ProductFormFrame::PanelsHeldTwoSides() const {
    const UnitState& u = Unit();
    if (u.AtWall == 0 && u.AtTop == 6 && !u.SleeveOverAtWall) return false;
    return (u.AtWall != 0) + (u.AtBtm != 0) + (u.AtTop != 0) >= 2;
}

double ProductFormFrame::Inches(const forms::TextBox* box) const {
    return box ? Number(box->Text()) : 0;
}

bool ProductFormFrame::HasPanels() const { return DoorModule::HasPanels(); }
double ProductFormFrame::Number(const std::string& text) const {
    return DoorModule::ToNumber(text);
}
std::string ProductFormFrame::CheckHeightOfPanel(const std::string& height) const {
    return n_.cmbDrGlass ? glass::CheckGlassDimension(height, n_.cmbDrGlass->Text(), false)
                         : std::string();
}

}  // namespace heavyglass
