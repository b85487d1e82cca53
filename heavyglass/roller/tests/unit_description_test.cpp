// Glidara's unit description read back as the lines it prints: the door
// line between the slot panels, the KD notes, the seats, and the settings
// that are not standard with what differs.
#include "heavyglass/roller/unit_description.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "heavyglass/common/testing/canvas_texts.h"
#include "heavyglass/common/testing/product_form.h"
#include "heavyglass/common/testing/program_run.h"
#include "platform/draw/picture.h"

namespace heavyglass::modDereVevo {
namespace {

using SharedVariables::Unit;

// The form is not passed to PrintUnitDescription(), yet its controls reach the page: the level
// caption ends the opening's line, and txtDrHeight2 gives the right leaf's height.
class KdForm : public testing::ProductForm {
  public:
    forms::CheckBox& ckFixedKD = Add<forms::CheckBox>("ckFixedKD");
    forms::CheckBox& ckExtraKD = Add<forms::CheckBox>("ckExtraKD");
    forms::TextBox& txtDrHeight2 = Add<forms::TextBox>("txtDrHeight2");
    forms::Label& lblLevel = Add<forms::Label>("lblLevel", {.caption = "Level"});
};

class RollerDescriptionTest : public ::testing::Test {
  protected:
    // A unit with its settings at their standard, so no "Non-standard" line is printed until a
    // test moves one of them.
    RollerDescriptionTest() {
        u.LeftSlots[0].Kind = u.RightSlots[0].Kind = "Wall";
        u.LeftWallPlumb = u.RightWallPlumb = "Plumb";
        u.DoorHandle = 6;
        u.drBtmGap = 0.375, u.DoorLap = 2;
        u.nchDown = 4, u.nchEdge = 4.375, u.nchSpan = 3.4375, u.nchHole = 0.625;
        u.pnlEdge = 1.25, u.pnlSpan = 18;
        v.Total = 60, v.DoorWidth = 31, v.DoorHeight = v.UnitHeight = 78;
        form.txtDrHeight2.SetText("78");
    }
    // The page is printed afresh on each call, so a test can change the unit, the values or the
    // form between two checks and see the new text. Has() prints again as well.
    std::vector<std::string> Lines() {
        return testing::PrintedLines(
            [this](draw::Picture& page) { PrintUnitDescription(page, v); });
    }
    bool Has(const std::string& line) { return testing::HasLine(Lines(), line); }

    // Declared first, so the run stands before the unit is fetched and the form is built, and is
    // taken down after the form.
    testing::ProgramRun run{kGlidara};
    UnitState& u = Unit();
    KdForm form;
    DoorLineValues v;
};

TEST_F(RollerDescriptionTest, TheDoorLineStandsBetweenTheWalls) {
    const std::vector<std::string> lines = Lines();
    const std::vector<std::string> head(lines.begin(), lines.begin() + 7);
    // The lines are compared exactly, with their trailing blanks and the empty lines between them.
    EXPECT_EQ(head, (std::vector<std::string>{"1 unit(s)", "", " Left wall: Plumb ~ ", "",
                                              "Opening: 60\", Level", "Door: 31\" Width ",
                                              "Door Height: 78\"  "}));
    EXPECT_TRUE(Has("Without F-Seal between panels, No Seal @ Strike"));
    EXPECT_TRUE(Has(" Right wall: Plumb ~ "));
    EXPECT_TRUE(Has("Clamp/U-Channel Options:"));
    for (const std::string& l : lines) EXPECT_EQ(l.find("Non-standard"), std::string::npos) << l;
    // The unit height is named once it differs from the door height: 80 against 78 here, while the
    // equal heights above left it out.
    v.DoubleDoor = true, v.ExtraPanel = 6.5, v.UnitHeight = 80;
    form.txtDrHeight2.SetText("77.5");
    EXPECT_TRUE(Has("Double Doors: 31\" Width , ExtraPanel: 6 1/2\""));
    EXPECT_TRUE(Has("Door Height: 78\"  Unit Height: 80\"   Left, 77 1/2\" Right"));
}

TEST_F(RollerDescriptionTest, OnlyTheKdPanelsSaySo) {
    for (int i : {0, 1, 2}) {
        u.LeftSlots[i].Kind = "Lev Return";
        u.LeftSlots[i].Width = 20;
        // Slots 0 and 2 are KD and slot 1 is not, so the note is counted twice, and the plain
        // panel still prints its name with nothing after it.
        u.LeftSlots[i].GlassKD = i != 1;
    }
    u.LeftSlots[3].Kind = "Wall";
    const std::vector<std::string> lines = Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Lev Return: KD THIS PANEL."), 2);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Lev Return: "), 1);
    // The two notes come from different places, the door's from the values and the extra panel's
    // from the form's check box. ckFixedKD is left alone, and the line does not mention the fixed
    // panel.
    v.DoorKD = true;
    form.ckExtraKD.SetValue(1);
    EXPECT_TRUE(Has("Door panel is KD. Extra panel is KD."));
}

TEST_F(RollerDescriptionTest, TheSeatsOfTheDoorLinePanels) {
    v.Fixed.Seat = 4, v.Fixed.Rise = 6;
    // Just the second seat is set for the extra panel, and it is printed without the first. A
    // deviation left at zero reads Level or Plumb, and 0.125 reads "1/8 out".
    v.Extra.Seat2 = 3.5, v.Extra.Rise2 = 2, v.Extra.Rise2Plm = 0.125;
    EXPECT_TRUE(Has("Fixed panel Seat:4, Rise:6, Seat:Level, Rise:Plumb"));
    EXPECT_TRUE(Has("Extra panel Seat2:3 1/2, Rise:2, Seat:Level, Rise:1/8 out"));
}

TEST_F(RollerDescriptionTest, EverySettingOffItsStandardIsNamed) {
    u.nchSpan = 3.5;
    EXPECT_TRUE(Has("Non-standard roller location : Roller span 3.5"));
    // The settings are changed as span, hole, down, but the line names them in its own order:
    // down, span, hole.
    u.nchHole = 0.5;
    u.nchDown = 4.5;
    EXPECT_TRUE(
        Has("Non-standard roller location : Down from top 4.5Roller span 3.5Roller hole 0.5"));
    // The lap and the clamp span each get a line of their own beside the roller line. pnlEdge
    // keeps its 1.25 and is not named.
    u.DoorLap = 2.5;
    u.pnlSpan = 16;
    EXPECT_TRUE(Has("Non-standard door deducts : Panel overlap 2.5"));
    EXPECT_TRUE(Has("Non-standard bar clamp location : Span between 16"));
}

}  // namespace
}  // namespace heavyglass::modDereVevo
