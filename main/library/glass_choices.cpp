// Glass and bead choices: see glass_choices.h.
#include "main/library/glass_choices.h"

#include <algorithm>
#include <string>
#include <utility>

#include "main/forms/names.h"
#include "main/forms/product_form.h"
#include "main/library/price_display.h"
#include "main/library/setting_values.h"
#include "main/state/settings.h"
#include "main/state/shared_variables.h"
#include "platform/basic/numbers.h"
#include "platform/forms/controls.h"
#include "platform/forms/host.h"

namespace hubara::SharedControls {

using forms::ComboBox;

namespace {

std::string TextOf(std::string_view list) {
    auto* c = CurrentControl<ComboBox>(list);
    return c ? c->Text() : std::string();
}

void SetPanelBeadText(const std::string& bead) {
    WithControl<ComboBox>(names::PnBead, [&](ComboBox& c) { c.SetText(bead); });
}

// The panel list holds `items` alone. The glass chosen stays chosen when it
// is among them (a reopened unit's list holds that glass alone), without a
// click: nothing was chosen anew, so the bead the dealer set stays too.
void RebuildPanelList(ComboBox& list, std::initializer_list<std::string> items) {
    // The text is taken before Clear empties the list, since nothing else here keeps the choice.
    const std::string chosen = list.Text();
    list.Clear();
    list.Parent().Refresh();
    for (const std::string& item : items) list.AddItem(item);
    // Returning here leaves the cleared list with nothing chosen, and the handler has not been
    // detached yet, so there is nothing to put back.
    if (std::find(items.begin(), items.end(), chosen) == items.end()) return;
    // The handler is moved out for the one SetText and moved back after it. Setting the text with
    // it attached would run the form's click code and could overwrite the bead.
    auto click = std::exchange(list.Click, nullptr);
    list.SetText(chosen);
    list.Click = std::move(click);
}

}  // namespace

void SetPanelBead() {
    const UnitState& u = Unit();
    // While a unit is being restored, the bead that comes with it must stand, so nothing is
    // derived from the glass.
    if (u.LoadingUnit) return;
    const std::string panelGlass = TextOf(names::PnGlass1);
    const std::string doorBead = TextOf(names::DrBead);
    if (panelGlass == "KD" || panelGlass == "Clear" || panelGlass == "Grey" || doorBead == "1/8" ||
        doorBead == "5/32") {
        // This test comes first, so a KD panel beside a 3/8 door gets 3/16 and not the door's
        // bead.
        SetPanelBeadText("3/16");
    } else if (doorBead == "3/8") {
        // Beside a 3/8 door any glass but Rain, apart from those caught above, leaves the panel
        // bead as it was.
        if (panelGlass == "Rain") SetPanelBeadText("3/16");
    } else if (!doorBead.empty()) {
        SetPanelBeadText(doorBead);
    }
    // Must stay after the glass rules: PolyStrike replaces whatever bead they chose.
    if (u.PolyStrike) SetPanelBeadText("1/4");
    if (forms::Form* form = u.ActiveForm) form->Refresh();
}

void MatchPanelGlass() {
    auto* panel = CurrentControl<ComboBox>(names::PnGlass1);
    if (!panel) return;
    const std::string doorGlass = TextOf(names::DrGlass1);
    const std::string panelGlass = panel->Text();
    if (doorGlass == "KD") {
        if (panelGlass != doorGlass) RebuildPanelList(*panel, {"KD"});
    } else if (panel->ListCount() == 1 || (panelGlass != "KD" && panelGlass != doorGlass)) {
        // A list of one item is left from a KD door or a reopened unit and is widened again.
        // Otherwise the list is rebuilt when its glass fits neither choice: with a Rain door and a
        // Clear panel it becomes KD and Rain with nothing chosen.
        RebuildPanelList(*panel, {"KD", doorGlass});
    }
}

void FillPanelGlassList() {
    WithControl<ComboBox>(names::PnGlass1, [](ComboBox& c) {
        for (const char* glass : {"Aquatex", "Pattern 62", "Rain", "KD", "Clear"}) c.AddItem(glass);
    });
}

void ForceQuarterInchPanelBead() {
    const std::string glass = TextOf(names::PnGlass1);
    if (glass == "Br Solar Cool" || glass == "Gr Solar Cool" || glass == "Reeded")
        SetPanelBeadText("1/4");
}

void AskGlassCoating() {
    UnitState& u = Unit();
    // The wash price is cleared and the coating price updated before the box is tested, so
    // unticking ckQXT also drops an earlier wash.
    u.CoatingWashPrice = 0;
    UpdateCoatingPrice();
    auto* coating = CurrentControl<forms::CheckBox>(names::ckQXT);
    if (!coating || coating->Value() != forms::vbChecked) return;
    // CoatingWashChoice holds an answer given beforehand: 2 is yes, 1 is no. It is used once and
    // reset to 0, so the next click asks the question.
    if (u.CoatingWashChoice == 2) {
        u.CoatingWashPrice = kCoatingWashPrice;
        u.CoatingWashChoice = 0;
    } else if (u.CoatingWashChoice == 1) {
        u.CoatingWashChoice = 0;
    } else if (forms::MsgBox("Also include QXT WASH", forms::vbYesNo) == forms::vbYes) {
        u.CoatingWashPrice = kCoatingWashPrice;
    }
    // A unit being restored from its file tells nothing.
    if (!u.LoadingUnit)
        forms::MsgBox("QXT Coating is a NET addon and does NOT reflect in the list price",
                      forms::vbInformation, "Important Pricing Information");
}

double ApplyMinSquareFeet(double squareFeet) {
    const double minimum = NumberSetting(modINI::kSwingara, "SqFtMin", "2");
    return squareFeet < minimum ? minimum : squareFeet;
}

}  // namespace hubara::SharedControls
