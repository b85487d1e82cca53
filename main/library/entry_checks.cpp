// Entry handlers and the finding boxes of module SharedControls: see
// entry_checks.h.
#include "main/library/entry_checks.h"

#include "main/forms/names.h"
#include "main/forms/product_form.h"
#include "main/library/dimensions.h"
#include "main/pricing/option_pickers.h"
#include "main/state/shared_variables.h"
#include "platform/basic/error.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/forms/controls.h"
#include "platform/forms/host.h"

namespace hubara::SharedControls {

namespace {

constexpr const char* kLineBreak = "\r\n";

forms::TextBox* Box(std::string_view name) { return CurrentControl<forms::TextBox>(name); }

bool HoldsFinding(const forms::TextBox* box) { return box && basic::InStr(box->Text(), "!") > 0; }

void Append(std::string_view box, const std::string& text) {
    if (auto* b = Box(box)) b->SetText(b->Text() + text + kLineBreak);
}

void RedrawForm() {
    if (ProductForm* form = CurrentProductForm()) form->Display();
}

// Refuses a typed length: the box shows "0", takes the focus back and has
// its first ten characters selected.
template <class Entry>
void ZeroAndRefocus(Entry& box) {
    box.SetText("0");
    box.SetFocus();
    box.SetSelStart(0);
    box.SetSelLength(10);
}

enum class Taken { Empty, Stored, Refused };

// The typed length of a box up to the next sixteenth, written back as a
// number text and stored in `field`; an empty box stores 0. What is no
// length the box can take (no number, beyond the longest entry, negative
// where a negative means nothing) is refused with the box's own message.
template <class Entry>
Taken TakeLength(Entry& box, double& field, const char* refusal, bool negativeAllowed) {
    if (box.Text().empty()) {
        field = 0;
        return Taken::Empty;
    }
    NormalizeEntry(box);
    const std::optional<double> length = EntryLength(box.Text(), negativeAllowed);
    if (!length) {
        forms::MsgBox(refusal, forms::vbCritical, "Error");
        ZeroAndRefocus(box);
        return Taken::Refused;
    }
    box.SetText(basic::Str(*length));
    field = basic::CDbl(box.Text());
    return Taken::Stored;
}

// Puts an inline length into its box and runs the box's own lost-focus
// check, which takes it up to a sixteenth and stores it. The prompt runs
// inside the door width's lost focus, where moving the focus through the
// boxes only reaches the last one, so each box is checked here.
void EnterInline(forms::TextBox& box, double inches) {
    box.SetText(basic::Str(inches));
    if (box.LostFocus) box.LostFocus();
}

void PassFocusThroughDoorGlass(forms::TextBox& from, forms::TextBox& backTo) {
    from.SetFocus();
    if (auto* glass = CurrentControl(names::DrGlass1)) glass->SetFocus();
    backTo.SetFocus();
}

// The level opening typed into the prompt, when it is a length larger
// than the door width.
std::optional<double> AskOpening(const std::string& prompt) {
    std::string answer = forms::InputBox(prompt, "Total Opening", "");
    NormalizeDimension(answer);
    if (!basic::IsNumeric(answer)) return std::nullopt;
    double opening = basic::CDbl(answer);
    if (opening <= Unit().DoorWidth) return std::nullopt;
    return opening;
}

bool AskToKeepOpening(const std::string& question) {
    return forms::MsgBox(question + FormatDimension(Unit().LevelOpening), forms::vbYesNo) ==
           forms::vbYes;
}

std::function<void()>& SteamUnitDialog() {
    static std::function<void()> show = ShowSteamUnitDialog;
    return show;
}

}  // namespace

void ResetErrorBoxes() {
    if (auto* warn = Box(names::txtWarn)) warn->SetText(std::string(kWarningsHeader) + kLineBreak);
    if (auto* error = Box(names::txtError)) {
        error->SetText(std::string(kErrorsHeader) + kLineBreak);
    }
}

void ShowErrorBoxes() {
    for (std::string_view name : {names::txtWarn, names::txtError}) {
        if (auto* box = Box(name)) box->SetVisible(HoldsFinding(box));
    }
}

void AddWarning(const std::string& text) { Append(names::txtWarn, text); }
void AddError(const std::string& text) { Append(names::txtError, text); }
bool HasErrors() { return HoldsFinding(Box(names::txtError)); }

void CheckPanelEntry(forms::TextBox& box, double& field) {
    try {
        if (TakeLength(box, field, "Panel Entry Not Accepted", false) == Taken::Stored)
            RedrawForm();
    } catch (const basic::RuntimeError& e) {
        forms::MsgBox("Error " + std::to_string(e.Number()) + " " + e.Description());
        field = 0;
        ZeroAndRefocus(box);
    }
}

void CheckDoorEntry(bool askOpening) {
    Unit().DoorBeadChosen = false;
    auto* box = CurrentControl<forms::TextBox>(names::txtDoorWidth);
    if (!box) return;
    basic::IgnoringErrors<basic::RuntimeError>([&] {
        if (TakeLength(*box, Unit().DoorWidth, "Door Entry Not Accepted", false) != Taken::Stored)
            return;
        if (askOpening) CurrentProductForm()->lblOpen_Click();
        RedrawForm();
    });
}

void CheckHeightEntry() {
    auto* box = CurrentControl<forms::ComboBox>(names::cmbUnitHeight);
    if (!box) return;
    basic::IgnoringErrors<basic::RuntimeError>([&] {
        if (TakeLength(*box, Unit().UnitHeight, "Height Not a valid 16th", false) ==
            Taken::Stored) {
            RedrawForm();
        }
    });
}

void CheckRise(const forms::TextBox* /*box*/, double rise) {
    double lowest = MetricLimit(0.25);
    double highest = Unit().UnitHeight - MetricLimit(3.5);
    if (rise < lowest) {
        AddError("! Rise dimension not accepted: " + InchText(0.25) + " min");
    } else if (rise > highest) {
        AddError("! Rise dimension not accepted: " + InchText(Unit().UnitHeight - 3.5) + " max");
    }
}

void AskLevelOpening(forms::TextBox& inlineBox) {
    const UnitState& u = Unit();
    basic::IgnoringErrors<basic::RuntimeError>([&] {
        if (u.DoorWidth > 0 && inlineBox.Text().empty()) {
            auto opening =
                AskOpening(std::string("Enter Level Opening") + kLineBreak + "Decimal Equivalent");
            if (!opening) return;
            EnterInline(inlineBox, *opening - u.DoorWidth);
        } else if (u.LevelOpening > u.DoorWidth) {
            if (!AskToKeepOpening("Adjust inline to keep level opening ")) return;
            EnterInline(inlineBox, u.LevelOpening - u.DoorWidth);
        } else {
            return;
        }
        PassFocusThroughDoorGlass(inlineBox, inlineBox);
    });
}

void AskLevelOpeningEqual(forms::TextBox& first, forms::TextBox& second) {
    const UnitState& u = Unit();
    basic::IgnoringErrors<basic::RuntimeError>([&] {
        double half = 0;
        if (u.DoorWidth > 0 && first.Text().empty() && second.Text().empty()) {
            auto opening = AskOpening(
                std::string("Enter Level Opening,    Panels will be made equal or select Cancel "
                            "to enter sizes manually") +
                kLineBreak + "Decimal Equivalent");
            if (!opening) return;
            half = (*opening - u.DoorWidth) / 2;
        } else if (u.LevelOpening > u.DoorWidth) {
            if (!AskToKeepOpening("Adjust inlines to keep level opening ")) return;
            half = (u.LevelOpening - u.DoorWidth) / 2;
        } else {
            return;
        }
        EnterInline(first, half);
        EnterInline(second, half);
        first.SetFocus();
        PassFocusThroughDoorGlass(second, second);
    });
}

std::string TowelBarHoleLayout(const std::string& widthText, const std::string& heightText,
                               int length, std::optional<double> rise) {
    if (length <= 0) return {};
    double width = ParseDimensionOrZero(widthText);
    double height = ParseDimensionOrZero(heightText);
    double x = RoundUpToSixteenth((width - length) / 2);
    double y = RoundUpToSixteenth(height / 2);
    if (rise) {
        y = RoundUpToSixteenth((*rise + height) / 2);
        if (*rise + 2 > y) {
            AddError("! Rise too tall for tbar.");
        } else {
            y -= *rise;
        }
    }
    return std::to_string(length) + "," + basic::Str(x) + "," + basic::Str(y);
}

void InstallSteamUnitDialog(std::function<void()> show) { SteamUnitDialog() = std::move(show); }

void SelectSteamUnit() {
    UnitState& u = Unit();
    if (u.QuotePending) return;
    u.TransomOption = 0;
    auto* steam = CurrentControl<forms::CheckBox>(names::Check1);
    if (steam && steam->Value() == forms::vbChecked) {
        u.TransomOption = 1;
        if (HasErrors()) {
            // Unticking runs this handler again for the unticked box.
            steam->SetValue(forms::vbUnchecked);
            forms::MsgBox(kCorrectErrors);
            return;
        }
        if (!SteamUnitDialog()) {
            throw basic::RuntimeError(5, "The steam-unit dialog is not installed");
        }
        SteamUnitDialog()();
    } else {
        u.DoorHeight = 0;
    }
    RedrawForm();
}

}  // namespace hubara::SharedControls
