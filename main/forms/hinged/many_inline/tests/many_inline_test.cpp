// The doors with three and four inline panels driven through the script
// host: which panels are sized, the notched glass in its labels, counts,
// plan and cut list, the buttress-face pickers, the layout keys and notes.
#include <gtest/gtest.h>

#include "main/forms/hinged/many_inline/many_inline_forms.h"
#include "main/forms/hinged/testing/hinged_scenario.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/door_options.h"
#include "main/library/plan_model.h"
#include "main/pricing/draw_panel.h"
#include "main/pricing/glass_lite.h"
#include "main/pricing/glass_piece.h"

namespace hubara {
namespace {

using testing::HingedRun;

// Plays scripts against Fhd047f, Fhd060f and Fhd058f and checks what they leave in the printed
// labels, the unit state, the plan model and the cut sheet. SetUp replaces the glass services and
// starts the capture; RunForm then opens a form, answers its questions and plays the entries of
// the test. A script that ends in `click Command1` goes on to the cut sheet, which the tests read
// through `sheet` and `key`. The unit state is shared between runs, so the tests that loop over
// cases clear it before each one.
class ManyInlineTest : public testing::HingedFormTest {
  protected:
    // The base fixture is set up first, then its door sections and glass services are replaced.
    // `lites` is a reference, so the assignments change the services the forms use and not a copy.
    void SetUp() override {
        HingedFormTest::SetUp();
        FakeDoorSections(Sections::Silent);
        LiteServices& lites = GlassLiteServices();
        lites.FindStockGlass = [](auto&...) { return std::string(); };
        lites.BeadPart = [](const std::string&) { return std::string(); };
        CaptureCutSheet();
    }

    // The threshold is settled before the form opens, because the sizes and cut lengths expected
    // below depend on it. Both answers are given ahead of the scenario, so a question raised by
    // any of its steps finds its reply.
    HingedRun RunForm(const std::string& form, const std::string& scenario) {
        // The threshold of the line's settings, unless a test chose one.
        if (Unit().ThresholdKind == 0) Unit().ThresholdKind = names::kThold119;
        return Run("open " + form +
                       "\nanswer \"Enter Level Opening\" -> Cancel\n"
                       "answer \"The layout sketches\" -> OK\n" +
                       scenario,
                   RegisterManyInlineForms);
    }

    // The cut-sheet lines holding every one of `parts`.
    int Lines(std::initializer_list<const char*> parts) const {
        // Walks the sheet line by line; a last line without a newline still counts, because its
        // end is set to the end of the sheet. The parts may stand in any order within a line, and
        // a short part such as "T-HOLD" also matches inside "BUTT T-HOLD".
        int count = 0;
        size_t start = 0;
        while (start < sheet.size()) {
            size_t end = sheet.find('\n', start);
            if (end == std::string::npos) end = sheet.size();
            const std::string line = sheet.substr(start, end - start);
            bool all = true;
            for (const char* p : parts) all = all && line.find(p) != std::string::npos;
            count += all ? 1 : 0;
            start = end + 1;
        }
        return count;
    }
};

// Three units of a framed door 30 wide, 70 high.
constexpr const char* kDoor =
    "type cmbQty 3\ntype txtDoorWidth 30\ntype cmbUnitHeight 70\nclick optFramed\n";
// Printed after the entries, so the labels show the final sizes. Panel 4 is not in this list; the
// Fhd058f case prints it among its own entries, which is why its lines come first in the expected
// output.
constexpr const char* kSizes =
    "print PG1W\nprint PG1H\nprint PG2W\nprint PG2H\nprint PG3W\nprint PG3H\n";

// In the first case the buttress panel is 15 - 1 1/8 = 13 7/8 wide and 70 - 10 - 1 1/16 = 58 15/16
// high. In the second its rise is exactly 1/8, which is not enough, so both sizes are 0 although
// the width is entered. The Fhd058f case leaves out the second rise, so panel 4 stays 0, and
// unticks the 116 channel, which makes panel 1 5/16 taller at 59 1/4 while the level panels keep
// their height.
TEST_F(ManyInlineTest, PanelsAreSizedOnlyWithTheirWidthAndAButtressAboveAnEighth) {
    struct Case {
        const char* form;
        const char* entries;
        const char* expected;
    } cases[] = {
        // Level panels 1 1/8 narrower and 1 5/16 lower; a buttress panel
        // 1 1/16 below its rise.
        {"Fhd047f", "type txtInline 20\ntype txtInline2 15\ntype txtRise 10\ntype txtInline3 22\n",
         "PG1W=18 7/8\nPG1H=68 11/16\nPG2W=13 7/8\nPG2H=58 15/16\nPG3W=20 7/8\nPG3H=68 11/16\n"},
        {"Fhd047f", "type txtInline 20\ntype txtInline2 15\ntype txtRise 1/8\ntype txtInline3 22\n",
         "PG1W=18 7/8\nPG1H=68 11/16\nPG2W=0\nPG2H=0\nPG3W=20 7/8\nPG3H=68 11/16\n"},
        {"Fhd060f",
         "type txtInline 15\ntype txtRise 10\ntype txtInline2 16\ntype txtRise2 12\n"
         "type txtInline3 20\n",
         "PG1W=13 7/8\nPG1H=58 15/16\nPG2W=14 7/8\nPG2H=56 15/16\nPG3W=18 7/8\nPG3H=68 11/16\n"},
        {"Fhd058f",
         "type txtInline 15\ntype txtRise 10\ntype txtInline2 20\ntype txtInline3 21\n"
         "type txtInline4 16\nclick ckNo116\nprint PG4W\nprint PG4H\n",
         "PG4W=0\nPG4H=0\n"
         "PG1W=13 7/8\nPG1H=59 1/4\nPG2W=18 7/8\nPG2H=68 11/16\nPG3W=19 7/8\nPG3H=68 11/16\n"},
    };
    for (const Case& c : cases) {
        // Without the reset a rise or width of the previous case would stay in the unit and could
        // size a panel this case leaves empty. It also puts the threshold kind back to 0, so
        // RunForm chooses the 119 again.
        Unit() = UnitState{};
        HingedRun r = RunForm(c.form, std::string(kDoor) + c.entries + kSizes);
        ASSERT_EQ(r.code, 0) << c.form << r.err;
        EXPECT_EQ(r.out, c.expected) << c.form << "\n" << c.entries;
    }
    // The unsized panel's glass counts nothing; the plan still draws it on
    // the drawing's default rise.
    EXPECT_EQ(Unit().PanelGlass4Width, 0);
    EXPECT_EQ(Unit().PanelGlass4Height, 0);
    // These checks rely on the Fhd058f case being the last in the table, since the unit and the
    // plan still hold its result. The panels start at index 1, so panel 4 of the run is element 4.
    const PlanModel& plan = mShower::Plan();
    ASSERT_EQ(plan.Elements.size(), 5u);
    EXPECT_EQ(plan.Elements[4].Kind, "But Inline");
    EXPECT_FLOAT_EQ(plan.Elements[4].Width, 16 * kPlanScale);
    EXPECT_FLOAT_EQ(plan.Elements[4].Rise1, 10 * kPlanScale);
}

// The level panel and the buttress panel beside it both print N in place of their sizes, while
// panel 3 keeps its own. OPEN1 is the door and all three inlines, 30 + 20 + 15 + 22 = 87.
TEST_F(ManyInlineTest, NotchedFhd047fMakesOneGlassOfTheButtressSide) {
    HingedRun r = RunForm("Fhd047f", std::string(kDoor) +
                                         "type txtInline 20\ntype txtInline2 15\ntype txtRise 10\n"
                                         "type txtInline3 22\nclick NOTCHED\n" +
                                         kSizes +
                                         "print PG1W.Tag\nprint PG2W.Tag\nprint OPEN1\n"
                                         "click Command1\n");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out,
              "PG1W=N\nPG1H=N\nPG2W=N\nPG2H=N\nPG3W=20 7/8\nPG3H=68 11/16\n"
              "PG1W.Tag=L\nPG2W.Tag=B\nOPEN1=87\n");
    const UnitState& u = Unit();
    // PanelUnits counts the buttress panels left as separate glasses, and the only one here went
    // into the notch. The level opening leaves out the buttress inline: 30 + 20 + 22 = 72.
    EXPECT_EQ(u.PanelUnits, 0);
    EXPECT_EQ(u.LevelOpening, 72);
    // The buttress step is priced at the level part's height.
    EXPECT_EQ(u.PanelGlass2Height, u.PanelGlass1Height);

    // Two panels merged into one leave three elements instead of four. The notched one points to
    // side 1, left, and the remaining level panel to side 2, right.
    const PlanModel& plan = mShower::Plan();
    ASSERT_EQ(plan.Elements.size(), 3u);
    EXPECT_EQ(plan.Elements[1].Kind, "Nch Inline");
    EXPECT_EQ(plan.Elements[1].Direction, 1);
    EXPECT_EQ(plan.Elements[2].Kind, "Lev Inline");
    EXPECT_EQ(plan.Elements[2].Direction, 2);

    // The three mitred pieces follow the notch: the step is the inline plus 7/8, 15 7/8, and the
    // riser is the rise plus 1/4, 10 1/4.
    EXPECT_EQ(Lines({"WALL JAMB", "miter type 'C'"}), 1) << sheet;
    EXPECT_EQ(Lines({"T-HOLD", "15 7/8", "miter type 'B'"}), 1) << sheet;
    EXPECT_EQ(Lines({"WALL JAMB", "10 1/4", "miter type 'A'"}), 1) << sheet;
    // One full-height jamb for each of the three units, 70 - 1 1/4 = 68 3/4 long. The spaces
    // around the 3 keep it from matching the 3 of the fraction.
    EXPECT_EQ(Lines({" 3 ", "WALL JAMB", "68 3/4"}), 1) << sheet;
    EXPECT_EQ(Lines({"BUTT T-HOLD"}), 0) << sheet;
    EXPECT_EQ(Lines({"SNAP POST"}), 0) << sheet;
    EXPECT_NE(sheet.find(" Notched Panel"), std::string::npos);
    // Two parts a unit times three units gives the 6 in brackets.
    EXPECT_NE(sheet.find("(6)"), std::string::npos) << "two notched-panel parts a unit\n" << sheet;
    ASSERT_EQ(u.GlassPieces.size(), 1u);
    EXPECT_TRUE(u.GlassPieces[0]->NotchedPanel());
    EXPECT_EQ(key, "D047LL");
}

// The notch sits a quarter below its rise on the threshold's glass line;
// without the 116 channel the glass reaches 5/16 further down, on either
// side's seat (the factory's glass order: scenario fhd047f_no116).
TEST_F(ManyInlineTest, WithoutThe116ChannelTheNotchRisesFiveSixteenthsLess) {
    const struct {
        const char* form;
        const char* entries;
        double rises[2];  // with the channel, without
    } cases[] = {
        {"Fhd047f",
         "type txtInline 20\ntype txtInline2 15\ntype txtRise 10\ntype txtInline3 22\n",
         {9.75, 9.4375}},
        {"Fhd060f",
         "type txtInline 15\ntype txtRise 10\ntype txtInline2 16\ntype txtRise2 12\n"
         "type txtInline3 20\nclick optPnlRight\n",
         {11.75, 11.4375}},
    };
    // Fhd060f with the panel side on the right notches over buttress 2, so its figures start from
    // the rise of 12 and not from 10: 11 3/4 with the channel, 11 7/16 without.
    for (const auto& c : cases) {
        for (const bool no116 : {false, true}) {
            SCOPED_TRACE(std::string(c.form) + (no116 ? " without 116" : ""));
            Unit() = UnitState{};
            HingedRun r =
                RunForm(c.form, std::string(kDoor) + c.entries + "click NOTCHED\n" +
                                    (no116 ? "click ckNo116\n" : "") + "click Command1\n");
            ASSERT_EQ(r.code, 0) << r.err;
            ASSERT_EQ(Unit().GlassPieces.size(), 1u);
            // The rise is read from PanelLite and not from the base GlassPiece, so the cast has to
            // succeed before it is used. The bool picks the column: false is 0, with the channel,
            // and true is 1, without it.
            auto* lite = dynamic_cast<PanelLite*>(Unit().GlassPieces[0].get());
            ASSERT_TRUE(lite && lite->NotchedPanel());
            EXPECT_FLOAT_EQ(lite->PanelRise1(), static_cast<float>(c.rises[no116]));
        }
    }
}

// With the panel side on the right the notch stands on buttress 2, so only lblPlm4 is offered.
// Unticking NOTCHED hides it again and drops the plumb that was picked.
TEST_F(ManyInlineTest, ButtressFacePlumbOnlyOnTheNotchedSide) {
    pickedPlumb = 0.25;
    // Starts away from 0, so that the zero expected at the end proves the hidden picker's value
    // was cleared and not merely left at its default.
    Unit().Plumb3 = 0.5;
    HingedRun r = RunForm("Fhd060f",
                          "click optPnlRight\nclick NOTCHED\nclick lblPlm4\n"
                          "print lblPlm3.Visible\nprint lblPlm4.Visible\nprint lblPlm4\n"
                          "click NOTCHED\nprint lblPlm4.Visible\n");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out,
              "lblPlm3.Visible=False\nlblPlm4.Visible=True\nlblPlm4=P 1/4\n"
              "lblPlm4.Visible=False\n");
    EXPECT_EQ(Unit().Plumb3, 0);
    EXPECT_EQ(Unit().Plumb4, 0);
}

// One buttress panel is merged and the other is not, so PanelUnits and NotchCount are both 1. Only
// the notched glass becomes a drawn piece.
TEST_F(ManyInlineTest, NotchedFhd060fLevelRightWritesNoSeparateRightButtressGlass) {
    HingedRun r = RunForm("Fhd060f", std::string(kDoor) +
                                         "type txtInline 15\ntype txtRise 10\ntype txtInline2 16\n"
                                         "type txtRise2 12\ntype txtInline3 20\n"
                                         "click optPnlRight\nclick NOTCHED\nclick Command1\n");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(Unit().PanelUnits, 1);
    EXPECT_EQ(Unit().NotchCount, 1);
    ASSERT_EQ(Unit().GlassPieces.size(), 1u);
    EXPECT_EQ(Unit().GlassPieces[0]->Name(), "RightPanel");
    // Panel 1 stays a plain glass line; the notched glass points to its drawing.
    EXPECT_EQ(Lines({"13 7/8", "58 15/16"}), 1) << sheet;
    // 14 7/8 would be the width of panel 2, 16 - 1 1/8; finding it on the sheet would mean the
    // glass was ordered twice, alone and within the notch.
    EXPECT_EQ(Lines({"14 7/8"}), 0) << sheet;
    EXPECT_EQ(Lines({"T-HOLD", "14", "miter type 'C'"}), 1) << sheet;
    EXPECT_EQ(Lines({"H JAMB   "}), 1) << sheet;
    EXPECT_NE(sheet.find(" Notched Panel-   "), std::string::npos);
    EXPECT_EQ(key, "D060RL");
}

// Runs the same entries first plain and then notched, so the two sheets differ only through the
// notches and the hinge side.
TEST_F(ManyInlineTest, Fhd058fNotchesBothSidesAndDoublesItsFullHeightPieces) {
    const std::string entries = std::string(kDoor) +
                                "type txtInline 15\ntype txtRise 10\ntype txtInline2 20\n"
                                "type txtInline3 21\ntype txtInline4 16\ntype txtRise2 12\n"
                                "pick PnGlass1 KD\n";
    HingedRun plain = RunForm("Fhd058f", entries + "click optHngRight\nclick Command1\n");
    ASSERT_EQ(plain.code, 0) << plain.err;
    // Two level panels take two full-height jambs and two H posts a unit, 2 x 3 = 6, and each
    // buttress panel has its own bottom channel.
    EXPECT_EQ(Lines({" 6 ", "WALL JAMB", "68 3/4"}), 1) << sheet;
    EXPECT_EQ(Lines({" 6 ", "H POST   ", "68 3/4"}), 1) << sheet;
    EXPECT_EQ(Lines({"BUTT T-HOLD"}), 2) << sheet;
    EXPECT_EQ(Unit().PanelUnits, 2);
    EXPECT_EQ(key, "D058R");

    // The unit is not reset here. The key still ends in L, so the right hinge chosen in the first
    // run does not outlast opening the form again.
    HingedRun notched = RunForm("Fhd058f", entries + "click NOTCHED\nclick Command1\n");
    ASSERT_EQ(notched.code, 0) << notched.err;
    const UnitState& u = Unit();
    EXPECT_EQ(u.PanelUnits, 0);
    EXPECT_EQ(u.NotchCount, 2);
    EXPECT_EQ(u.GlassNotchCount, 2);
    ASSERT_EQ(u.GlassPieces.size(), 2u);
    EXPECT_EQ(u.GlassPieces[0]->Name(), "LeftPanel");
    EXPECT_EQ(u.GlassPieces[1]->Name(), "RightPanel");
    EXPECT_EQ(Lines({"miter type 'A'"}), 2) << sheet;
    // Each notch brings two parts, so two notches in three units give 2 x 2 x 3 = 12.
    EXPECT_NE(sheet.find("(12)"), std::string::npos) << "four notched-panel parts a unit\n"
                                                     << sheet;
    const PlanModel& plan = mShower::Plan();
    ASSERT_EQ(plan.Elements.size(), 3u);
    EXPECT_EQ(plan.Elements[1].Kind, "Nch Inline");
    EXPECT_EQ(plan.Elements[2].Kind, "Nch Inline");
    EXPECT_EQ(key, "D058L");
}

// Fhd058f has panels of both kinds on each side and no panel side to choose, so its key carries
// the hinge letter alone. Fhd047f has one buttress and writes its notes without a side, where
// Fhd060f marks them L or R.
TEST_F(ManyInlineTest, LayoutKeysAndNotesFollowSidesAndConditions) {
    struct Case {
        const char* form;
        const char* options;
        const char* key;
        const char* notes;
    } cases[] = {
        {"Fhd047f", "click optPnlRight\nclick lblLev1\n", "D047RL", " Seat Sloped:1/2"},
        {"Fhd047f", "click optHngRight\nclick lblPlm2\n", "D047LR", " Wall Out:1/4"},
        {"Fhd060f", "click lblLev2\nclick lblPlm1\n", "D060LL",
         " R Seat Sloped:1/2 L Wall Out:1/4"},
        {"Fhd058f", "click optHngRight\nclick optHH\n", "D058R", " Heavy Header-   "},
    };
    // What the slope and plumb pickers return when a script clicks their labels; each case clicks
    // only the ones it needs.
    pickedLevel = 0.5;
    pickedPlumb = 0.25;
    for (const Case& c : cases) {
        Unit() = UnitState{};
        HingedRun r = RunForm(c.form, std::string(c.options) + "click Command1\n");
        ASSERT_EQ(r.code, 0) << c.form << r.err;
        EXPECT_EQ(key, c.key) << c.form << c.options;
        // Only the first line is compared, and it has to match in full, so an extra note fails the
        // case. A sheet without a line break is compared whole.
        EXPECT_EQ(sheet.substr(0, sheet.find_first_of("\r\n")), c.notes) << c.form << "\n" << sheet;
    }
}

// A panel is drawn as a glass piece only when its seat slopes or its wall is out of plumb; the
// others stay plain lines, hence exactly one piece in each case. A seat slope of 1/2 on the left
// panel arrives as a bottom level of -1/2.
TEST_F(ManyInlineTest, DetailDrawingsForSlopedSeatsAndOutOfPlumbWalls) {
    const std::string entries = std::string(kDoor) +
                                "type txtInline 20\ntype txtInline2 15\ntype txtRise 10\n"
                                "type txtInline3 22\n";
    struct Case {
        const char* form;
        const char* options;
        const char* lite;
        float bottomLevel, plumb;
    } cases[] = {
        // The far wall meets the level panel away from the buttress.
        {"Fhd047f", "click lblPlm2\n", "RightPanel", 0, 0.25f},
        {"Fhd047f", "click optPnlRight\nclick lblPlm2\n", "LeftPanel", 0, 0.25f},
        {"Fhd047f", "click lblLev1\n", "LeftPanel", -0.5f, 0},
        {"Fhd060f", "type txtRise2 12\nclick lblPlm2\n", "RightPanel", 0, 0.25f},
    };
    pickedLevel = 0.5;
    pickedPlumb = 0.25;
    for (const Case& c : cases) {
        Unit() = UnitState{};
        HingedRun r = RunForm(c.form, entries + c.options + "click Command1\n");
        ASSERT_EQ(r.code, 0) << c.form << r.err;
        const UnitState& u = Unit();
        ASSERT_EQ(u.GlassPieces.size(), 1u) << c.form << c.options << sheet;
        const GlassPiece& lite = *u.GlassPieces[0];
        EXPECT_EQ(lite.Name(), c.lite) << c.form << c.options;
        EXPECT_FLOAT_EQ(lite.BottomLevelCondition(), c.bottomLevel) << c.form << c.options;
        // The plumb is read from the edge on the panel's own side. Making the literal a
        // std::string compares the text; two char pointers would compare addresses.
        const float plumb =
            c.lite == std::string("LeftPanel") ? lite.PlumbConditionL() : lite.PlumbConditionR();
        EXPECT_FLOAT_EQ(plumb, c.plumb) << c.form << c.options;
    }
}

TEST_F(ManyInlineTest, NoThresholdLeavesBottomChannelsUnderTheLevelPanelsOnly) {
    // As a unit file sets it: without the stock-height question.
    Unit().LoadingUnit = true;
    // Chosen before RunForm, which puts in the 119 only while the threshold kind is still 0.
    SharedControls::SelectThreshold(names::kTholdNone);
    Unit().LoadingUnit = false;
    HingedRun r = RunForm("Fhd047f", std::string(kDoor) +
                                         "type txtInline 20\ntype txtInline2 15\ntype txtRise 10\n"
                                         "type txtInline3 22\nprint PG1H\nclick Command1\n");
    ASSERT_EQ(r.code, 0) << r.err;
    // 70 - 1 1/16, a quarter more than the 68 11/16 the same panel has on the 119 threshold.
    EXPECT_EQ(r.out, "PG1H=68 15/16\n");
    // Each channel is 7/8 shorter than its inline: 20 gives 19 1/8, 22 gives 21 1/8, and 15 on the
    // buttress gives 14 1/8.
    EXPECT_EQ(Lines({"T-HOLD", "19 1/8"}), 1) << sheet;
    EXPECT_EQ(Lines({"T-HOLD", "21 1/8"}), 1) << sheet;
    EXPECT_EQ(Lines({"WEEP HOLES"}), 0) << sheet;
    EXPECT_EQ(Lines({"BUTT T-HOLD", "14 1/8"}), 1) << sheet;
    EXPECT_EQ(Lines({" No T-hold-  "}), 1) << sheet;
    EXPECT_EQ(Lines({"NON STANDARD THRESHOLD OPTION"}), 1) << sheet;
}

}  // namespace
}  // namespace hubara
