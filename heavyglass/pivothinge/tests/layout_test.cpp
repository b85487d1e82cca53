// Axlara's layout pass, edge gaps, stock lite and size entries on its
// product form: what the preview, the automatic clamps and the boxes hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "heavyglass/common/form/edge_choices.h"
#include "heavyglass/common/scene/scene.h"
#include "heavyglass/common/state/auto_fittings.h"
#include "heavyglass/pivothinge/tests/axlara_form.h"
#include "platform/basic/numbers.h"

namespace heavyglass {
namespace {

using testing::AxlaraFormTest;

// An element's pivot marks as "side,edge" and its wall blocks as "block side".
std::vector<std::string> Marks(const std::string& kind) {
    std::vector<std::string> out;
    for (const scene::PlanElement& e : scene::Scene().Elements) {
        if (e.Kind != kind) continue;
        // Pivots are listed before blocks and elements in scene order; the tests compare whole
        // lists, so this order counts.
        for (const scene::HingeRecord& h : e.Hinges)
            out.push_back(std::to_string(h.Location) + "," + std::to_string(h.Where));
        for (const scene::DoorFittingRecord& d : e.DoorFittings)
            out.push_back("block " + std::to_string(d.Location));
    }
    return out;
}
using Texts = std::vector<std::string>;

// A mark starts with 1 for the left and 2 for the right, and a leaf has one at each of its edges 3
// and 4. In a French pair Door1 takes the left marks and Door2 the right ones. The wall-block
// style adds one block on the hinge side.
TEST_F(AxlaraFormTest, TheDoorLeavesTakeTheirPivotsAndAWallBlockItsBlock) {
    struct Case {
        int style;
        const char* hinge;
        const char* leaf;
        Texts marks;
    };
    for (const Case& c : {Case{CurbToSoffit, "left", "Door", {"1,3", "1,4"}},
                          {CurbToWallBlock, "left", "Door", {"1,3", "1,4", "block 1"}},
                          {CurbToWallBlock, "right", "Door", {"2,3", "2,4", "block 2"}},
                          {CurbToHeader, "french", "Door1", {"1,3", "1,4"}},
                          {CurbToHeader, "french", "Door2", {"2,3", "2,4"}}}) {
        frmAxlara& f = NewDoor(c.style, "30", "80", "80");
        // Also serves as Stand's left argument: a door hinged right gets its panel on the left,
        // since the wall-block style keeps the hinge-side slot for the wall.
        const bool right = std::string(c.hinge) == "right";
        if (right) f.OptHngRight.SetValue(true);
        if (std::string(c.hinge) == "french") f.optFrench.SetValue(true);
        // A panel on the side a wall block leaves free.
        Stand(f, right, 0, testing::Slot("Lev Inline", 12, 180));
        EXPECT_EQ(Marks(c.leaf), c.marks) << c.style << " " << c.hinge;
        // The panel beside the door hangs nothing.
        const auto& elements = scene::Scene().Elements;
        // Without this an empty mark list for the panel could just mean that the panel is not in
        // the scene.
        ASSERT_EQ(std::count_if(elements.begin(), elements.end(),
                                [](const scene::PlanElement& e) { return e.Kind == "Lev Inline"; }),
                  1);
        EXPECT_EQ(Marks("Lev Inline"), Texts{}) << c.style << " " << c.hinge;
        // Taking the door away has to take its pivots and its block as well.
        f.optNoDoor.SetValue(forms::vbChecked);
        EXPECT_EQ(Marks(c.leaf), Texts{}) << c.style << " " << c.hinge;
        CloseAll();
        u = UnitState{};
    }
}

// The unit is 20 inches taller than the door, which gives the transom. It takes one mark at edge 4
// for each leaf, where a leaf itself has two.
TEST_F(AxlaraFormTest, ATransomSeatsThePivotsUnderItThenTakesItsClips) {
    frmAxlara& f = NewDoor(CurbToTransom, "30", "80", "100");
    EXPECT_EQ(Marks("Transom"), Texts{"1,4"});
    f.optFrench.SetValue(true);
    f.display();
    EXPECT_EQ(Marks("Transom"), (Texts{"1,4", "2,4"}));
    const auto& transom = scene::Scene().Elements;
    const auto t = std::find_if(transom.begin(), transom.end(),
                                [](const scene::PlanElement& e) { return e.Kind == "Transom"; });
    // Stops the test here if there is no transom, as the next line reads through the iterator.
    ASSERT_NE(t, transom.end());
    EXPECT_EQ(t->Clamps.size(), 2u);
    // Without a door there is no pivot to seat.
    f.optNoDoor.SetValue(forms::vbChecked);
    EXPECT_EQ(Marks("Transom"), Texts{});
}

// The gap depends on the install style, the top choice and whether the unit is taller than the
// door. An open top in style 0 gives 0.75 at equal heights but 0 with the unit at 86 over a door
// of 80. A clamp sets its 0.0625 in style 3 and leaves the gap alone in style 1; Low Profile sets
// 0.1875 in style 1 and leaves it alone in style 0.
TEST_F(AxlaraFormTest, TheTopChoiceGivesTheGapOfItsStyleAndHeights) {
    struct Case {
        int install, top;
        const char* unit;
        double gap;
    };
    constexpr double kBefore = 9;  // what a choice that keeps the gap leaves
    for (const Case c : {Case{0, kOpenTop, "80", 0.75},
                         {0, kOpenTop, "86", 0},
                         {1, kOpenTop, "80", 0.375},
                         {2, kOpenTop, "80", 0.5},
                         {3, kOpenTop, "80", kBefore},
                         {1, kSleeveOver, "80", 0.75},
                         {0, kSleeveOver, "86", 0},
                         {3, kEdgeClamp, "80", 0.0625},
                         {1, kEdgeClamp, "80", kBefore},
                         {1, kLowProfile, "80", 0.1875},
                         {0, kLowProfile, "80", kBefore}}) {
        frmAxlara& f = NewDoor(CurbToSoffit, "30", "80", c.unit);
        u.PanelInstall = c.install;
        // Written after the door is built and just before the click, so a 9 read back means that
        // the click kept the gap. No case expects 9 as a computed value.
        u.TopGap = kBefore;
        f.optTop_Click(c.top);
        EXPECT_DOUBLE_EQ(u.TopGap, c.gap) << c.install << " " << c.top << " " << c.unit;
        CloseAll();
        u = UnitState{};
    }
}

TEST_F(AxlaraFormTest, AutomaticWallClipsStandTheClampDistanceFromTheEdges) {
    frmAxlara& f = NewDoor(CurbToSoffit, "30", "80", "80");
    // The two distances differ so that the offset of 6 below can be traced to ClampEdge and not to
    // HngEdge. Both are in place before Stand() recomputes the door.
    u.ClampEdge = 6, u.HngEdge = 2;
    Stand(f, false, 0, testing::Slot("Lev Inline", 24, 180));
    f.optWall_Click(kEdgeClips);
    Texts clips;
    for (const AutoClampEntry& c : AutoFittings().RightAutoClamps)
        clips.push_back(std::to_string(c.Edge) + " " + basic::Str(c.Offset) + " from " +
                        std::to_string(c.MeasuredFrom));
    // Both clips are on edge 2, one measured 6 from edge 3 and the other 6 from edge 4.
    EXPECT_EQ(clips, (Texts{"2 6 from 3", "2 6 from 4"}));
}

}  // namespace
}  // namespace heavyglass
