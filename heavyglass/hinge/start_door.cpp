#include "heavyglass/hinge/start_door.h"

#include <array>

#include "heavyglass/common/start.h"
#include "heavyglass/common/state/dimensions.h"
#include "heavyglass/common/state/settings_values.h"
#include "heavyglass/common/state/unit_helpers.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/hinge/finishes.h"
#include "heavyglass/hinge/frm_swingara.h"
#include "heavyglass/hinge/unit_file.h"
#include "platform/basic/error.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/forms/host.h"
#include "platform/forms/program.h"
#include "platform/ini/ini.h"

namespace heavyglass {

namespace {

// "No Handle / No holes in glass".
constexpr int kNoHandle = 6;

using SharedVariables::Unit;

constexpr const char* kSection = "Swingara";

// Widths and heights of the five stock doors for an open top; a header adds
// 1 7/16 to the height, a soffit 3/16.
constexpr std::array<double, 5> kWidths = {28, 28, 26, 28, 28};
constexpr std::array<double, 5> kHeights = {72, 72, 76, 78, 80};
constexpr std::array<double, 3> kTopAllowance = {0, 1.4375, 0.1875};

bool EmptyOrZero(const std::string& text) { return text.empty() || text == "0"; }

}  // namespace

forms::ControlArray<forms::OptionButton>& SwingaraStartDoor::AddStockDoors(forms::Form& form,
                                                                           forms::Frame& frame) {
    for (int i = 1; i <= 5; ++i)
        form.Add<forms::OptionButton>("optCalc",
                                      {.in = &frame, .index = i, .sameRow = i > 1, .width = 1500});
    return form.ArrayOf<forms::OptionButton>("optCalc");
}

SwingaraStartDoor::SwingaraStartDoor() : StartFormFrame("Swingara") {
    for (const char* top : {"Open Top", "To Header", "To Soffit"}) cmbDoor.AddItem(top);
    cmbDoor.SetStyle(forms::ComboStyle::DropdownList);
    cmbDoor.Click = [this] { StockDoorCaptions(); };
    WireFinishAndGlass(modSwingara::kColorNames, modSwingara::kColorCodes);
    for (int i = 1; i <= 5; ++i) optCalc(i).Click = [this, i] { StockDoorClicked(i); };
    txtDrHeight.Change = [this] { txtUnitHeight.SetText(txtDrHeight.Text()); };
    txtDrHeight.LostFocus = [this] {
        if (!SharedControls::AcceptSixteenth(txtDrHeight, "Height Not a valid 16th", "0")) return;
        txtUnitHeight.SetEnabled(true);
        lblNote.SetCaption("Unit Height applies to panels. ");
        ValidateEntries();
    };
    auto unitGotFocus = txtUnitHeight.GotFocus;
    txtUnitHeight.GotFocus = [this, unitGotFocus] {
        if (unitGotFocus) unitGotFocus();
        txtUnitHeight.SetEnabled(true);
        lblNote.SetCaption(
            "Unit Height applies to panels/transoms. Transoms will be allowed between 5 and 25 "
            "inches tall");
    };
    mnuOpen.Click = [this] { Import(); };
    txtColor.SetVisible(false);
    lblColor.SetVisible(false);
    Label10.SetWordWrap(true);
    if (!Start().InHouse)
        Label10.SetCaption(
            "Ask for our square hinge series\r\nZo-Zorozu at a lower cost\r\n5% less than beveled "
            "hinges");
    cmbDoor.SetListIndex(0);
}

void SwingaraStartDoor::StockDoorCaptions() {
    const int top = cmbDoor.ListIndex();
    if (top < 0 || top > 2) return;
    const double a = Settings::Number(kSection, "drDeductInline", "0") == 0 ? 0.4375 : 0;
    const double t = SharedVariables::ThresholdOffset();
    for (int i = 1; i <= 5; ++i)
        optCalc(i).SetCaption(
            SharedControls::FormatFraction(kWidths[i - 1] + a) + " x " +
            SharedControls::FormatFraction(kHeights[i - 1] + kTopAllowance[top] + t));
}

void SwingaraStartDoor::StockDoorClicked(int i) {
    UnitState& u = Unit();
    u.StartStockDoor = i;
    u.StartTopChoice = cmbDoor.ListIndex();
    opt38.SetValue(true);
    basic::IgnoringErrors([this] { cmbDrGlass.SetText("Clear"); });
    const std::vector<std::string> parts = basic::Split(optCalc(i).Caption(), " x ");
    if (parts.size() == 2) {
        txtDoorWidth.SetText(basic::Str(SharedControls::ParseFraction(parts[0])));
        txtDrHeight.SetText(basic::Str(SharedControls::ParseFraction(parts[1])));
    }
    u.HngType = i == 1 ? 1 : 3;
    Continue();
    if (IsLoaded()) optCalc(i).SetValue(false);
    u.StockLiteIndex = i;
}

void SwingaraStartDoor::ValidateEntries() {
    std::string text = "Errors: \r\n";
    if (cmbColor.ListIndex() < 0) text += "! Select Color.\r\n";
    if (cmbDrGlass.ListIndex() < 0) text += "! Select Door Glass.\r\n";
    if (EmptyOrZero(txtDoorWidth.Text())) text += "! Enter Door Width.\r\n";
    if (EmptyOrZero(txtDrHeight.Text())) text += "! Enter Door Height.\r\n";
    if (EmptyOrZero(txtUnitHeight.Text())) text += "! Enter Unit Height.\r\n";
    txtError.SetText(text);
    txtError.SetVisible(basic::InStr(text, "!") > 0);
}

void SwingaraStartDoor::ApplyDefaults() {
    UnitState& u = Unit();
    ApplyStartDefaults();
    const int color = Settings::WholeNumber(kSection, "Color", "0");
    if (color > 0 && color <= cmbColor.ListCount()) cmbColor.SetListIndex(color - 1);
    const std::string width = Settings::Text(kSection, "DoorW", "None");
    if (width != "None") txtDoorWidth.SetText(width);
    // The defaults dialog keeps "None" as its word: a door without a handle.
    u.DoorHandle = Settings::Text(kSection, "CPull", "11") == "None"
                       ? kNoHandle
                       : Settings::WholeNumber(kSection, "CPull", "11");
    u.drDeduct = Settings::Number(kSection, "drDeduct", ".4375");
    (u.TvnHalf ? opt12 : opt38).SetValue(true);
}

void SwingaraStartDoor::Form_Activate() {
    ShowUsersCommands();
    modSwingara::ResetUnit();
    ApplyDefaults();
    // The hand-over of the start is taken once; it then lives in the unit.
    UnitState& u = Unit();
    StartState& s = Start();
    if (!s.PendingQuote.empty() || !s.PendingImport.empty()) {
        u.CurrentQuote = std::exchange(s.PendingQuote, "");
        u.PendingImport = std::exchange(s.PendingImport, "");
        u.DeleteAfterLoad = std::exchange(s.DeleteAfterLoad, false);
    }
    if (!u.CurrentQuote.empty() || !u.PendingImport.empty()) Import();
}

void SwingaraStartDoor::ShowProductForm() { forms::OpenForm("frmSwingara"); }

void SwingaraStartDoor::Import() {
    const std::string quote = Unit().CurrentQuote;
    const std::string file = Unit().PendingImport;
    if (!modSwingara::ImportUnit()) return;
    ClearHandOverKey(modINI::kQuoteKeySuffix, quote);
    ClearHandOverKey(modINI::kImportKeySuffix, file);
    basic::IgnoringErrors([this] { Unload(); });
}

}  // namespace heavyglass
