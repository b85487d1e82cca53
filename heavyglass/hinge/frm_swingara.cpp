#include "heavyglass/hinge/frm_swingara.h"

#include "heavyglass/common/state/stock_tables.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/hinge/finishes.h"
#include "heavyglass/hinge/mod_swingara.h"
#include "heavyglass/hinge/unit_file.h"
#include "platform/basic/error.h"
#include "platform/forms/host.h"

namespace heavyglass {

namespace {

using SharedVariables::Unit;

constexpr const char* kHingeKinds[] = {
    "Beveled-Heavy Duty", "Beveled-HD Adj",     "Beveled-HD Offset", "Beveled-HD Adj Offset",
    "Beveled-Standard",   "Beveled-Std Offset", "Square-HD Adj",     "Square-Standard"};
constexpr const char* kSlotKinds[] = {
    "Wall",       "Wall  45 deg", "Wall -45 deg", "Wall  22 deg", "Wall -22 deg",
    "Lev Inline", "Lev Return",   "But Inline",   "But Return",   "Nch Inline",
    "Nch Return", "Dbl Inline",   "Dbl Return"};

template <class List>
void Fill(forms::ComboBox& combo, const List& items) {
    for (const char* item : items) combo.AddItem(item);
}

}  // namespace

forms::ControlArray<forms::ComboBox>& frmSwingara::AddSlotRows(forms::Form& form,
                                                               forms::Frame& frame,
                                                               const char* kinds,
                                                               const char* posts) {
    for (int i = 0; i <= kLastKindSlot; ++i) {
        form.Add<forms::ComboBox>(kinds, {.in = &frame, .index = i, .width = 1800});
        if (i <= kLastPanelSlot)
            form.Add<forms::Label>(posts,
                                   {.in = &frame, .index = i, .sameRow = true, .width = 1200});
    }
    return form.ArrayOf<forms::ComboBox>(kinds);
}

frmSwingara::frmSwingara() : Form("frmSwingara", "Swingara") {
    SetKeyPreview(true);
    EnterMovesFocus();
    txtWarn.SetMultiLine(true);
    txtWarn.SetLocked(true);
    txtError.SetMultiLine(true);
    txtError.SetLocked(true);
    CoverText.SetMultiLine(true);
    pic2.SetVisible(false);
    nchPic.SetVisible(false);
    cmbDrGlass.SetStyle(forms::ComboStyle::DropdownList);
    cmbColor.SetStyle(forms::ComboStyle::DropdownList);
    cmbHingeType.SetStyle(forms::ComboStyle::DropdownList);
    Fill(cmbColor, modSwingara::kColorNames);
    Fill(cmbHingeType, kHingeKinds);
    cmbDrGlass.AddItem("KD");
    cmbDrGlass.AddItem("Clear");
    modSwingara::FillPlumbList(cmbLeftWallPlumb);
    modSwingara::FillPlumbList(cmbRightWallPlumb);
    for (int i = 0; i <= kLastKindSlot; ++i) {
        Fill(cmbLeftOfDoor(i), kSlotKinds);
        Fill(cmbRightOfDoor(i), kSlotKinds);
        cmbLeftOfDoor(i).Click = [this, i] { cmbLeftOfDoor_Click(i); };
        cmbRightOfDoor(i).Click = [this, i] { cmbRightOfDoor_Click(i); };
    }
    cmbColor.Click = [this] {
        const int i = cmbColor.ListIndex();
        if (i >= 0) Unit().ColorCode = modSwingara::kColorCodes[i];
    };
    mnuSave.SetEnabled(false);
    mnuNew.SetEnabled(false);
    mnuSave.Click = [] { modSwingara::SaveUnit(Unit().CurrentQuote); };
}

frmSwingara::~frmSwingara() {
    if (ActiveForm() == this) SetActiveForm(nullptr);
}

void frmSwingara::Form_Load() {
    SetActiveForm(this);
    loading = true;
    SharedControls::LoadTables();
    if (!Unit().TvnHalf) cmbDrGlass.AddItem("Rain");
    CopyStartEntries();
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

void frmSwingara::Form_Activate() {
    loading = false;
    display();
}

void frmSwingara::Form_Unload(bool& /*cancel*/) {
    UnitState& u = Unit();
    u.CurrentQuote.clear();
    u.UnitFilePath.clear();
    u.PendingImport.clear();
    modSwingara::ResetUnit();
    if (ActiveForm() == this) SetActiveForm(nullptr);
}

void frmSwingara::display() {
    if (loading) return;
    txtWarn.SetText("Warnings: (no warranty if ignored)");
    txtError.SetText("Errors: ");
}

void frmSwingara::AskSaveQuote(std::string& useNumber) {
    if (!useNumber.empty()) modSwingara::SaveUnit(useNumber);
}

void frmSwingara::DisplayCutsheet() {
    throw basic::StepNotInstalled("frmSwingara.DisplayCutsheet");
}

void frmSwingara::PrepareNextSlot(bool left, int j) {
    if (j >= kLastKindSlot) return;
    forms::ComboBox& next = (left ? cmbLeftOfDoor : cmbRightOfDoor)(j + 1);
    next.SetText("Wall");
    TakeKind(left, j + 1);
}

void frmSwingara::TakeKind(bool left, int j) {
    std::vector<PanelSlot>& side = left ? Unit().LeftSlots : Unit().RightSlots;
    const std::string kind = (left ? cmbLeftOfDoor : cmbRightOfDoor)(j).Text();
    if (j < kLastKindSlot)
        for (int k = j; k < kSlotCount; ++k) side[k] = PanelSlot{};
    side[j].Kind = kind;
}

void frmSwingara::FillLeftOfDoorCombo(int j) { PrepareNextSlot(true, j); }
void frmSwingara::FillRightOfDoorCombo(int j) { PrepareNextSlot(false, j); }
void frmSwingara::cmbLeftOfDoor_Click(int j) { TakeKind(true, j); }
void frmSwingara::cmbRightOfDoor_Click(int j) { TakeKind(false, j); }

}  // namespace heavyglass
