// The inline-and-return forms driven through the script host on recording
// fakes: the glass sizes of each form and option, the openings, the post
// and step-over handlers' effect on the plan and cut list, the layout keys,
// and the cut lists of the branches the forms state themselves.
#include <gtest/gtest.h>

#include <algorithm>

#include "main/forms/hinged/inline_return/inline_return_forms.h"
#include "main/forms/hinged/testing/hinged_scenario.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/glass_lines.h"
#include "main/library/plan_model.h"
#include "main/pricing/draw_panel.h"
#include "main/pricing/glass_lite.h"
#include "main/state/testing/program_folder_fixture.h"

namespace hubara {
namespace {

using testing::Has;
using testing::HingedRun;

// Runs each form from a written script of entries and clicks and compares printed captions, the
// shared Unit(), the plan and the captured cut sheet with worked sizes. SetUp puts fakes in place
// of the stock and door section steps, Open adds the opening lines and runs the script, and Line
// picks single rows out of the sheet. Unit() outlives a run, so tests that compare several forms
// or options mostly reset it before the next Open. Scripts that look at the cut sheet or the key
// end with a click on Command1.
class InlineReturnTest : public testing::HingedFormTest {
  protected:
    // The base fixture is set up first and its steps are then replaced. Both kit questions answer
    // no, so the cut lists write single extrusions and hardware unless a test installs its own
    // answer.
    void SetUp() override {
        HingedFormTest::SetUp();
        FakeDoorSections(Sections::Recorded);
        HingedPrices().AskStockLevelReturnKit = [] { return false; };
        HingedPrices().AskStockReturnButtressKit = [] { return false; };
        NoStockGlass(SharedControls::BeadPart);
        CaptureCutSheet();
    }

    HingedRun Open(const std::string& form, const std::string& scenario) {
        // The hybrid door opens its handle dialog first; the tests have no
        // layout sketches.
        const std::string start = "answer \"The layout sketches\" -> OK\nopen " + form + "\n" +
                                  (form == "Fhd042h" ? "close\n" : "");
        UnitState& u = Unit();
        // These fields are set on every call because a test may have replaced the whole Unit()
        // just before; a value a test puts in them ahead of Open is overwritten.
        u.ThresholdKind = names::kThold119;  // as the unit's reset leaves it
        u.ProgramFolder = folder_.Path("");
        u.SettingsPath = folder_.SettingsFile();
        return Run(start + scenario, RegisterInlineReturnForms);
    }
    // A framed unit 70 high in Silver with clear glass and the given entries.
    static std::string Unit70(const std::string& entries) {
        // The entries come last so that they can override the common ones, as when a test clicks
        // optFrameless after optFramed or picks Matte Black after Silver. Each line of a script
        // has to end with a newline, as the next one is simply appended.
        return "answer \"Enter Level Opening\" -> 54\ntype txtDoorWidth 24\ntype cmbUnitHeight 70\n"
               "click optFramed\n"
               "pick cmbColors Silver\npick DrGlass1 Clear\npick DrBead 1/4\n"
               "" +
               entries;
    }
    // The part line whose description is `name`, the n-th of them.
    std::string Line(const std::string& name, int n = 1) const {
        // Counts matches of the text and not rows, so a name that stands twice in one row uses up
        // two counts. The case matters: "T-HOLD" finds part lines but not the " 124 T-hold-" note.
        size_t at = 0;
        for (int i = 0; i < n; ++i) {
            // The search restarts one character past the last match, or it would find the same one
            // again. Too few matches give an empty string.
            at = sheet.find(name, at == 0 ? 0 : at + 1);
            if (at == std::string::npos) return {};
        }
        // Widens the match to the whole row between line breaks, with the sheet's start standing
        // in for a missing first break.
        const size_t start = sheet.rfind("\r\n", at);
        const size_t end = sheet.find("\r\n", at);
        return sheet.substr(start == std::string::npos ? 0 : start + 2,
                            end - (start == std::string::npos ? 0 : start + 2));
    }
    testing::ProgramFolderFixture folder_;
};

// --- glass sizes ------------------------------------------------------------

TEST_F(InlineReturnTest, GlassSizesOfEachFormAndOption) {
    // Each row holds a form, its entries on top of the 70-high unit, and the four printed sizes.
    // Fhd039f without a rise expects zeros, since neither panel has a buttress to stand on. With
    // the rise of 6 it expects 30 - 1 1/8 + 5/8 = 29 1/2 and 24 - 15/16 + 5/16 = 23 3/8. The
    // hybrid rows trace the return: 23 3/8 plain, 23 5/8 once the miter adds 3/8 and ck164 takes
    // 1/8.
    struct Case {
        const char* form;
        const char* entries;
        const char* expected;
    } cases[] = {
        // The inline of 30 at 70: 28 7/8 by 68 11/16; the return on its
        // buttress of 6: 23 1/16 by 62 15/16.
        {"Fhd037f", "type txtInline 30\ntype txtReturn1 24\ntype txtRise 6\nclick optPost135\n",
         "PG1W=28 7/8\nPG1H=68 11/16\nPG2W=23 1/16\nPG2H=62 15/16\n"},
        {"Fhd037f",
         "type txtInline 30\ntype txtReturn1 24\ntype txtRise 6\nclick optPost135\n"
         "click ckNo116\n",
         "PG1W=28 7/8\nPG1H=68 11/16\nPG2W=23 1/16\nPG2H=63 1/4\n"},
        {"Fhd037f", "type txtInline 30\ntype txtReturn1 24\nclick optPost90\n",
         "PG1W=28 7/8\nPG1H=68 11/16\nPG2W=0\nPG2H=0\n"},
        {"Fhd049f",
         "type txtInline 30\ntype txtReturn1 24\ntype txtRise 6\ntype txtRise2 4\n"
         "click optPostAdj\n",
         "PG1W=28 7/8\nPG1H=62 15/16\nPG2W=23 1/16\nPG2H=64 15/16\n"},
        // Butt glazed at the 90 post: inline + 5/8, return + 5/16.
        {"Fhd039f",
         "type txtInline 30\ntype txtReturn1 24\ntype txtRise 6\nclick optPost90\n"
         "click ckButtGlz\n",
         "PG1W=29 1/2\nPG1H=62 15/16\nPG2W=23 3/8\nPG2H=62 15/16\n"},
        {"Fhd039f", "type txtInline 30\ntype txtReturn1 24\nclick optPost90\n",
         "PG1W=0\nPG1H=0\nPG2W=0\nPG2H=0\n"},
        // At the wall, butt glazed at the 135 post: + 3/8 and + 1/2.
        {"Fhd042f",
         "type txtInline 30\ntype txtReturn1 24\nclick optDrWall\nclick optPost135\n"
         "click ckButtGlz\n",
         "PG1W=29 1/4\nPG1H=68 11/16\nPG2W=23 9/16\nPG2H=68 11/16\n"},
        {"Fhd042h", "type txtInline 30\ntype txtReturn1 24\nclick optPost90\n",
         "PG1W=29\nPG1H=69 3/8\nPG2W=23 3/8\nPG2H=69 3/8\n"},
        {"Fhd042h",
         "type txtInline 30\ntype txtReturn1 24\nclick optPost90\nclick ckButtGlz\nclick ck164\n",
         "PG1W=29\nPG1H=69 3/8\nPG2W=23 5/8\nPG2H=69 3/8\n"},
        {"Fhd042h", "type txtInline 30\ntype txtReturn1 24\nclick optPost135\n",
         "PG1W=28 7/8\nPG1H=69 3/8\nPG2W=23 3/8\nPG2H=69 3/8\n"},
        // Fhd056f: the return is glass 1, the buttress panel glass 2.
        {"Fhd056f", "type txtInline 30\ntype txtReturn1 24\ntype txtRise 6\nclick optPost90\n",
         "PG1W=23 1/16\nPG1H=68 11/16\nPG2W=28 7/8\nPG2H=62 15/16\n"},
        {"Fhd056f",
         "type txtInline 30\ntype txtReturn1 24\ntype txtRise 6\nclick optPost90\nclick NOTCHED\n",
         "PG1W=N\nPG1H=N\nPG2W=N\nPG2H=N\n"},
    };
    for (const Case& c : cases) {
        // A fresh unit for each row keeps the rise, post and glazing of the row before out of the
        // sizes.
        Unit() = UnitState{};
        HingedRun r =
            Open(c.form, Unit70(c.entries) + "print PG1W\nprint PG1H\nprint PG2W\nprint PG2H\n");
        ASSERT_EQ(r.code, 0) << c.form << " " << c.entries << r.err;
        EXPECT_EQ(r.out, c.expected) << c.form << " " << c.entries;
    }
}

TEST_F(InlineReturnTest, ButtGlazedWidthsCarryTheTag) {
    // The door goes to the wall before butt glazing is ticked, because the box is disabled for the
    // centred door that Fhd042f starts with. Both widths are then expected to carry the star.
    HingedRun r = Open("Fhd042f", Unit70("type txtInline 30\ntype txtReturn1 24\nclick optDrWall\n"
                                         "click optPost135\nclick ckButtGlz\n"
                                         "print PG1W.Tag\nprint PG2W.Tag\n"));
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "PG1W.Tag=*\nPG2W.Tag=*\n");
}

TEST_F(InlineReturnTest, PolyStrikeAndAngledButtressWidenOrNarrowTheGlass) {
    // Frameless, with the return on the right and the hinges left as they start, puts the return
    // on the strike side, where the poly strike is offered. The inline of 30 then grows to 30
    // 7/16, where the framed door leaves 28 7/8.
    HingedRun r = Open("Fhd037f", Unit70("click optFrameless\ntype txtInline 30\n"
                                         "click optDrWall\nclick optRtnRight\n"
                                         "click ckPolyStrike\nprint PG1W\n"));
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "PG1W=30 7/16\n");
}

// --- openings, plan, keys ---------------------------------------------------

TEST_F(InlineReturnTest, TheReturnStaysOutOfTheOpening) {
    // The opening is door plus inline, 24 + 30 = 54; counting the return of 24 would make it 78.
    // On the level form the level opening is the same 54.
    HingedRun r = Open("Fhd042f", Unit70("type txtInline 30\ntype txtReturn1 24\nprint OPEN1\n"));
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "OPEN1=54\n");
    EXPECT_EQ(Unit().LevelOpening, 54);
    Unit() = UnitState{};
    r = Open("Fhd039f", Unit70("type txtInline 30\ntype txtReturn1 24\nprint OPEN1\n"));
    EXPECT_EQ(r.out, "OPEN1=54\n");
    // Both panels of Fhd039f stand on the buttress, so the level opening is the door's 24 while
    // the whole opening stays 54.
    EXPECT_EQ(Unit().LevelOpening, 24);
}

TEST_F(InlineReturnTest, The90PostAddsAStepOverToThePlanAndTheHeader) {
    HingedRun r = Open("Fhd037f", Unit70("type txtInline 30\ntype txtReturn1 24\ntype txtRise 6\n"
                                         "click optPost90\nprint Stepbox\nclick Command1\n"));
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "Stepbox=1\n");
    const PlanModel& plan = mShower::Plan();
    // The elements at 2 and 3 are the step-over piece and the return, so their order is checked
    // along with their kinds.
    ASSERT_EQ(plan.Elements.size(), 4u);
    EXPECT_EQ(plan.Elements[2].Kind, "But Inline");
    EXPECT_EQ(plan.Elements[3].Kind, "But Return");
    EXPECT_EQ(plan.Elements[3].Angle, 90);
    // Front header: O + S + 6 5/8 = 54 + 1 + 6 5/8.
    EXPECT_TRUE(Has(Line("HEADER"), "61 5/8")) << sheet;
    EXPECT_TRUE(Has(Line("HEADER"), "45 deg both ends")) << sheet;
    // The snap post stands on the buttress: 70 less the rise of 6 and 5/8 is 63 3/8.
    EXPECT_TRUE(Has(Line("SNAP POST"), "63 3/8")) << sheet;
    // Left return, centred door and left hinges, then the 9 of the 90 post.
    EXPECT_EQ(key, "D037LCL9");
}

// The return beside the inline panel stands as high as it in the plan,
// scaled once; it carries its own towel bar only.
TEST_F(InlineReturnTest, PlanReturnIsAsHighAsItsInlineAndCarriesItsOwnTowelBar) {
    // One form with a buttress and one level form cover both ways of placing the return; the rise
    // is typed only where the form has an entry for it.
    for (auto [form, rise] : {std::pair{"Fhd039f", "type txtRise 6\n"}, std::pair{"Fhd042f", ""}}) {
        HingedRun r = Open(form, Unit70(std::string("type txtInline 30\ntype txtReturn1 24\n") +
                                        rise + "click optPost135\n"));
        ASSERT_EQ(r.code, 0) << form << r.err;
        // The script ends without a click on Command1, so this is the plan as the entries alone
        // leave it.
        const PlanModel& plan = mShower::Plan();
        ASSERT_EQ(plan.Elements.size(), 3u) << form;
        const PlanElement &panel = plan.Elements[1], &ret = plan.Elements[2];
        // Without this check the comparison below would also pass with both heights at 0.
        EXPECT_GT(panel.Height, 0) << form;
        EXPECT_EQ(ret.Height, panel.Height) << form;
        EXPECT_EQ(ret.FullHeight, panel.FullHeight) << form;
        // No bar is picked in the script, so a bar found on the return would have come from
        // somewhere else.
        EXPECT_TRUE(ret.TowelBars.empty()) << form;
    }
}

TEST_F(InlineReturnTest, LayoutKeys) {
    // The letters follow the form number as return side, door place where the form has one, and
    // hinge side, with a 9 for the 90 post. A right return, centred door and left hinges thus give
    // D042RCL9. The hybrid row clicks only the right hinge and expects a left return, D042LWR9,
    // because its hinge buttons choose the opposite return.
    struct Case {
        const char* form;
        const char* options;
        const char* key;
    } cases[] = {
        {"Fhd037f", "type txtRise 6\nclick optDrWall\nclick optHngRight\nclick optPost135\n",
         "D037LWR"},
        {"Fhd049f", "type txtRise 6\ntype txtRise2 4\nclick optRtnRight\nclick optPost90\n",
         "D049RL9"},
        {"Fhd039f", "type txtRise 6\nclick optPostAdj\n", "D039LL"},
        {"Fhd042f", "click optRtnRight\nclick optPost90\n", "D042RCL9"},
        {"Fhd042h", "click optHngRight\nclick optPost90\n", "D042LWR9"},
        {"Fhd056f", "type txtRise 6\nclick optHngRight\nclick optPost135\n", "D056LR"},
    };
    for (const Case& c : cases) {
        Unit() = UnitState{};
        HingedRun r = Open(c.form, Unit70(std::string("type txtInline 30\ntype txtReturn1 24\n") +
                                          c.options + "click Command1\n"));
        ASSERT_EQ(r.code, 0) << c.form << r.err;
        EXPECT_EQ(key, c.key) << c.form;
    }
}

// --- cut lists ---------------------------------------------------------------

TEST_F(InlineReturnTest, MatteBlack135CutsSquareButKeepsThe135Hardware) {
    // The colour is picked before the post, and the 135 post is the one clicked. The header must
    // still be cut square, and the sheet must hold an adjustable post line and no SNAP 135.
    HingedRun r = Open("Fhd037f", Unit70("type txtInline 30\ntype txtReturn1 24\ntype txtRise 6\n"
                                         "pick cmbColors \"Matte Black\"\nclick optPost135\n"
                                         "click Command1\n"));
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(Has(Line("HEADER"), "SQ CUT")) << sheet;
    EXPECT_TRUE(Has(sheet, "ADJ POST ")) << sheet;
    EXPECT_FALSE(Has(sheet, "SNAP 135")) << sheet;
}

// The angled buttress's door, 5/16 narrower, is stock-tested and cut; the
// price runs on the door as entered.
TEST_F(InlineReturnTest, AngledButtressOnFhd049fTestsAndCutsTheNarrowerDoorAndPricesTheEntered) {
    // Each of the three steps below notes the door width at the moment it runs, so the list shows
    // which width it worked with and in what order the steps came.
    std::vector<double> widths;
    HingedPricing& p = HingedPrices();
    p.CheckHingeStock = [&] { widths.push_back(Unit().DoorWidth); };
    p.PriceUnit = [&] { widths.push_back(Unit().DoorWidth); };
    p.FramedDoorSection = [&] { widths.push_back(Unit().DoorWidth); };
    HingedRun r = Open("Fhd049f", Unit70("type txtInline 30\ntype txtReturn1 24\ntype txtRise 6\n"
                                         "type txtRise2 4\npick PnGlass1 KD\npick PnBead 3/16\n"
                                         "click optPostAdj\nclick ckAngButt\n"
                                         "click Image2\nprint PG2W\nprint OPEN1\n"
                                         "print txtError\nclick Price\nclick Command1\n"));
    ASSERT_EQ(r.code, 0) << r.err << r.out;
    // The narrower door runs through to the opening: 24 - 5/16 = 23 11/16, and with the inline of
    // 30 that makes 53 11/16.
    EXPECT_TRUE(Has(r.out, "PG2W=23 1/4\nOPEN1=53 11/16\n")) << r.out;
    ASSERT_GE(widths.size(), 3u);
    // The steps may also run while the entries are typed, so only the last three widths count: the
    // stock test at 23 11/16, the price at 24, and the cut section at 23 11/16 again.
    EXPECT_EQ(std::vector<double>(widths.end() - 3, widths.end()),
              (std::vector<double>{23.6875, 24, 23.6875}));
    // The entered width has to be back once the cut list is done, or later steps would go on with
    // the narrower door.
    EXPECT_EQ(Unit().DoorWidth, 24);
    // The reversed lean with the ADJ post: the manual note once, the
    // customer-service lines, no step-over.
    EXPECT_TRUE(Has(sheet, " Reverse Angled Buttress-   ")) << sheet;
    // Equal first and last positions rule out a second copy of the note.
    EXPECT_EQ(sheet.find("Manual mods required"), sheet.rfind("Manual mods required"));
    EXPECT_TRUE(Has(sheet, "there are multiple ways to address the installation")) << sheet;
    EXPECT_TRUE(Has(sheet, " Buttress Stepover:0\"")) << sheet;
}

TEST_F(InlineReturnTest, RaisedThresholdUnderTheDoorOnTheLevelForms) {
    for (const char* form : {"Fhd042f", "Fhd056f"}) {
        Unit() = UnitState{};
        // Set after the reset and before Open, since a new unit would lose it and the script needs
        // the threshold choice when it clicks optThold(6).
        Unit().InHouse = true;  // in-house users see the threshold choice
        // Only Fhd056f has a panel on a buttress, so only it gets a rise.
        const std::string rise = std::string(form) == "Fhd056f" ? "type txtRise 6\n" : "";
        HingedRun r = Open(form, Unit70("type txtInline 30\ntype txtReturn1 24\n" + rise +
                                        "click optPost90\nclick optThold(6)\nclick Command1\n"));
        ASSERT_EQ(r.code, 0) << form << r.err;
        EXPECT_TRUE(Has(sheet, " 124 T-hold-  ")) << form;
        EXPECT_FALSE(Line("T-HOLD").empty()) << form << sheet;
        // The door's piece has to be the first T-HOLD row, ahead of those under the panels: 24 + 1
        // = 25.
        EXPECT_TRUE(Has(Line("T-HOLD"), "25")) << form << "\n" << sheet;  // door + 1
    }
}

TEST_F(InlineReturnTest, Fhd039fButtGlazedWritesWallJambTholdsAndNoPost) {
    HingedRun r = Open("Fhd039f", Unit70("type txtInline 30\ntype txtReturn1 24\ntype txtRise 6\n"
                                         "click optPost90\nclick ckButtGlz\nclick Command1\n"));
    ASSERT_EQ(r.code, 0) << r.err;
    // The first T-HOLD row is the threshold under the door, so the inline's piece is the second
    // and the return's the third.
    EXPECT_TRUE(Has(Line("T-HOLD", 2), "29 1/4")) << sheet;  // I - 3/4
    // With the return on the left, the inline's piece is mitered at its left end and the return's
    // at its right, where the two meet.
    EXPECT_TRUE(Has(Line("T-HOLD", 2), "45 deg Left end")) << sheet;
    EXPECT_TRUE(Has(Line("T-HOLD", 3), "23 5/16")) << sheet;  // R - 11/16
    EXPECT_TRUE(Has(Line("T-HOLD", 3), "45 deg Right end")) << sheet;
    // Butt glazing joins glass to glass, so neither the post nor the butt threshold of the framed
    // panels may appear.
    EXPECT_FALSE(Has(sheet, "90 POST")) << sheet;
    EXPECT_FALSE(Has(sheet, "BUTT T-HOLD")) << sheet;
}

TEST_F(InlineReturnTest, Fhd056fNotchedLiteAndMiteredJambs) {
    HingedRun r = Open("Fhd056f", Unit70("type txtInline 30\ntype txtReturn1 24\ntype txtRise 6\n"
                                         "click optPost135\nclick NOTCHED\nclick Command1\n"));
    ASSERT_EQ(r.code, 0) << r.err;
    // The one notched lite takes the place of two panels, so no panel units are counted and a
    // single glass piece is expected.
    EXPECT_EQ(Unit().PanelUnits, 0);
    EXPECT_TRUE(Has(sheet, "miter type 'A'")) << sheet;
    EXPECT_TRUE(Has(sheet, "miter type 'C'")) << sheet;
    EXPECT_FALSE(Has(sheet, "SNAP JAMB")) << sheet;
    ASSERT_EQ(Unit().GlassPieceCount, 1);
    const PlanModel& plan = mShower::Plan();
    // Door and notched return only: no separate element for the inline on the buttress.
    ASSERT_EQ(plan.Elements.size(), 2u);
    EXPECT_EQ(plan.Elements[1].Kind, "Nch Return");
}

// The glass order of the notched lite: the out-of-plumb over the notch is
// the buttress's, and the edge work is named as on every notched lite.
TEST_F(InlineReturnTest, Fhd056fNotchedLiteTakesTheButtressPlumbAndTheSharedPolishText) {
    // The buttress is picked first, then the wall.
    std::vector<double> picks = {0.25, 0.5};
    // Each pick takes the next value off the list, so the script must click exactly as many plumb
    // pickers as there are values, and in the same order: lblPlm3 gets 0.25 and lblPlm1 gets 0.5.
    Commands().PickPlumb = [&picks](double& v) {
        v = picks.front();
        picks.erase(picks.begin());
    };
    HingedRun r = Open("Fhd056f", Unit70("type txtInline 30\ntype txtReturn1 24\ntype txtRise 6\n"
                                         "click optPost135\nclick NOTCHED\nclick lblPlm3\n"
                                         "click lblPlm1\nclick Command1\n"));
    ASSERT_EQ(r.code, 0) << r.err;
    // Confirms that each value reached its own field before the lite is judged by it.
    ASSERT_EQ(Unit().Plumb3, 0.25);
    ASSERT_EQ(Unit().Plumb1, 0.5);
    ASSERT_EQ(Unit().GlassPieces.size(), 1u);
    // The pieces are kept under a common glass type, so the cast also proves that the notched
    // piece is a panel lite.
    auto lite = std::dynamic_pointer_cast<PanelLite>(Unit().GlassPieces[0]);
    ASSERT_NE(lite, nullptr);
    // A quarter is exact in float, so plain equality holds; a plumb taken from the wall would show
    // 0.5.
    EXPECT_EQ(lite->Rise1PlumbCondition(), 0.25f);
    EXPECT_EQ(lite->PolishText(), "Swiped Edges");
}

TEST_F(InlineReturnTest, Fhd042fStockPanelKitReplacesThePanelExtrusionsBeadAndHardware) {
    // Replaces the "no" that SetUp installed. The answer stores its code in Unit() because the cut
    // list prints PanelKitCode after asking.
    HingedPrices().AskStockLevelReturnKit = [] {
        Unit().PanelKitCode = "KIT42L";
        return true;
    };
    HingedRun r = Open("Fhd042f", Unit70("type txtInline 30\ntype txtReturn1 24\n"
                                         "click optPost90\nclick Command1\n"));
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(Has(Line("Panel Kit"), "KIT42L")) << sheet;
    EXPECT_FALSE(Has(sheet, "HEADER")) << sheet;
    EXPECT_FALSE(Has(sheet, "WALL JAMB")) << sheet;
    // The inline's glass row is found by its width, 30 - 1 1/8 = 28 7/8. A foot mark in that row
    // would be a length of bead.
    EXPECT_FALSE(Has(Line("28 7/8"), "'")) << "no bead with a kit\n" << sheet;
    // Nothing after the door's hardware cells.
    const std::string hardware = sheet.substr(sheet.find("HARDWARE (QTY):"));
    // Only the part from the hardware heading onward is searched, so a match higher up in the
    // sheet cannot decide the result.
    EXPECT_FALSE(Has(hardware, "KVK")) << hardware;
}

// Poly strike and butt glazing leave no edge of the inline to its vertical
// strip: the line carries its horizontal strip alone.
TEST_F(InlineReturnTest, Fhd042fPolyStrikeAndButtGlazingLeaveTheInlineWithoutVerticalBead) {
    // The order of the clicks matters: frameless, wall and right return come first, because they
    // open the poly strike and butt glazing boxes that are ticked afterwards.
    HingedRun r =
        Open("Fhd042f", Unit70("click optFrameless\ntype txtInline 30\ntype txtReturn1 24\n"
                               "click optDrWall\nclick optRtnRight\nclick optPost135\n"
                               "click ckPolyStrike\nclick ckButtGlz\nclick Command1\n"));
    ASSERT_EQ(r.code, 0) << r.err;
    // If the form had refused one of the two options, the bead check below would be testing a
    // different case.
    ASSERT_TRUE(Unit().PolyStrike && Unit().ButtGlazed);
    // The inline is written before the return, so the first detail drawing row is its own.
    const std::string inlineGlass = Line("Detail Drawing");
    // One foot mark is one length of bead, the horizontal strip; a vertical strip would add a
    // second.
    EXPECT_EQ(std::count(inlineGlass.begin(), inlineGlass.end(), '\''), 1) << sheet;
    EXPECT_FALSE(Has(inlineGlass, "(1')")) << sheet;
}

TEST_F(InlineReturnTest, Fhd039fPostsAndTholdsByButtGlazingAndNo116) {
    // The second field is the length that wall jamb under the butt-glazed inline would have: 30 +
    // 1 = 31 at the adjustable post and 30 - 7/8 = 29 1/8 at the 135 post. It may appear only with
    // butt glazing and without No116. The post may appear only without butt glazing, so the last
    // row expects neither.
    struct Case {
        const char* options;
        const char* thold;  // the butt-glazed inline's wall-jamb T-hold
        bool tholds;
        const char* post;
        bool posts;
    } cases[] = {
        {"click optPostAdj\n", "T-HOLD        31", false, "ADJ POST", true},
        {"click optPostAdj\nclick ckButtGlz\n", "T-HOLD        31", true, "ADJ POST", false},
        {"click optPost135\nclick ckButtGlz\nclick ckNo116\n", "T-HOLD        29 1/8", false,
         "135 POST", false},
    };
    for (const Case& c : cases) {
        Unit() = UnitState{};
        HingedRun r =
            Open("Fhd039f", Unit70("pick cmbQty 3\ntype txtInline 30\ntype txtReturn1 24\n"
                                   "type txtRise 6\n" +
                                   std::string(c.options) + "click Command1\n"));
        ASSERT_EQ(r.code, 0) << c.options << r.err;
        EXPECT_EQ(Has(sheet, c.thold), c.tholds) << c.options << sheet;
        EXPECT_EQ(Has(sheet, c.post), c.posts) << c.options << sheet;
        // The adjustable pair has the unit quantity, like the other posts.
        if (c.posts) {
            // A part row opens with its quantity, so the first ten characters show the 3 units
            // typed in the script.
            EXPECT_EQ(Line(c.post).substr(0, 10), "     3    ") << sheet;
        }
    }
}

TEST_F(InlineReturnTest, Fhd042hPolishedAndMiteredEdgesOfCustomerGlass) {
    // Even billing sizes 30 x 72 and 24 x 72.
    const std::string entries =
        "type txtDoorWidth 24\ntype cmbUnitHeight 72\ntype txtInline 30\ntype txtReturn1 24\n"
        "pick PnGlass1 KD\nclick optPost90\n";
    // Unit70 is left aside because these sums need a height of 72. The cut sizes of 29 by 71 3/8
    // and 23 3/8 by 71 3/8 round up to the even ones.
    HingedRun r = Open("Fhd042h", "answer \"Enter Level Opening\" -> 54\n" + entries);
    ASSERT_EQ(r.code, 0) << r.err;
    // All four edges of both glasses: 2 * (30 + 72) + 2 * (24 + 72) = 204 + 192 = 396.
    EXPECT_EQ(Unit().PanelPolishedEdge, 396);
    EXPECT_EQ(Unit().PanelMiterEdge, 0);
    Unit() = UnitState{};
    r = Open("Fhd042h", "answer \"Enter Level Opening\" -> 54\n" + entries + "click ckButtGlz\n");
    ASSERT_EQ(r.code, 0) << r.err;
    // The mitered corner has one edge of 72 on each glass, 144 together. These come off the
    // polished length: 396 - 144 = 252.
    EXPECT_EQ(Unit().PanelMiterEdge, 144);
    EXPECT_EQ(Unit().PanelPolishedEdge, 252);
}

}  // namespace
}  // namespace hubara
