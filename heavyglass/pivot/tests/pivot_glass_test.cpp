// Turnara's lites: the pivot door's version of the lite builder and of the
// door lite's stock test and glass order.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "heavyglass/common/glass/door_lite.h"
#include "heavyglass/common/glass/glass_builder.h"
#include "heavyglass/common/glass/glass_item.h"
#include "heavyglass/common/glass/panel_lite.h"
#include "heavyglass/common/glass/tests/plain_lite.h"
#include "heavyglass/common/testing/panel_slots.h"
#include "heavyglass/common/testing/program_run.h"
#include "heavyglass/pivot/mod_turnara.h"
#include "platform/draw/picture.h"

namespace heavyglass {
namespace {

// Raw output without a declaration has no indentation or line breaks, so tests can match runs of
// adjacent elements as plain substrings.
std::string Xml(const GlassPiece& lite) {
    std::ostringstream out;
    glass::GlassXml(lite, nullptr)->save(out, "", pugi::format_raw | pugi::format_no_declaration);
    return out.str();
}
bool Holds(const std::string& xml, const std::string& part) {
    return xml.find(part) != std::string::npos;
}

class PivotGlassTest : public ::testing::Test {
  protected:
    PivotGlassTest() {
        u.drDeduct = u.drBtmGap = 0.375;
        u.drTopGap = 0.5;
        u.DoorStyleIndex = 0;
        u.LeftSlots[0].Kind = u.RightSlots[0].Kind = "Wall";
        u.cpSpan = 8, u.cpEdge = 3, u.cpRise = 32, u.tbSpan = 0;
        form.DoorWidth = 30;
        form.DoorHeight = form.UnitHeight = 78.75;  // a 29 5/8 x 77 7/8 lite
        form.HingeLeft = true;
        form.GlassName = "Clear";
    }
    // Builds all lites again from the current form and unit, then returns the i-th door among
    // them, counting from 0; other pieces don't advance the count. The reference points into the
    // current pieces, so finish with it before calling Door again. Throws if there are too few
    // doors.
    DrawDoor& Door(size_t i = 0) {
        mGlass::BuildGlassLites(form);
        size_t n = 0;
        for (const auto& p : mGlass::GlassPieces().Pieces)
            if (auto* d = dynamic_cast<DrawDoor*>(p.get()); d && n++ == i) return *d;
        throw std::runtime_error("no door lite");
    }
    testing::ProgramRun run{kTurnara};
    UnitState& u = SharedVariables::Unit();
    GlassFormValues form;
};

TEST_F(PivotGlassTest, TheDoorTakesEveryGapAndNoHingeAndTheWholeWallPlumb) {
    u.LeftWallPlumb = "  1/2 out";
    u.drHeadVal = 0.25;
    // An inline panel stands between the door and the right wall, so the loop below also covers a
    // piece that is not the door.
    u.RightSlots[0] = testing::Slot("Lev Inline", 20, 180);
    u.RightSlots[1].Kind = "Wall";
    const DrawDoor& d = Door();
    EXPECT_FLOAT_EQ(d.PanelWidth, 29.625f);
    EXPECT_FLOAT_EQ(d.PanelHeight, 77.875f);
    EXPECT_FLOAT_EQ(d.PlumbConditionL, 0.5f);
    EXPECT_FLOAT_EQ(d.TopLevelCondition, 0.25f);
    EXPECT_TRUE(d.Hinges().empty());
    for (const auto& p : mGlass::GlassPieces().Pieces) {
        EXPECT_NE(p->Name(), "Trans");
        EXPECT_TRUE(p->Hinges().empty()) << p->Name();
    }
    // The handle stays on the side away from the pivots.
    ASSERT_EQ(d.Handles().size(), 1u);
    EXPECT_EQ(d.Handles()[0].Side, 2);
    // A wall block holds the top true.
    u.DoorStyleIndex = modTurnara::kCurbToWallBlock;
    // drHeadVal is still 0.25; only the style has changed, and the rebuilt door ignores the head
    // level.
    EXPECT_FLOAT_EQ(Door().TopLevelCondition, 0);
}

// Each leaf is 30 - 0.25 = 29.75 wide, and the 0.25 floor level is shared as 0.125. A leaf takes
// the plumb of its own wall only, with 0 at the meeting edge, and both handles stand at that edge:
// side 2 on the left leaf, side 1 on the right.
TEST_F(PivotGlassTest, FrenchLeavesAreHalfTheLevelsAndTheirWidthLessAQuarter) {
    form.French = true, form.HingeLeft = false;
    form.DoorWidth = 60, form.D1 = 30, form.D2 = 30;
    u.LeftWallPlumb = u.RightWallPlumb = "  1/2 out";
    u.drLevVal = 0.25;
    const DrawDoor& left = Door(0);
    EXPECT_FLOAT_EQ(left.PanelWidth, 29.75f);
    EXPECT_FLOAT_EQ(left.PlumbConditionL, 0.5f);
    EXPECT_FLOAT_EQ(left.PlumbConditionR, 0);
    EXPECT_FLOAT_EQ(left.BottomLevelCondition, 0.125f);
    EXPECT_EQ(left.Handles().at(0).Side, 2);
    const DrawDoor& right = Door(1);
    EXPECT_FLOAT_EQ(right.PlumbConditionL, 0);
    EXPECT_EQ(right.Handles().at(0).Side, 1);
}

TEST_F(PivotGlassTest, TheStockLiteTest) {
    struct Case {
        const char* what;
        double width, height;
        bool kd;
        float rise;
        std::string part;
    };
    // The first two rows differ only in height, and 70.75 - 0.875 gives the 69 7/8 lite. Each
    // later row changes one thing from the first, and any one of them is enough to lose the stock
    // part; an empty part means not stock.
    const Case cases[] = {
        {"77 7/8", 30, 78.75, false, 32, "*TP29577C38"},
        {"69 7/8", 30, 70.75, false, 32, "*TP29569C38"},
        {"1/16 wider", 30.0625, 78.75, false, 32, ""},
        {"KD door", 30, 78.75, true, 32, ""},
        {"pull lower", 30, 78.75, false, 30, ""},
    };
    for (const Case& c : cases) {
        // Every field that varies is set on each pass, so no case inherits a value from the one
        // before.
        form.DoorWidth = c.width, form.DoorHeight = form.UnitHeight = c.height;
        form.DoorKD = c.kd;
        u.cpRise = c.rise;
        const DrawDoor& d = Door();
        EXPECT_EQ(d.StockGlass(), !c.part.empty()) << c.what;
        EXPECT_EQ(d.StockPart(), c.part) << c.what;
        if (d.StockGlass()) {
            // A stock lite counts no fabrication holes and leaves its glass order item empty, even
            // though the door has a pull.
            EXPECT_EQ(d.prcFabHoles(), 0) << c.what;
            EXPECT_EQ(Xml(d), "<GlassItem/>") << c.what;
        }
    }
    // A towel bar on the pull makes it a door of its own.
    form.DoorWidth = 30, form.DoorHeight = form.UnitHeight = 78.75, form.DoorKD = false;
    // The last case left the rise at 30, which alone rules out stock glass. It is put back so that
    // the towel bar is the only reason for the result.
    u.cpRise = 32;
    form.TowelBarSpan = 24;
    EXPECT_FALSE(Door().StockGlass());
}

TEST_F(PivotGlassTest, ATaperedSideAndThePullsHolesInTheGlassOrder) {
    DrawDoor d = testing::Plain<DrawDoor>(30, 80);
    d.TaperHeightL = 60;
    d.PlumbConditionL = 2;
    // Side 2, span 8, edge 3, rise 36 and a 24 bar. The holes are at 36 and 36 + 8 = 44 up, both 3
    // in, with a third at 44 up and 3 + 24 = 27 in for the bar's far end.
    d.AddHandle(2, 8, 3, 36, 24);
    d.ProcessData();
    EXPECT_EQ(d.prcFabHoles(), 3);
    const std::string xml = Xml(d);
    // The straight part of the left side is what the taper leaves: 80 - 60 = 20. The 2 inches out
    // then go under the tapered names, and no plain LeftOutage is written.
    EXPECT_TRUE(Holds(xml, "<Left>20</Left>")) << xml;
    EXPECT_TRUE(Holds(xml, "<LeftTaperedOutage>2</LeftTaperedOutage>")) << xml;
    EXPECT_TRUE(Holds(xml, "<LeftTaperedOutageHeight>60</LeftTaperedOutageHeight>")) << xml;
    EXPECT_FALSE(Holds(xml, "<LeftOutage>")) << xml;
    // The handle on the right: the logo at the bottom left.
    EXPECT_TRUE(Holds(xml, "<Logo>Btm-Left</Logo>")) << xml;
    const char* holes[] = {
        "<Distance1>36</Distance1><From1>Bottom</From1><Distance2>3</Distance2>",
        "<Distance1>44</Distance1><From1>Bottom</From1><Distance2>3</Distance2>",
        "<Distance1>44</Distance1><From1>Bottom</From1><Distance2>27</Distance2>"};
    for (const char* hole : holes) EXPECT_TRUE(Holds(xml, hole)) << hole << "\n" << xml;
}

// The shop drawing's notes name a stock lite, and the "Bug" mark stands on
// the side away from the door's handle.
TEST_F(PivotGlassTest, TheNotesNameTheStockLiteAndTheMarkStandsAwayFromTheHandle) {
    // Logging is switched on before the panel is drawn, since the checks read the drawing back
    // from the picture's log.
    auto drawn = [](DrawDoor& d) {
        draw::Picture pic;
        pic.EnableLog(true);
        d.DrawPanel(pic);
        return pic.Log();
    };
    // One log line must satisfy both conditions: it begins with the start text and contains the
    // part somewhere.
    auto has = [](const std::vector<std::string>& log, const std::string& start,
                  const char* part = "") {
        return std::any_of(log.begin(), log.end(), [&](const std::string& l) {
            return l.rfind(start, 0) == 0 && l.find(part) != std::string::npos;
        });
    };
    // Hinged left: the handle on the right.
    auto log = drawn(Door());
    EXPECT_TRUE(has(log, "Print \"Stock door glass\"", "bold"));
    EXPECT_TRUE(has(log, "Print \"Bug\" at 83,524"));
    form.HingeLeft = false, form.HingeRight = true;
    // The lite becomes 31 - 0.375 = 30.625 wide, so the stock note must vanish while the mark
    // moves from 83 to 240 with the swapped hinge side.
    form.DoorWidth = 31;  // no stock lite
    log = drawn(Door());
    EXPECT_FALSE(has(log, "Print \"Stock door glass\""));
    EXPECT_TRUE(has(log, "Print \"Bug\" at 240,524"));
}

}  // namespace
}  // namespace heavyglass
