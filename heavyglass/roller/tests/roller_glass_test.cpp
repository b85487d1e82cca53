// Glidara's lites: the order of the door line by handle side, the door
// lap, the post and miter additions of the slots, the half level and the
// handles of a double door.
#include "heavyglass/roller/roller_glass.h"

#include <gtest/gtest.h>

#include "heavyglass/common/glass/door_lite.h"
#include "heavyglass/common/glass/glass_item.h"
#include "heavyglass/common/glass/glass_pricing.h"
#include "heavyglass/common/glass/panel_lite.h"
#include "heavyglass/common/testing/panel_slots.h"
#include "heavyglass/common/testing/program_run.h"

namespace heavyglass::roller {
namespace {

using heavyglass::testing::Slot;

class RollerGlassTest : public ::testing::Test {
  protected:
    RollerGlassTest() {
        UnitState& u = SharedVariables::Unit();
        u.WallGap = 0.25, u.BtmGap = u.TopGap = 0.125, u.drBtmGap = 0.5;
        u.LeftSlots[0].Kind = u.RightSlots[0].Kind = "Wall";
        v.Total = 60, v.DoorWidth = 32, v.DoorLap = 2;
        v.UnitHeight = 80, v.DoorHeight = 78, v.HandleRight = true;
        v.SlotGlass = v.PricingGlass = "Clear";
        mGlass::SetPartPriceLookup([](const std::string&) -> std::optional<double> { return 1; });
    }
    ~RollerGlassTest() override { mGlass::SetPartPriceLookup(nullptr); }

    // Each lite as "Name Type WxH".
    std::vector<std::string> Build() {
        BuildGlassLites(v, build);
        std::vector<std::string> lites;
        for (const auto& p : build.Pieces) {
            std::string type;
            if (auto* panel = dynamic_cast<const PanelLite*>(p.get()))
                type = " " + panel->PanelType;
            lites.push_back(p->Name() + type + " " + glass::NumberText(p->PanelWidth) + "x" +
                            glass::NumberText(p->PanelHeight));
        }
        return lites;
    }
    template <class Lite>
    Lite& At(size_t i) {
        return dynamic_cast<Lite&>(*build.Pieces.at(i));
    }
    testing::ProgramRun run{kGlidara};
    RollerGlassValues v;
    mGlass::GlassBuild build;
};

// The fixed panel loses a wall gap beside a wall; 60 - 32 + 2 = 30 without
// an extra panel, 22 with a 10 inch one that laps the door by 2.
TEST_F(RollerGlassTest, TheDoorLineRunsByTheHandleSide) {
    EXPECT_EQ(Build(), (std::vector<std::string>{"LeftPanel Fixed 29.75x79.75", "Door 32x77.5"}));
    v.ExtraPanel = 10;
    EXPECT_EQ(Build(), (std::vector<std::string>{"LeftPanel Fixed 21.75x79.75", "Door 32x77.5",
                                                 "RightPanel Extra 9.75x79.75"}));
    v.HandleRight = false;
    v.HandleLeft = true;
    EXPECT_EQ(Build(), (std::vector<std::string>{"LeftPanel Extra 9.75x79.75", "Door 32x77.5",
                                                 "RightPanel Fixed 21.75x79.75"}));
}

TEST_F(RollerGlassTest, ADoubleDoorsLeavesMeetWithTheirHandles) {
    UnitState& u = SharedVariables::Unit();
    u.LeftSlots[0] = Slot("Lev Return", 20, 180);
    u.LeftSlots[1] = Slot("Lev Return", 10, 180);
    u.LeftSlots[2].Kind = "Wall";
    v.DoubleDoor = true;
    v.ExtraPanel = 10;
    u.RightWallPlumb = " 1/4  in";
    const std::vector<std::string> lites = Build();
    ASSERT_EQ(lites.size(), 6u);
    EXPECT_EQ(lites[0], "LeftPanel Return1 9.75x79.75");
    EXPECT_EQ(lites[1], "LeftPanel Return 20x79.75");
    EXPECT_EQ(lites[3], "Door 16x77.5");
    EXPECT_EQ(lites[4], "Door 16x77.5");
    for (size_t leaf : {3u, 4u}) {
        const DrawDoor& d = At<DrawDoor>(leaf);
        ASSERT_EQ(d.Handles().size(), 1u);
        EXPECT_EQ(d.Handles()[0].Side, leaf == 3 ? 2 : 1);
        EXPECT_EQ(d.PlumbConditionL, 0);
        EXPECT_EQ(d.PlumbConditionR, 0);
    }
}

// The door without an extra panel is the line's rightmost lite: it takes
// the right wall's plumb and grows by the half level.
TEST_F(RollerGlassTest, TheRightmostLiteTakesTheHalfLevel) {
    UnitState& u = SharedVariables::Unit();
    u.RightWallPlumb = " 1/4  in";
    u.drLevVal = 0.3125;
    Build();
    const DrawDoor& d = At<DrawDoor>(1);
    EXPECT_FLOAT_EQ(d.PanelHeight, 77.5f + 0.1875f);
    EXPECT_FLOAT_EQ(d.PlumbConditionR, -0.25f);
    EXPECT_FLOAT_EQ(d.BottomLevelCondition, 0.1875f);
    EXPECT_FLOAT_EQ(At<PanelLite>(0).BottomLevelCondition, -0.1875f);
    EXPECT_DOUBLE_EQ(HalfLevel(-0.3), -0.125);
}

TEST_F(RollerGlassTest, SlotsGainAtSquarePostsAndAngledWalls) {
    UnitState& u = SharedVariables::Unit();
    struct Case {
        const char* name;
        int post0, post1;
        const char* beyond;  // the kind of slot 2
        bool half;
        double width0, width1;
        float miter1;
    } cases[] = {
        // Slot 0 gains 1.125 at the door, slot 1 loses t there and slot 0
        // gains t at its far end; slot 1 loses the wall gap.
        {"square posts", 90, 90, "Wall", false, 20 + 1.125 + 0.1875, 10 - 0.1875 - 0.25, 0},
        {"95 still square", 95, 95, "Wall", false, 20 + 1.125 + 0.1875, 10 - 0.1875 - 0.25, 0},
        {"96 and 135 are not", 96, 135, "Wall", false, 20, 9.75, 0},
        {"a 45 wall", 180, 180, "Wall  45 deg", false, 20, 10 + 1.5625, 45},
        {"a 45 wall in 1/2", 180, 180, "Wall  45 deg", true, 20, 10 + 1.625, 45},
        {"a -22 wall", 180, 180, "Wall -22 deg", false, 20, 10 + 1.375, -22.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        u.LPnlHalf = c.half;
        u.LeftSlots[0] = Slot("Lev Return", 20, c.post0);
        u.LeftSlots[1] = Slot("Lev Return", 10, c.post1);
        u.LeftSlots[2].Kind = c.beyond;
        Build();
        EXPECT_FLOAT_EQ(At<PanelLite>(1).PanelWidth, static_cast<float>(c.width0));
        EXPECT_FLOAT_EQ(At<PanelLite>(0).PanelWidth, static_cast<float>(c.width1));
        EXPECT_FLOAT_EQ(At<PanelLite>(0).MiterConditionL(), c.miter1);
    }
}

TEST_F(RollerGlassTest, ANotchedSlotsSeatTakesTheWallGapBack) {
    UnitState& u = SharedVariables::Unit();
    u.LeftSlots[0] = Slot("Nch Return", 20, 180, 6, 10);
    u.LeftSlots[1].Kind = "Wall";
    Build();
    EXPECT_FLOAT_EQ(At<PanelLite>(0).PanelWidth, 19.75f);
    EXPECT_FLOAT_EQ(At<PanelLite>(0).PanelStep1, 6);
    u.LeftSlots[1] = Slot("Lev Return", 10, 180);
    u.LeftSlots[2].Kind = "Wall";
    Build();
    EXPECT_FLOAT_EQ(At<PanelLite>(1).PanelWidth, 19.75f);
    EXPECT_FLOAT_EQ(At<PanelLite>(1).PanelStep1, 6.25f);
}

}  // namespace
}  // namespace heavyglass::roller
