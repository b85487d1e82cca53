// frmSwingara's layout pass: the line of glass walked from the door outward
// on each side, filling the automatic clamp and towel-bar lists and the 3-D
// scene with the door leaves, the transom and the panels and their hinges,
// handles, clamps, towel bars and robe hooks.
#include "heavyglass/common/parts/auto_fittings.h"
#include "heavyglass/common/parts/clamp_placement.h"
#include "heavyglass/common/scene/scene.h"
#include "heavyglass/common/state/dimensions.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/common/state/vocabulary.h"
#include "heavyglass/hinge/frm_swingara.h"
#include "heavyglass/hinge/mod_swingara.h"
#include "platform/forms/controls.h"

namespace heavyglass {

namespace {

using scene::PlanElement;
using SharedVariables::Unit;

std::vector<PanelSlot>& SlotsOn(bool left) { return left ? Unit().LeftSlots : Unit().RightSlots; }

double Half16th(double v) { return SharedControls::RoundUpTo16th(v / 2); }

}  // namespace

void frmSwingara::LayoutPass() {
    scene::PlanModel& m = scene::Scene();
    scene::ClearScene(m);
    const UnitState& u = Unit();
    m.Rules = scene::kHingedScene;
    m.Unit = {u.AtTop, u.AtBtm, u.AtWall, optNoDoor.Value() == forms::vbChecked,
              modSwingara::HasPanels()};
    AutoFittings().Warnings.clear();
    setPanels();
}

void frmSwingara::setPanels() {
    AddDoorElements();
    AddTransomElement();
    const bool gtg = mnuIncludeGTG.Checked();
    BuildAutoClamps(true, gtg);
    AddTransomClip(true);
    CollectManualClamps(true);
    CollectManualTbars(true);
    AddSidePanels(true);
    AddTransomClip(false);
    BuildAutoClamps(false, gtg);
    CollectManualClamps(false);
    CollectManualTbars(false);
    AddSidePanels(false);
}

void frmSwingara::AddDoorElements() {
    const UnitState& u = Unit();
    const double height = modSwingara::ToNumber(txtDrHeight.Text());
    const double unit = modSwingara::ToNumber(txtUnitHeight.Text());
    auto leaf = [&](const char* kind, double width, int runMode) {
        PlanElement e;
        e.Kind = kind;
        e.Width = static_cast<float>(width);
        e.Height = e.HeightInches = static_cast<float>(height);
        e.SecondHeight = static_cast<float>(unit);
        e.RunMode = runMode;
        return e;
    };
    const bool leftWall = u.LeftSlots[0].Kind == "Wall", rightWall = u.RightSlots[0].Kind == "Wall";
    const double head = modSwingara::HasTransom() ? 0 : u.drHeadVal;
    if (optFrench.Value()) {
        const double level = Half16th(u.drLevVal);
        PlanElement one = leaf("Door1", D1_, 3);
        one.LevelTotal = static_cast<float>(modSwingara::DoorAndInlinesWidth());
        one.DoorRightLevel = level;
        one.HeadLevel = Half16th(head);
        one.LeftAtWall = leftWall;
        AddHingesToScene(one, 1);
        AddDoorHandleToScene(one, 1);
        scene::AddPanelToScene(scene::Scene(), one);
        PlanElement two = leaf("Door2", D2_, 4);
        two.Height = two.HeightInches = static_cast<float>(height + level);
        two.SecondHeight = static_cast<float>(unit + level);
        two.DoorRightLevel = level;
        two.HeadLevel = Half16th(head);
        two.RightAtWall = rightWall;
        AddHingesToScene(two, 2);
        AddDoorHandleToScene(two, 2);
        scene::AddPanelToScene(scene::Scene(), two);
        return;
    }
    PlanElement door = leaf("Door", modSwingara::ToNumber(txtDoorWidth.Text()), 3);
    door.LevelTotal = static_cast<float>(modSwingara::DoorAndInlinesWidth());
    door.DoorRightLevel = u.drLevVal;
    door.HeadLevel = head;
    door.LeftAtWall = leftWall;
    door.RightAtWall = rightWall;
    AddHingesToScene(door, HingeSideNumber());
    AddDoorHandleToScene(door, HingeSideNumber());
    scene::AddPanelToScene(scene::Scene(), door);
}

void frmSwingara::AddTransomElement() {
    UnitState& u = Unit();
    AutoFittings().TransomClips.clear();
    if (u.TransomHeight <= 0) return;
    PlanElement t;
    const double width = modSwingara::ToNumber(txtDoorWidth.Text());
    t.Width = t.TransomWidth = static_cast<float>(width);
    t.Height = t.HeightInches = static_cast<float>(modSwingara::ToNumber(txtDrHeight.Text()));
    t.SecondHeight = static_cast<float>(modSwingara::ToNumber(txtUnitHeight.Text()));
    t.TransomHeight = static_cast<float>(u.TransomHeight);
    t.HeadLevel = u.drHeadVal;
    t.LeftAtWall = u.LeftSlots[0].Kind == "Wall";
    t.RightAtWall = u.RightSlots[0].Kind == "Wall";
    const double offset = Half16th(u.TransomHeight);
    heavyglass::AddTransomClip(-1, RightTransomJoinClampType(), 2, offset, 3);
    heavyglass::AddTransomClip(-1, LeftTransomJoinClampType(), 1, offset, 3);
    for (const AutoClampEntry& c : AutoFittings().TransomClips)
        if (c.Panel == -1) scene::AddClamp(t, c.ClampType, c.Edge, c.Offset, c.MeasuredFrom);
    scene::AddTransomToScene(scene::Scene(), t);
}

void frmSwingara::AddTransomClip(bool left) {
    const UnitState& u = Unit();
    const PanelSlot& first = SlotsOn(left)[0];
    if (u.TransomHeight <= 0 || first.Kind == "Wall") return;
    int type = mnuOperable.Checked() ? 1 : 20;
    if (first.Post == 90) type = 14;
    if (first.Post == 135) type = 15;
    heavyglass::AddTransomClip(0, type, left ? 2 : 1, Half16th(u.TransomHeight), 3);
}

void frmSwingara::AddSidePanels(bool left) {
    const UnitState& u = Unit();
    auto& lists = left ? panels.cmbLeftOfDoor : panels.cmbRightOfDoor;
    const AutoFittingLists& fit = AutoFittings();
    const auto& clamps = left ? fit.LeftAutoClamps : fit.RightAutoClamps;
    const auto& bars = left ? fit.LeftTowelBars : fit.RightTowelBars;
    const bool hingedHere = optFrench.Value() || (left ? OptHngLeft.Value() : OptHngRight.Value());
    const std::string panelText = left ? "Left panel(" : "Right panel(";
    int angle = 0;
    for (int j = 0; j <= kLastPanelSlot; ++j) {
        const std::string& text = lists(j).Text();
        // An empty slot ends the side as a wall does.
        if (text.empty() || text.rfind("Wall", 0) == 0) break;
        PlanElement e = SlotElement(left, j, angle);
        angle = e.Angle;
        if (j == 0 && hingedHere) AddHingesToScene(e, left ? 2 : 1);
        for (const AutoClampEntry& c : clamps)
            if (c.Panel == j) scene::AddClamp(e, c.ClampType, c.Edge, c.Offset, c.MeasuredFrom);
        for (const AutoClampEntry& c : fit.TransomClips)
            if (c.Panel == j && c.Edge == (left ? 2 : 1))
                scene::AddClamp(e, c.ClampType, c.Edge, c.Offset, c.MeasuredFrom);
        for (const TowelBarRecord& b : bars)
            if (b.Panel == j)
                scene::AddTbar(e, left ? 2 : 1, b.Span, b.FromSide, b.FromBottom, b.BackToBack);
        for (const ManualHookRecord& h : u.ManualHooks)
            if (!h.Deleted && h.PanelLoc == panelText + std::to_string(j) + ")")
                scene::AddHook(e, left ? 1 : 2, h.Over, h.Down);
        AddSleeveOverFittings(e, left, j);
        scene::AddPanelToScene(scene::Scene(), e);
    }
}

void frmSwingara::AddHingesToScene(PlanElement& e, int side) const {
    const UnitState& u = Unit();
    if (optNoDoor.Value() == forms::vbChecked || u.HngType == -1) return;
    const double edge = u.HngEdge;
    const double hd = modSwingara::ToNumber(txtDrHeight.Text());
    const double hu = modSwingara::ToNumber(txtUnitHeight.Text());
    const bool door = scene::IsDoorName(e.Kind);
    const bool buttress = modSwingara::IsButtress(e.Kind), notch = modSwingara::IsNotched(e.Kind);
    if (door)
        scene::AddHinge(e, side, 4, e.Height - edge);
    else if (e.SecondHeight - 5 > hu - hd + edge)
        scene::AddHinge(e, side, 3, edge + (hu - hd));
    const double b = e.Rise1;
    if (b == 0)
        scene::AddHinge(e, side, 4, edge);
    else if (b < edge - 2 && buttress && !notch)
        scene::AddHinge(e, side, 4, edge - b);
    else if ((edge - 2 > b && buttress && notch) || (b > 0 && !buttress))
        scene::AddHinge(e, side, 4, edge);
    if (modSwingara::HingeCount() != 3) return;
    if (door) {
        const PanelSlot& beside = SlotsOn(side == 1)[0];
        if (!modSwingara::IsButtress(beside.Kind))
            scene::AddHinge(e, side, 4, hd / 2);
        else if (beside.ButtressHeight >= hd / 2)
            scene::AddHinge(e, side, 4, beside.ButtressHeight - 6);
    } else if (!buttress) {
        scene::AddHinge(e, side, 3, e.Height - hd + hd / 2);
    }
}

void frmSwingara::AddDoorHandleToScene(PlanElement& e, int side) const {
    const UnitState& u = Unit();
    if (optNoDoor.Value() == forms::vbChecked) return;
    const int bar = modSwingara::TowelBarSpan().value_or(0);
    if (SharedVariables::IsKnob() || SharedVariables::PullHasSpan())
        scene::AddHandle(e, side, u.cpSpan, u.cpEdge, u.cpRise, bar);
    else
        scene::AddTbar(e, side, bar, u.cpEdge, u.cpRise, u.DoorHandle == 24 || u.DoorHandle == 25);
}

void frmSwingara::AddSleeveOverFittings(PlanElement& e, bool left, int j) const {
    if (Unit().AtTop != 6) return;
    const std::vector<PanelSlot>& side = SlotsOn(left);
    auto turned = [](int post) { return std::abs(post) > 89 && std::abs(post) < 181; };
    if (j >= 1 && turned(side[j].Post)) scene::AddClamp(e, 10, 3, 1.5, left ? 2 : 1);
    if (turned(side[j + 1].Post)) scene::AddClamp(e, 10, 3, 1.5, left ? 1 : 2);
}

}  // namespace heavyglass
