// Door style, handle, towel-bar and threshold options: see door_options.h.
#include "main/library/door_options.h"

#include <cmath>

#include "main/forms/names.h"
#include "main/forms/product_form.h"
#include "main/library/design_choices.h"
#include "main/library/dimensions.h"
#include "main/library/finishes.h"
#include "main/library/form_setup.h"
#include "main/state/shared_variables.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/forms/controls.h"
#include "platform/forms/host.h"

namespace hubara::SharedControls {

using forms::OptionButton;

namespace {

// Does nothing when no product form is current, so the click handlers below can run without one.
void Redraw() {
    if (ProductForm* form = CurrentProductForm()) form->Display();
}

void SetCaption(std::string_view option, const char* caption) {
    WithControl<OptionButton>(option, [&](auto& o) { o.SetCaption(caption); });
}

// An option the current form doesn't have counts as unticked.
bool OptionTicked(std::string_view option) {
    auto* o = CurrentControl<OptionButton>(option);
    return o && o->Value();
}

// Guards the handle clicks: while a quote is pending or a unit is being loaded they return before
// touching HandleKind, the pull sizes or the dialog.
bool HandlesSilent() { return Unit().QuotePending || Unit().LoadingUnit; }

// The handle that needs sizes opens the Design Choices dialog on its page.
void SelectSizedHandle(const char* kind, int page) {
    if (HandlesSilent()) return;
    Unit().HandleKind = kind;
    ShowDesignChoices(page);
}

bool AskToKeep(const char* what) {
    return forms::MsgBox(
               std::string("Do you want to adjust ") + what + " height to keep a stock height?",
               forms::vbYesNo) == forms::vbYes;
}

// Moves the unit height (or else the door height) by `delta` when the user
// agrees to keep a stock height: lowering (a new threshold) starts from a
// stock height, raising (back to "119") must land on one.
void OfferStockHeight(double delta) {
    if (delta == 0) return;  // nothing to adjust: no question
    UnitState& u = Unit();
    const bool raising = delta > 0;
    auto isStock = [&](double height) {
        // With a delta of 1.0625 the height is tested after the addition; with -1.0625 it is
        // tested as it stands, before anything is taken off.
        return IsHingeStockHeight(raising ? height + delta : height);
    };
    if (isStock(u.UnitHeight)) {
        // The unit height has priority: once it qualifies, a No ends the matter and the door
        // height is not offered instead.
        if (!AskToKeep("unit")) return;
        u.UnitHeight += delta;
        WithControl<forms::ComboBox>(names::cmbUnitHeight, [&](forms::ComboBox& c) {
            // The box is moved by the same delta from its own number, so the shown height follows
            // the stored one.
            c.SetText(basic::Str(basic::Val(c.Text()) + delta));
        });
    } else if (isStock(u.DoorHeight) && AskToKeep("doot")) {
        u.DoorHeight += delta;
    }
}

}  // namespace

void SelectFramedDoor() {
    Unit().DoorStyle = 1;
    SetCaption(names::optStrPlate, "Other");
    Unit().DoorBeadChosen = false;
    Redraw();
}

void SelectFramelessDoor() {
    Unit().DoorStyle = 2;
    Unit().DoorBeadChosen = false;
    SetCaption(names::optStrPlate, "Stri&ke Plate");
    Redraw();
}

void SelectNoDoor() {
    UnitState& u = Unit();
    auto* box = CurrentControl<forms::CheckBox>(names::optNoDoor);
    // A form without the no-door box counts as having a door.
    u.NoDoor = box && box->Value() == forms::vbChecked;
    auto* panel = CurrentControl<forms::ComboBox>(names::PnGlass1);
    // With no door, the panel's glass choice is carried over to the door glass; an empty panel
    // choice leaves the door glass alone.
    if (u.NoDoor && panel && !panel->Text().empty())
        WithControl<forms::ComboBox>(names::DrGlass1, [&](auto& c) { c.SetText(panel->Text()); });
    // Runs the handler of the ticked style again, which also does the redraw; with neither style
    // ticked nothing is redrawn here.
    if (OptionTicked(names::optFramed)) SelectFramedDoor();
    if (OptionTicked(names::optFrameless)) SelectFramelessDoor();
}

void SelectStandardHandle() {
    if (HandlesSilent()) return;
    UnitState& u = Unit();
    u.HandleKind = "Standard";
    // With brushed nickel the framed option is left in whatever state it has; this handler only
    // enables it and never disables it.
    const bool framedAllowed = u.FinishIndex != kBrushedNickel;
    if (framedAllowed)
        WithControl<OptionButton>(names::optFramed, [](auto& o) { o.SetEnabled(true); });
    u.PullSpan = 0;
    u.PullEdge = 0;
    u.TowelBarSize = 0;
    SetCaption(names::optCPull, "C-Pull");
    SetCaption(names::optCpTb, "Cp/Tb Combo");
    Redraw();
}

void SelectCPull() { SelectSizedHandle("C-Pull", 1); }
void SelectStrikePlate() { SelectSizedHandle("Strike Plate", 2); }
void SelectCpTbCombo() { SelectSizedHandle("Cp/Tb Combo", 3); }

void SelectThreshold(int index) {
    UnitState& u = Unit();
    // Only 6 and 7 take allowances; any other index falls through to the 119 case below.
    if (index == kThreshold124.kind || index == kThresholdNone.kind) {
        const ThresholdAllowance& t = index == kThresholdNone.kind ? kThresholdNone : kThreshold124;
        u.ThresholdKind = t.kind;
        u.ThresholdPanelAdjust = t.panel;
        u.ThresholdDoorAdjust = t.door;
        u.ThresholdHeightAdjust = t.height;
        if (!u.LoadingUnit) OfferStockHeight(-static_cast<double>(t.height));
        return;
    }
    u.ThresholdKind = kThreshold119.kind;
    // Must run before the allowances are cleared: ThresholdHeightAdjust still holds what the
    // previous threshold took off, such as 1.0625 for 124. If 119 was already chosen it is 0 and
    // no question comes.
    if (!u.LoadingUnit) OfferStockHeight(u.ThresholdHeightAdjust);
    u.ThresholdPanelAdjust = u.ThresholdDoorAdjust = u.ThresholdHeightAdjust = 0;
}

namespace {

// Handle styles without a through-glass bar take no towel-bar length.
bool TakesNoTowelBar(int16_t style) {
    return style == 0 || style == 3 || style == 6 || style == 8 || style == 11;
}

}  // namespace

void SetTbarLengthForWidth() {
    UnitState& u = Unit();
    OptionButton* lengths[] = {
        CurrentControl<OptionButton>(names::t18), CurrentControl<OptionButton>(names::t20),
        CurrentControl<OptionButton>(names::t24), CurrentControl<OptionButton>(names::t27)};
    // All four lengths start unticked and disabled, so only those the width allows come back
    // below.
    for (OptionButton* o : lengths) {
        if (!o) continue;
        o->SetValue(false);
        o->SetEnabled(false);
    }
    auto* frame = CurrentControl<forms::Frame>(names::tbars);
    if (TakesNoTowelBar(u.HandleStyle)) {
        if (frame) frame->SetVisible(false);
        u.TowelBarSize = 0;
        return;
    }
    const double w = u.DoorWidth;
    int chosen = -1;
    // A width of 0 or less gets no message. One that is too small gets the message, and the code
    // then goes on to show the frame with no length enabled.
    if (w > 0 && w < 42) {
        u.TowelBarSize = 0;
        forms::MsgBox(
            "Door opening is too small for T-bar option select no-tbar or change door size");
        WithControl<forms::ComboBox>(names::TBoptions, [](auto& c) { c.SetFocus(); });
    } else if (w >= 42) {
        // Picks the preselected bar, which can be shorter than the longest one offered: a width of
        // 50 preselects 18 while 20 is enabled too, and 56 preselects 20 with 24 enabled.
        chosen = w <= 53 ? 0 : w <= 59 ? 1 : w <= 63 ? 2 : 3;
        static constexpr int16_t kLengths[] = {18, 20, 24, 27};
        u.TowelBarSize = kLengths[chosen];
    }
    // Lengths offered: 18 from 42, 20 from 46, 24 from 54, 27 from 60.
    static constexpr double kOfferedFrom[] = {42, 46, 54, 60};
    for (int i = 0; i < 4; ++i)
        if (lengths[i] && w >= kOfferedFrom[i]) lengths[i]->SetEnabled(true);
    // The preselected length is always among those just enabled, since each range here starts at
    // or above the width from which that length is offered.
    if (chosen >= 0 && lengths[chosen]) lengths[chosen]->SetValue(true);
    if (frame) {
        frame->SetVisible(true);
        // Style 12 shows the lengths but doesn't let them be changed.
        frame->SetEnabled(u.HandleStyle != 12);
    }
}

void UpdateTowelBarLabel(const std::string& widthText, int16_t& length, forms::Label& label) {
    // "N" is a caption, not a width; ParseDimension would raise a type mismatch on it.
    if (widthText == "N") return;
    const double width = ParseDimension(widthText);
    // 20.5 is the narrowest glass that still leaves 18 inches after the 2.5 held back below.
    label.SetVisible(width >= 20.5);
    // Without a bar the caption offers one again.
    label.SetCaption(length > 0 ? basic::Replace(label.Tag(), "Add", std::to_string(length) + "\"")
                                : label.Tag());
    // The caller's own length is changed. For a width of 22 the limit is 19.5: a bar of 18 stays,
    // one of 20 becomes 0.
    if (length > width - 2.5) length = 0;
}

bool IsNonKnockOnHandle() {
    const int16_t style = Unit().HandleStyle;
    // Codes outside 0 to 18 give false, and so do 0, 6 and 8; every other code in the range gives
    // true.
    if (style < 0 || style > kHighestHandleStyle) return false;
    return style != kAcrylicTowelBar && style != kMetalTowelBar && style != kTwoFingerPulls;
}

}  // namespace hubara::SharedControls
