/*
 * Runs the strip of panel and door pictures and turns a click on it into a picked panel for the
 * derived dialog. Building the strip gives each picture a tag of kind, slot and side; moving the
 * pointer stores the tag under it, and a click copies that tag into the caption of ll. From then
 * on ll's caption is the pick itself: kind, slot, side, measures and list caption are all worked
 * out from it. A click therefore depends on an earlier mouse move, and the tag's layout on its
 * writers and readers agreeing.
 */
#include "heavyglass/common/dialogs/panel_strip.h"

#include "heavyglass/common/contract/form_names.h"
#include "heavyglass/common/contract/heavy_glass_form.h"
#include "heavyglass/common/dialogs/panel_pictures.h"
#include "heavyglass/common/profile/dialog_rules.h"
#include "heavyglass/common/state/unit_helpers.h"
#include "heavyglass/common/state/unit_state.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/draw/picture.h"
#include "platform/forms/host.h"

namespace heavyglass {

namespace {

using SharedVariables::Unit;

// In pixels; the drawing and the hit test both use them, so the outline and the picked picture
// stay together.
constexpr int kPictureSize = 77, kStripTop = 5;

// Reads the control by name from the active window. A missing window, control or value counts as
// not ticked.
bool ProductTicked(const char* name) {
    forms::Form* f = ActiveWindow();
    forms::Control* c = f ? f->Find(name) : nullptr;
    const std::string v = c ? c->Get("Value").value_or("") : "";
    return v == "1" || v == "True";
}

// A missing control or a text that is no number gives 0, which callers take as not entered.
double ProductNumber(const char* name) {
    forms::Form* f = ActiveWindow();
    forms::Control* c = f ? f->Find(name) : nullptr;
    const std::string v = c ? c->Get("Text").value_or("") : "";
    return basic::IsNumeric(v) ? basic::CDbl(v) : 0;
}

bool IsDoorLineKind(const std::string& kind) { return kind == "Fixed" || kind == "Extra"; }

PanelNotch DoorLineNotch(bool fixed) {
    const HeavyGlassForm* f = ActiveForm();
    const std::optional<PanelNotch> n =
        f ? (fixed ? f->FixedNotch() : f->ExtraNotch()) : std::nullopt;
    return n.value_or(PanelNotch{});
}

// The second seat is tested first, since a double notch has both. Without any seat the panel is
// level, never plain.
PanelShape DoorLineShape(const PanelNotch& n) {
    return n.Seat2 > 0  ? PanelShape::DoubleNotch
           : n.Seat > 0 ? PanelShape::Notched
                        : PanelShape::Level;
}

// "Fixed" and "Extra" carry none of the marks ShapeOfKind looks for and would come out plain, so
// their shape is taken from the form's notch.
PanelShape ShapeOf(const std::string& kind) {
    return IsDoorLineKind(kind) ? DoorLineShape(DoorLineNotch(kind == "Fixed")) : ShapeOfKind(kind);
}

}  // namespace

frmPanelStrip::frmPanelStrip(std::string name, std::string caption)
    : Form(std::move(name), std::move(caption)) {
    EnterMovesFocus();
    Picture1.SetBackColor(0xFFFFFF);
    Picture1.Canvas().SetScaleMode(draw::ScaleMode::Pixels);
    Label3.SetForeColor(0x0000FF);
    Label3.SetFontBold(true);
    Label3.SetWordWrap(true);
    ll.SetFontBold(true);
    Picture1.MouseMove = [this](int, int, double x, double y) { StripMouseMove(x, y); };
    Picture1.Click = [this] { StripClick(); };
}

// To be called from the derived constructor's body: lv is null until then, and the derived class's
// own Command1 buttons, being members, already exist when the array's click handler is set.
void frmPanelStrip::AddListAndExit(std::initializer_list<const char*> columns) {
    lv = &Add<forms::ListView>("lv", {.width = 7000, .height = 1500});
    for (const char* c : columns) lv->AddColumn(c, 1500);
    Add<forms::Label>("Label2", {.caption = "Double click an item to delete", .width = 3000});
    auto& exit =
        Add<forms::CommandButton>("Command1", {.caption = "Exit", .index = 2, .sameRow = true});
    (void)exit;
    // The index tells the buttons apart: 0 adds, 1 closes the entry frame, 2 exits, and 3 on
    // belong to the derived dialog.
    ArrayOf<forms::CommandButton>("Command1").OnClick([this](int i) {
        if (i == 0) AddClicked();
        if (i == 1) Frame2.SetVisible(false);
        if (i == 2) Unload();
        if (i > 2) OtherCommand(i);
    });
    lv->DblClick = [this] {
        // Rows count from 1, so 0 or less means no row is selected.
        const int row = lv->SelectedIndex();
        if (row <= 0) return;
        if (forms::MsgBox(RemovePrompt() + lv->ListItem(row).text, forms::vbYesNo) != forms::vbYes)
            return;
        // The row goes first because SaveList writes what the list then holds, and the main form
        // is redisplayed only after the unit is up to date.
        lv->RemoveItem(row);
        SaveList();
        Redisplay();
    };
}

// Only slot 0 of each side is looked at: it is the panel next to the door, and the sides are
// filled outward from there.
bool frmPanelStrip::HasPanels() {
    // The door line's fixed panel is always there.
    return RunningDialogs().DoorLinePanels ||
           SharedVariables::SlotPresent(Unit().LeftSlots[0].Kind) ||
           SharedVariables::SlotPresent(Unit().RightSlots[0].Kind);
}

void frmPanelStrip::Redisplay() {
    if (HeavyGlassForm* f = ActiveForm()) f->display();
}

// Needs AddListAndExit to have run. The list is filled even when it is then hidden, because
// closing the dialog writes it back to the unit.
void frmPanelStrip::LoadStripAndList(const std::string& noPanels) {
    BuildPanelStrip();
    FillList();
    Frame2.SetVisible(false);
    lv->SetVisible(HasPanels());
    if (!HasPanels()) Label3.SetCaption(noPanels);
}

void frmPanelStrip::Form_Activate() {
    if (forms::Form* f = ActiveWindow()) {
        SetLeft(f->Left() + 800);
        SetTop(f->Top() + 450);
    }
}

void frmPanelStrip::Form_Unload(bool& /*cancel*/) { SaveList(); }

// The tag is the kind, the slot in brackets and the side letter: "Nch Return" in slot 1 on the
// left becomes "Nch Return(1)L" with code 3. PickedKind and PickedSlot count characters from its
// end, so the layout must not change alone.
void frmPanelStrip::AddPicture(const std::string& kind, int slot, bool left) {
    strip_.push_back({kind + "(" + std::to_string(slot) + ")" + (left ? "L" : "R"),
                      StripCode(ShapeOfKind(kind), left)});
}

void frmPanelStrip::BuildPanelStrip() {
    strip_.clear();
    const UnitState& u = Unit();
    // The count of present slots serves as the index limit in both loops, so a side's panels must
    // fill its slots from 0 without a gap.
    auto count = [](const std::vector<PanelSlot>& side) {
        int n = 0;
        for (const PanelSlot& s : side)
            if (SharedVariables::SlotPresent(s.Kind)) ++n;
        return n;
    };
    // Counts down, as slot 0 is next to the door and the strip starts at the outermost left panel.
    for (int i = count(u.LeftSlots) - 1; i >= 0; --i) AddPicture(u.LeftSlots[i].Kind, i, true);
    if (RunningDialogs().DoorLinePanels) {
        AddDoorLine();
    } else if (!u.noDoor && !ProductTicked("optNoDoor")) {
        // A french door shows both leaves, the left-hinged one first.
        const bool french = ProductTicked(names::optFrench);
        if (french || ProductTicked("OptHngLeft")) strip_.push_back({"Door(0)L", 9});
        if (french || ProductTicked("OptHngRight")) strip_.push_back({"Door(0)R", 10});
    }
    for (int i = 0; i < count(u.RightSlots); ++i) AddPicture(u.RightSlots[i].Kind, i, false);
    DrawPanelStrip();
}

// Uses slot 0 in the tags so that they are taken apart like any other. With neither handle side
// ticked nothing is added, not even the door.
void frmPanelStrip::AddDoorLine() {
    const bool extra = OffersExtraPanel() && ProductNumber(names::txtPanel) > 0;
    auto add = [this](const char* kind, bool left) {
        strip_.push_back({std::string(kind) + "(0)" + (left ? "L" : "R"),
                          StripCode(DoorLineShape(DoorLineNotch(kind[0] == 'F')), left)});
    };
    // The handle side puts the door between the fixed panel and the extra one.
    if (ProductTicked(names::OptHandleRight)) {
        // Handle on the right: the fixed panel stands left, the door hinges on the left, and the
        // extra panel is on the right. The other branch is the mirror image.
        add("Fixed", true);
        strip_.push_back({"Door(0)L", 9});
        if (extra) add("Extra", false);
    } else if (ProductTicked(names::OptHandleLeft)) {
        if (extra) add("Extra", true);
        strip_.push_back({"Door(0)R", 10});
        add("Fixed", false);
    }
}

std::optional<frmPanelStrip::DoorLinePanel> frmPanelStrip::PickedDoorLinePanel() const {
    const std::string kind = PickedKind();
    if (!IsDoorLineKind(kind)) return std::nullopt;
    const bool fixed = kind == "Fixed";
    // The entered panel width is the extra panel's; the fixed panel's is replaced below by the one
    // the form works out, or 0 without a form.
    double width = ProductNumber(names::txtPanel);
    if (fixed) {
        const HeavyGlassForm* f = ActiveForm();
        width = f ? f->myFixed().value_or(0) : 0;
    }
    double height = ProductNumber(names::txtUnitHeight);
    // The second unit height holds for the right side only, and only when it is above 0; otherwise
    // both sides take the first.
    if (!PickedLeft() && ProductNumber(names::txtUnitHeight2) > 0)
        height = ProductNumber(names::txtUnitHeight2);
    return DoorLinePanel{width, DoorLineNotch(fixed), height};
}

void frmPanelStrip::DrawPanelStrip() {
    // Control widths are not in pixels: one picture takes 77 * 15.12 = 1164.24, and an empty strip
    // keeps room for one. The form is widened to fit but never narrowed.
    const double width = std::max<size_t>(strip_.size(), 1) * kPictureSize * 15.12;
    Picture1.SetWidth(width);
    if (width > Width()) SetWidth(width + 400);
    draw::Picture& canvas = Picture1.Canvas();
    canvas.SetScaleMode(draw::ScaleMode::Pixels);
    canvas.Cls();
    for (size_t k = 0; k < strip_.size(); ++k) {
        const double x = static_cast<double>(k) * kPictureSize;
        canvas.PaintPicture(*StripPicture(strip_[k].Code, kPictureSize), x, kStripTop);
        // The same bounds as in StripMouseMove: picture 1 covers x 77 to 153 and y 5 to 82. The
        // pointer starts at -1, -1, so nothing is outlined before the first move.
        const bool under = mouseX_ >= x && mouseX_ <= x + kPictureSize - 1 &&
                           mouseY_ >= kStripTop && mouseY_ <= kStripTop + kPictureSize;
        if (under)
            canvas.Line(x, kStripTop, x + kPictureSize - 1, kStripTop + kPictureSize, draw::vbBlack,
                        draw::LineBox::Box);
    }
    Picture1.Refresh();
}

// The position is stored before the redraw, which reads it for the outline. Off the pictures
// hovered_ stays empty, and a click then picks nothing. At x = 107, y = 40 the tag is that of
// entry 1.
void frmPanelStrip::StripMouseMove(double x, double y) {
    mouseX_ = x;
    mouseY_ = y;
    hovered_.clear();
    for (size_t k = 0; k < strip_.size(); ++k) {
        const double left = static_cast<double>(k) * kPictureSize;
        if (x >= left && x <= left + kPictureSize - 1 && y >= kStripTop &&
            y <= kStripTop + kPictureSize)
            hovered_ = strip_[k].Tag;
    }
    DrawPanelStrip();
    ll2.SetCaption(hovered_);
    Picture1.SetToolTipText(hovered_);
    lx.SetCaption(std::to_string(static_cast<int>(x)));
    ly.SetCaption(std::to_string(static_cast<int>(y)));
}

void frmPanelStrip::StripClick() {
    ll.SetCaption(ll2.Caption());
    if (ll.Caption().empty()) return;
    doorPicked_ = false;
    Label3.SetCaption("");
    // Shown before the picture and PanelPicked are handled, since either may hide it again, for a
    // door or a panel that takes no entry.
    Frame2.SetVisible(true);
    if (PickedLeft())
        setPictureL(PickedKind());
    else
        setPictureR(PickedKind());
    if (!doorPicked_) PanelPicked();
}

// Cuts the four characters "(n)L" off the end: "Nch Return(1)L" gives "Nch Return". Nothing picked
// gives an empty kind.
std::string frmPanelStrip::PickedKind() const {
    const std::string& tag = ll.Caption();
    return tag.size() > 4 ? tag.substr(0, tag.size() - 4) : "";
}

// Reads the one digit third from the end, so the tag layout holds for slots 0 to 9. Without a
// digit there the slot is 0.
int frmPanelStrip::PickedSlot() const {
    const std::string& tag = ll.Caption();
    return tag.size() >= 3 && std::isdigit(static_cast<unsigned char>(tag[tag.size() - 3]))
               ? tag[tag.size() - 3] - '0'
               : 0;
}

bool frmPanelStrip::PickedLeft() const {
    return !ll.Caption().empty() && ll.Caption().back() == 'L';
}

// Gives a copy, so changing it does not touch the unit. A door-line panel is no slot of the unit,
// so one is made up for it: a fixed panel 30 wide with a 6 seat and a 10 rise gets Width 30,
// ButtressWidth 6 and ButtressHeight 10.
PanelSlot frmPanelStrip::PickedSlotValues() const {
    const auto line = PickedDoorLinePanel();
    if (!line) {
        const auto& side = Unit().Slots(PickedLeft());
        return side.at(static_cast<size_t>(PickedSlot()));
    }
    PanelSlot s;
    s.Kind = PickedKind();
    s.Width = line->Width;
    s.HeightL = s.HeightR = line->Height;
    s.ButtressWidth = line->Notch.Seat, s.ButtressHeight = line->Notch.Rise;
    s.ButtressWidth2 = line->Notch.Seat2, s.ButtressHeight2 = line->Notch.Rise2;
    return s;
}

// This text is the panel's key in the list and, through SaveList, in the unit's records;
// ListHasPanel compares it exactly.
std::string frmPanelStrip::PanelCaption() const {
    if (IsDoorLineKind(PickedKind())) return PickedKind() + "(0)";
    return std::string(PickedLeft() ? "Left panel(" : "Right panel(") +
           std::to_string(PickedSlot()) + ")";
}

void frmPanelStrip::setPictureL(const std::string& kind) {
    if (kind == "Door") {
        Label3.SetCaption("Option not available for door.");
        // Tells StripClick to leave out PanelPicked, so no entry is prepared for a door.
        doorPicked_ = true;
        Frame2.SetVisible(false);
        return;
    }
    ShowPicture(kind, true);
}

PanelShape frmPanelStrip::PickedShape() const { return ShapeOf(PickedKind()); }

void frmPanelStrip::ShowPicture(const std::string& kind, bool left) {
    Label3.SetCaption("");
    const std::string name = PictureName(ShapeOf(kind), left);
    if (!name.empty()) Image1.SetPicture(PanelPicture(name, 66, 100, true));
}

void frmPanelStrip::setPictureR(const std::string& kind) {
    if (kind == "Door") {
        setPictureL(kind);
        return;
    }
    ShowPicture(kind, false);
}

// One match is enough; before the list view is made the answer is false.
bool frmPanelStrip::ListHasPanel() const {
    const std::string caption = PanelCaption();
    for (int i = 1; lv && i <= lv->ItemCount(); ++i)
        if (lv->ListItem(i).text == caption) return true;
    return false;
}

}  // namespace heavyglass
