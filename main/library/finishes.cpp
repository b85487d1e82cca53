// Finishes and colours: see finishes.h.
#include "main/library/finishes.h"

#include <initializer_list>
#include <vector>

#include "main/forms/names.h"
#include "main/forms/product_form.h"
#include "main/forms/product_line.h"
#include "main/state/shared_variables.h"
#include "platform/forms/controls.h"
#include "platform/forms/host.h"

namespace hubara::SharedControls {

using forms::CheckBox;
using forms::Control;
using forms::OptionButton;

// The empty result matters to ApplyColorChoice, which then keeps the FinishIndex already stored.
std::optional<int16_t> FinishIndexOf(std::string_view text) {
    for (const Finish& f : kFinishes)
        if (text == f.text) return f.index;
    return std::nullopt;
}

// The index values have gaps at 4 and 5, so the row is searched for and not subscripted: Custom
// Painted is index 6 but stands in the fifth row.
std::string FinishTextOf(int16_t index) {
    for (const Finish& f : kFinishes)
        if (f.index == index) return f.text;
    return {};
}

std::optional<char> FinishDigitOf(int16_t index) {
    for (const Finish& f : kFinishes)
        if (f.index == index) return f.digit;
    return std::nullopt;
}

std::string StockFinishCode(int index) {
    // Custom Painted shares the digit '0' with Silver, so without this test it would get Silver's
    // code "00".
    if (index == kCustomPainted) return {};
    const std::optional<char> digit = FinishDigitOf(static_cast<int16_t>(index));
    // The braces build a string of two characters, so O R Bronze gives "0R".
    return digit ? std::string{'0', *digit} : std::string();
}

namespace {

std::string ActiveName() {
    forms::Form* form = Unit().ActiveForm;
    return form ? form->Name() : std::string();
}

// The finishes after "Silver", by the form's name.
std::vector<const char*> LineFinishes(const std::string& name) {
    const std::string line = ProductLineOf(name);
    // Hybrid door forms belong to the Fhd line too, so they are told apart here; they get the same
    // finishes without Satin Silver.
    if (line == "Fhd" && !IsHybridDoorForm(name))
        return {"Satin Silver", "Brushed Nickel", "O R Bronze", "Matte Black"};
    if (line == "Fhd") return {"Brushed Nickel", "O R Bronze", "Matte Black"};
    if (line == "Lmb") return {"Matte Black", "Brushed Nickel", "O R Bronze"};
    if (line == "Lqb") return {"Brushed Nickel", "O R Bronze", "Matte Black"};
    if (line == "Hvb" || line == "Tvb" || line == "Hvh") return {"Brushed Nickel", "O R Bronze"};
    // On any other line FillColorList offers Silver alone.
    return {};
}

// Matte Black hides the tapered-jamb list and its caption on the Lmb, Lqb
// and Oxb lines.
void ShowTjambOptions(const std::string& name, bool show) {
    const std::string line = ProductLineOf(name);
    if (line != "Lmb" && line != "Lqb" && line != "Oxb") return;
    const bool is060 = LayoutDigitsOf(name) == "060";
    Control* caption = nullptr;
    // The caption is Label3 on most layouts and Label4 on an 060 layout, except that an 060 form
    // of the Lmb line has it in Label3 with index 1.
    if (is060 && line == "Lmb")
        caption = CurrentControl(names::Label3, 1);
    else
        caption = CurrentControl(is060 ? names::Label4 : names::Label3);
    for (Control* c : {caption, CurrentControl(names::cmbTjambs)}) {
        // The caption and the list are handled separately, so a form with just one of them still
        // has that one switched.
        if (!c) continue;
        c->SetVisible(show);
        if (forms::Form* form = Unit().ActiveForm) form->Refresh();
    }
}

void ApplyCustomColor(bool custom) {
    if (custom) {
        forms::MsgBox("Custom Color pricing is a NET addon and does NOT reflect in the list price",
                      forms::vbInformation, "Important Pricing Information");
    }
    auto* box = CurrentControl<forms::TextBox>(names::txtColor);
    if (!box) {
        // On a form without the colour box a custom finish leaves the stored CustomColor as it
        // was, and any other finish clears it.
        if (!custom) Unit().CustomColor.clear();
        return;
    }
    if (custom) {
        box->SetVisible(true);
        if (!box->Parent().Visible() || box->Usable()) box->SetFocus();
        // The text already in the box is taken over at once, so CustomColor matches the box before
        // the user types.
        Unit().CustomColor = box->Text();
    } else {
        box->SetVisible(false);
        box->SetText("");
        Unit().CustomColor.clear();
    }
}

// This only switches the box on. With a post angle of "90" its state is left alone, not switched
// off.
void EnableAngledButtressUnless90() {
    const bool enable = Unit().PostAngle != "90";
    if (enable) WithControl<CheckBox>(names::ckAngButt, [](CheckBox& c) { c.SetEnabled(true); });
}

void ApplyPostRules(int16_t finish, bool adjustablePost) {
    UnitState& u = Unit();
    if (finish == kSatinSilver) {
        if (!adjustablePost) {
            // Without adjustablePost the option is disabled, and if it was chosen it is cleared
            // along with its post angle. An angle of "NONE" stays, as it records a choice and not
            // a missing value.
            WithControl<OptionButton>(names::optPostAdj, [&](OptionButton& o) {
                o.SetEnabled(false);
                if (!o.Value()) return;
                o.SetValue(false);
                if (u.PostAngle != "NONE") u.PostAngle.clear();
            });
        }
        WithControl<CheckBox>(names::ckAngButt, [](CheckBox& c) {
            c.SetEnabled(false);
            c.SetValue(forms::vbUnchecked);
        });
        // Leaves here because the lines below switch the same controls on again for the other
        // finishes.
        return;
    }
    // O R Bronze does not enable the framed option, and the other finishes do so only for these
    // three handle kinds; otherwise the option keeps its state.
    if (finish != kORBronze) {
        const std::string& h = u.HandleKind;
        if (h == "Standard" || h == "C-Pull" || h == "Cp/Tb Combo")
            WithControl<OptionButton>(names::optFramed, [](auto& o) { o.SetEnabled(true); });
    }
    WithControl<OptionButton>(names::optPostAdj, [](auto& o) { o.SetEnabled(true); });
    EnableAngledButtressUnless90();
}

}  // namespace

void FillColorList() {
    WithControl<forms::ComboBox>(names::cmbColors, [](forms::ComboBox& c) {
        // Emptied first, so filling the list again gives no duplicates.
        c.Clear();
        c.AddItem("Silver");
        for (const char* finish : LineFinishes(ActiveName())) c.AddItem(finish);
    });
}

void ApplyColorChoice(bool adjustablePost) {
    UnitState& u = Unit();
    if (auto* colors = CurrentControl<forms::ComboBox>(names::cmbColors)) {
        // A text outside the table changes nothing here, and the steps below then run with the
        // earlier finish.
        if (auto index = FinishIndexOf(colors->Text())) u.FinishIndex = *index;
    }
    const std::string name = ActiveName();
    // Called for each finish, so that choosing another one after Matte Black brings the list back.
    ShowTjambOptions(name, u.FinishIndex != kMatteBlack);
    ApplyCustomColor(u.FinishIndex == kCustomPainted);
    ApplyPostRules(u.FinishIndex, adjustablePost);
}

}  // namespace hubara::SharedControls
