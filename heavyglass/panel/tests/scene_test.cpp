// Fixara's scene as numbers: panels alone from the centre line, the header
// over the inline panels, the channels at the walls and the labels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "heavyglass/common/testing/scene_fixture.h"
#include "heavyglass/panel/scene_rules.h"
#include "platform/basic/text.h"

namespace heavyglass::scene {
namespace {

using namespace heavyglass::testing;

// Panels alone (no door), running left and right from the centre line.
class PanelsOnlyTest : public PaintTest {
  protected:
    PanelsOnlyTest() {
        m.Rules = kFixaraScene;
        m.Unit.HasPanels = true;
    }
    // The label texts painted on the larger view, trimmed, in order.
    std::vector<std::string> Labels() {
        std::vector<std::string> texts;
        for (const std::string& l : Paint(form.pic2)) {
            if (l.rfind("TextOut", 0) != 0) continue;
            const size_t a = l.find('"'), b = l.find('"', a + 1);
            texts.push_back(basic::Trim(l.substr(a + 1, b - a - 1)));
        }
        return texts;
    }
};

TEST_F(PanelsOnlyTest, TheHeaderSpansTheInlinePanelsBesideTheCentreLineOnce) {
    struct Case {
        float left, right;  // inline widths, 0: a return there
        size_t faces;
    };
    for (const Case& c : {Case{30, 0, 2 + 2}, {30, 20, 2}, {0, 20, 2 + 2}}) {
        m = PlanModel{};
        m.Rules = kFixaraScene;
        m.Unit = {
            .AtTop = 5, .HasPanels = true, .HeaderFrom = -c.left, .HeaderLength = c.left + c.right};
        Add(c.left > 0 ? Element("Lev Inline", c.left, 80, 1)
                       : Element("Lev Return", 10, 80, 1, 90));
        Add(c.right > 0 ? Element("Lev Inline", c.right, 80, 2)
                        : Element("Lev Return", 10, 80, 2, 90));
        ASSERT_EQ(m.Fittings.size(), c.faces) << c.left << " " << c.right;
        // The span's faces come first or straight after the left return's.
        const Extent h = Bounds(m.Fittings[c.left > 0 ? 0 : 2]);
        EXPECT_FLOAT_EQ(h.minX, -c.left * 45) << c.left << " " << c.right;
        EXPECT_FLOAT_EQ(h.maxX, c.right * 45) << c.left << " " << c.right;
        EXPECT_FLOAT_EQ(h.minY, 1800);
    }
    // With a door the inline panel has no header of its own.
    m = PlanModel{};
    m.Unit = {.AtTop = 5, .HasPanels = true, .HeaderFrom = -30, .HeaderLength = 30};
    Add(Element("Lev Inline", 30, 80, 1));
    EXPECT_TRUE(m.Fittings.empty());
}

TEST_F(PanelsOnlyTest, ALoneRunBetweenTwoWallsHasAChannelAtBothEnds) {
    for (bool inner : {true, false}) {
        m = PlanModel{};
        m.Rules = kFixaraScene;
        m.Unit.AtWall = 1;
        PlanElement e = Element("Lev Return", 30, 80, 1);
        e.LeftAtWall = true;
        e.InnerEndAtWall = inner;
        Add(e);
        ASSERT_EQ(m.Fittings.size(), inner ? 4u : 2u);
        const Extent outer = Bounds(m.Fittings[0]);
        EXPECT_FLOAT_EQ(outer.minX, -1350);
        EXPECT_FLOAT_EQ(outer.maxX, -1320);
        if (!inner) continue;
        const Extent in = Bounds(m.Fittings[2]);
        EXPECT_FLOAT_EQ(in.minX, -30);
        EXPECT_FLOAT_EQ(in.maxX, 0);
        EXPECT_FLOAT_EQ(in.minY, -1800);
        EXPECT_FLOAT_EQ(in.maxY, 1800);
    }
    // A channel needs a channel at the wall.
    m = PlanModel{};
    m.Rules = kFixaraScene;
    PlanElement e = Element("Lev Return", 30, 80, 1);
    e.InnerEndAtWall = true;
    Add(e);
    EXPECT_TRUE(m.Fittings.empty());
}

TEST_F(PanelsOnlyTest, TheFirstPanelsShowTheirHeightAndWallsTheirOuterEndsOnly) {
    PlanElement left = Element("Lev Return", 30, 80, 1);
    left.LeftAtWall = left.RightAtWall = true;  // the inner end is at the wall as well
    left.LeftLevel1 = 0.25;
    Add(left);
    Add(Element("Lev Return", 20, 78, 1, 90));
    PlanElement right = Element("But Return", 10, 74, 2);
    right.Rise1 = 6;
    right.Seat1 = 4;
    right.LeftAtWall = true;  // its inner end: no wall label
    Add(right);
    const std::vector<std::string> expected{"30", "80", "80 1/4",  // first left
                                            "20",                  // second left
                                            "6",  "4",  "10",     "74"};
    EXPECT_EQ(Labels(), expected);
}

}  // namespace
}  // namespace heavyglass::scene
