/*
 * Runs the entry dialog for one panel slot on either side of the unit and stores its sizes, return
 * angle and miter choice in the shared unit state. Form_Load picks the slot, shows the boxes its
 * kind needs and fills them from the slot itself or from the slot before it. Heights form a chain:
 * a door-side height comes in, UpdateHeights applies steps and levels, and the far height is where
 * the next slot starts. Save normalises and checks the texts before WriteSlot changes the slot and
 * the product window, while Cancel leaves just a flag.
 */
#include "heavyglass/common/dialogs/panel_entry.h"

#include <cmath>

#include "heavyglass/common/contract/form_names.h"
#include "heavyglass/common/contract/heavy_glass_form.h"
#include "heavyglass/common/dialogs/panel_pictures.h"
#include "heavyglass/common/profile/dialog_rules.h"
#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/choice_lists.h"
#include "heavyglass/common/state/dimensions.h"
#include "heavyglass/common/state/settings_values.h"
#include "heavyglass/common/state/unit_state.h"
#include "platform/basic/error.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/forms/host.h"

namespace heavyglass {

// The first height box named is the one nearer the door. Left panels are counted from right to
// left, so that is the R box here and the L box for the right side.
const PanelEntrySide kLeftPanelEntry{true,
                                     "frmLeftPanelEntry",
                                     "txtPanelHeightR",
                                     "txtPanelHeightL",
                                     names::txtUnitHeight,
                                     names::txtDrHeight,
                                     names::PostLeftOfDoor,
                                     names::cmbLeftOfDoor,
                                     "from Right to Left",
                                     "Left"};
const PanelEntrySide kRightPanelEntry{false,
                                      "frmRightPanelEntry",
                                      "txtPanelHeightL",
                                      "txtPanelHeightR",
                                      names::txtUnitHeight2,
                                      names::txtDrHeight2,
                                      names::PostRightOfDoor,
                                      names::cmbRightOfDoor,
                                      "from Left to Right",
                                      "Right"};

namespace {

using SharedVariables::Unit;

constexpr int kHalfInchTint = 0x00C0EEFF, kThreeEighthsTint = 0x00C0FFFF;
// The position in this list is the miter mode itself: it indexes mOption, is kept in miterMode_
// and is stored as MiterStyle. Reordering the captions would change the meaning of stored units.
constexpr const char* kMiterModes[] = {"Divided between panels", "Fully miter this panel",
                                       "Fully miter prev panel", "Not mitered"};

// The match is case-sensitive and finds the mark anywhere in the kind's text, so one kind can
// carry several marks.
bool KindHas(const std::string& text, const char* mark) {
    return text.find(mark) != std::string::npos;
}

// Text that is no number counts as 0 instead of raising an error, so the heights can be worked out
// while a box still holds its placeholder letter.
double EntryNumber(const std::string& text) {
    return basic::IsNumeric(text) ? basic::CDbl(text) : 0;
}

std::string DecimalText(double v) { return basic::Str(v); }

void ShowEntryRow(forms::Control& label, forms::Control& box, bool show) {
    label.SetVisible(show);
    box.SetVisible(show);
}

// The message comes first and the focus moves after it. A focus that fails is ignored, so the
// refusal itself still stands.
void RefuseEntry(const std::string& text, forms::Control* focus) {
    forms::MsgBox(text, forms::vbOKOnly, "Error");
    if (focus) basic::IgnoringErrors([&] { focus->SetFocus(); });
}

}  // namespace

// The side is kept for the form's whole life and decides which height box is the door side, which
// slots are written and which product controls are read.
frmPanelEntry::frmPanelEntry(const PanelEntrySide& side)
    : Form(side.FormName, "Select Post"), side_(side), rules_(RunningDialogs()) {
    EnterMovesFocus();
    const std::string direction = side.Direction;
    lblSoffit.SetCaption("Soffit " + direction);
    lblLevel1.SetCaption("Curb " + direction);
    lblLevel2.SetCaption("Buttress(1) " + direction);
    lblLevel3.SetCaption("Buttress(2) " + direction);
    optPost(0).SetCaption("90 return");
    optPost(1).SetCaption("135 return");
    ckReverse.SetCaption(rules_.ReverseCaption);
    for (int i = 0; i <= 3; ++i) mOption(i).SetCaption(kMiterModes[i]);
    lblmsg.SetForeColor(0x0000FF);
    lblmsg.SetFontSize(7);
    lblmsg.SetWordWrap(true);
    for (forms::ComboBox* c : {&cmbSoffit, &cmbLevel, &cmbLevel2, &cmblevel3, &cmbBP1, &cmbBP2})
        c->SetStyle(forms::ComboStyle::DropdownList);
    for (forms::ComboBox* c : {&cmbLevel, &cmbLevel2, &cmblevel3})
        c->SetToolTipText("Relative to the width of this panel");
    for (forms::TextBox* b :
         {&txtPanelWidth, &txtButtressWidth, &txtButtressHeight, &txtButtressWidth2,
          &txtButtressHeight2, &txtPanelHeightR, &txtPanelHeightL, &txtADJPost})
        b->SetText("0");
    // Both heights are results of the chain, so they start locked. The door-side one can be opened
    // for a correction through mnuFix, which is shown as a popup.
    txtPanelHeightR.SetLocked(true);
    txtPanelHeightL.SetLocked(true);
    mnuFix.SetVisible(false);
    // Without miter modes the choice of 135, the angle box and the four miter options go, but
    // txtADJPost still carries the angle that CheckPost and WriteSlot read.
    if (!rules_.MiterModes) {
        optPost(1).SetVisible(false);
        ShowEntryRow(lblAdjPost, txtADJPost, false);
        for (int i = 0; i <= 3; ++i) mOption(i).SetVisible(false);
    }
    // Wiring comes last, so the texts set above do not reach PostChanged or the other handlers
    // while the form is still being built.
    Wire();
}

const char* frmPanelEntry::UnitHeightBox() const {
    // Without a door the unit has one height for both sides.
    return RunningProgram().HasDoor ? side_.UnitHeight : names::txtUnitHeight;
}

// The index is clamped, so asking for the slot after the last one gives the last one again. The
// result is a reference into the shared unit state: writing to it changes the unit at once.
PanelSlot& frmPanelEntry::Slot(int i) const {
    std::vector<PanelSlot>& side = Unit().Slots(side_.Left);
    return side.at(static_cast<size_t>(std::clamp(i, 0, kSlotCount - 1)));
}

// Reads the default property of a named control on the product window. Without a window, a control
// or a value it gives an empty text, which EntryNumber turns into 0.
std::string frmPanelEntry::ProductText(const char* name) const {
    forms::Form* f = ActiveWindow();
    forms::Control* c = f ? f->Find(name) : nullptr;
    return c ? c->Get(c->DefaultProperty()).value_or("") : "";
}

// The order of the tests matters. "Lev" wins over the other marks, and "But" is tested before
// "Nch" so that a kind with both becomes ButtressNotch and not Notched.
frmPanelEntry::Class frmPanelEntry::KindClass() const {
    if (KindHas(kind_, "Lev")) return Class::Level;
    if (KindHas(kind_, "But"))
        return KindHas(kind_, "Nch") ? Class::ButtressNotch : Class::Buttress;
    if (KindHas(kind_, "Nch")) return KindHas(kind_, "Dbl") ? Class::DoubleNotch : Class::Notched;
    return Class::Other;
}

void frmPanelEntry::Wire() {
    for (forms::TextBox* b :
         {&txtPanelWidth, &txtButtressWidth, &txtButtressHeight, &txtButtressWidth2,
          &txtButtressHeight2, &txtPanelHeightL, &txtPanelHeightR, &txtADJPost}) {
        b->KeyPress = [](int& key) {
            if (key == 13) key = 0;
        };
        // The whole text is selected on entry, so typing replaces the placeholder letter or the
        // "0" instead of adding to it.
        b->GotFocus = [b] {
            b->SetSelStart(0);
            b->SetSelLength(static_cast<long>(b->Text().size()));
        };
    }
    txtButtressHeight.LostFocus = [this] { ButtressHeightLeft(false); };
    txtButtressHeight2.LostFocus = [this] { ButtressHeightLeft(true); };
    // A new soffit or level changes the far height at once. The plumb lists have no part in
    // UpdateHeights and are left out here.
    for (forms::ComboBox* c : {&cmbSoffit, &cmbLevel, &cmbLevel2, &cmblevel3})
        c->Click = [this] { UpdateHeights(); };
    // The return choices just write the angle into txtADJPost. That text is what is checked and
    // stored, and its Change handler picks the fitting miter mode.
    optPost(0).Click = [this] { txtADJPost.SetText("90"); };
    optPost(1).Click = [this] { txtADJPost.SetText("135"); };
    txtADJPost.Change = [this] { PostChanged(); };
    for (int i = 0; i <= 3; ++i) mOption(i).Click = [this, i] { miterMode_ = i; };
    // The caption is settled on the mouse press because Click reads it afterwards. A shift-click
    // ticks the box as "Stock-Custom"; a plain click then still sees stockCustom_ set, keeps that
    // caption and unticks it, and the next plain click brings back "KD this panel".
    ckGlassKD.MouseDown = [this](int, int shift, double, double) {
        const bool stock = rules_.StockCustom && (shift == forms::vbShiftMask || stockCustom_);
        ckGlassKD.SetCaption(stock ? "Stock-Custom" : "KD this panel");
    };
    ckGlassKD.Click = [this] {
        stockCustom_ =
            ckGlassKD.Value() == forms::vbChecked && ckGlassKD.Caption() == "Stock-Custom";
    };
    lblPanelWidth.MouseUp = [this](int button, int, double, double) {
        if (button == forms::vbRightButton) PopupMenu(mnuSplit);
    };
    // Halves the typed width for two equal panels, so 30.5 becomes 15.25. The other half is not
    // entered anywhere: this slot alone is changed.
    mnuSplitPanels.Click = [this] {
        if (!basic::IsNumeric(txtPanelWidth.Text())) return;
        const double half =
            SharedControls::RoundUpTo16th(EntryNumber(txtPanelWidth.Text()) / 2, true);
        txtPanelWidth.SetText(DecimalText(half));
    };
    DoorSideLabel().MouseUp = [this](int button, int, double, double) {
        if (button == forms::vbRightButton) PopupMenu(mnuFix);
    };
    // Opens the door-side height for one correction. The Validate handler below locks it again
    // once a number has been accepted.
    mnuFixHt.Click = [this] {
        DoorSide().SetLocked(false);
        basic::IgnoringErrors([this] { DoorSide().SetFocus(); });
    };
    // A locked box passes untouched. CheckFraction reports failure through the shared EntryError
    // flag, so the flag is cleared first or an old failure would refuse a good entry. Cancelling
    // keeps the user in the box, and the far height is recomputed before the box is locked again.
    DoorSide().Validate = [this](bool& cancel) {
        if (DoorSide().Locked()) return;
        Unit().EntryError = false;
        SharedControls::CheckFraction(DoorSide());
        if (Unit().EntryError || !basic::IsNumeric(DoorSide().Text())) {
            if (!Unit().EntryError) forms::MsgBox("Type mismatch");
            cancel = true;
            return;
        }
        DoorSide().SetText(DecimalText(EntryNumber(DoorSide().Text())));
        UpdateHeights();
        DoorSide().SetLocked(true);
    };
    cmdSave.Click = [this] { Save(); };
    cmdCancel.Click = [this] { Cancel(); };
}

// The order here counts: the caption is set before SetReturnOptions reads it, and LayOutKind puts
// placeholder letters into the boxes before the fill steps replace them with sizes.
void frmPanelEntry::Form_Load() {
    const UnitState& u = Unit();
    slot_ = std::clamp(u.CurrentSlot, 0, kLastPanelSlot);
    kind_ = Slot(slot_).Kind;
    SetCaption(kind_);
    setPicture(kind_);
    // An inline panel has no return, so its angle is 180 and the post frame is hidden. IsMitered
    // takes the hidden frame as not mitered unless the rules go by the miter choice alone.
    if (KindHas(kind_, "Inline")) {
        if (forms::Form* f = ActiveWindow())
            if (forms::Label* post = f->Find<forms::Label>(side_.Posts, slot_))
                post->SetCaption("Inline");
        frmPost.SetVisible(false);
        txtADJPost.SetText("180");
    } else {
        // A new return starts square, also where the square choice is then
        // locked (a buttress beside the door): its post box is hidden.
        if (!Slot(slot_).Change) optPost(0).SetValue(true);
        // This must follow the square choice above: PostChanged refuses "90" once optPost(0) is
        // disabled, and a new panel would then open with a message and an empty angle.
        SetReturnOptions();
    }
    ShowEntryRow(lblSoffit, cmbSoffit, rules_.Soffit);
    if (rules_.Soffit) ChoiceLists::FillLevelList(cmbSoffit);
    LayOutKind();
    forms::Form* product = ActiveWindow();
    auto* glass = product ? product->Find<forms::ComboBox>(names::cmbDrGlass) : nullptr;
    // The first glass in the product's list rules this box out; a window without that list leaves
    // it shown. WriteSlot counts a hidden box as unticked.
    ckGlassKD.SetVisible(!glass || glass->ListIndex() != 0);
    if (Slot(slot_).Change)
        FillExistingPanel();
    else
        FillNewPanel();
    basic::IgnoringErrors([this] {
        if (txtPanelWidth.Visible())
            txtPanelWidth.SetFocus();
        else if (txtButtressWidth.Visible())
            txtButtressWidth.SetFocus();
    });
    const bool half = side_.Left ? u.LPnlHalf : u.RPnlHalf;
    fraSizes.SetBackColor(half ? kHalfInchTint : kThreeEighthsTint);
    fraLevels.SetBackColor(half ? kHalfInchTint : kThreeEighthsTint);
}

// A kind without a picture leaves the present image and tag as they are.
void frmPanelEntry::setPicture(const std::string& kind) {
    const std::string name = PictureName(ShapeOfKind(kind), side_.Left);
    if (name.empty()) return;
    Image1.SetPicture(PanelPicture(name, 100, 150, true));
    Image1.SetTag(name);
}

// Limits just the buttress kinds: square is off in slot 0 and after a level panel. The previous
// kind is read from the product window's list, not from the stored slot.
void frmPanelEntry::SetReturnOptions() {
    frmPost.SetVisible(true);
    if (!KindHas(Caption(), "But")) return;
    bool previousLevel = false;
    if (slot_ > 0)
        if (forms::Form* f = ActiveWindow())
            if (auto* list = f->Find<forms::ComboBox>(side_.Kinds, slot_ - 1))
                previousLevel = KindHas(list->Text(), "Lev");
    optPost(0).SetEnabled(slot_ != 0 && !previousLevel);
}

// Hides every size row, then shows those of the kind. Visibility is more than looks here:
// CheckSizes and Save test visible boxes, and LevelOf counts a hidden list as 0.
void frmPanelEntry::LayOutKind() {
    struct Row {
        forms::Label* label;
        forms::Control* box;
    };
    const Row sizes[] = {{&lblPanelWidth, &txtPanelWidth},
                         {&lblButtressWidth, &txtButtressWidth},
                         {&lblButtressHeight, &txtButtressHeight},
                         {&lblButtressWidth2, &txtButtressWidth2},
                         {&lblButtressHeight2, &txtButtressHeight2},
                         {&lblBP1, &cmbBP1},
                         {&lblBP2, &cmbBP2},
                         {&lblLevel1, &cmbLevel},
                         {&lblLevel2, &cmbLevel2},
                         {&lblLevel3, &cmblevel3}};
    for (const Row& r : sizes) ShowEntryRow(*r.label, *r.box, false);
    // The letter is a placeholder without digits. It counts as 0 in the height sums, and Save
    // refuses it if the user leaves it in place.
    auto show = [](forms::Label& label, forms::TextBox& box, const char* letter) {
        ShowEntryRow(label, box, true);
        box.SetText(letter);
    };
    auto list = [](forms::Label& label, forms::ComboBox& box, bool plumb) {
        ShowEntryRow(label, box, true);
        box.Clear();
        plumb ? ChoiceLists::FillPlumbList(box) : ChoiceLists::FillLevelList(box);
    };
    switch (KindClass()) {
        case Class::Level:
            show(lblPanelWidth, txtPanelWidth, "A");
            list(lblLevel1, cmbLevel, false);
            break;
        case Class::ButtressNotch:
            show(lblButtressWidth, txtButtressWidth, "A");
            show(lblButtressHeight, txtButtressHeight, "B");
            show(lblButtressWidth2, txtButtressWidth2, "C");
            show(lblButtressHeight2, txtButtressHeight2, "D");
            list(lblBP2, cmbBP2, true);
            // The first plumb list appears in slot 0 alone, as a later buttress has a panel before
            // it. When it stays hidden, WriteSlot stores an empty Plumb1.
            if (slot_ == 0 && rules_.ButtressPlumb1) list(lblBP1, cmbBP1, true);
            list(lblLevel2, cmbLevel2, false);
            list(lblLevel3, cmblevel3, false);
            break;
        case Class::Buttress:
            show(lblButtressWidth, txtButtressWidth, "A");
            show(lblButtressHeight, txtButtressHeight, "B");
            if (slot_ == 0 && rules_.MiterModes && rules_.ButtressPlumb1)
                list(lblBP1, cmbBP1, true);
            list(lblLevel2, cmbLevel2, false);
            break;
        case Class::DoubleNotch:
            show(lblPanelWidth, txtPanelWidth, "A");
            show(lblButtressWidth, txtButtressWidth, "C");
            show(lblButtressHeight, txtButtressHeight, "B");
            show(lblButtressWidth2, txtButtressWidth2, "E");
            show(lblButtressHeight2, txtButtressHeight2, "D");
            list(lblBP1, cmbBP1, true);
            list(lblBP2, cmbBP2, true);
            list(lblLevel1, cmbLevel, false);
            list(lblLevel2, cmbLevel2, false);
            list(lblLevel3, cmblevel3, false);
            break;
        case Class::Notched:
            show(lblPanelWidth, txtPanelWidth, "A");
            show(lblButtressWidth, txtButtressWidth, "C");
            show(lblButtressHeight, txtButtressHeight, "B");
            list(lblBP1, cmbBP1, true);
            list(lblLevel1, cmbLevel, false);
            list(lblLevel2, cmbLevel2, false);
            break;
        case Class::Other:
            break;
    }
    // Slot 0 beside a notched door-line panel stands on that panel's step.
    if (KindClass() == Class::Buttress && slot_ == 0 && rules_.Slot0ButtressFromDoorPanel) {
        HeavyGlassForm* f = ActiveForm();
        const bool handleRight = ProductText(names::OptHandleRight) == "True";
        // With the handle on the right the left side is the fixed one, and with it on the left the
        // right side is. The two flags are therefore equal exactly when this side is fixed.
        const bool fixed = side_.Left == handleRight;
        // Both rises less both seat levels give the step: rises of 12 and 6 with seat levels of
        // 0.25 and 0 give 17.75. Without a notch the placeholder stays for the user to replace.
        if (auto n = f ? (fixed ? f->FixedNotch() : f->ExtraNotch()) : std::nullopt)
            txtButtressHeight.SetText(DecimalText(n->Rise + n->Rise2 - n->SeatLev - n->Seat2Lev));
    }
}

// Slot 0 starts from the unit height, and a later slot starts from the far height of the slot
// before it. UpdateHeights at the end derives this panel's own far height from that start.
void frmPanelEntry::FillNewPanel() {
    const PanelSlot* prev = slot_ > 0 ? &Slot(slot_ - 1) : nullptr;
    const double prevFar = prev ? (side_.Left ? prev->HeightL : prev->HeightR) : 0;
    if (!prev) {
        DoorSide().SetText(ProductText(UnitHeightBox()));
        // Without a door there is no opening to fill: the width is the user's.
        if (KindHas(kind_, "Inline") && RunningProgram().HasDoor) {
            // An inline panel fills what the door and an inline panel on the other side leave of
            // the opening: a total of 60 with a door of 28 and 12 opposite gives 20.
            const PanelSlot& other = (side_.Left ? Unit().RightSlots : Unit().LeftSlots)[0];
            const double beside = KindHas(other.Kind, "Inline") ? other.Width : 0;
            txtPanelWidth.SetText(DecimalText(EntryNumber(ProductText(names::txtTotal)) -
                                              EntryNumber(ProductText(names::txtDoorWidth)) -
                                              beside));
        }
    } else {
        // The previous panel's far height already has its steps taken off. After a notch from 72
        // down by 12, that height is 60 and steps is 12.
        const double steps = prev->ButtressHeight + prev->ButtressHeight2;
        switch (KindClass()) {
            case Class::ButtressNotch:
                if (!rules_.NotchedButtressOnButtressStep && KindHas(prev->Kind, "But")) {
                    DoorSide().SetText(DecimalText(prevFar));
                } else if (KindHas(prev->Kind, "But") || KindHas(prev->Kind, "Nch")) {
                    // The step belongs to the previous panel, so it is copied and locked. The lock
                    // also keeps ButtressHeightLeft from taking it off the door side a second
                    // time.
                    txtButtressHeight.SetText(DecimalText(steps));
                    txtButtressHeight.SetLocked(true);
                    DoorSide().SetText(DecimalText(prevFar));
                } else {
                    DoorSide().SetText(DecimalText(prevFar + steps));
                }
                break;
            case Class::Buttress:
                txtButtressHeight.SetText(DecimalText(steps));
                // Without a step before it, the box stays open, and ButtressHeightLeft takes the
                // typed height off when the user leaves it.
                txtButtressHeight.SetLocked(steps > 0);
                DoorSide().SetText(DecimalText(prevFar));
                break;
            case Class::Other:
                break;
            default:
                DoorSide().SetText(DecimalText(prevFar));
        }
    }
    UpdateHeights();
}

// Shows the stored slot and then decides which boxes may still change, since panels further from
// the door were sized from this one.
void frmPanelEntry::FillExistingPanel() {
    const PanelSlot& s = Slot(slot_);
    if (s.Post != 0) {
        // The sign of Post holds the reverse tick and its size holds the angle: -135 ticks
        // ckReverse and shows 135.
        ckReverse.SetValue(s.Post < 0 ? forms::vbChecked : forms::vbUnchecked);
        const int post = std::abs(s.Post);
        if (post == 90) optPost(0).SetValue(true);
        if (post == 135) optPost(1).SetValue(true);
        txtADJPost.SetText(std::to_string(post));
    }
    if (s.GlassKD || s.StockCustom) {
        // The caption is set before the tick because the Click handler reads it to decide between
        // the two meanings.
        ckGlassKD.SetCaption(s.StockCustom ? "Stock-Custom" : "KD this panel");
        ckGlassKD.SetValue(forms::vbChecked);
        stockCustom_ = s.StockCustom;
    }
    if (rules_.Soffit) cmbSoffit.SetText(s.Soffit.empty() ? "Level" : s.Soffit);
    auto number = [](forms::TextBox& box, double v) { box.SetText(DecimalText(v)); };
    // An empty stored choice shows as the neutral one, and a text the list does not take is passed
    // over so that the rest of the panel still loads.
    auto choice = [](forms::ComboBox& list, const std::string& v, const char* neutral) {
        basic::IgnoringErrors([&] { list.SetText(v.empty() ? neutral : v); });
    };
    DoorSide().SetText(DecimalText(side_.Left ? s.HeightR : s.HeightL));
    const Class c = KindClass();
    if (c == Class::Level || c == Class::Notched || c == Class::DoubleNotch)
        number(txtPanelWidth, s.Width);
    if (c != Class::Level && c != Class::Other) {
        number(txtButtressWidth, s.ButtressWidth);
        number(txtButtressHeight, s.ButtressHeight);
        txtButtressHeight.SetLocked(c == Class::Buttress || c == Class::ButtressNotch);
        choice(cmbBP1, s.Plumb1, "Plumb");
        choice(cmbLevel2, s.Level2, "Level");
    }
    if (c == Class::ButtressNotch || c == Class::DoubleNotch) {
        number(txtButtressWidth2, s.ButtressWidth2);
        number(txtButtressHeight2, s.ButtressHeight2);
        txtButtressHeight2.SetLocked(c == Class::ButtressNotch);
        choice(cmbBP2, s.Plumb2, "Plumb");
        choice(cmblevel3, s.Level3, "Level");
    }
    if (c == Class::Level || c == Class::Notched || c == Class::DoubleNotch)
        choice(cmbLevel, s.Level1, "Level");
    // The heights are computed after the sizes and lists are in place; earlier, the far height
    // would have been built from placeholders.
    UpdateHeights();
    lblmsg.SetCaption(std::string("Some fields are locked. Sizes in the panel ") + side_.LockSide +
                      " of this one were calculated by these choices.");
    // "Wall" in the next slot means this panel is the last. Any other kind there was sized from
    // this panel's far height, so the levels and steps that feed it are locked.
    const std::string next = Slot(slot_ + 1).Kind;
    if (next != "Wall") {
        for (forms::ComboBox* l : {&cmbLevel, &cmbLevel2, &cmblevel3}) l->SetLocked(true);
        txtButtressHeight.SetLocked(true);
        txtButtressHeight2.SetLocked(true);
    } else if (slot_ == 0) {
        txtButtressHeight.SetLocked(false);
        txtButtressHeight2.SetLocked(false);
        lblmsg.SetCaption("");
    } else {
        // As the last panel but not the first, a step stays locked where the slot before it has
        // one, because the two must meet at the same height.
        txtButtressHeight.SetLocked(Slot(slot_ - 1).ButtressHeight > 0);
        txtButtressHeight2.SetLocked(Slot(slot_ - 1).ButtressHeight2 > 0);
    }
    // An unmitered panel shows mode 3 whatever style is stored. This comes last because setting
    // the angle above runs PostChanged, which picks a mode of its own; miterMode_ is also set by
    // hand for programs that show no miter options.
    const int mode = s.MiterGlass ? std::clamp(s.MiterStyle, 0, 3) : 3;
    if (rules_.MiterModes) mOption(mode).SetValue(true);
    miterMode_ = mode;
}

// A list the kind does not use adds nothing, even if it still holds a text.
double frmPanelEntry::LevelOf(const forms::ComboBox& list) const {
    return list.Visible() ? ChoiceLists::LevelValue(list.Text()) : 0;
}

// Derives the far height from the door-side height. A buttress's first height is not taken off
// here because its door side already starts above it; a notch steps within the panel, so its
// height is. For a double notch, 80 less 10 and 5 plus a curb level of 0.25 gives 65.25.
void frmPanelEntry::UpdateHeights() {
    const double r = EntryNumber(DoorSide().Text());
    const double h1 = EntryNumber(txtButtressHeight.Text()),
                 h2 = EntryNumber(txtButtressHeight2.Text());
    const double soffit = rules_.Soffit ? ChoiceLists::LevelValue(cmbSoffit.Text()) : 0;
    const double curb = LevelOf(cmbLevel), b1 = LevelOf(cmbLevel2), b2 = LevelOf(cmblevel3);
    double far = 0;
    switch (KindClass()) {
        case Class::Level:
            far = r + curb - soffit;
            break;
        case Class::Buttress:
            far = r + b1 - soffit;
            break;
        case Class::ButtressNotch:
            far = r - h2 + b1 + b2 - soffit;
            break;
        case Class::Notched:
            far = r - h1 + curb + b1 - soffit;
            break;
        case Class::DoubleNotch:
            far = r - h1 - h2 + curb + b1 + b2 - soffit;
            break;
        // A kind without a formula keeps the far height it has.
        case Class::Other:
            return;
    }
    Far().SetText(DecimalText(far));
}

// Takes a newly typed step off the heights when the user leaves its box, then locks the box. Text
// that is no number changes nothing and leaves the box open.
void frmPanelEntry::ButtressHeightLeft(bool second) {
    forms::TextBox& box = second ? txtButtressHeight2 : txtButtressHeight;
    // A height is taken off once: a locked box has been taken already.
    if (box.Locked()) return;
    Unit().EntryError = false;
    SharedControls::CheckFraction(box);
    if (Unit().EntryError || !basic::IsNumeric(box.Text())) return;
    const double unit = EntryNumber(ProductText(UnitHeightBox()));
    const double h = EntryNumber(box.Text());
    // A stored panel's heights already have the old step taken off, so they restart from the unit
    // height: 80 with a new step of 20 gives 60. A new panel subtracts from the height on show.
    const bool changing = Slot(slot_).Change;
    if (second) {
        Far().SetText(DecimalText(changing ? unit - EntryNumber(txtButtressHeight.Text()) - h
                                           : EntryNumber(Far().Text()) - h));
    } else if (!kind_.empty() && (kind_[0] == 'L' || kind_[0] == 'B')) {
        DoorSide().SetText(DecimalText(changing ? unit - h : EntryNumber(DoorSide().Text()) - h));
        Far().SetText(DecimalText(changing ? unit - h : EntryNumber(Far().Text()) - h));
    } else {
        Far().SetText(DecimalText(changing ? unit - h : EntryNumber(Far().Text()) - h));
    }
    // The far height is worked out again from the door side, with the levels and soffit included.
    UpdateHeights();
    box.SetLocked(true);
}

// Picks a miter mode for each change of the angle text. Slot 0 has no panel before it to share a
// miter with, so an angled return takes mode 1 there and mode 0 elsewhere; square takes mode 3.
// The comparison is on the text, so "90.0" does not count as square.
void frmPanelEntry::PostChanged() {
    if (!rules_.MiterModes) return;
    if (txtADJPost.Text() != "90") {
        mOption(slot_ == 0 ? 1 : 0).SetValue(true);
    } else if (optPost(0).Enabled()) {
        mOption(3).SetValue(true);
    } else {
        forms::MsgBox("Use a notched panel to step over onto a buttress before the return",
                      forms::vbOKOnly, "90 deg post is disabled.");
        txtADJPost.SetText("");
    }
}

// With miter modes the choice decides. Without them, a return is mitered when its angle is not 90
// or when square is disabled for the panel.
bool frmPanelEntry::IsMitered() const {
    if (!frmPost.Visible() && !rules_.MiterByChoiceAlone) return false;
    if (rules_.MiterModes) return miterMode_ != 3;
    return EntryNumber(txtADJPost.Text()) != 90 || !optPost(0).Enabled();
}

// Returns true when the angle may be stored. A kind ending in "Inline" passes at once, as it has
// no return to check.
bool frmPanelEntry::CheckPost() {
    if (basic::Right(kind_, 6) == "Inline") return true;
    const std::string text = basic::Trim(txtADJPost.Text());
    if (text.empty()) {
        RefuseEntry("Post Not Selected", &txtADJPost);
        return false;
    }
    const double a = EntryNumber(text);
    if (!basic::IsNumeric(text) || a < 90 || a > 180) {
        txtADJPost.SetText("0");
        RefuseEntry("Enter Adj post value between 90 and 180 degrees", &txtADJPost);
        return false;
    }
    if (!rules_.MiterModes) return true;
    // The angle is rounded before it is sorted: 95.4 becomes 95 and is square, 95.5 becomes 96 and
    // is angled. 180 falls in neither group and meets none of the miter rules below.
    const int angle = static_cast<int>(std::lround(a));
    const bool square = angle >= 90 && angle <= 95, angled = angle >= 96 && angle <= 179;
    // A refusal also selects a valid mode, but the save still stops, so the user sees the new
    // choice before saving again.
    auto refuse = [this](const char* text, int mode) {
        RefuseEntry(text, nullptr);
        mOption(mode).SetValue(true);
        return false;
    };
    if (slot_ != 0 && square && (miterMode_ == 1 || miterMode_ == 2))
        return refuse("Miter option not valid", 0);
    if (slot_ == 0 && square && miterMode_ != 3) return refuse("This panel cannot be mitered", 3);
    if (slot_ == 0 && angled && (miterMode_ == 0 || miterMode_ == 2))
        return refuse("This panel can only be mitered fully", 1);
    // This is a warning and not a refusal: the panel can still be stored unmitered.
    if (angled && miterMode_ == 3)
        forms::MsgBox("Not mitering will leave gaps", forms::vbOKOnly, "Warning");
    return true;
}

// Stops at the first visible box that is empty or "0" and puts the focus there. Other text is left
// to Save's own test for a number.
bool frmPanelEntry::CheckSizes() {
    const std::pair<forms::TextBox*, const char*> checks[] = {
        {&txtPanelWidth, "Panel width not accepted"},
        {&txtButtressWidth, "Buttress width not accepted"},
        {&txtButtressHeight, "Buttress height not accepted"},
        {&txtButtressWidth2, "Buttress width2 not accepted"},
        {&txtButtressHeight2, "Buttress height2 not accepted"},
        {&txtPanelHeightL, "Panel height not accepted"},
        {&txtPanelHeightR, "Panel height not accepted"}};
    for (const auto& [box, text] : checks) {
        const std::string t = basic::Trim(box->Text());
        if (box->Visible() && (t.empty() || t == "0")) {
            RefuseEntry(text, box);
            return false;
        }
    }
    return true;
}

// Despite the name, true means that both checks passed. The size check is skipped after a refused
// angle, so the user gets one message at a time, and EntryErrorFlag tells the rest of the program
// the result.
bool frmPanelEntry::Error() {
    Unit().EntryErrorFlag = 0;
    if (CheckPost() && CheckSizes()) return true;
    Unit().EntryErrorFlag = 1;
    return false;
}

// The setting holds user names separated by commas. Blanks around a listed name are ignored, but
// the name must otherwise match exactly; a missing setting lets nobody past.
bool frmPanelEntry::MayOverrideChecks() const {
    if (!rules_.SaveOverrideUsers || !Start().Program) return false;
    const std::string users =
        Settings::Text(Start().Program->Section, rules_.SaveOverrideUsers, "");
    for (const std::string& name : basic::Split(users, ","))
        if (!name.empty() && basic::Trim(name) == Start().UserName) return true;
    return false;
}

void frmPanelEntry::Save() {
    const std::pair<forms::TextBox*, forms::Label*> sizes[] = {
        {&txtPanelWidth, &lblPanelWidth},
        {&txtButtressWidth, &lblButtressWidth},
        {&txtButtressHeight, &lblButtressHeight},
        {&txtButtressWidth2, &lblButtressWidth2},
        {&txtButtressHeight2, &lblButtressHeight2},
        {&txtPanelHeightL, &label2},
        {&txtPanelHeightR, &Label1}};
    // What was typed: normalising may turn a word or nothing into "0".
    std::vector<std::string> typed;
    for (const auto& [box, label] : sizes) {
        typed.push_back(basic::Trim(box->Text()));
        SharedControls::CheckFraction(*box);
    }
    // Error runs first for everyone, so a user allowed past the checks still sees their messages
    // and EntryErrorFlag is still set.
    if (!Error() && !MayOverrideChecks()) return;
    // Not even a user allowed past the checks stores a size that is no number.
    for (size_t i = 0; i < typed.size(); ++i) {
        forms::TextBox& box = *sizes[i].first;
        // The text as typed must hold a digit and the normalised text must be a number. An
        // untouched "A" is thus refused even if normalising made it "0". Both lists share one
        // order, so the same index fits both.
        const bool digits = typed[i].find_first_of("0123456789") != std::string::npos;
        if (box.Visible() && (!digits || !basic::IsNumeric(basic::Trim(box.Text())))) {
            RefuseEntry("Type mismatch: " + sizes[i].second->Caption() + " \"" + typed[i] +
                            "\" is no number",
                        &box);
            return;
        }
    }
    WriteSlot();
    Unload();
}

// Stores the checked entry in the slot first and then brings the product window in line. Fields
// the kind does not use keep what the slot held before.
void frmPanelEntry::WriteSlot() {
    PanelSlot& s = Slot(slot_);
    auto size = [](const forms::TextBox& box) {
        return SharedControls::RoundUpTo16th(EntryNumber(basic::Trim(box.Text())));
    };
    s.HeightL = size(txtPanelHeightL);
    s.HeightR = size(txtPanelHeightR);
    const long angle = std::lround(EntryNumber(txtADJPost.Text()));
    const int sign = ckReverse.Value() == forms::vbChecked ? -1 : 1;
    // Reverse is stored as the sign, so 135 with the tick becomes -135, which FillExistingPanel
    // splits again.
    s.Post = static_cast<int16_t>(std::clamp(angle, -32768L, 32767L) * sign);
    s.MiterGlass = IsMitered();
    s.MiterStyle = miterMode_;
    const bool ticked = ckGlassKD.Visible() && ckGlassKD.Value() == forms::vbChecked;
    // One tick stands for two flags and the caption tells which, so a slot has at most one of them
    // set.
    s.StockCustom = ticked && ckGlassKD.Caption() == "Stock-Custom";
    s.GlassKD = ticked && !s.StockCustom;
    if (rules_.Soffit) s.Soffit = cmbSoffit.Text();
    const Class c = KindClass();
    if (c == Class::Level || c == Class::Notched || c == Class::DoubleNotch) {
        s.Width = size(txtPanelWidth);
        s.Level1 = cmbLevel.Text();
    }
    if (c != Class::Level && c != Class::Other) {
        s.ButtressWidth = size(txtButtressWidth);
        s.ButtressHeight = size(txtButtressHeight);
        s.Level2 = cmbLevel2.Text();
        s.Plumb1 = cmbBP1.Visible() ? cmbBP1.Text() : "";
    }
    if (c == Class::ButtressNotch || c == Class::DoubleNotch) {
        s.ButtressWidth2 = size(txtButtressWidth2);
        s.ButtressHeight2 = size(txtButtressHeight2);
        s.Level3 = cmblevel3.Text();
        s.Plumb2 = cmbBP2.Text();
    }
    forms::Form* product = ActiveWindow();
    // The slot is already stored at this point; without a product window just its captions and
    // total are passed over.
    if (!product) return;
    if (auto* post = product->Find<forms::Label>(side_.Posts, slot_)) {
        post->SetCaption(angle == 180 ? "Inline" : std::to_string(angle * sign) + " Deg");
        post->SetToolTipText("Change Sizes");
    }
    // The total opening takes at least the door and the inline panels beside it.
    if (!RunningProgram().HasDoor) return;
    // The total is raised when it is too small but not lowered: a door of 28 with inline panels of
    // 20 and 15 needs 63, so 60 becomes 63 and 70 stays.
    double width = EntryNumber(ProductText(names::txtDoorWidth));
    for (const PanelSlot* beside : {&Unit().LeftSlots[0], &Unit().RightSlots[0]})
        if (KindHas(beside->Kind, "Inline")) width += beside->Width;
    if (auto* total = product->Find<forms::TextBox>(names::txtTotal))
        if (EntryNumber(total->Text()) < width) total->SetText(DecimalText(width));
}

// The slot's sizes stay as they were, and the flag tells the opener that this entry was given up.
void frmPanelEntry::Cancel() {
    Slot(slot_).EntryCancelled = true;
    Unload();
}

}  // namespace heavyglass
