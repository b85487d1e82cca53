// Swingara's unit description on the recap page, read back as the lines
// it prints: panels, the door and its heights, deducts, the channel
// options, hand-placed fittings and extra hardware.
#include "heavyglass/hinge/unit_description.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "heavyglass/common/documents/unit_description.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/common/testing/canvas_texts.h"
#include "heavyglass/hinge/tests/swingara_fixture.h"
#include "platform/draw/picture.h"

namespace heavyglass::modSwingara {
namespace {

using SharedVariables::Unit;

// Each test changes the unit or the form, prints the description anew and looks for whole lines or
// parts of them. The base fixture supplies the program run and the open form.
class UnitDescriptionTest : public testing::SwingaraTest {
  protected:
    UnitDescriptionTest() {
        PlainDoor();
        // The door stands between two walls with no panels, and 8 is the standard hinge distance,
        // so the description says nothing about either until a test changes them.
        u.LeftSlots[0].Kind = u.RightSlots[0].Kind = "Wall";
        u.HngEdge = 8;
    }
    // The printed lines, top to bottom; the pieces of one line joined.
    std::vector<std::string> Lines() {
        return testing::PrintedLines([](draw::Picture& page) { PrintUnitDescription(page); });
    }
    // The complete line has to match, with its trailing comma and blank. Every call prints again,
    // so it sees the unit as it is at that moment.
    bool Has(const std::string& line) { return testing::HasLine(Lines(), line); }
    bool HasPart(const std::string& part) {
        return testing::AnyLine(
            Lines(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
    // Resets the first left slot before filling it, so a second call in a test drops whatever was
    // set on it, and ends the row of panels with a wall in the next slot. The reference leads into
    // the shared unit, so later changes through it show in the next print.
    PanelSlot& LeftPanel(const char* kind) {
        PanelSlot& s = u.LeftSlots[0];
        s = PanelSlot{};
        s.Kind = kind;
        s.Width = 20;
        s.HeightR = 72;
        u.LeftSlots[1].Kind = "Wall";
        return s;
    }
    UnitState& u = Unit();
};

TEST_F(UnitDescriptionTest, ADoorAloneToTheSoffit) {
    Form().ckToSoffit.SetValue(forms::vbChecked);
    const auto lines = Lines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "1 unit(s)");
    // After the door's and the head's level lines.
    EXPECT_TRUE(Has(", to Soffit"));
    // The standard hinge distance is not told; no panels, no channel options.
    EXPECT_FALSE(HasPart("from edge."));
    EXPECT_FALSE(HasPart("Selected Panel U-Channel Options:"));
    EXPECT_FALSE(HasPart("Non-Standard"));
    // 6 differs from the standard 8, so the distance is now told.
    u.HngEdge = 6;
    EXPECT_TRUE(HasPart(" H-Back6\" from edge. "));
}

TEST_F(UnitDescriptionTest, PanelSizesFourALineThenTheReturn) {
    PanelSlot& s = LeftPanel("But Return");
    s.ButtressWidth = 4, s.ButtressHeight = 30, s.ButtressWidth2 = 2;
    s.Post = 90;
    // Four sizes fill the first line and the fifth starts the next one. ButtressHeight2 was left
    // unset and takes no place.
    EXPECT_TRUE(Has("20 Level Width, 72 Full Height, 4 Buttress Width, 30 Buttress Height, "));
    EXPECT_TRUE(Has("2 Buttress Width2, 90 Return, "));
    EXPECT_TRUE(Has("But Return: The corner is NOT mitered. "));
    // A straight join is no return, whichever way it is stored.
    for (int post : {180, -180, 0}) {
        s.Post = static_cast<int16_t>(post);
        EXPECT_FALSE(HasPart("Return, ")) << post;
    }
    s.MiterGlass = true, s.MiterStyle = 1;
    EXPECT_TRUE(Has("But Return: The corner IS mitered, all applied to this panel"));
    // An inline panel has no corner.
    LeftPanel("Inline").MiterGlass = true;
    // The slot was reset, so the sizes and the return are gone as well, and the kind stands alone
    // on its line.
    EXPECT_TRUE(Has("Inline: "));
}

TEST_F(UnitDescriptionTest, OnlyTheDeductsThatDifferAreTold) {
    // These are the standard deducts, which print nothing. Each one changed below adds its own
    // part to the same line, and drDeduct stays out because it keeps its standard.
    u.drBtmGap = 0.375, u.drDeduct = 0.4375, u.drTopGap = 0.1875, u.drDeductInline = false;
    EXPECT_FALSE(HasPart("Non-Standard Door Deductions"));
    u.drBtmGap = 0.5;
    EXPECT_TRUE(Has("Non-Standard Door Deductions;  -Bottom:0.5"));
    u.drTopGap = 0.25;
    EXPECT_TRUE(Has("Non-Standard Door Deductions;  -Bottom:0.5 -Top to Soffit :0.25"));
}

TEST_F(UnitDescriptionTest, ChannelOptionsOfAUnitWithPanels) {
    LeftPanel("Inline");
    u.AtWall = 0, u.walldNone = 0.0625;
    // The heading comes with the first panel, but the wall deduct is told only once it leaves
    // 0.0625, the standard for this choice at the wall.
    EXPECT_TRUE(Has("Selected Panel U-Channel Options:"));
    EXPECT_FALSE(HasPart("Non-Standard Wall Deduction"));
    u.walldNone = 0.125;
    EXPECT_TRUE(Has("Non-Standard Wall Deduction: 0.125"));
}

TEST_F(UnitDescriptionTest, HandPlacedFittingsAndExtraHardware) {
    // Locations are stored with slot numbers from 0 and printed from 1, so Left panel(0) is told
    // as Left panel(1).
    u.ManualTbars.push_back(
        {.PanelLoc = "Left panel(0)", .Span = 24, .FromSide = 3, .FromBottom = 40.5});
    u.ManualHooks.push_back({.PanelLoc = "Right panel(1)", .Over = 2, .Down = 5});
    // The index picks the item and the value is its count: the 2 stored here is the 2ea. of the
    // printed line, while Package of 2 belongs to the item's name.
    u.xHardware[3] = 2;
    EXPECT_TRUE(Has("1 Tbars added manually"));
    EXPECT_TRUE(Has("Left panel(1) - 24\" bar 3\" from edge and 40.5\" from bottom "));
    EXPECT_TRUE(Has("Right panel(2) - 2\" from edge and 5\" from top"));
    EXPECT_TRUE(Has("Extra Hardware: 2ea. Package of 2 Panel Clips"));
    // A deleted record is not listed.
    u.ManualTbars.back().Deleted = true;
    // The record stays in the vector but no longer counts, and with no other bar left the heading
    // goes too.
    EXPECT_FALSE(HasPart("Tbars added manually"));
}

TEST(IncrementBracketNumber, RaisesTheBracketedDigit) {
    // The number is raised as a whole, so 9 becomes 10 and the label grows by a digit. A label
    // without a number in brackets comes back unchanged.
    const std::pair<const char*, const char*> cases[] = {{"Left panel(0)", "Left panel(1)"},
                                                         {"Right panel(3)", "Right panel(4)"},
                                                         {"Door(9)", "Door(10)"},
                                                         {"Door", "Door"},
                                                         {"(x)", "(x)"},
                                                         {"", ""}};
    for (const auto& [label, raised] : cases)
        EXPECT_EQ(SharedControls::IncrementBracketNumber(label), raised);
}

}  // namespace
}  // namespace heavyglass::modSwingara
