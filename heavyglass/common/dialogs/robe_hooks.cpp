/*
 * Lets the user place one robe hook on a picked panel and keeps the unit's manual hooks equal to
 * the list shown. Loading copies the unit's hooks into the list; each add, removal or closing
 * rebuilds the unit's records from it, so the list is the master while the dialog is open. The
 * base class handles the strip and the pick, and calls in here to prepare and check the entry.
 */
#include "heavyglass/common/dialogs/robe_hooks.h"

#include "heavyglass/common/state/dimensions.h"
#include "heavyglass/common/state/unit_state.h"
#include "platform/basic/error.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"

namespace heavyglass {

namespace {

using SharedVariables::Unit;

// Text that is no number counts as 0, which the limits in AddClicked refuse.
double HookNumber(const std::string& text) {
    return basic::IsNumeric(text) ? basic::CDbl(text) : 0;
}

// A number goes up to the sixteenth; anything else empties the box.
void RoundEntry(forms::TextBox& box) {
    const std::string text = basic::Trim(box.Text());
    box.SetText(
        basic::IsNumeric(text) ? basic::Str(SharedControls::RoundUpTo16th(basic::CDbl(text))) : "");
}

}  // namespace

frmRobeHook::frmRobeHook() : frmPanelStrip("frmRobeHook", "Locate a Robe Hook") {
    AddListAndExit({"Panel", "Over", "Down"});
    txtOver.LostFocus = [this] { RoundEntry(txtOver); };
    txtDown.LostFocus = [this] { RoundEntry(txtDown); };
}

void frmRobeHook::OtherCommand(int index) {
    // Half the full width, up to the sixteenth: 30.0625 gives 15.03125 and so 15.0625.
    if (index == 3)
        txtOver.SetText(basic::Str(SharedControls::RoundUpTo16th(PanelFullWidth() / 2)));
}

void frmRobeHook::Form_Load() {
    Frame2.SetVisible(false);
    BuildPanelStrip();
    // Filled even when there are no panels and the list is hidden, since closing rewrites the
    // unit's hooks from it. Deleted records are left out and so vanish at the next save.
    for (const ManualHookRecord& h : Unit().ManualHooks) {
        if (h.Deleted) continue;
        const int row = lv->AddItem(h.PanelLoc);
        lv->SetSubItem(row, 1, basic::Str(h.Over));
        lv->SetSubItem(row, 2, basic::Str(h.Down));
    }
    if (HasPanels()) {
        lv->SetVisible(true);
    } else {
        Label3.SetCaption("Add panels before trying to locate robe hook.");
        lv->SetVisible(false);
    }
}

// A 30 wide panel with a 10 wide buttress step counts as 40.
double frmRobeHook::PanelFullWidth() const {
    const PanelSlot& s = PickedSlotValues();
    return s.Width + s.ButtressWidth + s.ButtressWidth2;
}

void frmRobeHook::PanelPicked() {
    lblFrom.SetCaption(PickedLeft() ? "inches from right edge" : "inches from left edge");
    // StripClick has already shown the entry frame, so a panel with a hook hides it again.
    if (ListHasPanel()) {
        Label3.SetCaption("One hook per panel allowed");
        Frame2.SetVisible(false);
        return;
    }
    txtOver.SetText("");
    txtDown.SetText("");
}

void frmRobeHook::AddClicked() {
    const double over = HookNumber(txtOver.Text()), down = HookNumber(txtDown.Text());
    forms::TextBox* refused = nullptr;
    // The lower limit is excluded and the upper included: on a 40 wide panel 1.5 is refused and
    // 38.5 accepted.
    if (!(over > 1.5 && over <= PanelFullWidth() - 1.5))
        refused = &txtOver;
    else if (!(down > 1.5 && down <= 48))
        refused = &txtDown;
    if (refused) {
        refused->SetText("");
        // A failure to move the focus must not keep the message from showing.
        basic::IgnoringErrors([refused] { refused->SetFocus(); });
        Label3.SetCaption("In-valid entry, Check your selections");
        return;
    }
    // Tested again because the frame stays open after an add, and a second click would repeat the
    // panel.
    if (ListHasPanel()) {
        Label3.SetCaption("One hook per panel allowed");
        Frame2.SetVisible(false);
        return;
    }
    const int row = lv->AddItem(PanelCaption());
    lv->SetSubItem(row, 1, txtOver.Text());
    lv->SetSubItem(row, 2, txtDown.Text());
    SaveList();
    Redisplay();
}

void frmRobeHook::SaveList() {
    std::vector<ManualHookRecord>& hooks = Unit().ManualHooks;
    hooks.clear();
    for (int i = 1; i <= lv->ItemCount(); ++i)
        hooks.push_back({lv->ListItem(i).text, HookNumber(lv->SubItem(i, 1)),
                         HookNumber(lv->SubItem(i, 2)), false});
}

}  // namespace heavyglass
