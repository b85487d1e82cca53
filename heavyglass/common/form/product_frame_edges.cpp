// The product-form frame's edge choices: top, bottom and wall, the panel
// install style, angled walls, the clamp menu and the counts of manual
// clamps.
#include <utility>

#include "heavyglass/common/form/product_frame.h"
#include "heavyglass/common/parts/clamp_placement.h"
#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/settings_values.h"
#include "heavyglass/common/state/unit_state.h"
#include "platform/basic/numbers.h"
#include "platform/forms/host.h"

namespace heavyglass {

namespace {

using SharedVariables::Unit;

// One question about the manual clamps of an edge: its text, the test for such clamps and the call
// that deletes them.
struct EdgeQuestion {
    const char* text;
    bool (*has)();
    void (*remove)();
};
// ApplyEdgeChoice indexes this table by FrameEdge, so the rows must keep the order top, bottom,
// wall.
constexpr EdgeQuestion kQuestions[] = {
    {"Do you want to delete manual clamps located to top of panels", HasTopManualClamps,
     DeleteTopManualClamps},
    {"Do you want to delete manual clamps located on curbs, seats and rises", HasBottomManualClamps,
     DeleteBottomManualClamps},
    {"Do you want to delete manual clamps located on walls", HasWallManualClamps,
     DeleteWallManualClamps}};

}  // namespace

// Every group of buttons, menu and list may be missing from a form, so each is tested before it is
// wired. The edge buttons pass their index on, and the three click methods all end in
// ApplyEdgeChoice.
void ProductFormFrame::WireEdges() {
    if (n_.optTop) n_.optTop->OnClick([this](int i) { optTop_Click(i); });
    if (n_.optBtm) n_.optBtm->OnClick([this](int i) { optBtm_Click(i); });
    if (n_.optWall) n_.optWall->OnClick([this](int i) { optWall_Click(i); });
    if (forms::Menu* clamps = n_.mnuClamp) {
        // The clamp menu opens on release of the right button over any edge button; the other
        // buttons are ignored here.
        auto popup = [this, clamps](int, int button, int, double, double) {
            if (button == forms::vbRightButton) PopupMenu(*clamps);
        };
        for (auto* buttons : {n_.optTop, n_.optBtm, n_.optWall})
            if (buttons) buttons->OnMouseUp(popup);
        if (n_.cmdClamps) n_.cmdClamps->Click = [this, clamps] { PopupMenu(*clamps); };
    }
    if (n_.cmbPanelInstallStyle)
        n_.cmbPanelInstallStyle->Click = [this] { cmbPanelInstallStyle_Click(); };
    if (forms::Menu* m = n_.mnuOffsetClamps)
        m->Click = [this, m] {
            m->SetChecked(!m->Checked());
            Unit().OffsetClamps = m->Checked();
            display();
        };
    if (forms::Menu* m = n_.mnuIncludeGTG)
        m->Click = [this, m] {
            m->SetChecked(!m->Checked());
            // A sleeve-over top does not go with this switch, so the mark just set is taken off
            // again. ApplyEdgeChoice does the same when that top is chosen later.
            if (Unit().AtTop == kSleeveOver) m->SetChecked(false);
            display();
        };
    if (forms::Menu* m = n_.mnuThumb)
        m->Click = [m] {
            m->SetChecked(!m->Checked());
            Unit().ThumbNotch = m->Checked();
        };
    if (forms::Menu* m = n_.mnuManualClamp)
        m->Click = [this, m] {
            UnitState& u = Unit();
            m->SetChecked(!m->Checked());
            u.manualClamps = m->Checked();
            // Switching manual clamps off while some are placed needs the dealer's consent. On a
            // No, the mark and the unit's flag both go back to on, and the return skips the
            // recompute since nothing has changed.
            if (!u.manualClamps &&
                (HasWallManualClamps() || HasBottomManualClamps() || HasTopManualClamps())) {
                if (forms::MsgBox("Do you want to delete manual Clamps", forms::vbYesNo) !=
                    forms::vbYes) {
                    m->SetChecked(true);
                    u.manualClamps = true;
                    return;
                }
                DeleteWallManualClamps();
                DeleteBottomManualClamps();
                DeleteTopManualClamps();
            }
            display();
        };
}

// Chooses a button from code so that its click handler runs once in either case. Setting an unset
// button triggers the handler by itself, hence the return; a button already set would stay silent,
// so its handler is called directly. An index without a button does nothing.
void ProductFormFrame::SelectEdge(forms::ControlArray<forms::OptionButton>& buttons, int i) {
    forms::OptionButton* b = buttons.Find(i);
    if (!b) return;
    if (!b->Value()) {
        b->SetValue(true);
        return;
    }
    // Chosen already: the handler runs all the same.
    if (&buttons == n_.optTop)
        optTop_Click(i);
    else if (&buttons == n_.optBtm)
        optBtm_Click(i);
    else
        optWall_Click(i);
}

// The wording depends on whether the unit's clamps are placed by hand or automatically.
void ProductFormFrame::ClampNote() {
    if (!n_.lblNote) return;
    n_.lblNote->SetCaption(Unit().manualClamps
                               ? "The selected option requires clamps to be located manually"
                               : "Clamps located automatically cannot be moved but you can turn "
                                 "them off and locate all clamps manually. See check box on "
                                 "options screen.");
}

// The common path of the three edges. Manual clamps are settled first, then the choice and its gap
// are stored, the note is updated and the form recomputed. A No to the clamp question leaves the
// unit's choice unchanged.
void ProductFormFrame::ApplyEdgeChoice(FrameEdge edge, int i) {
    UnitState& u = Unit();
    auto* buttons = edge == kTopEdge ? n_.optTop : edge == kBottomEdge ? n_.optBtm : n_.optWall;
    // Only choices 0 to 2 raise the question; with any other, the manual clamps stay and the
    // choice goes ahead.
    const EdgeQuestion& q = kQuestions[edge];
    // The recompute asks nothing: the dealer was asked when the wall was chosen.
    if (i >= 0 && i <= 2 && !quietChoice_ && q.has()) {
        if (forms::MsgBox(q.text, forms::vbYesNo) != forms::vbYes) {
            // The clamps stay, and so does the choice they were placed for.
            const int before = edge == kTopEdge      ? u.AtTop
                               : edge == kBottomEdge ? u.AtBtm
                                                     : u.AtWall;
            if (buttons && before != i) {
                // The click has already moved the button, so the old one is selected again. That
                // comes back into this method, where the quiet flag keeps the same question from
                // being asked twice. The former flag value is put back afterwards, in case the
                // call was already a quiet one.
                const bool was = std::exchange(quietChoice_, true);
                SelectEdge(*buttons, before);
                quietChoice_ = was;
            }
            return;
        }
        q.remove();
    }
    const EdgeKind kind = edge == kTopEdge      ? EdgeKind::Top
                          : edge == kBottomEdge ? EdgeKind::Bottom
                                                : EdgeKind::Wall;
    // These are references into the unit, so the assignments below change its fields directly.
    int& choice = edge == kTopEdge ? u.AtTop : edge == kBottomEdge ? u.AtBtm : u.AtWall;
    double& gap = edge == kTopEdge ? u.TopGap : edge == kBottomEdge ? u.BtmGap : u.WallGap;
    // Called before the new choice is stored, while the unit still holds the previous one.
    EdgeChoiceTaken(edge, i);
    choice = i;
    // A choice without a row in the table leaves both the gap and the note as they are. Otherwise
    // the gap follows from the row, the install style and the present gap.
    if (const GapRow* row = FindGapRow(*rules_.EdgeGaps, kind, i)) {
        gap = GapOf(*row, u.PanelInstall, gap);
        if (row->Clamps)
            ClampNote();
        else if (n_.lblNote)
            n_.lblNote->SetCaption("");
    }
    if (edge == kTopEdge && i == kSleeveOver && n_.mnuIncludeGTG)
        n_.mnuIncludeGTG->SetChecked(false);
    display();
}

void ProductFormFrame::optTop_Click(int i) { ApplyEdgeChoice(kTopEdge, i); }
void ProductFormFrame::optBtm_Click(int i) { ApplyEdgeChoice(kBottomEdge, i); }
void ProductFormFrame::optWall_Click(int i) { ApplyEdgeChoice(kWallEdge, i); }

// The text must match a style name exactly, capitals included; the result is its index, or -1 when
// nothing matches.
int InstallStyleOf(const std::string& text) {
    for (int i = 0; i < static_cast<int>(std::size(kInstallStyleNames)); ++i)
        if (text == kInstallStyleNames[i]) return i;
    return -1;
}

void ProductFormFrame::cmbPanelInstallStyle_Click() {
    UnitState& u = Unit();
    const int style = InstallStyleOf(n_.cmbPanelInstallStyle->Text());
    if (style < 0) return;
    // Only a real change of style clears the confirmation. That lets SetupInstallStyle apply the
    // style's defaults, and makes ConfirmOptions show the options again.
    if (style != u.PanelInstall) {
        u.PanelInstall = style;
        u.OptionsConfirmed = false;
    }
    SetupInstallStyle(style);
}

// Works in two halves: the buttons are enabled, disabled and cleared to suit the style every time,
// while the default choices are applied only to a unit whose options are unconfirmed. The style
// must be a valid index of the Styles table.
void ProductFormFrame::SetupInstallStyle(int style) {
    if (!n_.optTop || !n_.optBtm) return;
    auto& optTop = *n_.optTop;
    auto& optBtm = *n_.optBtm;
    const InstallStyleRow& row = rules_.Styles->at(static_cast<size_t>(style));
    // A choice the form has no button for (a top without Header) is passed over.
    auto each = [](forms::ControlArray<forms::OptionButton>& buttons, const std::vector<int>& list,
                   auto&& step) {
        for (int i : list)
            if (forms::OptionButton* b = buttons.Find(i)) step(*b);
    };
    // Bottom buttons in neither list keep their state, and one in both ends up disabled, since
    // that list runs second.
    each(optBtm, row.BottomEnabled, [](forms::OptionButton& b) { b.SetEnabled(true); });
    each(optBtm, row.BottomDisabled, [](forms::OptionButton& b) { b.SetEnabled(false); });
    // Unlike the bottom, every top button is set one way or the other: with 0 and 2 listed, button
    // 1 is disabled.
    for (int i : optTop.Indices()) {
        bool on = false;
        for (int e : row.TopEnabled) on = on || e == i;
        optTop(i).SetEnabled(on);
    }
    each(optTop, row.TopCleared, [](forms::OptionButton& b) { b.SetValue(false); });
    each(optBtm, row.BottomCleared, [](forms::OptionButton& b) { b.SetValue(false); });
    // Confirmed options are the dealer's own, so no default may overwrite them.
    if (Unit().OptionsConfirmed) return;
    // The setting name may be null, so that is tested first; the std::string makes this a
    // comparison of text and not of pointers.
    const bool slideIn = row.TopSetting && std::string(row.TopSetting) == "TopSlideIn";
    auto topSetting = [&] {
        if (!row.TopSetting) return;
        const std::string text =
            Settings::Text(rules_.Profile->Section, row.TopSetting, row.TopSettingDefault);
        if (auto choice = TopDefaultChoice(text, slideIn)) SelectEdge(optTop, *choice);
    };
    if (row.TopDefault >= 0) SelectEdge(optTop, row.TopDefault);
    // The stored top choice is applied before or after the heights and channels, as the row says.
    // Each selection recomputes the form, so the order decides what the other edges hold at that
    // moment.
    if (!row.TopSettingAfterChannels) topSetting();
    if (row.DoorTakesUnitHeight || row.HeightSplit) ApplyStyleHeights(row);
    if (row.ChannelDefaults) ApplyChannelDefaults();
    if (row.TopSettingAfterChannels) topSetting();
}

void ProductFormFrame::ApplyStyleHeights(const InstallStyleRow& row) {
    forms::TextBox* door = n_.txtDrHeight;
    forms::TextBox* unit = n_.txtUnitHeight;
    if (!door || !unit) return;
    if (row.DoorTakesUnitHeight && unit->Text() != door->Text()) door->SetText(unit->Text());
    // The split applies only while the two texts are equal: 78 and 78 become a door of 77.625 and
    // a unit of 78.375. They then differ, so running this step again does not move them further.
    if (row.HeightSplit && unit->Text() == door->Text()) {
        // Both heights are read before either box is written, because on a form without panels a
        // change of the door height also writes the unit box. Writing the unit last lets its own
        // value stand.
        const double doorHeight = Inches(door) - 0.375, unitHeight = Inches(unit) + 0.375;
        door->SetText(basic::Str(doorHeight));
        unit->SetText(basic::Str(unitHeight));
    }
}

// The stored channel names, or the profile's defaults where none are stored, are turned into
// button numbers. A name that gives no choice leaves its edge alone.
void ProductFormFrame::ApplyChannelDefaults() {
    const char* section = rules_.Profile->Section;
    const std::string bottom = Settings::Text(section, "BtmChanN", rules_.BottomChannelDefault);
    const std::string wall = Settings::Text(section, "WallChanN", rules_.WallChannelDefault);
    if (auto choice = ChannelDefaultChoice(bottom); choice && n_.optBtm)
        SelectEdge(*n_.optBtm, *choice);
    if (auto choice = ChannelDefaultChoice(wall); choice && n_.optWall)
        SelectEdge(*n_.optWall, *choice);
}

// Collects the angled walls named in the slot lists and returns whether there were any. Both names
// are cleared first, so a wall no longer listed does not linger in the unit.
bool ProductFormFrame::ApplyAngledWalls() {
    UnitState& u = Unit();
    for (forms::ComboBox* plumb : {n_.cmbLeftWallPlumb, n_.cmbRightWallPlumb})
        if (plumb) plumb->SetEnabled(true);
    u.LeftAngledWall.clear();
    u.RightAngledWall.clear();
    bool found = false;
    for (int i = 0; i <= rules_.SlotKinds->LastSlot; ++i)
        for (bool left : {true, false}) {
            const forms::ComboBox* list = Lists(left).Find(i);
            const std::string text = list ? list->Text() : "";
            // The text must begin with "Wall" and go on after it; plain "Wall" is passed over.
            // When several slots of one side qualify, the highest slot's text stays.
            if (text.rfind("Wall", 0) != 0 || text == "Wall") continue;
            (left ? u.LeftAngledWall : u.RightAngledWall) = text;
            found = true;
        }
    // Angled walls force this wall choice. It is skipped when the unit and the button already
    // agree, since selecting it would start another recompute. The quiet flag keeps the clamp
    // question away.
    if (found && n_.optWall && (u.AtWall != kOpenTop || !(*n_.optWall)(kOpenTop).Value())) {
        quietChoice_ = true;
        SelectEdge(*n_.optWall, kOpenTop);
        quietChoice_ = false;
    }
    return found;
}

// Counts the manual clamps of one panel whose location code is among the given edges. A loc of 1
// means the left side and anything else the right. For loc 1 and index 2, a record counts when its
// panel location starts with L and has code 2.
int ProductFormFrame::ManualClampCount(int loc, int index, std::initializer_list<int> edges) const {
    const char side = loc == 1 ? 'L' : 'R';
    int n = 0;
    for (const ManualClampRecord& r : Unit().ManualClamps) {
        // The empty test must come first, as the next one reads the first character.
        if (r.PanelLoc.empty() || r.PanelLoc[0] != side || ClampLocationCode(r.PanelLoc) != index)
            continue;
        const int code = ClampLocationCode(r.ClampLocation);
        for (int e : edges) n += code == e ? 1 : 0;
    }
    return n;
}

// Across these three methods, code 3 is the top, 4, 5 and 7 are the bottom, and 1 and 2 are the
// left and right walls.
int ProductFormFrame::manualClampOnTop(int loc, int index) const {
    return ManualClampCount(loc, index, {3});
}
int ProductFormFrame::manualClampOnBtm(int loc, int index) const {
    return ManualClampCount(loc, index, {4, 5, 7});
}
int ProductFormFrame::manualClampOnWall(int loc, int index) const {
    // Needed because ManualClampCount would take any other loc for the right side.
    if (loc != 1 && loc != 2) return 0;
    // With an angled wall beyond the panel, no wall clamps are counted.
    if (IsAngledWallBeyond(loc == 1, index)) return 0;
    return ManualClampCount(loc, index, {loc == 1 ? 1 : 2});
}

}  // namespace heavyglass
