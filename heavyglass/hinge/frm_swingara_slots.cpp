// frmSwingara's panel slots: the kind lists, taking a kind, clearing the
// slots beyond it, the post labels and the door width of a stock lite.
#include "heavyglass/common/form/slot_kinds.h"
#include "heavyglass/common/parts/clamp_placement.h"
#include "heavyglass/common/state/dimensions.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/hinge/frm_swingara.h"
#include "heavyglass/hinge/mod_swingara.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/forms/host.h"
#include "platform/ini/ini.h"

namespace heavyglass {

namespace {

using SharedVariables::Unit;

std::vector<PanelSlot>& Slots(bool left) { return left ? Unit().LeftSlots : Unit().RightSlots; }

const char* SideName(bool left) { return left ? "Left" : "Right"; }

}  // namespace

void frmSwingara::WireSlots() {
    for (bool left : {true, false}) {
        auto& lists = left ? cmbLeftOfDoor : cmbRightOfDoor;
        auto& posts = left ? PostLeftOfDoor : PostRightOfDoor;
        // The side is captured by value because the loop variable ends with each round, while
        // lists may be captured by reference because it names a member of the form.
        lists.OnClick([this, left](int i) { SlotClicked(left, i); });
        lists.OnGotFocus([&lists](int i) {
            if (lists(i).Text().empty()) lists(i).SetText("Wall");
        });
        // Only the list's kinds stand in a slot.
        lists.OnValidate([&lists](int i, bool& cancel) {
            const std::string text = lists(i).Text();
            if (text.empty() || OffersKind(lists(i), text)) return;
            forms::MsgBox("\"" + text + "\" is not a panel kind. Choose one from the list.",
                          forms::vbOKOnly + forms::vbExclamation);
            cancel = true;
        });
        posts.OnClick([this, left](int i) { EditPanel(left, i); });
        for (int i = 0; i <= kLastKindSlot; ++i) {
            // Only the slot next to the door shows at first. FillSlotList reveals the others one
            // by one as panels are taken.
            lists(i).SetVisible(i == 0);
            // Not every index has a label, hence the null test.
            if (forms::Label* post = posts.Find(i)) {
                post->SetForeColor(0xFF0000);
                post->SetFontUnderline(true);
            }
        }
    }
}

// Judged by the first letter alone, so walls of every sort and an empty slot are no panels.
bool frmSwingara::isPanel(const std::string& kind) {
    return !kind.empty() && std::string("LBDN").find(kind[0]) != std::string::npos;
}

bool frmSwingara::SideHasButtressNotch(bool left) const {
    for (const PanelSlot& s : Slots(left))
        if (s.Kind.rfind("But Nch", 0) == 0) return true;
    return false;
}

// Opens the slot after index, so -1 opens slot 0. The kinds offered depend on the slot's position,
// on the kind before it and on whether the side already has a notched buttress.
void frmSwingara::FillSlotList(bool left, int index) {
    const int k = index + 1;
    if (k < 0 || k > kLastKindSlot) return;
    auto& lists = left ? cmbLeftOfDoor : cmbRightOfDoor;
    const std::string previous = index >= 0 ? Slots(left)[index].Kind : "";
    FillSlotKinds(lists(k),
                  SlotKindsFor(HingedSlotKinds(), k, previous, SideHasButtressNotch(left)));
    lists(k).SetVisible(true);
    lists(k).SetText("Wall");
    // Runs the full click for the new Wall, which stores it and clears what lies beyond. The chain
    // of calls stops there, because EnterPanel returns at once for a wall.
    SlotClicked(left, k);
}

void frmSwingara::FillLeftOfDoorCombo(int j) { FillSlotList(true, j); }
void frmSwingara::FillRightOfDoorCombo(int j) { FillSlotList(false, j); }
void frmSwingara::cmbLeftOfDoor_Click(int j) { SlotClicked(true, j); }
void frmSwingara::cmbRightOfDoor_Click(int j) { SlotClicked(false, j); }

// Takes the kind shown in a list into the unit. The order is fixed: store the kind, clear the old
// sizes and the slots beyond, let the panel be entered, then redraw. Choosing a kind therefore
// discards everything further out on that side.
void frmSwingara::SlotClicked(bool left, int i) {
    UnitState& u = Unit();
    auto& lists = left ? cmbLeftOfDoor : cmbRightOfDoor;
    forms::ComboBox& list = lists(i);
    std::string kind = list.Text();
    const std::string label = std::string(SideName(left)) + " slot " + std::to_string(i);
    // Drops this slot's earlier warning so it cannot outlive a new choice. The space after the
    // label keeps slot 1 from matching slot 10.
    std::erase_if(slotWarnings_,
                  [&](const std::string& w) { return w.find(label + " ") != std::string::npos; });
    // A kind the list does not offer (a file of another version) stands for a wall.
    if (!kind.empty() && !OffersKind(list, kind)) {
        slotWarnings_.push_back("! " + label + " held \"" + kind +
                                "\", which is no panel kind: read as Wall.");
        kind = "Wall";
        list.SetText(kind);
    }
    u.CurrentSlot = i;
    Slots(left)[i].Kind = kind;
    // The last slot has no list after it, so its kind is stored and nothing is cleared or entered.
    if (i == kLastKindSlot) return;
    // Panels meeting an angled wall take no wall clamps: ask now, not in a recompute.
    const bool angled = kind.rfind("Wall", 0) == 0 && kind != "Wall";
    if (angled && !loading && HasWallManualClamps()) {
        if (forms::MsgBox("Do you want to delete manual clamps located on walls", forms::vbYesNo) !=
            forms::vbYes) {
            list.SetText("Wall");
            // A refusal turns the slot back into a plain Wall. That is not an angled wall, so the
            // second run does not ask again.
            SlotClicked(left, i);
            return;
        }
        DeleteWallManualClamps();
    }
    // Reset before the entry, or a cancellation from an earlier dialog would be read as one from
    // this run.
    Slots(left)[i].EntryCancelled = false;
    ClearSlot(left, i);
    ClearNoteAndUnlockHeights();
    // Has to come before EnterPanel, which fills and shows the next list; clearing afterwards
    // would wipe it.
    ClearSlotsFrom(left, i);
    EnterPanel(left, i);
    display();
    // A cancelled entry leaves a panel without sizes, so the slot becomes a Wall. The repeated
    // click opens no dialog and cannot be cancelled again.
    if (Slots(left)[i].EntryCancelled) {
        list.SetText("Wall");
        SlotClicked(left, i);
    }
}

// Resets the slot's measures but leaves Kind alone, since SlotClicked has just stored the new one.
void frmSwingara::ClearSlot(bool left, int i) {
    PanelSlot& s = Slots(left)[i];
    s.Width = s.HeightL = 0;
    s.ButtressWidth = s.ButtressHeight = s.ButtressWidth2 = s.ButtressHeight2 = 0;
    s.Plumb1.clear(), s.Plumb2.clear(), s.Level1.clear(), s.Level2.clear(), s.Level3.clear();
    s.Soffit.clear();
    s.Post = 0;
    s.Change = false;
}

void frmSwingara::ClearNoteAndUnlockHeights() {
    lblNote.SetCaption("");
    // The heights are freed only when both lists beside the door stand at their first entry; a
    // choice on either side leaves them as they are.
    if (cmbLeftOfDoor(0).ListIndex() == 0 && cmbRightOfDoor(0).ListIndex() == 0) {
        txtDrHeight.SetEnabled(true);
        txtUnitHeight.SetEnabled(true);
    }
}

// Works over two ranges. Lists and kinds go from i + 1 on, so slot i keeps the kind just chosen,
// while labels, sizes and posts go from i itself up to kLastPanelSlot.
void frmSwingara::ClearSlotsFrom(bool left, int i) {
    auto& lists = left ? cmbLeftOfDoor : cmbRightOfDoor;
    auto& posts = left ? PostLeftOfDoor : PostRightOfDoor;
    std::vector<PanelSlot>& side = Slots(left);
    for (int k = i + 1; k <= kLastKindSlot; ++k) {
        lists(k).SetText("");
        lists(k).SetVisible(false);
        side[k].Kind.clear();
    }
    for (int k = i; k <= kLastPanelSlot; ++k) {
        posts(k).SetCaption("");
        posts(k).SetToolTipText("");
        PanelSlot& s = side[k];
        s.Width = s.HeightL = 0;
        s.ButtressWidth = s.ButtressHeight = s.ButtressWidth2 = s.ButtressHeight2 = 0;
        s.MiterGlass = false;
        s.Post = 0;
        s.Plumb1.clear(), s.Plumb2.clear(), s.Level1.clear(), s.Level2.clear(), s.Level3.clear();
        s.Soffit.clear();
    }
    MarkSlotFittingsDeleted(left, i);
}

// Takes the sizes of a new panel and then opens the next slot outward. Walls and empty slots end
// the side here.
void frmSwingara::EnterPanel(bool left, int i) {
    const std::string& kind = Slots(left)[i].Kind;
    if (kind.empty() || kind[0] == 'W') return;
    // The panel-entry dialog takes the sizes; a unit file brings its own.
    if (!loading) {
        OpenPanelEntry(left);
        // Leaves before the next slot is opened; SlotClicked sees the flag and puts the Wall back.
        if (Slots(left)[i].EntryCancelled) return;
    }
    FillSlotList(left, i);
    if (i + 1 <= kLastKindSlot) (left ? cmbLeftOfDoor : cmbRightOfDoor)(i + 1).SetVisible(true);
}

// Reopens the entry of an existing panel from its post label. It does not go through SlotClicked,
// so the kind and the slots further out are not cleared. An empty caption means there is no panel
// to edit.
void frmSwingara::EditPanel(bool left, int i) {
    auto& posts = left ? PostLeftOfDoor : PostRightOfDoor;
    if (posts(i).Caption().empty()) return;
    Unit().CurrentSlot = i;
    // The flag marks the slot the panel-entry dialog edits while it is open.
    Slots(left)[i].Change = true;
    OpenPanelEntry(left);
    Slots(left)[i].Change = false;
    display();
}

// Gives the door the width the chosen lite needs and offers to take the difference out of the
// inline panels beside it, so that the total opening can stay as it was.
void frmSwingara::FitDoorToStockLite() {
    UnitState& u = Unit();
    const double lite = u.StockLiteIndex == 3 ? 26 : 28;
    const double deduct = u.drDeductInline ? 0 : u.drDeduct;
    double width = optFrench.Value() ? 2 * lite + 0.1875 + deduct : lite + deduct;
    if (u.LeftSlots[0].Post == 90) width += 0.125;
    if (u.RightSlots[0].Post == 90) width += 0.125;
    const double before = modSwingara::ToNumber(txtDoorWidth.Text());
    txtDoorWidth.SetText(basic::Str(width));
    // The opening as it stood before the door changed; the box is rewritten only at the end.
    const double total = modSwingara::ToNumber(txtTotal.Text());
    const double change = width - before;
    // Buttress inlines are left out, so only full inline panels are offered for adjustment.
    auto plainInline = [](const PanelSlot& s) {
        return s.Kind.find("Inline") != std::string::npos &&
               s.Kind.find("But") == std::string::npos;
    };
    if (total > width && change != 0) {
        const std::string title =
            "Door width changed by " + SharedControls::FormatFraction(change) + "\"";
        const std::string ending = SharedControls::FormatFraction(total) + "\"?";
        PanelSlot& l = u.LeftSlots[0];
        PanelSlot& r = u.RightSlots[0];
        auto ask = [&](const std::string& text) {
            return forms::MsgBox(text + ending, forms::vbYesNo, title) == forms::vbYes;
        };
        if (plainInline(l) && plainInline(r)) {
            if (ask("Adjust the left and right panels equally to accomodate current total opening "
                    "of ")) {
                // The right panel is rounded and the left takes the rest, so the sum stays exact.
                // With total 60, right panel 16 and a door going from 28 to 28.1875, the right
                // becomes 15.90625, rounded up to 15.9375, and the left 60 - 44.125 = 15.875.
                r.Width = SharedControls::RoundUpTo16th(r.Width - change / 2);
                l.Width = total - (width + r.Width);
            }
        } else if (plainInline(r)) {
            if (ask("Adjust the right panel to accomodate current total opening of "))
                r.Width -= change;
        } else if (plainInline(l)) {
            if (ask("Adjust the left panel to accomodate current total opening of "))
                l.Width -= change;
        }
    }
    if (txtDoorWidth.LostFocus) txtDoorWidth.LostFocus();
    // Summed anew from the door and inlines, so after a No the total moves with the door.
    txtTotal.SetText(basic::Str(modSwingara::DoorAndInlinesWidth()));
}

}  // namespace heavyglass
