// The product-form frame's panel slots: the kind lists, taking a kind,
// clearing the slots beyond it, the post labels and the panel entry.
#include <algorithm>

#include "heavyglass/common/form/product_frame.h"
#include "heavyglass/common/parts/clamp_placement.h"
#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/scene/scene.h"
#include "heavyglass/common/state/door_module.h"
#include "heavyglass/common/state/unit_helpers.h"
#include "heavyglass/common/state/unit_state.h"
#include "platform/basic/numbers.h"
#include "platform/forms/host.h"

namespace heavyglass {

namespace {

using SharedVariables::Unit;

const char* SideName(bool left) { return left ? "Left" : "Right"; }

// Matches the beginning of the kind, so inline and return buttress notches both count.
bool SideHasButtressNotch(bool left) {
    for (const PanelSlot& s : Unit().Slots(left))
        if (s.Kind.rfind("But Nch", 0) == 0) return true;
    return false;
}

// The level values of a slot in a side's four fields.
void SetLevels(scene::PlanElement& e, bool left, int j) {
    using namespace DoorModule;
    // Only the four fields of the panel's own side are written; those of the other side keep the
    // element's defaults.
    if (left) {
        e.LeftLevel1 = LeftLevel1Value(j), e.LeftLevel2 = LeftLevel2Value(j);
        e.LeftLevel3 = LeftLevel3Value(j), e.LeftLevel4 = LeftSoffitValue(j);
    } else {
        e.RightLevel1 = RightLevel1Value(j), e.RightLevel2 = RightLevel2Value(j);
        e.RightLevel3 = RightLevel3Value(j), e.RightLevel4 = RightSoffitValue(j);
    }
}

}  // namespace

// Dereferences the control array unchecked, so callers must know that the form has it; WireSlots
// and FillSlotList test for it first.
forms::ControlArray<forms::ComboBox>& ProductFormFrame::Lists(bool left) const {
    return *(left ? n_.cmbLeftOfDoor : n_.cmbRightOfDoor);
}

// Connects the lists and post labels of both sides to this frame. The handlers keep the frame's
// pointer and references to the lists, so both must outlive them. Nothing is wired unless both
// list arrays exist.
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
            // Empty text is let through, since the slots beyond a side's end are blank.
            const std::string text = lists(i).Text();
            if (text.empty() || OffersKind(lists(i), text)) return;
            forms::MsgBox("\"" + text + "\" is not a panel kind. Choose one from the list.",
                          forms::vbOKOnly + forms::vbExclamation);
            cancel = true;
        });
        auto* posts = left ? n_.PostLeftOfDoor : n_.PostRightOfDoor;
        if (posts) posts->OnClick([this, left](int i) { EditPanel(left, i); });
        // At the start only the list beside the door shows; FillSlotList reveals the others one at
        // a time as panels are taken. Find is used because a form may have fewer controls than the
        // table has slots.
        for (int i = 0; i <= rules_.SlotKinds->LastSlot; ++i) {
            if (forms::ComboBox* list = lists.Find(i)) list->SetVisible(i == 0);
            if (forms::Label* post = posts ? posts->Find(i) : nullptr) {
                post->SetForeColor(0xFF0000);
                post->SetFontUnderline(true);
            }
        }
    }
}

// Tells a panel by its first letter, as in "Lev", "But", "Dbl" and "Nch". "Wall" and "Open" fail,
// and the empty test must come first because the letter is read next.
bool ProductFormFrame::isPanel(const std::string& kind) {
    return !kind.empty() && std::string("LBDN").find(kind[0]) != std::string::npos;
}

std::vector<std::string> ProductFormFrame::SlotKindsOf(bool left, int k,
                                                       const std::string& previous) const {
    return SlotKindsFor(*rules_.SlotKinds, k, previous, SideHasButtressNotch(left));
}

// Fills the list after slot index, so -1 fills the one beside the door, which has no previous
// kind. The new slot starts as "Wall" and is run through SlotClicked, which stores that kind and
// clears whatever lay beyond.
void ProductFormFrame::FillSlotList(bool left, int index) {
    const int k = index + 1;
    if (k < 0 || k > rules_.SlotKinds->LastSlot || !n_.cmbLeftOfDoor) return;
    auto& lists = Lists(left);
    const std::string previous = index >= 0 ? Unit().Slots(left)[index].Kind : "";
    FillSlotKinds(lists(k), SlotKindsOf(left, k, previous));
    lists(k).SetVisible(true);
    lists(k).SetText("Wall");
    SlotClicked(left, k);
}

void ProductFormFrame::FillLeftOfDoorCombo(int j) { FillSlotList(true, j); }
void ProductFormFrame::FillRightOfDoorCombo(int j) { FillSlotList(false, j); }
void ProductFormFrame::cmbLeftOfDoor_Click(int j) { SlotClicked(true, j); }
void ProductFormFrame::cmbRightOfDoor_Click(int j) { SlotClicked(false, j); }

// Takes the kind shown in a list into the unit and rebuilds the side from that slot outward. For a
// panel, EnterPanel fills the next list and so calls this method again for slot i + 1; that call
// takes "Wall", which ends the chain.
void ProductFormFrame::SlotClicked(bool left, int i) {
    UnitState& u = Unit();
    forms::ComboBox& list = Lists(left)(i);
    std::string kind = list.Text();
    const std::string label = std::string(SideName(left)) + " slot " + std::to_string(i);
    // Drops the slot's earlier warning before it is judged anew. The blank after the label keeps
    // "Left slot 1" from also matching a slot 10.
    std::erase_if(slotWarnings_,
                  [&](const std::string& w) { return w.find(label + " ") != std::string::npos; });
    // A kind the list does not offer (a file of another version) stands for a wall.
    if (!kind.empty() && !OffersKind(list, kind)) {
        slotWarnings_.push_back("! " + label + " held \"" + kind +
                                "\", which is no panel kind: read as Wall.");
        kind = "Wall";
        list.SetText(kind);
    }
    // Set before EnterPanel opens the dialog. Once the next list is filled, the nested call moves
    // it on to i + 1.
    u.CurrentSlot = i;
    Unit().Slots(left)[i].Kind = kind;
    // The last slot only stores its kind: no slot lies beyond it to clear or fill.
    if (i == rules_.SlotKinds->LastSlot) return;
    // Panels meeting an angled wall take no wall clamps: ask now, not in a recompute.
    const bool angled = kind.rfind("Wall", 0) == 0 && kind != "Wall";
    if (angled && !loading && HasWallManualClamps()) {
        // A refusal turns the slot back into a plain wall and starts over. "Wall" is not angled,
        // so the question cannot come up a second time.
        if (forms::MsgBox("Do you want to delete manual clamps located on walls", forms::vbYesNo) !=
            forms::vbYes) {
            list.SetText("Wall");
            SlotClicked(left, i);
            return;
        }
        DeleteWallManualClamps();
    }
    // The old mark must go first, or an earlier cancelled entry would undo this one at the end of
    // the method.
    Unit().Slots(left)[i].EntryCancelled = false;
    // The clearing comes before EnterPanel so that it cannot wipe the sizes just entered. For the
    // same reason, sizes read from a file must be set after the slot's kind is taken.
    ClearSlot(left, i);
    ClearNoteAndUnlockHeights();
    ClearSlotsFrom(left, i);
    EnterPanel(left, i);
    SlotTaken(left, i);
    display();
    // A cancelled entry leaves a panel without sizes, so the slot becomes a wall and the pass is
    // repeated, which clears the slots beyond as well.
    if (Unit().Slots(left)[i].EntryCancelled) {
        list.SetText("Wall");
        SlotClicked(left, i);
    }
}

void ProductFormFrame::ClearSlot(bool left, int i) {
    PanelSlot& s = Unit().Slots(left)[i];
    s.Width = s.HeightL = 0;
    s.ButtressWidth = s.ButtressHeight = s.ButtressWidth2 = s.ButtressHeight2 = 0;
    s.Plumb1.clear(), s.Plumb2.clear(), s.Level1.clear(), s.Level2.clear(), s.Level3.clear();
    s.Soffit.clear();
    s.Post = 0;
    s.Change = false;
}

void ProductFormFrame::ClearNoteAndUnlockHeights() {
    if (n_.lblNote) n_.lblNote->SetCaption("");
    // Entry 0 is "Wall" in the lists SlotKindsFor makes, so the height boxes open again only when
    // both sides have a wall next to the door.
    if (Lists(true)(0).ListIndex() == 0 && Lists(false)(0).ListIndex() == 0)
        for (forms::TextBox* box : {n_.txtDrHeight, n_.txtUnitHeight})
            if (box) box->SetEnabled(true);
}

// Clears two different ranges: kinds and lists from the slot after i, sizes and post labels from i
// itself, whose kind was just chosen. With i at 1 and a last slot of 5, lists 2 to 5 are emptied
// and hidden and the sizes of slots 1 to 4 go back to zero.
void ProductFormFrame::ClearSlotsFrom(bool left, int i) {
    auto& lists = Lists(left);
    auto* posts = left ? n_.PostLeftOfDoor : n_.PostRightOfDoor;
    std::vector<PanelSlot>& side = Unit().Slots(left);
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

// Gets a panel's sizes and then offers the slot after it. A cancelled dialog returns before the
// next list is filled, and SlotClicked then turns the slot into a wall.
void ProductFormFrame::EnterPanel(bool left, int i) {
    const std::string& kind = Unit().Slots(left)[i].Kind;
    // A wall, or an open end of fixed panels, ends the side.
    if (kind.empty() || kind[0] == 'W' || kind == "Open") return;
    // The panel-entry dialog takes the sizes; a unit file brings its own.
    if (!loading) {
        BeforePanelEntry(kind);
        OpenPanelEntry(left);
        if (Unit().Slots(left)[i].EntryCancelled) return;
    }
    FillSlotList(left, i);
    if (i + 1 <= rules_.SlotKinds->LastSlot) Lists(left)(i + 1).SetVisible(true);
}

// Reopens the entry for a panel already placed, reached by clicking its post label. A blank
// caption means that the slot holds no entered panel. Unlike SlotClicked, this keeps the slots
// beyond.
void ProductFormFrame::EditPanel(bool left, int i) {
    auto* posts = left ? n_.PostLeftOfDoor : n_.PostRightOfDoor;
    if (!posts || (*posts)(i).Caption().empty()) return;
    Unit().CurrentSlot = i;
    // The flag marks the slot the panel-entry dialog edits while it is open.
    Unit().Slots(left)[i].Change = true;
    OpenPanelEntry(left);
    Unit().Slots(left)[i].Change = false;
    display();
}

void ProductFormFrame::ShiftPanelHeights(double left, double right) {
    UnitState& u = Unit();
    // The pairs hold pointers, so the changes reach the unit's own slots and not copies. Each side
    // has its own amount, and a negative one lowers the panels.
    for (auto [side, change] : {std::pair{&u.LeftSlots, left}, {&u.RightSlots, right}})
        for (int j = 0; j < rules_.SlotKinds->LastSlot; ++j) {
            (*side)[j].HeightL += change;
            (*side)[j].HeightR += change;
        }
}

// Turns slot j into a scene element. It needs slot j + 1 to exist, and the angle given must be
// that of the panel before; for slot 0 the angle is ignored.
scene::PlanElement ProductFormFrame::SlotElement(bool left, int j, int previousAngle) const {
    const std::vector<PanelSlot>& side = Unit().Slots(left);
    const PanelSlot& s = side[j];
    const PanelSlot& next = side[j + 1];
    scene::PlanElement e;
    e.Kind = s.Kind;
    e.NextKind = next.Kind;
    e.Width = static_cast<float>(s.Width);
    // The height at the panel's door-side edge.
    e.Height = e.HeightInches = e.SecondHeight = static_cast<float>(left ? s.HeightR : s.HeightL);
    e.Seat1 = static_cast<float>(s.ButtressWidth);
    e.Seat2 = static_cast<float>(s.ButtressWidth2);
    e.Rise2 = static_cast<float>(s.ButtressHeight2);
    e.NextRise = static_cast<float>(next.ButtressHeight);
    SetLevels(e, left, j);
    // Buttress heights stand from the curb; the element takes its own step.
    double rise = s.ButtressHeight;
    // With a buttress height of 12 here and 8 on the panel before, the step is 4. If that panel is
    // a double notch with a second height of 3, the step is 1.
    if (j >= 1) {
        const PanelSlot& before = side[j - 1];
        rise -= before.ButtressHeight;
        if (DoorModule::IsDoubleNotch(before.Kind)) rise -= before.ButtressHeight2;
    }
    e.Rise1 = static_cast<float>(rise);
    // A post of 180 carries straight on: slot 0 gets angle 0, and a post of 90 on slot 1 then
    // gives 0 - 90 + 180 = 90.
    const int angle = j == 0 ? 180 - s.Post : previousAngle - s.Post + 180;
    e.Angle = static_cast<int16_t>(angle);
    e.RunMode = left ? 1 : 2;
    // Only a square wall counts as contact; an angled one leaves the flag unset. The flag is on
    // the panel's outer edge, which is the left one on the left side.
    const bool wallNext = IsWallBeyond(left, j) && !IsAngledWallBeyond(left, j);
    (left ? e.LeftAtWall : e.RightAtWall) = wallNext;
    // Without a door the first panel's inner end may meet the other side's wall.
    e.InnerEndAtWall = !rules_.Profile->HasDoor && j == 0 && Unit().Slots(!left)[0].Kind == "Wall";
    return e;
}

// Finds the slot a fitting's panel text refers to and sets left to its side. Codes outside the
// range are pulled to the nearest end, so the index always fits. The result refers to the unit's
// own slot.
const PanelSlot& ProductFormFrame::RecordSlot(const std::string& panelLoc, bool& left) {
    left = IsLeftPanelText(panelLoc);
    const int slot = std::clamp(ClampLocationCode(panelLoc), 0, kLastKindSlot);
    return Unit().Slots(left)[slot];
}

// The glass's whole width, including the parts that stand on the buttress: 20 with seats of 4 and
// 2 makes 26.
double ProductFormFrame::FullWidth(const PanelSlot& s) {
    return s.Width + s.ButtressWidth + s.ButtressWidth2;
}

namespace {

// Robe holes are not drilled within 1 1/2" of the glass's edge.
bool NearEdge(const ManualHookRecord& h) {
    // Over is measured across the full glass, seats included. On a 30 wide panel a hook at 1.25 or
    // at 29 is too near, and one at 15 is not.
    bool left = false;
    const double full = ProductFormFrame::FullWidth(ProductFormFrame::RecordSlot(h.PanelLoc, left));
    return h.Over <= 1.5 || h.Over > full - 1.5;
}

std::string NearEdgeLine(const ManualHookRecord& h, const char* what) {
    return "! Robe hook on " + h.PanelLoc + what + basic::Str(h.Over) +
           "\" from the edge is within 1 1/2\" of the panel's edge.";
}

}  // namespace

// Marks the hooks as deleted but keeps their records, and NearEdge remembers the reason. Later
// calls skip the test for them yet still report them, while a hook deleted for another reason
// stays silent.
std::vector<std::string> ProductFormFrame::FlagHooksNearEdge() {
    std::vector<std::string> told;
    for (ManualHookRecord& h : Unit().ManualHooks) {
        if (!h.Deleted && NearEdge(h)) {
            h.Deleted = true;
            h.NearEdge = true;
        }
        // Told as long as the unit keeps the record, not only once.
        if (h.NearEdge) told.push_back(NearEdgeLine(h, " removed: "));
    }
    return told;
}

// Reports without changing the unit. Hooks already removed by FlagHooksNearEdge are deleted and so
// do not show up here.
std::vector<std::string> ProductFormFrame::HooksNearEdge() const {
    std::vector<std::string> told;
    for (const ManualHookRecord& h : Unit().ManualHooks)
        if (!h.Deleted && NearEdge(h)) told.push_back(NearEdgeLine(h, ": "));
    return told;
}

}  // namespace heavyglass
