// frmDereVevo's layout pass: the door (one leaf or a pair, with its
// handles), the automatic and manual fitting lists, the door line's fixed
// and extra panels, then the return panels of each side outward.
#include "heavyglass/common/scene/scene.h"
#include "heavyglass/common/state/auto_fittings.h"
#include "heavyglass/common/state/door_module.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/roller/frm_dere_vevo.h"
#include "heavyglass/roller/mod_dere_vevo.h"
#include "heavyglass/roller/roller_clamps.h"
#include "heavyglass/roller/scene_rules.h"
#include "heavyglass/roller/unit_parts.h"

namespace heavyglass {

namespace {

using scene::PlanElement;
using SharedVariables::Unit;

}  // namespace

// Collects the rail's inputs for the scene: sizes from the form's boxes, seats from the notch
// records, and lap, drop and clamp positions from the unit.
scene::RollerLine frmDereVevo::Rail() const {
    const UnitState& u = Unit();
    return {.DoorLap = u.DoorLap,
            .HandleRight = OptHandleRight.Value(),
            .Total = Inches(&txtTotal),
            .DoorWidth = Inches(&txtDoorWidth),
            .ExtraPanel = Inches(&txtPanel),
            .FixedSeat = fixedNotch_.Seat,
            .FixedSeat2 = fixedNotch_.Seat2,
            .ExtraSeat = extraNotch_.Seat,
            .ExtraSeat2 = extraNotch_.Seat2,
            .NchDown = u.nchDown,
            .PnlEdge = u.pnlEdge,
            .PnlSpan = u.pnlSpan,
            .FixedBC2 = u.FixedBC2,
            .ExtraBC1 = u.ExtraBC1,
            .ExtraBC2 = u.ExtraBC2};
}

// Rebuilds the shared scene from nothing. The rules, unit edges and rail are stored first and the
// rail plan goes into the unit, because the panels added last depend on them.
void frmDereVevo::LayoutPass() {
    scene::PlanModel& m = scene::Scene();
    // Clearing comes first; otherwise the panels of the previous pass would stay beside the new
    // ones.
    scene::ClearScene(m);
    const UnitState& u = Unit();
    m.Rules = kGlidaraScene;
    m.Unit = {u.AtTop, u.AtBtm, u.AtWall, false, HasPanels()};
    m.Rail = Rail();
    AutoFittings().Warnings.clear();
    // The panels' holes, drawings and the cut sheet read one rail plan.
    modDereVevo::PlanRailIntoUnit(modDereVevo::DoorLineFromForm());
    setPanels();
}

// Describes the door as one element at its full width, even for a pair, which differs only in its
// flag and its second handle.
PlanElement frmDereVevo::DoorElement() const {
    const UnitState& u = Unit();
    const bool right = OptHandleRight.Value(), noExtra = Inches(&txtPanel) == 0;
    PlanElement e;
    e.Kind = "Door";
    e.Width = static_cast<float>(Inches(&txtDoorWidth));
    e.Height = e.HeightInches = e.SecondHeight = static_cast<float>(Inches(&txtDrHeight));
    e.DoorRightLevel = u.drLevVal;
    e.LevelTotal = static_cast<float>(Inches(&txtTotal));
    e.RunMode = right ? 3 : 4;
    // The extra panel stands on the handle side, so without one the door's handle edge meets the
    // wall.
    e.LeftAtWall = !right && noExtra;
    e.RightAtWall = right && noExtra;
    e.DoubleDoor = doubleDoor_;
    const UnitState& h = u;
    const float bar = modDereVevo::TowelBarSpan();
    // A pair gets a handle for each side, its offset counted past the middle: 60 inches wide with
    // cpEdge 3 gives 33 for both. A single door uses cpEdge as it is.
    if (doubleDoor_) {
        for (int side : {1, 2})
            scene::AddHandle(e, side, h.cpSpan, h.cpEdge + e.Width / 2, h.cpRise, bar,
                             isSingleSided());
    } else {
        scene::AddHandle(e, HandleSideNumber(), h.cpSpan, h.cpEdge, h.cpRise, bar, isSingleSided());
    }
    return e;
}

// The door goes in first, then the automatic fitting lists are built. They must be ready before
// the panels are added, since each panel picks its clamps and towel bars out of them.
void frmDereVevo::setPanels() {
    PlanElement door = DoorElement();
    scene::AddPanelToScene(scene::Scene(), door);
    roller::BuildAutoFittings(modDereVevo::DoorLineFromForm());
    // The fixed panel stands on the side away from the handle.
    AddDoorLinePanel(true);
    AddDoorLinePanel(false);
    AddSlotPanels(true);
    AddSlotPanels(false);
}

// Adds one side's panel of the door line. The left one is the fixed panel when the handle is on
// the right, and the right one when it is on the left; the other side takes the extra panel.
void frmDereVevo::AddDoorLinePanel(bool left) {
    const bool fixed = left == OptHandleRight.Value();
    const double width = fixed ? myFixed_ : Inches(&txtPanel);
    // Width 0 means this side has no such panel, so its fittings are not placed either.
    if (width == 0) return;
    const PanelNotch& n = fixed ? fixedNotch_ : extraNotch_;
    PlanElement e;
    // A first seat above 0 adds the "N", giving the "FixedN" and "ExtraN" that modDereVevo's notch
    // tests compare against.
    e.Kind = std::string(fixed ? "Fixed" : "Extra") + (n.Seat > 0 ? "N" : "");
    e.Width = static_cast<float>(width);
    // The height goes by side, not by kind: the left panel takes the first unit height whether it
    // is fixed or extra.
    e.Height = e.HeightInches = e.SecondHeight =
        static_cast<float>(Inches(left ? &txtUnitHeight : &txtUnitHeight2));
    e.Seat1 = static_cast<float>(n.Seat), e.Rise1 = static_cast<float>(n.Rise);
    e.Seat2 = static_cast<float>(n.Seat2), e.Rise2 = static_cast<float>(n.Rise2);
    (left ? e.LeftLevel1 : e.RightLevel1) = n.SeatLev;
    (left ? e.LeftLevel2 : e.RightLevel2) = n.Seat2Lev;
    e.RunMode = left ? 1 : 2;
    // Only a plain "Wall" counts here; an angled kind such as "Wall  45 deg" leaves the flag
    // unset.
    if (left) e.LeftAtWall = Unit().Slots(true)[0].Kind == "Wall";
    if (!left) e.RightAtWall = Unit().Slots(false)[0].Kind == "Wall";
    // The door-line panel's fittings are the side's entries of panel -1.
    const AutoFittingLists& fit = AutoFittings();
    for (const AutoClampEntry& c : left ? fit.LeftAutoClamps : fit.RightAutoClamps)
        if (c.Panel == -1) scene::AddClamp(e, c.ClampType, c.Edge, c.Offset, c.MeasuredFrom);
    for (const TowelBarRecord& b : left ? fit.LeftTowelBars : fit.RightTowelBars)
        if (b.Panel == -1) scene::AddTbar(e, 0, b.Span, b.FromSide, b.FromBottom, false);
    scene::AddPanelToScene(scene::Scene(), e);
}

// Walks one side's return panels outward from the door, turning each from the angle the one before
// it reached. Each panel collects its automatic clamps, bars and manual hooks before it joins the
// scene.
void frmDereVevo::AddSlotPanels(bool left) {
    const UnitState& u = Unit();
    const std::vector<PanelSlot>& side = Unit().Slots(left);
    const AutoFittingLists& fit = AutoFittings();
    const auto& clamps = left ? fit.LeftAutoClamps : fit.RightAutoClamps;
    const auto& bars = left ? fit.LeftTowelBars : fit.RightTowelBars;
    const std::string panelText = left ? "Left panel(" : "Right panel(";
    int angle = 0;
    // The last turn also reads the slot after it, so a side must hold at least kLastPanelSlot + 2
    // entries.
    for (int j = 0; j <= kLastPanelSlot; ++j) {
        const PanelSlot& s = side[j];
        // The first empty slot or a wall of whatever angle ends the side; slots beyond it are not
        // read as panels.
        if (s.Kind.empty() || s.Kind.rfind("Wall", 0) == 0) break;
        PlanElement e = SlotElement(left, j, angle);
        angle = e.Angle;
        // A return takes its first step only where it is notched.
        if (j == 0 && !modDereVevo::IsNotchedPanel(s.Kind)) e.Rise1 = 0;
        for (const AutoClampEntry& c : clamps)
            if (c.Panel == j) scene::AddClamp(e, c.ClampType, c.Edge, c.Offset, c.MeasuredFrom);
        for (const TowelBarRecord& b : bars)
            if (b.Panel == j) scene::AddTbar(e, 0, b.Span, b.FromSide, b.FromBottom, b.BackToBack);
        // Hooks are matched by their text, with slots counted from 0, as in "Left panel(0)".
        // Deleted hooks stay in the list and are passed over.
        for (const ManualHookRecord& h : u.ManualHooks)
            if (!h.Deleted && h.PanelLoc == panelText + std::to_string(j) + ")")
                scene::AddHook(e, left ? 1 : 2, h.Over, h.Down);
        // With top choice 6, a joint turned 90 or 135 degrees either way puts a clamp on both
        // panels that meet there. If slot 1 has Post 90, slot 0 gets one on its outer edge and
        // slot 1 one on its inner edge. Slot 0's own Post adds none.
        if (u.AtTop == 6) {
            auto turned = [](int post) { return std::abs(post) == 90 || std::abs(post) == 135; };
            if (j >= 1 && turned(s.Post)) scene::AddClamp(e, 10, 3, 1.5, left ? 2 : 1);
            if (turned(side[j + 1].Post)) scene::AddClamp(e, 10, 3, 1.5, left ? 1 : 2);
        }
        scene::AddPanelToScene(scene::Scene(), e);
    }
}

}  // namespace heavyglass
