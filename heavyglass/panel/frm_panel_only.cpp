// frmPanelOnly's life, slots, first layout, layout pass and recompute.
#include "heavyglass/panel/frm_panel_only.h"

#include <cmath>
#include <utility>

#include "heavyglass/common/documents/unit_save.h"
#include "heavyglass/common/form/edge_choices.h"
#include "heavyglass/common/form/start.h"
#include "heavyglass/common/parts/clamp_placement.h"
#include "heavyglass/common/scene/scene.h"
#include "heavyglass/common/state/auto_fittings.h"
#include "heavyglass/common/state/door_module.h"
#include "heavyglass/common/state/settings_values.h"
#include "heavyglass/common/state/unit_helpers.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/panel/mod_panel_only.h"
#include "heavyglass/panel/panel_edges.h"
#include "heavyglass/panel/scene_rules.h"
#include "heavyglass/panel/unit_file.h"
#include "heavyglass/panel/unit_parts.h"
#include "platform/basic/error.h"
#include "platform/forms/host.h"

namespace heavyglass {

namespace {

using SharedVariables::Unit;

const char* const kSection = kFixara.Section;
constexpr int kHalfInchColour = 0x00C0EEFF, kThreeEighthsColour = 0x00C0FFFF;
// The one colour code for which DisplayUnit shows the free text box.
constexpr int kCustomColour = 7;

// Kinds are compared as text, so the double space before the positive angles is part of the kind
// and must be kept wherever these are matched.
const char* const kAngledWalls[] = {"Wall  45 deg", "Wall -45 deg", "Wall  22 deg", "Wall -22 deg"};

// The frame reads the last slot from here; the kinds come from SlotKindsOf.
const SlotKindLists kPanelSlotKinds{
    .BesideDoor = {},
    .AfterLevel = {},
    .AfterOther = {},
    .ButtressNotch = {},
    .AngledWalls = {std::begin(kAngledWalls), std::end(kAngledWalls)}};

// The rules are built on the first call and kept for the rest of the run. They hold pointers, so
// what they point to must live as long.
const FrameRules& PanelFrame() {
    static const FrameRules rules{.Profile = &kFixara,
                                  .EdgeGaps = &modPanelOnly::EdgeGaps(),
                                  .Styles = &modPanelOnly::InstallStyles(),
                                  .SlotKinds = &kPanelSlotKinds,
                                  .BottomChannelDefault = "None",
                                  .WallChannelDefault = "None",
                                  .OtherPressCopiesPreview = true};
    return rules;
}

std::vector<PanelSlot>& SlotsOn(bool left) { return Unit().Slots(left); }

// The test is on the beginning of the text, so angled walls count as walls here too.
bool WallOrOpen(const std::string& kind) {
    return kind.rfind("Wall", 0) == 0 || modPanelOnly::IsOpen(kind);
}

}  // namespace

// Each button of the Option1 group stores its own index in myOption. The caller reads that field
// after the dialog has closed, so the object must outlive its window.
frmPanelOpt::frmPanelOpt() : Form("frmPanelOpt", "Panel Options") {
    Option3.SetValue(true);
    for (int i = 0; i < 4; ++i)
        Get<forms::OptionButton>("Option1", i).Click = [this, i] { myOption = i; };
    Command1.Click = [this] { Unload(); };
}

// The lists are filled here so that their entries exist by the time CopyStartEntries selects among
// them.
frmPanelOnly::frmPanelOnly() : ProductFormFrame("frmPanelOnly", "Panel Only", PanelFrame()) {
    for (forms::ComboBox* c : {&cmbDrGlass, &cmbColor, &cmbPanelInstallStyle})
        c->SetStyle(forms::ComboStyle::DropdownList);
    for (const char* name : modPanelOnly::kFinishNames) cmbColor.AddItem(name);
    for (const char* glass : {"KD", "Clear", "Rain"}) cmbDrGlass.AddItem(glass);
    DoorModule::FillPlumbList(walls.cmbLeftWallPlumb);
    DoorModule::FillPlumbList(walls.cmbRightWallPlumb);
    txtColor.SetVisible(false);
    lblNote.SetForeColor(0x0000C0);
    lblNote.SetWordWrap(true);
    WireFrame();
    cmbColor.Click = [this] {
        const int i = cmbColor.ListIndex();
        // The names and the codes are parallel arrays: position i in the list takes code i. A new
        // finish needs an entry at the same position in both, and the bound keeps a position
        // without a code from being read.
        if (i >= 0 && i < static_cast<int>(std::size(modPanelOnly::kFinishCodes)))
            Unit().ColorCode = modPanelOnly::kFinishCodes[i];
        display();
    };
}

// The entries of the start form and the saved settings go in before the slot lists are filled and
// the glass thickness is shown.
void frmPanelOnly::LoadProduct() {
    CopyStartEntries();
    ReadLoadSettings();
    menus.mnuOffsetClamps->SetVisible(true);
    FillLeftOfDoorCombo(-1);
    FillRightOfDoorCombo(-1);
    ShowGlassThickness();
}

void frmPanelOnly::CopyStartEntries() {
    forms::Form* start = nullptr;
    // The search does not stop at a match, so the last open form of that name is used. Without
    // one, the controls keep what the constructor gave them.
    for (forms::Form* f : forms::host().OpenForms())
        if (f->Name() == "StartDoor") start = f;
    if (!start) return;
    auto text = [start](const char* name) { return start->Text(name); };
    // Each entry is copied under its own guard, so one that fails, such as a text its list does
    // not hold, does not keep the following ones from being copied.
    basic::IgnoringErrors([&] { cmbPanelInstallStyle.SetText(text("cmbPanelInstallStyle")); });
    basic::IgnoringErrors([&] { cmbDrGlass.SetText(text("cmbDrGlass")); });
    basic::IgnoringErrors(
        [&] { cmbColor.SetListIndex(start->Get<forms::ComboBox>("cmbColor").ListIndex()); });
    basic::IgnoringErrors([&] { txtUnitHeight.SetText(text("txtUnitHeight")); });
}

void frmPanelOnly::ReadLoadSettings() {
    UnitState& u = Unit();
    using Settings::WholeNumber;
    u.ThumbNotch = WholeNumber(kSection, "ThumbNotch", "0") == 1;
    // Any number but 0 ticks this box, and a missing setting ticks it as well. ThumbNotch and
    // LargeWallClamps differ: they are on only for exactly 1.
    ckKOVglass.SetValue(WholeNumber(kSection, "KOVGlass", "1") != 0 ? forms::vbChecked
                                                                    : forms::vbUnchecked);
    u.NoInstall = Settings::Switch(kSection, "NoInstall", "0");
    u.NoChannel = Settings::Switch(kSection, "NoChannel", "0");
    u.LargeWallClamps = WholeNumber(kSection, "LargeWallClamps", "0") == 1;
    u.GtgOpenClosed = WholeNumber(kSection, "gtgOpt", "0");
    ReadSettingBlocks();
    ReadWallDeducts();
    // The check comes after both reads so that it sees the deducts from the settings.
    modPanelOnly::CheckDeducts();
    // Runs the handlers for the bottom and wall choices the unit already holds, so that their
    // effects follow without a press.
    optBtm_Click(u.AtBtm);
    optWall_Click(u.AtWall);
}

void frmPanelOnly::ShowGlassThickness() {
    const bool half = Unit().TvnPnlHalf;
    SetCaption(half ? "Tevana Panel 1/2\" glass" : "Tevana Panel 3/8\" glass");
    ckKOVglass.SetBackColor(half ? kHalfInchColour : kThreeEighthsColour);
}

void frmPanelOnly::FirstActivation(bool first) {
    // The dialog's closing activates the form again, still loading: once.
    if (first && !HasPanels() && !layoutOffered_) {
        // Set before the dialog opens, because the activation that follows its closing comes back
        // here.
        layoutOffered_ = true;
        ChooseBasicLayout();
    }
}

// Options 0 and 1 put a "Lev Inline" panel on the left, and 1 also opens the right side. Option 2
// is the mirror image of 1, and 3 leaves the slots alone.
void frmPanelOnly::ChooseBasicLayout() {
    int option = 3;
    {
        frmPanelOpt dialog;
        dialog.Show(forms::vbModal);
        option = dialog.myOption;
    }
    // Cleared before the kinds are chosen, since DisplayUnit returns at once while loading is set.
    loading = false;
    // Selects by exact text; a kind that the list does not offer changes nothing.
    auto take = [](forms::ComboBox& list, const char* kind) {
        for (int i = 0; i < list.ListCount(); ++i)
            if (list.List(i) == kind) list.SetListIndex(i);
    };
    if (option == 0 || option == 1) take(panels.cmbLeftOfDoor(0), "Lev Inline");
    if (option == 1) take(panels.cmbRightOfDoor(0), "Open");
    if (option == 2) {
        take(panels.cmbRightOfDoor(0), "Lev Inline");
        take(panels.cmbLeftOfDoor(0), "Open");
    }
}

// Slot 0 can offer inline kinds, slots 1 to 4 offer returns, and higher slots offer only walls and
// open. Slot 1 after "Lev Inline" gets the three return kinds because the previous kind contains
// "Lev"; after "Nch Inline" it gets "But Return" alone.
std::vector<std::string> frmPanelOnly::SlotKindsOf(bool left, int k,
                                                   const std::string& previous) const {
    std::vector<std::string> kinds{"Wall", "Open"};
    if (k == 0) {
        // An inline kind stands in slot 0 of one side only.
        if (SlotsOn(!left)[0].Kind.find("Inline") == std::string::npos)
            kinds.insert(kinds.end(), {"Nch Inline", "Lev Inline", "Dbl Nch Inline"});
    } else if (k <= 4) {
        if (previous.find("Lev") != std::string::npos)
            kinds.insert(kinds.end(), {"Nch Return", "Lev Return", "Dbl Nch Return"});
        else
            kinds.push_back("But Return");
    }
    kinds.insert(kinds.end(), std::begin(kAngledWalls), std::end(kAngledWalls));
    return kinds;
}

// A change in slot 0 can add or remove the inline kinds on the other side, so that list is
// refilled. The wall options depend on slots 0 and 1 of both sides and are checked after each
// choice.
void frmPanelOnly::SlotTaken(bool left, int i) {
    if (i == 0) RefillFirstList(!left);
    UpdateWallOptions();
}

void frmPanelOnly::RefillLeftCombo() { RefillFirstList(true); }
void frmPanelOnly::RefillRightCombo() { RefillFirstList(false); }

void frmPanelOnly::RefillFirstList(bool left) {
    forms::ComboBox& list = (left ? panels.cmbLeftOfDoor : panels.cmbRightOfDoor)(0);
    const std::string kind = list.Text();
    const std::string other = SlotsOn(!left)[0].Kind;
    // A list that holds a panel kind is left as it is while the other side is a wall or open, as
    // nothing opposite then takes the inline kinds away from it.
    if (!kind.empty() && !WallOrOpen(kind) && WallOrOpen(other)) return;
    // The kind it holds stays without being taken again.
    auto click = std::move(list.Click);
    FillSlotKinds(list, SlotKindsOf(left, 0, ""));
    list.SetVisible(true);
    for (int i = 0; i < list.ListCount(); ++i)
        if (list.List(i) == kind) list.SetListIndex(i);
    // The handler goes back only after the old kind has been selected again; earlier, that
    // selection would run it.
    list.Click = std::move(click);
}

void frmPanelOnly::UpdateWallOptions() {
    const std::string l0 = panels.cmbLeftOfDoor(0).Text(), r0 = panels.cmbRightOfDoor(0).Text();
    const std::string l1 = panels.cmbLeftOfDoor(1).Text(), r1 = panels.cmbRightOfDoor(1).Text();
    using modPanelOnly::IsOpen, modPanelOnly::IsReturn;
    // These options need an open side at slot 0, or a wall at slot 0 with an open end or a return
    // in slot 1 opposite. A left "Wall" facing "Lev Inline" and then "Lev Return" qualifies. The
    // match on "Wall" is exact, so an angled wall does not.
    const bool allowed = IsOpen(l0) || IsOpen(r0) || (l0 == "Wall" && IsOpen(r1)) ||
                         (r0 == "Wall" && IsOpen(l1)) || (l0 == "Wall" && IsReturn(r1)) ||
                         (r0 == "Wall" && IsReturn(l1));
    bool fellBack = false;
    for (int choice : {kLowProfile, kHiProfile, kEdgeClips}) {
        edges.optWall(choice).SetEnabled(allowed);
        if (!allowed && edges.optWall(choice).Value()) fellBack = true;
    }
    // Moves the choice to the open top setting when the selected option has just been disabled, so
    // that no disabled option stays in force.
    if (fellBack) edges.optWall(kOpenTop).SetValue(true);
}

void frmPanelOnly::ResetProductUnit() { modPanelOnly::ResetUnit(); }
bool frmPanelOnly::HasPanels() const { return SharedVariables::CountPanels() > 0; }
std::string frmPanelOnly::CheckHeightOfPanel(const std::string& height) const {
    return modPanelOnly::GlassMaxHeightError(height, cmbDrGlass.Text());
}

void frmPanelOnly::DisplayUnit() {
    if (loading) return;
    const UnitState& u = Unit();
    ShowWallsAndFinish();
    txtColor.SetVisible(u.ColorCode == kCustomColour);
    // Leaving the custom colour empties its text, so an old entry does not return when custom is
    // chosen again.
    if (u.ColorCode != kCustomColour) txtColor.SetText("");
    Recompute(*this);
}

// Starts from a cleared scene and sets the rules and the unit before the sides are laid out. The
// old warnings are emptied first, so those present afterwards belong to this pass.
void frmPanelOnly::LayoutPass() {
    scene::PlanModel& m = scene::Scene();
    scene::ClearScene(m);
    m.Rules = kFixaraScene;
    m.Unit = SceneUnitOf(true);
    AutoFittings().Warnings.clear();
    LayOutSides();
}

void frmPanelOnly::AddUnitParts() { modPanelOnly::AddUnitParts(); }

bool frmPanelOnly::SaveUnit(const std::string& name) {
    // The callbacks hold this form, so the save has to finish while the form exists. The elements
    // are collected when the shared save asks for them, and Save and New are switched together.
    const UnitFileSave save{modPanelOnly::kFileType, modPanelOnly::kDataFileName,
                            [this] { return modPanelOnly::UnitElements(*this); },
                            [this](bool on) {
                                menus.mnuSave->SetEnabled(on);
                                menus.mnuNew->SetEnabled(on);
                            }};
    return heavyglass::SaveUnit(save, name);
}

}  // namespace heavyglass
