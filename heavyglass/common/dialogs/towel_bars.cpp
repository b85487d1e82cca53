/*
 * Lets the user place towel bars by hand and checks each one against the panel's measures before
 * it enters the unit. Picking a panel runs FillTbarSizes, which sets Width, Height and Rise and
 * lists the sizes that fit; picking a size sets Span and BackToBack. The distance checks, the two
 * placing buttons and CheckTowelBar work from those shared values, so the panel comes first, then
 * the size. AddClicked puts an accepted bar in the list view, and SaveList rebuilds the unit's
 * records from that view; FillList goes the other way.
 */
#include "heavyglass/common/dialogs/towel_bars.h"

#include "heavyglass/common/contract/form_names.h"
#include "heavyglass/common/contract/heavy_glass_form.h"
#include "heavyglass/common/dialogs/handles.h"
#include "heavyglass/common/profile/dialog_rules.h"
#include "heavyglass/common/state/dimensions.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/common/state/vocabulary.h"
#include "platform/basic/error.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"

namespace heavyglass {

namespace {

using SharedVariables::Unit;

// Text that is not a number counts as 0, so CDbl sees only what IsNumeric accepts.
double BarNumber(const std::string& text) { return basic::IsNumeric(text) ? basic::CDbl(text) : 0; }

bool BarKindHas(const std::string& kind, const char* mark) {
    return kind.find(mark) != std::string::npos;
}

// Smallest must equal the lowest entry of Sizes: FillTbarSizes tests it alone to decide that no
// bar fits. An empty BackToBack means the family offers no such bars.
struct BarFamily {
    HandleFamily Family;
    int Smallest;
    std::vector<int> Sizes, BackToBack;
};
const BarFamily kBarFamilies[] = {{HandleFamily::Plain, 18, {18, 20, 24, 27}, {18, 24}},
                                  {HandleFamily::Deluxe, 24, {24, 30}, {}},
                                  {HandleFamily::Ladder, 18, {18, 24}, {}}};

}  // namespace

frmTbars::frmTbars() : frmPanelStrip("frmTbars", "Manually Add Towel Bar") {
    AddListAndExit({"Panel", "Span", "From Side", "From Bottom"});
    cmbTbarType.SetStyle(forms::ComboStyle::DropdownList);
    cmdCenter.SetToolTipText("Center Horizontally");
    for (forms::TextBox* b : {&txtTbarDistance1, &txtTbarDistance2}) {
        b->SetToolTipText("Enter distance in whole numbers");
        b->KeyPress = [](int& key) {
            if (key == 13) key = 0;
        };
        // The box's address tells DistanceLeft which limits apply; a distance out of range cancels
        // the move out of the box.
        b->Validate = [this, b](bool& cancel) {
            cancel = !DistanceLeft(*b, b == &txtTbarDistance1);
        };
    }
    cmbTbarType.Click = [this] {
        const std::string text = cmbTbarType.Text();
        const size_t mark = text.find('"');
        // The span is read back from the list text, so the items must keep the inch mark straight
        // after the number: 24" BTB Tbar gives 24 and "01". The prompt has no mark and gives 0.
        Span = mark == std::string::npos ? 0 : basic::CInt(BarNumber(text.substr(0, mark)));
        BackToBack = BarKindHas(text, "BTB") ? "01" : "00";
    };
    cmdCenter.Click = [this] {
        txtTbarDistance1.SetText(basic::Str(SharedControls::RoundUpTo16th((Width - Span) / 2)));
    };
    if (RunningDialogs().TowelBarCenterVertically) cmdHandle.SetCaption("Center Vert");
    cmdHandle.Click = [this] {
        const UnitState& u = Unit();
        // Both results are measured from the panel's own bottom, the figure the box holds.
        // Matching the handle therefore takes off the bottom gap and, on a buttress panel, Rise.
        const double fromBottom = RunningDialogs().TowelBarCenterVertically
                                      ? (Height - u.BtmGap - u.TopGap) / 2
                                      : u.cpRise + u.cpSpan + 0.375 - u.BtmGap - Rise;
        txtTbarDistance2.SetText(basic::Str(SharedControls::RoundUpTo16th(fromBottom)));
    };
}

void frmTbars::Form_Load() {
    LoadStripAndList(
        "Add panels before trying to locate towel bars manually.\r\nChanges to existing panels in "
        "this unit can erase entries.");
}

void frmTbars::FillList() {
    for (const ManualTbarRecord& t : Unit().ManualTbars) {
        if (t.Deleted) continue;
        const int row = lv->AddItem(t.PanelLoc);
        // The tag's first character is CS and its last is BTB; SaveList reads them back by
        // position.
        lv->SetItemTag(row, std::string(t.CS ? "1" : "0") + (t.BTB ? "1" : "0"));
        lv->SetSubItem(row, 1, std::to_string(t.Span));
        lv->SetSubItem(row, 2, basic::Str(t.FromSide));
        lv->SetSubItem(row, 3, basic::Str(t.FromBottom));
    }
}

void frmTbars::FillTbarSizes() {
    Label3.SetCaption("");
    cmbTbarType.Clear();
    cmbTbarType.AddItem("Select T-bar Size");
    txtTbarDistance1.SetText("");
    txtTbarDistance2.SetText("");
    // A span left from the previous panel would distort the side limit and the centering.
    Span = 0;
    if (const auto panel = PickedDoorLinePanel()) {
        // Its own measures: the slot beside it is another panel.
        Width = panel->Width + panel->Notch.Seat + panel->Notch.Seat2;
        Height = panel->Height;
        Rise = 0;
        Label1.SetCaption("inches from door edge");
    } else {
        const PanelSlot& s = PickedSlotValues();
        Width = s.Width + s.ButtressWidth + s.ButtressWidth2;
        // The height is taken at the edge next to the door, which is the right edge of a left
        // panel.
        Height = PickedLeft() ? s.HeightR : s.HeightL;
        // Rise stays 0 for a notched panel, though its slot keeps the notch's rise in
        // ButtressHeight; CheckTowelBar reads it there.
        Rise = BarKindHas(PickedKind(), "But") ? s.ButtressHeight : 0;
        Label1.SetCaption(PickedLeft() ? "inches from left edge" : "inches from right edge");
    }
    const DialogRules& rules = RunningDialogs();
    const HandleFamily family = rules.TowelBarsByHandle
                                    ? SharedVariables::HandleFamilyOf(Unit().DoorHandle)
                                    : HandleFamily::Plain;
    const double margin = rules.TowelBarMargin;
    for (const BarFamily& f : kBarFamilies) {
        if (f.Family != family) continue;
        // A bar must be strictly shorter than the width less the margin. With a margin of 3, a
        // 24-inch panel leaves 21, so the Plain family offers 18 and 20, and 18 back-to-back.
        if (Width - margin <= f.Smallest) {
            Label3.SetCaption("This " + basic::Str(Width) +
                              "\" panel is too small for the smallest t-bar(" +
                              std::to_string(f.Smallest) + "\")");
            Frame2.SetVisible(false);
            break;
        }
        for (int size : f.Sizes)
            if (Width - margin > size) cmbTbarType.AddItem(std::to_string(size) + "\" Tbar");
        for (int size : f.BackToBack)
            if (Width - margin > size) cmbTbarType.AddItem(std::to_string(size) + "\" BTB Tbar");
    }
    cmbTbarType.SetListIndex(0);
}

bool frmTbars::DistanceLeft(forms::TextBox& box, bool fromSide) {
    Label3.SetCaption("");
    const std::string text = basic::Trim(box.Text());
    if (!basic::IsNumeric(text)) {
        // Leaving with an emptied box is allowed, since CheckTowelBar refuses a blank distance
        // when the bar is added.
        box.SetText("");
        return true;
    }
    // The rounded value is put back in the box and is the one tested, so the user sees the figure
    // that will be stored.
    const double v = SharedControls::RoundUpTo16th(basic::CDbl(text));
    box.SetText(basic::Str(v));
    // With Width 30 and Span 24 the side distance runs from 1.5 to 4.5. With Height 72 the bottom
    // distance runs from 15 to 57, or from 4 to 68 when Rise is above 0.
    const double least = fromSide ? 1.5 : Rise > 0 ? 4 : 15;
    const double most = fromSide ? Width - Span - 1.5 : Height - least;
    if (v < least) {
        Label3.SetCaption("This distance is too small. Min value is " + basic::Str(least));
        return false;
    }
    if (v > most) {
        Label3.SetCaption("This distance is too large. Max value is " + basic::Str(most));
        return false;
    }
    return true;
}

bool frmTbars::CheckTowelBar() {
    Label3.SetCaption("");
    forms::Control* missing = nullptr;
    if (cmbTbarType.ListIndex() <= 0)
        missing = &cmbTbarType;
    else if (basic::Trim(txtTbarDistance1.Text()).empty())
        missing = &txtTbarDistance1;
    else if (basic::Trim(txtTbarDistance2.Text()).empty())
        missing = &txtTbarDistance2;
    if (missing) {
        // Focus moves before the message is set, because DistanceLeft clears Label3 if the move
        // makes a box validate. A failure to take focus is ignored so that the message still
        // appears.
        basic::IgnoringErrors([missing] { missing->SetFocus(); });
        Label3.SetCaption("In-Valid Tbar option. Check your selections");
        return false;
    }
    // Panels are matched by caption, the same text AddClicked stores as the row's first column.
    for (const ManualTbarRecord& t : Unit().ManualTbars)
        if (!t.Deleted && t.PanelLoc == PanelCaption()) {
            Label3.SetCaption("This panel already has a t-bar");
            return false;
        }
    const std::string kind = PickedKind();
    const double from = BarNumber(txtTbarDistance1.Text());
    const double bottom = BarNumber(txtTbarDistance2.Text());
    // The edge and notch tests only mark the refusal and go on, so a later test can replace the
    // message with its own.
    bool refused = false;
    const bool level = BarKindHas(kind, "Lev"), buttress = BarKindHas(kind, "But");
    const auto doorLine = PickedDoorLinePanel();
    // The box was checked against the span of that moment; a longer size picked afterwards is
    // caught here. Width 30, Span 24 and a distance of 5 give 29, past the limit of 28.5.
    if ((level || buttress || doorLine || BarKindHas(kind, "Nch")) && Span + from > Width - 1.5) {
        Label3.SetCaption("The distance from edge (" + txtTbarDistance1.Text() +
                          "\") will locate the t-bar closer than 1.5\" from the opposite edge");
        refused = true;
    }
    // A notched panel's bar stays clear of the notch: above its rise, or
    // beside its seat.
    const PanelSlot& s = PickedSlotValues();
    // A door-line panel is judged by its own notch, other panels by their kind, where level and
    // buttress kinds do not count as notched.
    const bool notched =
        doorLine ? doorLine->Notch.Seat > 0 : BarKindHas(kind, "Nch") && !level && !buttress;
    const double rise = doorLine ? doorLine->Notch.Rise : s.ButtressHeight;
    const double bottomWidth = doorLine ? doorLine->Width : s.Width;
    // Both conditions must hold to refuse. With a rise of 10 and a bottom width of 20, an 18-inch
    // bar set 1.5 in ends at 19.5, past 18.5, so it must sit at least 14 up.
    if (notched && bottom < rise + 4 && Span + from > bottomWidth - 1.5) {
        Label3.SetCaption("T-bar is too close to notch");
        refused = true;
    }
    const int finish = Unit().ColorCode;
    // These finish codes rule out back-to-back bars on any panel. The color's name comes from the
    // active window's control and is left blank if that is not found.
    if (BackToBack == "01" && (finish == 2 || finish == 11 || finish == 12)) {
        forms::Form* product = ActiveWindow();
        const forms::Control* color = product ? product->Find(names::cmbColor) : nullptr;
        Label3.SetCaption("Back-to-back towel bars not available in " +
                          (color ? color->Get("Text").value_or("") : std::string()));
        return false;
    }
    return !refused;
}

void frmTbars::AddClicked() {
    if (!CheckTowelBar()) return;
    // The row has to be in the list before SaveList runs, because the unit's records are rebuilt
    // from the rows alone.
    const int row = lv->AddItem(PanelCaption());
    lv->SetItemTag(row, BackToBack);
    lv->SetSubItem(row, 1, std::to_string(Span));
    lv->SetSubItem(row, 2, txtTbarDistance1.Text());
    lv->SetSubItem(row, 3, txtTbarDistance2.Text());
    SaveList();
    Redisplay();
    Frame2.SetVisible(false);
}

void frmTbars::SaveList() {
    std::vector<ManualTbarRecord>& bars = Unit().ManualTbars;
    // FillList skips records marked Deleted, so they have no row and are dropped for good by this
    // rebuild.
    bars.clear();
    // List rows count from 1, and subitems 1 to 3 are span, side distance and bottom distance, as
    // FillList and AddClicked write them.
    for (int i = 1; i <= lv->ItemCount(); ++i) {
        const auto& row = lv->ListItem(i);
        ManualTbarRecord t;
        t.PanelLoc = row.text;
        t.Span = static_cast<int16_t>(basic::CInt(BarNumber(lv->SubItem(i, 1))));
        t.FromSide = BarNumber(lv->SubItem(i, 2));
        t.FromBottom = BarNumber(lv->SubItem(i, 3));
        // An untagged row reads as neither CS nor BTB; the empty test also keeps front and back
        // off an empty string.
        t.CS = !row.tag.empty() && row.tag.front() == '1';
        t.BTB = !row.tag.empty() && row.tag.back() == '1';
        bars.push_back(t);
    }
}

}  // namespace heavyglass
