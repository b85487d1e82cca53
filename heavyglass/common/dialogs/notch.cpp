/*
 * Lets the user enter the one or two notches of a panel and hands them to the product form as one
 * PanelNotch. Level and plumb travel as signed eighths: the helpers turn a number into a list text
 * and back, and both directions must use the same words. Form_Load fills the boxes from the panel
 * that panelLoc names, so panelLoc has to be set before the dialog loads. Save and RemoveNotch
 * both end in Hand, which passes the notch on and closes the dialog.
 */
#include "heavyglass/common/dialogs/notch.h"

#include <cmath>

#include "heavyglass/common/state/dimensions.h"
#include "heavyglass/common/state/unit_state.h"
#include "platform/basic/error.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/forms/host.h"

namespace heavyglass {

namespace {

using SharedVariables::Unit;

// Seven eighths each way of the middle word.
std::optional<std::string> EighthsText(double v, const char* middle, const char* below,
                                       const char* above) {
    // The 1e-9 lets floating-point residue pass. 0.375 gives 3 and becomes "3/8 drop" for a level;
    // 0.3 gives 2.4 and 1.0 gives 8, so both have no text.
    const double eighths = v * 8;
    if (std::fabs(eighths - std::round(eighths)) > 1e-9 || std::fabs(eighths) > 7)
        return std::nullopt;
    if (std::round(eighths) == 0) return std::string(middle);
    return SharedControls::FormatFraction(std::fabs(v)) + " " + (v > 0 ? below : above);
}

// The number is in the first three characters ("3/8") and the sign in the last word, so "1/4 in"
// with negative word "in" gives -0.25. A fraction that fails to parse counts as 0.
double EighthsValue(const std::string& text, const char* middle, const char* negative) {
    if (text.empty() || text == middle) return 0;
    double v = 0;
    basic::IgnoringErrors([&] { v = SharedControls::ParseFraction(basic::Left(text, 3)); });
    return basic::Right(text, std::string(negative).size()) == negative ? -v : v;
}

void FillEighths(forms::ComboBox& list, const char* middle, const char* below, const char* above) {
    list.SetStyle(forms::ComboStyle::DropdownList);
    // Whole k from -7 to 7 always has a text, so the dereference holds; the middle word falls
    // eighth of the fifteen entries.
    for (int k = 7; k >= -7; --k) list.AddItem(*EighthsText(k / 8.0, middle, below, above));
    list.SetText(middle);
}

void SelectAllOnFocus(forms::TextBox& box) {
    box.GotFocus = [&box] {
        box.SetSelStart(0);
        box.SetSelLength(static_cast<long>(box.Text().size()));
    };
}

bool PositiveNumber(const std::string& text) {
    // IsNumeric comes first so that CDbl is never given a word.
    return basic::IsNumeric(text) && basic::CDbl(text) != 0;
}

}  // namespace

std::optional<std::string> NotchLevelText(double level) {
    return EighthsText(level, "Level", "drop", "rise");
}
std::optional<std::string> NotchPlumbText(double plumb) {
    return EighthsText(plumb, "Plumb", "out", "in");
}
double NotchLevelValue(const std::string& text) { return EighthsValue(text, "Level", "rise"); }
double NotchPlumbValue(const std::string& text) { return EighthsValue(text, "Plumb", "in"); }

frmNotch::frmNotch() : Form("frmNotch", "Notch Dimensions") {
    SetKeyPreview(true);
    EnterMovesFocus();
    for (forms::ComboBox* level : {&cmbLevel1, &cmbLevel2}) {
        FillEighths(*level, "Level", "drop", "rise");
        level->SetToolTipText("Relative to the width of this panel");
    }
    for (forms::ComboBox* plumb : {&cmbBP1, &cmbBP2}) FillEighths(*plumb, "Plumb", "out", "in");
    for (forms::TextBox* box :
         {&txtButtressWidth, &txtButtressHeight, &txtButtressWidth2, &txtButtressHeight2})
        SelectAllOnFocus(*box);
    // While the text is no number, as in a half-typed entry, the second notch's frame stays as it
    // was.
    for (forms::TextBox* box : {&txtButtressWidth, &txtButtressHeight})
        box->Change = [this, box] {
            if (basic::IsNumeric(box->Text())) ShowSecondNotch();
        };
    Command1.Click = [this] { RemoveNotch(); };
    cmdCancel.Click = [this] { Unload(); };
    cmdSave.Click = [this] { Save(); };
}

void frmNotch::Form_Load() {
    HeavyGlassForm* form = ActiveForm();
    // Without an active form or a stored notch the boxes show a default PanelNotch.
    const std::optional<PanelNotch> shown =
        form ? (panelLoc == 0 ? form->FixedNotch() : form->ExtraNotch()) : std::nullopt;
    const PanelNotch n = shown.value_or(PanelNotch{});
    txtButtressWidth.SetText(basic::Str(n.Seat));
    txtButtressHeight.SetText(basic::Str(n.Rise));
    txtButtressWidth2.SetText(basic::Str(n.Seat2));
    txtButtressHeight2.SetText(basic::Str(n.Rise2));
    // A stored value the lists cannot show leaves the list as it is.
    const std::pair<forms::ComboBox*, std::optional<std::string>> lists[] = {
        {&cmbLevel1, NotchLevelText(n.SeatLev)},
        {&cmbLevel2, NotchLevelText(n.Seat2Lev)},
        {&cmbBP1, NotchPlumbText(n.RisePlm)},
        {&cmbBP2, NotchPlumbText(n.Rise2Plm)}};
    for (const auto& [list, text] : lists)
        if (text) list->SetText(*text);
    ShowSecondNotch();
}

void frmNotch::ShowSecondNotch() {
    frmNotch2.SetVisible(PositiveNumber(txtButtressWidth.Text()) &&
                         PositiveNumber(txtButtressHeight.Text()));
}

std::optional<double> frmNotch::Inches(forms::TextBox& box) {
    // The flag is shared by the whole unit, so it is cleared first; one left by an earlier entry
    // would refuse this box.
    Unit().EntryError = false;
    SharedControls::CheckFraction(box);
    if (!Unit().EntryError && basic::IsNumeric(box.Text())) return basic::CDbl(box.Text());
    // A failure to move the focus must not hide the refusal itself.
    basic::IgnoringErrors([&] { box.SetFocus(); });
    return std::nullopt;
}

void frmNotch::Save() {
    try {
        // A word is no size: it is refused, where taking it as 0 would
        // remove the notch.
        const auto width = Inches(txtButtressWidth);
        // Each box is read only after the one before it passed, so the focus stays in the first
        // refused box and height2 holds a value only when all four do.
        const auto height = width ? Inches(txtButtressHeight) : std::nullopt;
        const auto width2 = height ? Inches(txtButtressWidth2) : std::nullopt;
        const auto height2 = width2 ? Inches(txtButtressHeight2) : std::nullopt;
        if (!height2) return;
        if (*width == 0 || *height == 0) return RemoveNotch();
        // The second notch needs both sizes or neither: 2 by 0 is refused here, 0 by 0 goes
        // through as a single notch.
        if (*width2 > 0 && *height2 <= 0)
            return static_cast<void>(forms::MsgBox("Second Notch Height cant be Zero"));
        if (*width2 <= 0 && *height2 > 0)
            return static_cast<void>(forms::MsgBox("Second Notch Width cant be Zero"));
        Hand({.Seat = *width,
              .Seat2 = *width2,
              .Rise = *height,
              .Rise2 = *height2,
              .SeatLev = NotchLevelValue(cmbLevel1.Text()),
              .Seat2Lev = NotchLevelValue(cmbLevel2.Text()),
              .RisePlm = NotchPlumbValue(cmbBP1.Text()),
              .Rise2Plm = NotchPlumbValue(cmbBP2.Text())});
    } catch (const std::exception& e) {
        forms::MsgBox(e.what());
    }
}

void frmNotch::RemoveNotch() { Hand(PanelNotch{}); }

void frmNotch::Hand(const PanelNotch& notch) {
    // The dialog closes even when there is no form to take the notch.
    if (HeavyGlassForm* form = ActiveForm()) form->SetPanelNotch(panelLoc, notch);
    Unload();
}

}  // namespace heavyglass
