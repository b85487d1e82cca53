// frmSwingara's edge choices: top, bottom and wall, the panel install
// style, angled walls, the clamp menu and the counts of manual clamps.
#include "heavyglass/common/form/edge_choices.h"
#include "heavyglass/common/parts/clamp_placement.h"
#include "heavyglass/common/start.h"
#include "heavyglass/common/state/settings_values.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/hinge/frm_swingara.h"
#include "heavyglass/hinge/mod_swingara.h"
#include "platform/forms/host.h"

namespace heavyglass {

namespace {

using SharedVariables::Unit;

// The values index kQuestions, so the order here and the order of its entries must agree.
enum Edge { kTopEdge, kBottomEdge, kWallEdge };

struct EdgeQuestion {
    const char* text;
    bool (*has)();
    void (*remove)();
};
constexpr EdgeQuestion kQuestions[] = {
    {"Do you want to delete manual clamps located to top of panels", HasTopManualClamps,
     DeleteTopManualClamps},
    {"Do you want to delete manual clamps located on curbs, seats and rises", HasBottomManualClamps,
     DeleteBottomManualClamps},
    {"Do you want to delete manual clamps located on walls", HasWallManualClamps,
     DeleteWallManualClamps}};

// Gives the caption of choice i, which must lie in 0 to 7 because nothing checks it. The same
// number is stored in AtTop, AtBtm and AtWall, so moving a caption would change what a stored
// choice is shown as.
const char* EdgeCaption(const std::string& name, int i) {
    static const char* const captions[] = {"Open Top",    "Low Profile", "Hi Profile",
                                           "Panel Clips", "Panel Clamp", "Header",
                                           "Sleeve Over", "X-Hi Profile"};
    return i == 0 && name != "optTop" ? "None" : captions[i];
}

}  // namespace

forms::ControlArray<forms::OptionButton>& frmSwingara::AddEdgeButtons(forms::Form& form,
                                                                      forms::Frame& frame,
                                                                      const char* name,
                                                                      std::vector<int> order) {
    // The caller's order sets the sequence in which buttons are added, while each index stays the
    // choice number, so rearranging a frame does not change the values stored.
    for (int i : order)
        form.Add<forms::OptionButton>(
            name, {.in = &frame, .caption = EdgeCaption(name, i), .index = i, .width = 1500});
    return form.ArrayOf<forms::OptionButton>(name);
}

void frmSwingara::WireEdges() {
    optTop.OnClick([this](int i) { optTop_Click(i); });
    optBtm.OnClick([this](int i) { optBtm_Click(i); });
    optWall.OnClick([this](int i) { optWall_Click(i); });
    auto popup = [this](int, int button, int, double, double) {
        if (button == forms::vbRightButton) PopupMenu(mnuClamp);
    };
    for (auto* buttons : {&optTop, &optBtm, &optWall}) buttons->OnMouseUp(popup);
    fraBottom.SetToolTipText(
        "Will also be used up the face of a buttress in a notched panel scenario");
    fraWallChoice.SetToolTipText("Wall channel choice ");
    for (int i : {4, 7}) optWall(i).SetToolTipText("Locates one(1) clip on wall");
    cmdClamps.Click = [this] { PopupMenu(mnuClamp); };
    cmbPanelInstallStyle.Click = [this] { cmbPanelInstallStyle_Click(); };
    mnuOffsetClamps.Click = [this] {
        mnuOffsetClamps.SetChecked(!mnuOffsetClamps.Checked());
        Unit().OffsetClamps = mnuOffsetClamps.Checked();
        display();
    };
    mnuIncludeGTG.Click = [this] {
        mnuIncludeGTG.SetChecked(!mnuIncludeGTG.Checked());
        // Include GTG cannot stay on under a sleeve-over top: the check just set is cleared again.
        // ApplyEdgeChoice keeps the same rule from the other side when sleeve over is chosen.
        if (Unit().AtTop == kSleeveOver) mnuIncludeGTG.SetChecked(false);
        display();
    };
    mnuThumb.Click = [this] {
        mnuThumb.SetChecked(!mnuThumb.Checked());
        Unit().ThumbNotch = mnuThumb.Checked();
    };
    mnuManualClamp.Click = [this] {
        UnitState& u = Unit();
        mnuManualClamp.SetChecked(!mnuManualClamp.Checked());
        u.manualClamps = mnuManualClamp.Checked();
        // Leaving manual mode with clamps still recorded needs an answer. A no restores both the
        // menu check and the unit flag, which must agree, and returns without a redraw; a yes
        // deletes the records of all three edges.
        if (!u.manualClamps &&
            (HasWallManualClamps() || HasBottomManualClamps() || HasTopManualClamps())) {
            if (forms::MsgBox("Do you want to delete manual Clamps", forms::vbYesNo) !=
                forms::vbYes) {
                mnuManualClamp.SetChecked(true);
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

// Chooses a button from code so that the edge's handler runs whether or not the button was already
// chosen. An index without a button is ignored.
void frmSwingara::SelectEdge(forms::ControlArray<forms::OptionButton>& buttons, int i) {
    forms::OptionButton* b = buttons.Find(i);
    if (!b) return;
    if (!b->Value()) {
        b->SetValue(true);
        return;
    }
    // Chosen already: the handler runs all the same.
    if (&buttons == &optTop)
        optTop_Click(i);
    else if (&buttons == &optBtm)
        optBtm_Click(i);
    else
        optWall_Click(i);
}

void frmSwingara::ClampNote() {
    lblNote.SetCaption(Unit().manualClamps
                           ? "The selected option requires clamps to be located manually"
                           : "Clamps located automatically cannot be moved but you can turn "
                             "them off and locate all clamps manually. See check box on options "
                             "screen.");
}

void frmSwingara::ApplyEdgeChoice(int edge, int i) {
    UnitState& u = Unit();
    auto& buttons = edge == kTopEdge ? optTop : edge == kBottomEdge ? optBtm : optWall;
    const EdgeQuestion& q = kQuestions[edge];
    // The recompute asks nothing: the dealer was asked when the wall was chosen.
    if (i >= 0 && i <= 2 && !quietChoice_ && q.has()) {
        if (forms::MsgBox(q.text, forms::vbYesNo) != forms::vbYes) {
            SelectEdge(buttons, kPanelClips);
            // The nested selection has already stored Panel Clips with its gap and note. Going on
            // would overwrite them with the choice just refused.
            return;
        }
        q.remove();
    }
    const EdgeKind kind = edge == kTopEdge      ? EdgeKind::Top
                          : edge == kBottomEdge ? EdgeKind::Bottom
                                                : EdgeKind::Wall;
    if (edge == kWallEdge && i == kPanelClips) wallOpt = 3;
    int& choice = edge == kTopEdge ? u.AtTop : edge == kBottomEdge ? u.AtBtm : u.AtWall;
    double& gap = edge == kTopEdge ? u.TopGap : edge == kBottomEdge ? u.BtmGap : u.WallGap;
    choice = i;
    if (edge == kTopEdge) u.SleeveOverAtWall = false;
    // A choice without a gap row keeps the gap and the note that were there before.
    if (const GapRow* row = FindGapRow(HingedEdgeGaps(), kind, i)) {
        gap = GapOf(*row, u.PanelInstall, gap);
        if (row->Clamps)
            ClampNote();
        else
            lblNote.SetCaption("");
    }
    // The flag cleared above is set again here, so it is true after sleeve over and false after
    // any other top choice.
    if (edge == kTopEdge && i == kSleeveOver) {
        mnuIncludeGTG.SetChecked(false);
        u.SleeveOverAtWall = true;
    }
    display();
}

void frmSwingara::optTop_Click(int i) { ApplyEdgeChoice(kTopEdge, i); }
void frmSwingara::optBtm_Click(int i) { ApplyEdgeChoice(kBottomEdge, i); }
void frmSwingara::optWall_Click(int i) { ApplyEdgeChoice(kWallEdge, i); }

void frmSwingara::cmbPanelInstallStyle_Click() {
    UnitState& u = Unit();
    const int style = cmbPanelInstallStyle.ListIndex();
    if (style < 0) return;
    // Only a change of style withdraws the confirmation. Picking the same style again keeps
    // confirmed options, and SetupInstallStyle then stops before its defaults.
    if (style != u.PanelInstall) {
        u.PanelInstall = style;
        u.OptionsConfirmed = false;
    }
    SetupInstallStyle(style);
}

void frmSwingara::SetupInstallStyle(int style) {
    const InstallStyleRow& row = InstallStyles().at(static_cast<size_t>(style));
    for (int i : row.BottomEnabled) optBtm(i).SetEnabled(true);
    for (int i : row.BottomDisabled) optBtm(i).SetEnabled(false);
    // Every top button is decided here: one that TopEnabled does not list is switched off. A
    // bottom button in neither of its lists keeps its state.
    for (int i : optTop.Indices()) {
        bool on = false;
        for (int e : row.TopEnabled) on = on || e == i;
        optTop(i).SetEnabled(on);
    }
    // Clearing must come before the defaults below, or it could wipe out a choice they had just
    // made.
    for (int i : row.TopCleared) optTop(i).SetValue(false);
    for (int i : row.BottomCleared) optBtm(i).SetValue(false);
    if (Unit().OptionsConfirmed) return;
    const bool slideIn = row.TopSetting && std::string(row.TopSetting) == "TopSlideIn";
    auto topSetting = [&] {
        if (!row.TopSetting) return;
        const std::string text =
            Settings::Text(kSwingara.Section, row.TopSetting, row.TopSettingDefault);
        if (auto choice = TopDefaultChoice(text, slideIn)) SelectEdge(optTop, *choice);
    };
    // Each selection runs the edge handler, so a later one for the top replaces an earlier one: a
    // row with both a fixed default and a usable setting ends on the setting's choice.
    if (row.TopDefault >= 0) SelectEdge(optTop, row.TopDefault);
    if (!row.TopSettingAfterChannels) topSetting();
    if (row.ChannelDefaults) ApplyChannelDefaults();
    if (row.TopSettingAfterChannels) topSetting();
}

void frmSwingara::ApplyChannelDefaults() {
    const std::string bottom = Settings::Text(kSwingara.Section, "BtmChanN", "Hi Profile");
    const std::string wall = Settings::Text(kSwingara.Section, "WallChanN", "Hi Profile");
    // A stored text that matches no choice leaves its edge untouched.
    if (auto choice = ChannelDefaultChoice(bottom)) SelectEdge(optBtm, *choice);
    if (auto choice = ChannelDefaultChoice(wall)) SelectEdge(optWall, *choice);
}

// Records the angled wall of each side from the slot texts, moves the wall edge to None when there
// is one, and returns whether one was found. Both records are cleared first, so a removed angled
// wall does not linger.
bool frmSwingara::ApplyAngledWalls() {
    UnitState& u = Unit();
    cmbLeftWallPlumb.SetEnabled(true);
    cmbRightWallPlumb.SetEnabled(true);
    u.LeftAngledWall.clear();
    u.RightAngledWall.clear();
    bool found = false;
    for (int i = 0; i <= kLastKindSlot; ++i)
        for (bool left : {true, false}) {
            const std::string& text = (left ? cmbLeftOfDoor : cmbRightOfDoor)(i).Text();
            // The text must begin with Wall and go on; Wall alone is a plain wall. Slots are
            // walked upwards, so if one side has two angled walls the later slot's text is kept.
            if (text.rfind("Wall", 0) != 0 || text == "Wall") continue;
            (left ? u.LeftAngledWall : u.RightAngledWall) = text;
            found = true;
        }
    // Selects None only if the state or the button differs, which spares repeated calls another
    // handler run and redraw. The quiet flag must surround the selection, or the wall's clamp
    // question could appear.
    if (found && (u.AtWall != kOpenTop || !optWall(kOpenTop).Value())) {
        quietChoice_ = true;
        SelectEdge(optWall, kOpenTop);
        quietChoice_ = false;
    }
    return found;
}

// Counts manual clamps on one panel whose location code is among the edges given. Side 1 is L and
// any other value is R; records with an empty panel location are skipped. Two left clamps at index
// 1 with codes 4 and 5 give manualClampOnBtm(1, 1) = 2 and manualClampOnTop(1, 1) = 0.
int frmSwingara::ManualClampCount(int loc, int index, std::initializer_list<int> edges) const {
    const char side = loc == 1 ? 'L' : 'R';
    int n = 0;
    for (const ManualClampRecord& r : Unit().ManualClamps) {
        if (r.PanelLoc.empty() || r.PanelLoc[0] != side || ClampLocationCode(r.PanelLoc) != index)
            continue;
        const int code = ClampLocationCode(r.ClampLocation);
        for (int e : edges) n += code == e ? 1 : 0;
    }
    return n;
}

int frmSwingara::manualClampOnTop(int loc, int index) const {
    return ManualClampCount(loc, index, {3});
}
int frmSwingara::manualClampOnBtm(int loc, int index) const {
    return ManualClampCount(loc, index, {4, 5, 7});
}
int frmSwingara::manualClampOnWall(int loc, int index) const {
    // The wall code depends on the side, 1 on the left and 2 on the right, so other sides give 0.
    // A panel with an angled wall beyond it also gives 0, whatever clamps are recorded.
    if (loc != 1 && loc != 2) return 0;
    if (IsAngledWallBeyond(loc == 1, index)) return 0;
    return ManualClampCount(loc, index, {loc == 1 ? 1 : 2});
}

}  // namespace heavyglass
