// The product-form frame's layout steps: the door leaves and the panels of
// each side put into the 3-D scene with their fittings.
#include <cstdlib>

#include "heavyglass/common/contract/form_names.h"
#include "heavyglass/common/form/product_frame.h"
#include "heavyglass/common/parts/clamp_placement.h"
#include "heavyglass/common/state/auto_fittings.h"
#include "heavyglass/common/state/dimensions.h"
#include "heavyglass/common/state/door_module.h"
#include "heavyglass/common/state/unit_helpers.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/common/state/vocabulary.h"
#include "platform/forms/controls.h"

namespace heavyglass {

namespace {

using scene::PlanElement;
using SharedVariables::Unit;

// Halves first and rounds up after, so a value of 2 1/16 gives 1 1/32 and then 1 1/16. Two halves
// can therefore add up to slightly more than the whole.
double Half16th(double v) { return SharedControls::RoundUpTo16th(v / 2); }

}  // namespace

// Describes the unit as a whole for the scene. The header is measured along the door's line: it
// starts left of the origin by the left inline panel, plus the left leaf of a French pair, and
// runs over both inline panels and the door opening.
scene::SceneUnit ProductFormFrame::SceneUnitOf(bool noDoor) const {
    const UnitState& u = Unit();
    scene::SceneUnit unit{u.AtTop, u.AtBtm, u.AtWall, noDoor, HasPanels(), u.HngEdge};
    // Only a first slot whose kind contains "Inline" lengthens the header. A return or a wall
    // beside the door adds 0, since it does not lie in the door's line.
    auto inlineRun = [](const PanelSlot& s) {
        return s.Kind.find("Inline") != std::string::npos ? FullWidth(s) : 0.0;
    };
    const double left = inlineRun(u.LeftSlots[0]), right = inlineRun(u.RightSlots[0]);
    // A pair's header starts from their meeting edge, the left leaf to the sixteenth.
    auto* french = Find<forms::OptionButton>("optFrench");
    const double leaf =
        french && french->Value() ? SharedControls::RoundUpTo16th(D1().value_or(0)) : 0;
    // With inline panels of 12 on the left and 10 on the right and a 30 door, the header starts at
    // -12 and is 52 long. For a French pair whose first leaf is 15 it starts at -27, the length
    // unchanged.
    unit.HeaderFrom = -(left + leaf);
    unit.HeaderLength = left + right + Inches(n_.txtDoorWidth);
    return unit;
}

// Builds one leaf for a single door or two for a French pair. The leaf lambda fills in the sizes
// common to all leaves, the branches add levels and wall contacts, and add hangs the fittings and
// the handle on the element before handing it to the scene.
void ProductFormFrame::AddDoorLeaves(
    double head, const std::function<void(scene::PlanElement&, int side)>& fittings) {
    const UnitState& u = Unit();
    const double height = Inches(n_.txtDrHeight);
    const double unit = Inches(n_.txtUnitHeight);
    auto leaf = [&](const char* kind, double width, int runMode) {
        PlanElement e;
        e.Kind = kind;
        e.Width = static_cast<float>(width);
        e.Height = e.HeightInches = static_cast<float>(height);
        e.SecondHeight = static_cast<float>(unit);
        e.RunMode = runMode;
        return e;
    };
    auto add = [&](PlanElement& e, int side) {
        if (fittings) fittings(e, side);
        AddDoorHandleToScene(e, side);
        scene::AddPanelToScene(scene::Scene(), e);
    };
    const bool leftWall = u.LeftSlots[0].Kind == "Wall", rightWall = u.RightSlots[0].Kind == "Wall";
    auto* french = Find<forms::OptionButton>("optFrench");
    if (french && french->Value()) {
        // A pair shares the level change of the opening, half to each leaf. With drLevVal at 0.5
        // each leaf takes 0.25.
        const double level = Half16th(u.drLevVal);
        PlanElement one = leaf("Door1", D1().value_or(0), 3);
        one.LevelTotal = static_cast<float>(DoorModule::DoorAndInlinesWidth());
        one.DoorRightLevel = level;
        one.HeadLevel = Half16th(head);
        one.LeftAtWall = leftWall;
        add(one, 1);
        PlanElement two = leaf("Door2", D2().value_or(0), 4);
        // The second leaf starts where the first one's level ends, so both of its heights grow by
        // that half: with an 80 height and a drLevVal of 0.5 it is built 80.25 high.
        two.Height = two.HeightInches = static_cast<float>(height + level);
        two.SecondHeight = static_cast<float>(unit + level);
        two.DoorRightLevel = level;
        two.HeadLevel = Half16th(head);
        two.RightAtWall = rightWall;
        add(two, 2);
        return;
    }
    PlanElement door = leaf("Door", Inches(n_.txtDoorWidth), 3);
    door.LevelTotal = static_cast<float>(DoorModule::DoorAndInlinesWidth());
    door.DoorRightLevel = u.drLevVal;
    door.HeadLevel = head;
    door.LeftAtWall = leftWall;
    door.RightAtWall = rightWall;
    auto* hingeLeft = Find<forms::OptionButton>("OptHngLeft");
    // The side passed on is 1 for a door hinged left and otherwise 2, which is also the result
    // when the form has no such option button.
    add(door, hingeLeft && hingeLeft->Value() ? 1 : 2);
}

// Puts the handle on a door leaf. A knob or a pull with a span goes through AddHandle, which also
// gets the towel-bar span, and everything else is drawn as a towel bar. A missing span is passed
// as 0.
void ProductFormFrame::AddDoorHandleToScene(scene::PlanElement& e, int side) const {
    const UnitState& u = Unit();
    auto* noDoor = Find<forms::CheckBox>("optNoDoor");
    // A form without this check box counts as having a door, so the handle is still drawn.
    if (noDoor && noDoor->Value() == forms::vbChecked) return;
    const int bar = DoorModule::TowelBarSpan().value_or(0);
    if (SharedVariables::IsKnob() || SharedVariables::PullHasSpan())
        scene::AddHandle(e, side, u.cpSpan, u.cpEdge, u.cpRise, bar);
    else
        scene::AddTbar(e, side, bar, u.cpEdge, u.cpRise, u.DoorHandle == 24 || u.DoorHandle == 25);
}

// Walks one side outward from the door and adds a scene element for each panel with its clamps,
// towel bars and hooks. The fitting lists must already be filled for this pass, because they are
// only read here.
void ProductFormFrame::AddSidePanels(bool left,
                                     const std::function<void(scene::PlanElement&, int j)>& own) {
    const UnitState& u = Unit();
    auto& lists = Lists(left);
    const AutoFittingLists& fit = AutoFittings();
    const auto& clamps = left ? fit.LeftAutoClamps : fit.RightAutoClamps;
    const auto& bars = left ? fit.LeftTowelBars : fit.RightTowelBars;
    const std::vector<PanelSlot>& side = u.Slots(left);
    const std::string panelText = left ? "Left panel(" : "Right panel(";
    // Holds for posts from 90 to 180 degrees of either sign. A slot whose post is still 0 has no
    // turned joint.
    auto turned = [](int post) { return std::abs(post) > 89 && std::abs(post) < 181; };
    int angle = 0;
    // Each turn looks at slot j + 1 as well, here and in SlotElement, so the side must hold one
    // slot more than the last panel slot.
    for (int j = 0; j <= kLastPanelSlot; ++j) {
        // An empty slot, and an open end, ends the side as a wall does.
        if (!SharedVariables::SlotPresent(lists(j).Text())) break;
        PlanElement e = SlotElement(left, j, angle);
        // The next panel's direction is reckoned from this one's, so the angle has to be carried
        // along in slot order.
        angle = e.Angle;
        for (const AutoClampEntry& c : clamps)
            if (c.Panel == j) scene::AddClamp(e, c.ClampType, c.Edge, c.Offset, c.MeasuredFrom);
        if (own) own(e, j);
        for (const TowelBarRecord& b : bars)
            if (b.Panel == j)
                scene::AddTbar(e, left ? 2 : 1, b.Span, b.FromSide, b.FromBottom, b.BackToBack);
        // A hook names its panel by text, such as "Left panel(0)", and the match must be exact,
        // parenthesis included.
        for (const ManualHookRecord& h : u.ManualHooks)
            if (!h.Deleted && h.PanelLoc == panelText + std::to_string(j) + ")")
                scene::AddHook(e, left ? 1 : 2, h.Over, h.Down);
        // A sleeve over clips the glass 1 1/2 from each turned joint.
        if (u.AtTop == kSleeveOver) {
            // A slot's post belongs to its joint with the slot before it. A post of 90 in slot 1
            // therefore puts one clamp on panel 0 at its outer edge and one on panel 1 at its
            // inner edge. Slot 0's own post is passed over, as its joint is with the door.
            if (j >= 1 && turned(side[j].Post)) scene::AddClamp(e, 10, 3, 1.5, left ? 2 : 1);
            if (turned(side[j + 1].Post)) scene::AddClamp(e, 10, 3, 1.5, left ? 1 : 2);
        }
        scene::AddPanelToScene(scene::Scene(), e);
    }
}

// Finishes one side before starting the other. AddSidePanels comes last because it reads the clamp
// and towel-bar lists as they stand at that moment.
void ProductFormFrame::LayOutSides() {
    const bool gtg = n_.mnuIncludeGTG && n_.mnuIncludeGTG->Checked();
    for (bool left : {true, false}) {
        BuildAutoClamps(left, gtg);
        CollectManualClamps(left);
        CollectManualTbars(left);
        AddSidePanels(left);
    }
}

// Must run before LayOutSidesUnderTransom in a pass: it empties the list to which that method adds
// the panels' clips. The clearing comes ahead of the height test so that a unit whose transom was
// taken away keeps no old clips.
void ProductFormFrame::AddTransomElement(const std::function<void(PlanElement&)>& marks) {
    const UnitState& u = Unit();
    AutoFittings().TransomClips.clear();
    if (u.TransomHeight <= 0) return;
    PlanElement t;
    t.Width = t.TransomWidth = static_cast<float>(Number(n_.txtDoorWidth->Text()));
    t.Height = t.HeightInches = static_cast<float>(Number(n_.txtDrHeight->Text()));
    t.SecondHeight = static_cast<float>(Number(n_.txtUnitHeight->Text()));
    t.TransomHeight = static_cast<float>(u.TransomHeight);
    t.HeadLevel = u.drHeadVal;
    t.LeftAtWall = u.LeftSlots[0].Kind == "Wall";
    t.RightAtWall = u.RightSlots[0].Kind == "Wall";
    if (marks) marks(t);
    // The clips sit at half the transom's height, so a 12 transom has them at 6.
    const double offset = Half16th(u.TransomHeight);
    AddTransomClip(-1, TransomJoinClampType(false), 2, offset, 3);
    AddTransomClip(-1, TransomJoinClampType(true), 1, offset, 3);
    // Panel -1 stands for the transom itself, while clips with a slot number belong to a side
    // panel.
    for (const AutoClampEntry& c : AutoFittings().TransomClips)
        if (c.Panel == -1) scene::AddClamp(t, c.ClampType, c.Edge, c.Offset, c.MeasuredFrom);
    scene::AddTransomToScene(scene::Scene(), t);
}

// Picks the clamp for the transom's half of the join. An operable transom or a wall beside it
// gives type 1; otherwise the first panel's post decides, with 90 giving 13, 135 giving 16 and any
// other angle 20.
int ProductFormFrame::TransomJoinClampType(bool left) const {
    const PanelSlot& first = Unit().Slots(left)[0];
    auto* operable = Find<forms::Menu>(names::mnuOperable);
    if ((operable && operable->Checked()) || first.Kind == "Wall") return 1;
    return first.Post == 90 ? 13 : first.Post == 135 ? 16 : 20;
}

// Does the work of LayOutSides and also clips each side's first panel to the transom, unless that
// slot is a wall or there is no transom.
void ProductFormFrame::LayOutSidesUnderTransom(
    const std::function<void(PlanElement&, bool left, int j)>& own) {
    const UnitState& u = Unit();
    const bool gtg = n_.mnuIncludeGTG && n_.mnuIncludeGTG->Checked();
    auto* operable = Find<forms::Menu>(names::mnuOperable);
    for (bool left : {true, false}) {
        BuildAutoClamps(left, gtg);
        const PanelSlot& first = Unit().Slots(left)[0];
        if (u.TransomHeight > 0 && first.Kind != "Wall") {
            int type = operable && operable->Checked() ? 1 : 20;
            if (first.Post == 90) type = 14;
            if (first.Post == 135) type = 15;
            AddTransomClip(0, type, left ? 2 : 1, Half16th(u.TransomHeight), 3);
        }
        CollectManualClamps(left);
        CollectManualTbars(left);
        AddSidePanels(left, [&own, left](PlanElement& e, int j) {
            if (own) own(e, left, j);
            // Both sides write their clips for panel 0 into the one list, so the edge tells them
            // apart: 2 on a left panel, 1 on a right one. Without that test the right panel would
            // also take the left one's clip.
            for (const AutoClampEntry& c : AutoFittings().TransomClips)
                if (c.Panel == j && c.Edge == (left ? 2 : 1))
                    scene::AddClamp(e, c.ClampType, c.Edge, c.Offset, c.MeasuredFrom);
        });
    }
}

}  // namespace heavyglass
