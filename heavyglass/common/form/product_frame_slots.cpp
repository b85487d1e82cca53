// The product-form frame's panel slots: the kind lists, taking a kind,
// clearing the slots beyond it, the post labels and the panel entry.
#include <algorithm>

#include "heavyglass/common/form/product_frame.h"
#include "heavyglass/common/parts/clamp_placement.h"
#include "heavyglass/common/state/unit_helpers.h"
#include "heavyglass/common/state/unit_state.h"
#include "platform/forms/host.h"

namespace heavyglass {

namespace {

using SharedVariables::Unit;

std::vector<PanelSlot>& Slots(bool left) { return left ? Unit().LeftSlots : Unit().RightSlots; }

const char* SideName(bool left) { return left ? "Left" : "Right"; }

bool SideHasButtressNotch(bool left) {
    for (const PanelSlot& s : Slots(left))
        if (s.Kind.rfind("But Nch", 0) == 0) return true;
    return false;
}

}  // namespace

forms::ControlArray<forms::ComboBox>& ProductFormFrame::AddSlotRows(forms::Form& form,
                                                                    forms::Frame& frame,
                                                                    int lastSlot) {
    for (int i = 0; i <= lastSlot; ++i)
        for (const char* side : {"Left", "Right"}) {
            const bool first = std::string(side) == "Left";
            form.Add<forms::ComboBox>(std::string("cmb") + side + "OfDoor",
                                      {.in = &frame, .index = i, .sameRow = !first, .width = 1800});
            form.Add<forms::Label>(std::string("Post") + side + "OfDoor",
                                   {.in = &frame, .index = i, .sameRow = true, .width = 1400});
        }
    // The last slot can only be a wall: it has no post.
    form.FindArray("PostLeftOfDoor")->Element(lastSlot)->SetVisible(false);
    return form.ArrayOf<forms::ComboBox>("cmbLeftOfDoor");
}

forms::ControlArray<forms::ComboBox>& ProductFormFrame::Lists(bool left) const {
    return *(left ? n_.cmbLeftOfDoor : n_.cmbRightOfDoor);
}

void ProductFormFrame::WireSlots() {
    if (!n_.cmbLeftOfDoor || !n_.cmbRightOfDoor) return;
    for (bool left : {true, false}) {
        auto& lists = Lists(left);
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
        auto* posts = left ? n_.PostLeftOfDoor : n_.PostRightOfDoor;
        if (posts) posts->OnClick([this, left](int i) { EditPanel(left, i); });
        for (int i = 0; i <= rules_.SlotKinds->LastSlot; ++i) {
            if (forms::ComboBox* list = lists.Find(i)) list->SetVisible(i == 0);
            if (forms::Label* post = posts ? posts->Find(i) : nullptr) {
                post->SetForeColor(0xFF0000);
                post->SetFontUnderline(true);
            }
        }
    }
}

bool ProductFormFrame::isPanel(const std::string& kind) {
    return !kind.empty() && std::string("LBDN").find(kind[0]) != std::string::npos;
}

std::vector<std::string> ProductFormFrame::SlotKindsOf(bool left, int k,
                                                       const std::string& previous) const {
    return SlotKindsFor(*rules_.SlotKinds, k, previous, SideHasButtressNotch(left));
}

void ProductFormFrame::FillSlotList(bool left, int index) {
    const int k = index + 1;
    if (k < 0 || k > rules_.SlotKinds->LastSlot || !n_.cmbLeftOfDoor) return;
    auto& lists = Lists(left);
    const std::string previous = index >= 0 ? Slots(left)[index].Kind : "";
    FillSlotKinds(lists(k), SlotKindsOf(left, k, previous));
    lists(k).SetVisible(true);
    lists(k).SetText("Wall");
    SlotClicked(left, k);
}

void ProductFormFrame::FillLeftOfDoorCombo(int j) { FillSlotList(true, j); }
void ProductFormFrame::FillRightOfDoorCombo(int j) { FillSlotList(false, j); }
void ProductFormFrame::cmbLeftOfDoor_Click(int j) { SlotClicked(true, j); }
void ProductFormFrame::cmbRightOfDoor_Click(int j) { SlotClicked(false, j); }

void ProductFormFrame::SlotClicked(bool left, int i) {
    UnitState& u = Unit();
    forms::ComboBox& list = Lists(left)(i);
    std::string kind = list.Text();
    const std::string label = std::string(SideName(left)) + " slot " + std::to_string(i);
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
    if (i == rules_.SlotKinds->LastSlot) return;
    // Panels meeting an angled wall take no wall clamps: ask now, not in a recompute.
    const bool angled = kind.rfind("Wall", 0) == 0 && kind != "Wall";
    if (angled && !loading && HasWallManualClamps()) {
        if (forms::MsgBox("Do you want to delete manual clamps located on walls", forms::vbYesNo) !=
            forms::vbYes) {
            list.SetText("Wall");
            SlotClicked(left, i);
            return;
        }
        DeleteWallManualClamps();
    }
    Slots(left)[i].EntryCancelled = false;
    ClearSlot(left, i);
    ClearNoteAndUnlockHeights();
    ClearSlotsFrom(left, i);
    EnterPanel(left, i);
    SlotTaken(left, i);
    display();
    if (Slots(left)[i].EntryCancelled) {
        list.SetText("Wall");
        SlotClicked(left, i);
    }
}

void ProductFormFrame::ClearSlot(bool left, int i) {
    PanelSlot& s = Slots(left)[i];
    s.Width = s.HeightL = 0;
    s.ButtressWidth = s.ButtressHeight = s.ButtressWidth2 = s.ButtressHeight2 = 0;
    s.Plumb1.clear(), s.Plumb2.clear(), s.Level1.clear(), s.Level2.clear(), s.Level3.clear();
    s.Soffit.clear();
    s.Post = 0;
    s.Change = false;
}

void ProductFormFrame::ClearNoteAndUnlockHeights() {
    if (n_.lblNote) n_.lblNote->SetCaption("");
    if (Lists(true)(0).ListIndex() == 0 && Lists(false)(0).ListIndex() == 0)
        for (forms::TextBox* box : {n_.txtDrHeight, n_.txtUnitHeight})
            if (box) box->SetEnabled(true);
}

void ProductFormFrame::ClearSlotsFrom(bool left, int i) {
    auto& lists = Lists(left);
    auto* posts = left ? n_.PostLeftOfDoor : n_.PostRightOfDoor;
    std::vector<PanelSlot>& side = Slots(left);
    const int last = rules_.SlotKinds->LastSlot;
    for (int k = i + 1; k <= last; ++k) {
        lists(k).SetText("");
        lists(k).SetVisible(false);
        side[k].Kind.clear();
    }
    for (int k = i; k < last; ++k) {
        if (forms::Label* post = posts ? posts->Find(k) : nullptr) {
            post->SetCaption("");
            post->SetToolTipText("");
        }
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

void ProductFormFrame::EnterPanel(bool left, int i) {
    const std::string& kind = Slots(left)[i].Kind;
    // A wall, or an open end of fixed panels, ends the side.
    if (kind.empty() || kind[0] == 'W' || kind == "Open") return;
    // The panel-entry dialog takes the sizes; a unit file brings its own.
    if (!loading) {
        OpenPanelEntry(left);
        if (Slots(left)[i].EntryCancelled) return;
    }
    FillSlotList(left, i);
    if (i + 1 <= rules_.SlotKinds->LastSlot) Lists(left)(i + 1).SetVisible(true);
}

void ProductFormFrame::EditPanel(bool left, int i) {
    auto* posts = left ? n_.PostLeftOfDoor : n_.PostRightOfDoor;
    if (!posts || (*posts)(i).Caption().empty()) return;
    Unit().CurrentSlot = i;
    // The flag marks the slot the panel-entry dialog edits while it is open.
    Slots(left)[i].Change = true;
    OpenPanelEntry(left);
    Slots(left)[i].Change = false;
    display();
}

void ProductFormFrame::ShiftPanelHeights(double left, double right) {
    UnitState& u = Unit();
    for (auto [side, change] : {std::pair{&u.LeftSlots, left}, {&u.RightSlots, right}})
        for (int j = 0; j < rules_.SlotKinds->LastSlot; ++j) {
            (*side)[j].HeightL += change;
            (*side)[j].HeightR += change;
        }
}

}  // namespace heavyglass
