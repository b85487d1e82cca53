// The two-inline forms driven through the script host with the recording
// fakes: panel glass sizes by form and option, the door-location and
// notched-glass enabling, the hybrid's hinge-side rule and limits, the cut
// lists by form and option (the door sections stand as markers), and the
// hybrid form no longer being the open form once unloaded.
#include "main/forms/hinged/testing/hinged_scenario.h"
#include "main/forms/hinged/two_inline/two_inline_forms.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/glass_lines.h"
#include "main/library/part_codes.h"
#include "main/library/plan_model.h"
#include "main/pricing/draw_panel.h"
#include "main/pricing/glass_lite.h"
#include "main/pricing/hardware.h"
#include "main/state/testing/program_folder_fixture.h"
#include "main/state/unit_dbase.h"

namespace hubara {
namespace {

using testing::Has;
using testing::HingedRun;

// Runs each two-inline form by a short script of typed entries and clicks, then checks the printed
// control values, the shared unit state, the plan or the captured cut sheet. SetUp opens the
// sample catalogue, puts markers in place of the door sections and starts the capture; Open
// registers the forms and fails the test if the script does not end with code 0. Tests that loop
// over cases reset Unit() first, since it would otherwise carry entries from one form to the next.
class TwoInlineTest : public testing::HingedFormTest {
  protected:
    void SetUp() override {
        HingedFormTest::SetUp();
        OpenCatalogue();
        GlassLiteServices().BeadPart = SharedControls::BeadPart;
        FakeDoorSections(Sections::Marked);
        // The printer's own order: the layout, then the cut list.
        CaptureCutSheet();
    }

    // The hybrid opens on its C-pull designs: the first is taken.
    HingedRun Open(const std::string& form, const std::string& scenario) {
        // The click comes before the test's own steps, so a scenario can be written the same way
        // for the hybrid as for the framed forms.
        const std::string pull = form == "Fhd046h" ? "click OptCp(0)\n" : "";
        HingedRun r = Run("open " + form + "\n" + pull + scenario, RegisterTwoInlineForms);
        // A failed script is reported with its form and text but does not stop the test, so the
        // checks after it still run.
        EXPECT_EQ(r.code, 0) << form << "\n" << scenario << r.err;
        return r;
    }

    // The sample catalogue gives the cut list its part numbers.
    void OpenCatalogue() { UnitDBase::OpenStockDb(Unit(), UnitDBase::kDefaultDatabasePassword); }

  private:
    // Being a member, the folder exists before SetUp opens the catalogue and lasts until the
    // fixture is destroyed.
    hubara::testing::ProgramFolderFixture folder;
};

// The expected strings below list the sizes in this same order, so a change here means changing
// each of them.
constexpr const char* kSizes = "print PG1W\nprint PG1H\nprint PG2W\nprint PG2H\nprint OPEN1\n";

// Inline widths lose 1 1/8, so 20 gives 18 7/8 and 15 gives 13 7/8. At height 70 a level glass is
// 68 11/16, and a buttress glass also gives up its rise. Where the glass is notched the size boxes
// show N in place of a number, for the hybrid without any click.
TEST_F(TwoInlineTest, PanelGlassSizesByFormAndOption) {
    struct Case {
        const char* form;
        const char* entries;
        const char* expected;
    } cases[] = {
        {"Fhd036f", "type txtInline 20\ntype txtInline2 15\n",
         "PG1W=18 7/8\nPG1H=68 11/16\nPG2W=13 7/8\nPG2H=68 11/16\nOPEN1=65\n"},
        {"Fhd046f", "type txtInline 20\ntype txtInline2 15\ntype txtRise 10\n",
         "PG1W=18 7/8\nPG1H=68 11/16\nPG2W=13 7/8\nPG2H=58 15/16\nOPEN1=65\n"},
        // No 116: the buttress glass is 5/16 taller.
        {"Fhd046f", "type txtInline 20\ntype txtInline2 15\ntype txtRise 10\nclick ckNo116\n",
         "PG1W=18 7/8\nPG1H=68 11/16\nPG2W=13 7/8\nPG2H=59 1/4\nOPEN1=65\n"},
        // A rise not above 1/8 leaves the buttress glass unsized.
        {"Fhd046f", "type txtInline 20\ntype txtInline2 15\n",
         "PG1W=18 7/8\nPG1H=68 11/16\nPG2W=0\nPG2H=0\nOPEN1=65\n"},
        {"Fhd046f", "type txtInline 20\ntype txtInline2 15\ntype txtRise 10\nclick NOTCHED\n",
         "PG1W=N\nPG1H=N\nPG2W=N\nPG2H=N\nOPEN1=65\n"},
        {"Fhd048f", "type txtInline 20\ntype txtRise 10\ntype txtInline2 15\ntype txtRise2 8\n",
         "PG1W=18 7/8\nPG1H=58 15/16\nPG2W=13 7/8\nPG2H=60 15/16\nOPEN1=65\n"},
        {"Fhd046h", "type txtInline 20\ntype txtInline2 15\ntype txtRise 10\n",
         "PG1W=N\nPG1H=N\nPG2W=N\nPG2H=N\nOPEN1=65\n"},
    };
    for (const Case& c : cases) {
        Unit() = UnitState{};
        // The door width is typed while both inlines are still empty, which brings up the
        // level-opening question; Cancel leaves the inlines for the case to type.
        HingedRun r = Open(c.form,
                           "answer \"Enter Level Opening\" -> Cancel\n"
                           "type txtDoorWidth 30\ntype cmbUnitHeight 70\n" +
                               std::string(c.entries) + kSizes);
        EXPECT_EQ(r.out, c.expected) << c.form << "\n" << c.entries;
    }
}

// The glass gets a real size first and the rise then drops to 0. The state is checked directly,
// because a blanked box over an old width and height would still feed later steps.
TEST_F(TwoInlineTest, UnsizedButtressGlassClearsItsUnitStateToo) {
    Open("Fhd046f",
         "type cmbUnitHeight 70\ntype txtInline2 15\ntype txtRise 10\n"
         "type txtRise 0\nprint PG2W\n");
    EXPECT_EQ(Unit().PanelGlass2Width, 0);
    EXPECT_EQ(Unit().PanelGlass2Height, 0);
}

// The same entries go to each form, so only the rule for what counts as level differs: 30 + 20 +
// 15 = 65 with both panels level, 50 with one, 30 with none. The full opening stays 65 throughout.
TEST_F(TwoInlineTest, LevelOpeningByForm) {
    const char* entries =
        "type txtDoorWidth 30\ntype cmbUnitHeight 70\ntype txtInline 20\n"
        "type txtInline2 15\n";
    struct Case {
        const char* form;
        double level;
    } cases[] = {{"Fhd036f", 65}, {"Fhd046f", 50}, {"Fhd048f", 30}, {"Fhd046h", 50}};
    for (const Case& c : cases) {
        Unit() = UnitState{};
        Open(c.form, std::string("answer \"Enter Level Opening\" -> Cancel\n") + entries);
        EXPECT_EQ(Unit().LevelOpening, c.level) << c.form;
        EXPECT_EQ(Unit().Opening, 65) << c.form;
    }
}

// An answer of 70 less the door's 30 leaves 40, shared as 20 and 20; each glass is then 18 7/8
// wide.
TEST_F(TwoInlineTest, DoorWidthWithBothInlinesEmptySplitsTheOpeningEqually) {
    HingedRun r = Open("Fhd036f",
                       "answer \"Enter Level Opening\" -> 70\n"
                       "type txtDoorWidth 30\ntype cmbUnitHeight 70\nprint txtInline\n"
                       "print txtInline2\nprint PG1W\nprint PG2W\n");
    EXPECT_EQ(r.out, "txtInline=20\ntxtInline2=20\nPG1W=18 7/8\nPG2W=18 7/8\n");
}

TEST_F(TwoInlineTest, DoorLocationOnFhd046f) {
    // Clicking a plumb label in the script takes this value, which is why lblPlm2 later reads P
    // 1/4.
    pickedPlumb = 0.25;
    // NOTCHED is ticked first so that moving to the centre has something to clear. The plumb is
    // picked in the centre, where its label is enabled, and going back to the wall must wipe it
    // from the unit.
    HingedRun r = Open("Fhd046f",
                       "click NOTCHED\nclick optDrCenter\n"
                       "print NOTCHED\nprint NOTCHED.Enabled\nprint lblPlm2.Visible\n"
                       "print lblWall2.Visible\nclick lblPlm2\nprint lblPlm2\n"
                       "click optDrWall\nprint NOTCHED.Enabled\nprint lblPlm2.Visible\n");
    EXPECT_EQ(r.out,
              "NOTCHED=0\nNOTCHED.Enabled=False\nlblPlm2.Visible=True\nlblWall2.Visible=True\n"
              "lblPlm2=P 1/4\nNOTCHED.Enabled=True\nlblPlm2.Visible=False\n");
    EXPECT_EQ(Unit().Plumb2, 0);
    EXPECT_EQ(Unit().DoorLocation, "Wall");
}

TEST_F(TwoInlineTest, NotchedGlassOnFhd046f) {
    // The level panel is made 45 wide on purpose, to show that no width warning comes up once the
    // glass is notched.
    HingedRun r = Open("Fhd046f",
                       "type cmbUnitHeight 70\ntype txtInline 45\ntype txtInline2 15\n"
                       "type txtRise 10\nclick NOTCHED\nprint PG1W.Tag\nprint PG2W.Tag\n"
                       "print lblPlm3.Visible\nprint txtWarn\n");
    EXPECT_TRUE(Has(r.out, "PG1W.Tag=L\nPG2W.Tag=B\nlblPlm3.Visible=True\n")) << r.out;
    // No inline warranty limit on the parts of a notched glass.
    EXPECT_FALSE(Has(r.out, "warranty parameters")) << r.out;
    EXPECT_EQ(Unit().PanelUnits, 0);
    // The buttress part is carried at the full height of the level part, although the rise is 10.
    EXPECT_EQ(Unit().PanelGlass2Height, Unit().PanelGlass1Height);
    const PlanModel& plan = mShower::Plan();
    // The count is asserted before the second element is read, so a short plan fails here instead
    // of indexing past its end. One notched element stands for both panels.
    ASSERT_EQ(plan.Elements.size(), 2u);
    EXPECT_EQ(plan.Elements[1].Kind, "Nch Inline");
}

// The form opens at the wall with hinges and panel both on the left, so a case has to move the
// hinges to the right before the strike can be offered. Each refused case breaks the rule in its
// own way; the centre one also loses its NOTCHED tick.
TEST_F(TwoInlineTest, PolyStrikeOnlyWithTheNotchedGlassAtTheWallOnTheStrikeSide) {
    const std::string frameless = "type cmbUnitHeight 70\nclick optFrameless\n";
    struct Case {
        const char* options;
        bool offered;
    } cases[] = {
        {"click NOTCHED\nclick optHngRight\n", true},
        {"click NOTCHED\n", false},  // hinges on the buttress side
        {"click optHngRight\n", false},
        {"click NOTCHED\nclick optHngRight\nclick optDrCenter\n", false},
    };
    for (const Case& c : cases) {
        Unit() = UnitState{};
        HingedRun r = Open("Fhd046f", frameless + c.options + "print ckPolyStrike.Enabled\n");
        EXPECT_EQ(r.out, c.offered ? "ckPolyStrike.Enabled=True\n" : "ckPolyStrike.Enabled=False\n")
            << c.options;
    }
    // Here the strike is really ticked and the hinges then go back to the panel's side. Both the
    // box and the unit's flag must clear, since the notes and glass lines read the flag.
    HingedRun r = Open("Fhd046f", frameless +
                                      "click NOTCHED\nclick optHngRight\nclick ckPolyStrike\n"
                                      "print PnBead\nclick optHngLeft\nprint ckPolyStrike\n");
    EXPECT_EQ(r.out, "PnBead=1/4\nckPolyStrike=0\n");
    EXPECT_FALSE(Unit().PolyStrike);
}

TEST_F(TwoInlineTest, HybridHingeSideMovesTheButtressAndTheLayoutKey) {
    // The script never clicks a panel side: the form opens with left hinges and a right panel, and
    // choosing right hinges alone moves the panel to the left.
    HingedRun r = Open("Fhd046h", "print optPnlRight\nclick optHngRight\nprint optPnlLeft\n");
    EXPECT_EQ(r.out, "optPnlRight=True\noptPnlLeft=True\n");
    EXPECT_EQ(Unit().PanelSide, "Left");
    EXPECT_EQ(Unit().HingeSide, "Right");
    // A second run on a fresh state checks the defaults, free of the hinge click made above.
    Unit() = UnitState{};
    Open("Fhd046h", "print Me.Name\n");
    EXPECT_EQ(Unit().PanelSide, "Right");
    EXPECT_EQ(Unit().NotchCount, 1);
    EXPECT_TRUE(Unit().IsHybrid);
}

// The height limit itself passes and 1/16 above it is refused. The Silver case looks for a shorter
// text without a colour name, so a refusal worded for another colour would be caught too.
TEST_F(TwoInlineTest, HybridLimits) {
    struct Case {
        const char* entries;
        const char* finding;
        bool found;
    } cases[] = {
        {"type cmbUnitHeight 81.125\n", "! Door height parameter: 81 1/8 max.", false},
        {"type cmbUnitHeight 81.1875\n", "! Door height parameter: 81 1/8 max.", true},
        {"pick cmbColors Matte Black\nclick ck164\n", "! KVJ 164 not available in Matte Black",
         true},
        {"pick cmbColors Silver\nclick ck164\n", "! KVJ 164 not available", false},
    };
    for (const Case& c : cases) {
        Unit() = UnitState{};
        HingedRun r = Open("Fhd046h", std::string(c.entries) + "print txtError\n");
        EXPECT_EQ(Has(r.out, c.finding), c.found) << c.entries << r.out;
    }
}

TEST_F(TwoInlineTest, HybridKdPanelGlassCountsTheNotchAndTheEdges) {
    // KD is picked last, after the sizes it works from are known.
    HingedRun r = Open("Fhd046h",
                       "type cmbUnitHeight 70\ntype txtInline 20\ntype txtInline2 15\n"
                       "type txtRise 10\npick PnGlass1 KD\nprint PnBead\n");
    EXPECT_EQ(r.out, "PnBead=3/8\n");
    const UnitState& u = Unit();
    EXPECT_EQ(u.GlassNotchCount, 1);
    // The expected length is built from the unit's own sizes, so this checks the edge rule and not
    // the deductions.
    EXPECT_DOUBLE_EQ(u.PanelPolishedEdge,
                     2 * u.PanelGlass1Width + 2 * u.PanelGlass2Width + 2 * u.PanelGlass1Height);
    EXPECT_DOUBLE_EQ(u.PanelUnits, 0.25);
}

// Answering No to the next configuration and closing must clear both the unit's form pointer and
// the current product form; a pointer left behind would outlast the form it points to.
TEST_F(TwoInlineTest, UnloadedHybridIsNoLongerTheOpenForm) {
    Open("Fhd046h", "answer \"Is next configuration for\" -> No\nclick Command6\n");
    EXPECT_EQ(Unit().ActiveForm, nullptr);
    EXPECT_EQ(CurrentProductForm(), nullptr);
}

// --- cut lists ---------------------------------------------------------------

// The test has no layout sketches: the cut sheet says so and goes on.
constexpr const char* kUnit =
    "answer \"Enter Level Opening\" -> Cancel\nanswer \"The layout sketches\" -> OK\n"
    "type txtDoorWidth 30\ntype cmbUnitHeight 70\ntype txtInline 20\ntype txtInline2 15\n"
    "pick cmbColors Silver\npick DrGlass1 Clear\nfocus PnGlass1\npick PnGlass1 Clear\n";

// Lengths follow from height 70, inlines 20 and 15 and the typed rise: 15 - 7/8 = 14 1/8 for a
// butt threshold, 15 + 7/8 = 15 7/8 for its mitred counterpart, and 70 - 8 - 5/8 = 61 3/8 on the
// lower buttress. Texts that must be absent matter as much, since they show that the other
// option's parts were not written as well. The blanks after "T-HOLD" pick out the plain threshold
// row, as the same sheet must hold "BUTT T-HOLD".
TEST_F(TwoInlineTest, CutListsByFormAndOption) {
    struct Case {
        const char* form;
        const char* options;
        std::vector<const char*> present;
        std::vector<const char*> absent;
    } cases[] = {
        {"Fhd036f",
         "click optThold(5)\n",
         {"HEADER", "70", "WEEP HOLES", "WALL JAMB", "68 3/4", "H POST", "[framed door]"},
         {"116   ", "[strike]"}},
        {"Fhd036f",
         "click optHH\nclick optThold(7)\n",
         {"INSERT", "No T-hold-", "NON STANDARD THRESHOLD OPTION", "HDR Bead"},
         {"WEEP HOLES"}},
        {"Fhd046f",
         "click optThold(5)\ntype txtRise 10\n",
         {"BUTT T-HOLD", "14 1/8", "SNAP POST", "59 3/8", "[strike]"},
         {"miter type"}},
        {"Fhd046f",
         "click optThold(5)\ntype txtRise 10\nclick NOTCHED\n",
         {"miter type 'C'", "miter type 'B'", "15 7/8", "miter type 'A'", "10 1/4",
          "Notched Panel-", "Detail Drawing"},
         {"BUTT T-HOLD", "SNAP POST"}},
        {"Fhd048f",
         "type txtRise 10\ntype txtRise2 8\nclick optThold(7)\n",
         {"BUTT T-HOLD", "19 1/8", "61 3/8"},
         {"T-HOLD     ", "WEEP HOLES"}},
        {"Fhd046h",
         "type txtRise 10\n",
         {"WEEP HOLES", "[hybrid strike", "[hybrid door]", "Detail Drawing"},
         {"HEADER", "miter type", "[framed door]"}},
        {"Fhd046h",
         "type txtRise 10\nclick BUTTRESS113\n",
         {"miter type 'C'", "15 7/8", "10 1/4"},
         {"16 1/8"}},
        {"Fhd046h",
         "type txtRise 10\nclick BUTTRESS113\nclick ck164\n",
         {"miter type 'C'", "16 1/8", "10 1/2"},
         {"15 7/8"}},
    };
    for (const Case& c : cases) {
        Unit() = UnitState{};
        OpenCatalogue();
        // Set after the reset, which would wipe it, and before the form opens and the scripted
        // threshold click runs.
        Unit().InHouse = true;  // in-house users see the threshold choice
        // The captured text is emptied for each case; otherwise a row from an earlier form could
        // satisfy or break the checks.
        sheet.clear();
        Open(c.form, std::string(kUnit) + c.options + "click Command1\n");
        for (const char* text : c.present)
            EXPECT_TRUE(Has(sheet, text)) << c.form << " " << c.options << " lacks " << text << "\n"
                                          << sheet;
        for (const char* text : c.absent)
            EXPECT_FALSE(Has(sheet, text)) << c.form << " " << c.options << " has " << text << "\n"
                                           << sheet;
    }
}

// The two-panel kit carries the finish digit before its code, as the
// fixed-panel forms write their kit.
TEST_F(TwoInlineTest, TwoPanelKitIsWrittenDigitFirst) {
    const std::string kit = SharedControls::PartCode("TwoPanelKit");
    // An empty code would be found in any text and make the checks below meaningless; the digit is
    // guarded for the same reason.
    ASSERT_FALSE(kit.empty());
    for (const char* form : {"Fhd046f", "Fhd046h"}) {
        Unit() = UnitState{};
        OpenCatalogue();
        sheet.clear();
        Open(form, std::string(kUnit) + "type txtRise 10\nclick Command1\n");
        // The digit is read after the run because it depends on the finish that the script picks.
        const std::string digit = Hardware::FinishDigit(Unit().FinishIndex, -1);
        ASSERT_FALSE(digit.empty());
        EXPECT_TRUE(Has(sheet, digit + kit + " (1)")) << form << "\n" << sheet;
        // The reversed order is ruled out separately, as the sheet could hold both spellings.
        EXPECT_FALSE(Has(sheet, kit + digit)) << form << "\n" << sheet;
    }
}

TEST_F(TwoInlineTest, NegativeSeatSlopeStillDrawsTheButtressGlass) {
    // Clicking a level label takes this value, so lblLev2 gives the right seat a slope of -1/4.
    pickedLevel = -0.25;
    Open("Fhd048f",
         std::string(kUnit) + "type txtRise 10\ntype txtRise2 8\nclick lblLev2\nclick Command1\n");
    // The note has to keep the minus sign, and the drawing has to appear for a slope below zero as
    // it would for one above.
    EXPECT_TRUE(Has(sheet, " R Seat Sloped:-1/4")) << sheet;
    EXPECT_TRUE(Has(sheet, "Detail Drawing")) << sheet;
    ASSERT_FALSE(Unit().GlassPieces.empty());
}

// Width and rise come from different deductions by form: 20 - 1 1/8 = 18 7/8 and 10 - 1/4 = 9 3/4
// on Fhd046f, 18 13/16 and 9 1/2 on the hybrid. The polish amount defaults to 0, so the framed
// cases also check that no polish is billed.
TEST_F(TwoInlineTest, NotchedLiteByFormAndOption) {
    struct Case {
        const char* form;
        const char* options;
        double width, step, rise;
        const char* polish;
        float polished = 0;
    } cases[] = {
        {"Fhd046f", "click optThold(5)\n", 18.875, 15, 9.75, "Swiped Edges"},
        // The notch is 5/16 shallower without the 116.
        {"Fhd046f", "click optThold(5)\nclick ckNo116\n", 18.875, 15, 9.4375, "Swiped Edges"},
        // A poly strike widens the glass by 7/16 instead of narrowing it.
        {"Fhd046f",
         "click optThold(5)\nclick optFrameless\nclick optHngRight\nclick ckPolyStrike\n", 20.4375,
         15, 9.75, "Swiped Edges"},
        // The hybrid's top edge, width and step, billed in even inches.
        {"Fhd046h", "", 18.8125, 15, 9.5, "Polish Top edge", 34},
    };
    for (const Case& c : cases) {
        Unit() = UnitState{};
        OpenCatalogue();
        Unit().InHouse = true;
        // Only Fhd046f needs the click; the hybrid draws its glass notched without it.
        const std::string notched = std::string(c.form) == "Fhd046f" ? "click NOTCHED\n" : "";
        Open(c.form,
             std::string(kUnit) + "type txtRise 10\n" + notched + c.options + "click Command1\n");
        ASSERT_FALSE(Unit().GlassPieces.empty()) << c.form << c.options;
        // The panel glass is the last piece written, after the door's. The cast gives null for any
        // other kind of piece, and the assertion below stops the test before it is used.
        auto* lite = dynamic_cast<PanelLite*>(Unit().GlassPieces.back().get());
        ASSERT_NE(lite, nullptr) << c.form << c.options;
        EXPECT_DOUBLE_EQ(lite->PanelWidth(), c.width) << c.form << c.options;
        // Step and rise are compared as floats, so the expected doubles are narrowed first.
        EXPECT_FLOAT_EQ(lite->PanelStep1(), static_cast<float>(c.step)) << c.form << c.options;
        EXPECT_FLOAT_EQ(lite->PanelRise1(), static_cast<float>(c.rise)) << c.form << c.options;
        EXPECT_EQ(lite->PolishText(), c.polish) << c.form << c.options;
        EXPECT_FLOAT_EQ(lite->PolishAmt(), c.polished) << c.form << c.options;
    }
}

}  // namespace
}  // namespace hubara
