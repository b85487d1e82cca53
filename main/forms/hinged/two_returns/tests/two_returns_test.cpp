// The two-return forms driven through the script host on recording fakes:
// glass sizes by post, door location and butt glazing, a slot that stops
// qualifying, layout keys, and the cut lines that follow each post.
#include <cstdlib>

#include "main/forms/hinged/testing/hinged_scenario.h"
#include "main/forms/hinged/two_returns/two_returns_forms.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/part_codes.h"
#include "main/library/plan_model.h"
#include "main/pricing/draw_panel.h"
#include "main/pricing/glass_lite.h"
#include "main/pricing/hardware.h"
#include "main/state/testing/program_folder_fixture.h"
#include "main/state/unit_dbase.h"
#include "platform/basic/error.h"
#include "platform/basic/text.h"

namespace hubara {
namespace {

using testing::Has;
using testing::HingedRun;

class TwoReturnsTest : public testing::HingedFormTest {
  protected:
    void SetUp() override {
        HingedFormTest::SetUp();
        // No stock glass and no door sections: the panels' own lines.
        NoStockGlass([](const std::string&) { return std::string(); });
        FakeDoorSections(Sections::Silent);
        // The cut list alone: the layout sketch needs the program folder.
        CaptureCutSheet(false);
    }
    HingedRun Open(const std::string& form, const std::string& scenario) {
        return Run("open " + form + "\n" + scenario, RegisterTwoReturnsForms);
    }
};

constexpr const char* kLevelUnit =
    "answer \"Enter Level Opening\" -> 60\n"
    "type txtDoorWidth 30\ntype cmbUnitHeight 70\n"
    "type txtReturn1 24\ntype txtReturn2 20\n";

TEST_F(TwoReturnsTest, Fhd043fGlassFollowsThePostAndTheReturnTheInlineMeets) {
    struct Case {
        const char* options;
        const char* expected;
    } cases[] = {
        // Door left: the inline panel meets return 2.
        {"click optPost90\nclick ckButtGlz\n",
         "PG1W=29 1/2\nPG1W.Tag=*\nPG2W=23 1/16\nPG2W.Tag=\nPG3W=19 3/8\nPG3W.Tag=*\n"},
        {"click optPost135\nclick ckButtGlz\n",
         "PG1W=29 1/4\nPG1W.Tag=*\nPG2W=23 1/16\nPG2W.Tag=\nPG3W=19 9/16\nPG3W.Tag=*\n"},
        {"click optPostAdj\nclick ckButtGlz\nclick optDrRight\n",
         "PG1W=29 1/4\nPG1W.Tag=*\nPG2W=23 9/16\nPG2W.Tag=*\nPG3W=19 1/16\nPG3W.Tag=\n"},
        {"click optPost90\n",
         "PG1W=28 7/8\nPG1W.Tag=\nPG2W=23 1/16\nPG2W.Tag=\nPG3W=19 1/16\nPG3W.Tag=\n"},
    };
    for (const Case& c : cases) {
        Unit() = UnitState{};
        HingedRun r = Open("Fhd043f", std::string(kLevelUnit) + c.options +
                                          "print PG1W\nprint PG1W.Tag\nprint PG2W\nprint "
                                          "PG2W.Tag\nprint PG3W\nprint PG3W.Tag\n");
        ASSERT_EQ(r.code, 0) << c.options << r.err;
        EXPECT_EQ(r.out, c.expected) << c.options;
    }
}

TEST_F(TwoReturnsTest, Fhd043fShowsTheOpeningAndTheLevelHeight) {
    HingedRun r = Open("Fhd043f", std::string(kLevelUnit) +
                                      "print txtInline\nprint PG1H\nprint PG3H\nprint OPEN1\n");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "txtInline=30\nPG1H=68 11/16\nPG3H=68 11/16\nOPEN1=60\n");
    EXPECT_EQ(Unit().LevelOpening, 60);
}

TEST_F(TwoReturnsTest, ASlotThatNoLongerQualifiesClearsItsGlass) {
    HingedRun r = Open("Fhd043f", std::string(kLevelUnit) + "type txtReturn1 1\nprint PG2W\n");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "PG2W=0\n");
    EXPECT_EQ(Unit().PanelGlass2Width, 0);
    EXPECT_EQ(Unit().PanelGlass2Height, 0);
}

TEST_F(TwoReturnsTest, Fhd143fCenterReturnByWhereTheReturnsStand) {
    struct Case {
        const char* options;
        const char* expected;
    } cases[] = {
        // Returns left, door left: beside the door.
        {"click optPost135\nclick ckButtGlz\n",
         "PG1W=28 7/8\nPG2W=23 9/16\nPG3W=19 9/16\nlblPlm2.Visible=True\n"},
        // Returns right: beside the inline panel, which is butt glazed.
        {"click optRtnRight\nclick optPost135\nclick ckButtGlz\n",
         "PG1W=29 1/4\nPG2W=24\nPG3W=19 9/16\nlblPlm2.Visible=False\n"},
    };
    for (const Case& c : cases) {
        Unit() = UnitState{};
        HingedRun r = Open("Fhd143f", std::string(kLevelUnit) + c.options +
                                          "print PG1W\nprint PG2W\nprint PG3W\n"
                                          "print lblPlm2.Visible\n");
        ASSERT_EQ(r.code, 0) << c.options << r.err;
        EXPECT_EQ(r.out, c.expected) << c.options;
    }
}

TEST_F(TwoReturnsTest, LayoutKeysNameSidesAndThe90Post) {
    struct Case {
        const char* form;
        const char* options;
        const char* key;
    } cases[] = {
        {"Fhd043f", "click optDrRight\nclick optPost90\n", "D043RL9"},
        {"Fhd043f", "click optDrRight\nclick optPostAdj\n", "D043RL"},
        {"Fhd143f", "click optRtnRight\nclick optHngRight\nclick optPost90\n", "D143RLR"},
        {"Fhd131f", "click optDrWall\nclick optHngRight\n", "D131LWR"},
        {"Fhd132f", "click optRtnRight\n", "D132RL"},
        {"Fhd134f", "click optRtnRight\nclick optHngRight\n", "D134RR"},
    };
    for (const Case& c : cases) {
        Unit() = UnitState{};
        HingedRun r = Open(c.form, std::string(c.options) + "click Command1\n");
        ASSERT_EQ(r.code, 0) << c.form << r.err;
        EXPECT_EQ(key, c.key) << c.form << " " << c.options;
    }
}

// Each post branch once: the header cuts and the post lines of the sheet.
TEST_F(TwoReturnsTest, CutsAndPostLinesFollowThePost) {
    struct Case {
        const char* form;
        const char* options;
        std::vector<const char*> lines;
        std::vector<const char*> absent = {};
    } cases[] = {
        {"Fhd043f", "click optPost90\n", {"45 deg both ends", "90 POST", "45 deg Right end"}},
        {"Fhd043f", "click optPost135\n", {"22 1/2 deg both", "135 POST"}},
        {"Fhd043f", "click optPostAdj\n", {"Sq Cut", "ADJ POST", "Sq Cut & Weep holes"}},
        // Fhd143f's center return meets the front at 135 also on the 90 post.
        {"Fhd143f", "click optPost90\n", {"22 1/2 deg both", "135 POST"}, {"45 deg", "90 POST"}},
        {"Fhd143f", "click optPostAdj\n", {"Sq Cut", "ADJ POST"}},
        // Matte Black squares the 135 cuts where the form says so.
        {"Fhd134f", "pick cmbColors \"Matte Black\"\nclick optPost135\n", {"Sq Cut", "ADJ POST"}},
        {"Fhd134f", "click optPost135\n", {"22 1/2 deg both", "SNAP 135", "135 POST"}},
        {"Fhd131f",
         "pick cmbColors \"Matte Black\"\nclick optPost135\n",
         {"22 1/2 deg both", "135 POST"}},
    };
    for (const Case& c : cases) {
        Unit() = UnitState{};
        Unit().ThresholdKind = names::kThold119;
        sheet.clear();
        HingedRun r = Open(c.form, std::string("answer \"Enter Level Opening\" -> 60\n") +
                                       "type txtDoorWidth 30\ntype cmbUnitHeight 70\n" +
                                       "type txtReturn1 24\ntype txtReturn2 20\n" + c.options +
                                       "click Command1\n");
        ASSERT_EQ(r.code, 0) << c.form << r.err;
        for (const char* line : c.lines)
            EXPECT_TRUE(Has(sheet, line)) << c.form << " " << c.options << " lacks " << line << "\n"
                                          << sheet;
        for (const char* line : c.absent)
            EXPECT_FALSE(Has(sheet, line)) << c.form << " " << c.options << " has " << line << "\n"
                                           << sheet;
    }
}

// The pieces of the first cut line that names `description`; -1 if none.
int PiecesOf(const std::string& sheet, const std::string& description) {
    for (const std::string& line : basic::Split(sheet, "\r\n")) {
        if (line.find(description) != std::string::npos) return std::atoi(line.c_str());
    }
    return -1;
}

// Three units: the jambs and posts by butt glazing; butt glazed, Fhd043f
// keeps one adjustable post for the order.
TEST_F(TwoReturnsTest, PostPiecesFollowQuantityAndButtGlazing) {
    struct Case {
        const char* form;
        const char* options;
        const char* post;
        int pieces;
    } cases[] = {
        {"Fhd043f", "click optPost90\n", "90 POST", 6},
        {"Fhd043f", "click optPost135\nclick ckButtGlz\n", "135 POST", 3},
        {"Fhd043f", "click optPostAdj\nclick ckButtGlz\n", "ADJ POST", 1},
        {"Fhd143f", "click optPostAdj\nclick ckButtGlz\n", "ADJ POST", 3},
        {"Fhd143f", "click optRtnRight\nclick optPost135\nclick ckButtGlz\n", "135 POST", -1},
    };
    for (const Case& c : cases) {
        Unit() = UnitState{};
        sheet.clear();
        HingedRun r = Open(
            c.form, std::string(kLevelUnit) + "type cmbQty 3\n" + c.options + "click Command1\n");
        ASSERT_EQ(r.code, 0) << c.form << r.err;
        EXPECT_EQ(PiecesOf(sheet, "WALL JAMB"), 6) << c.form << c.options;
        EXPECT_EQ(PiecesOf(sheet, c.post), c.pieces) << c.form << " " << c.options << sheet;
    }
}

TEST_F(TwoReturnsTest, Fhd043fPolishesOnlyTheButtGlazedReturnAndNoInlineTowelBar) {
    pickedTowelBar = 18;
    HingedRun r = Open("Fhd043f", std::string(kLevelUnit) +
                                      "click optPost135\nclick ckButtGlz\nclick lblTB1\n"
                                      "click Command1\n");
    ASSERT_EQ(r.code, 0) << r.err;
    // Inline, return 1 (towel bar) and return 2 (butt glazed) are drawn.
    const auto& lites = Unit().GlassPieces;
    ASSERT_EQ(lites.size(), 3u) << sheet;
    auto panel = [&lites](size_t i) { return dynamic_cast<const PanelLite*>(lites[i].get()); };
    ASSERT_TRUE(panel(0) && panel(1) && panel(2));
    EXPECT_TRUE(panel(0)->Tbars().empty());
    EXPECT_EQ(panel(1)->Tbars().size(), 1u);
    EXPECT_EQ(panel(1)->PolishAmt(), 0);
    EXPECT_GT(panel(2)->PolishAmt(), 0);
}

TEST_F(TwoReturnsTest, NotchedLiteMakesTheMitredPiecesOfItsOwnReturn) {
    HingedRun r = Open("Fhd132f",
                       "type txtDoorWidth 30\ntype cmbUnitHeight 70\ntype txtInline 10\n"
                       "type txtRise 6\ntype txtReturn1 24\ntype txtReturn2 20\n"
                       "type txtRise2 4\nclick optPost135\nclick NOTCHED\n"
                       "print PG1W\nprint PG2H\nclick Command1\n");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "PG1W=N\nPG2H=N\n");
    EXPECT_EQ(Unit().PanelUnits, 1);
    EXPECT_TRUE(Has(sheet, "miter type 'B'")) << sheet;
    // Return 2's bottom is a T-hold of the wall jamb, R2 - 7/8, and it and
    // the jamb over buttress 2 (H - Rise2 - 5/8) are mitered 'C'.
    EXPECT_TRUE(Has(sheet, "T-HOLD        19 1/8    miter type 'C'")) << sheet;
    EXPECT_TRUE(Has(sheet, "WALL JAMB     65 3/8    miter type 'C'")) << sheet;
    EXPECT_FALSE(Has(sheet, "BUTT T-HOLD   19 1/2")) << sheet;

    // Without the notched lite: the square bottom channel, R2 - 1/2.
    Unit() = UnitState{};
    r = Open("Fhd132f",
             "type txtDoorWidth 30\ntype cmbUnitHeight 70\ntype txtInline 10\n"
             "type txtRise 6\ntype txtReturn1 24\ntype txtReturn2 20\n"
             "type txtRise2 4\nclick optPost135\nclick Command1\n");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(Has(sheet, "BUTT T-HOLD   19 1/2")) << sheet;
    EXPECT_TRUE(Has(sheet, "WALL JAMB     65 3/8    \r\n")) << sheet;
}

// The stock test sees the narrower door; the price the entered one.
TEST_F(TwoReturnsTest, Fhd134fAngledButtressSizesANarrowerDoorButCutsTheHeaderOnTheWidth) {
    std::vector<double> widths;
    HingedPricing& p = HingedPrices();
    p.CheckHingeStock = [&] { widths.push_back(Unit().DoorWidth); };
    p.PriceUnit = [&] { widths.push_back(Unit().DoorWidth); };
    HingedRun r = Open("Fhd134f",
                       "type txtDoorWidth 30\ntype cmbUnitHeight 70\ntype txtReturn1 24\n"
                       "type txtReturn2 20\ntype txtRise 6\nclick optFramed\n"
                       "pick cmbColors Silver\npick DrGlass1 Clear\npick DrBead 1/4\n"
                       "focus PnGlass1\npick PnGlass1 Clear\npick PnBead 1/4\nclick optPost135\n"
                       "click ckButtGlz\nclick ckAngButt\nclick Image1\n"
                       "print PG1W\nprint PG1W.Tag\nprint Stepbox.Enabled\nclick Price\n"
                       "click Command1\n");
    ASSERT_EQ(r.code, 0) << r.err << r.out;
    EXPECT_EQ(r.out, "PG1W=23 3/4\nPG1W.Tag=*\nStepbox.Enabled=False\n");
    ASSERT_GE(widths.size(), 2u);
    EXPECT_EQ(std::vector<double>(widths.end() - 2, widths.end()),
              (std::vector<double>{29.6875, 30}));
    EXPECT_EQ(Unit().DoorWidth, 30);
    EXPECT_TRUE(Has(sheet, "35 3/4")) << sheet;  // W + 5 3/4
}

// With the sample catalogue: the part numbers the hardware cells carry.
class TwoReturnsCatalogueTest : public TwoReturnsTest {
  protected:
    void SetUp() override {
        TwoReturnsTest::SetUp();
        UnitDBase::OpenStockDb(Unit(), UnitDBase::kDefaultDatabasePassword);
    }

  private:
    hubara::testing::ProgramFolderFixture folder;
};

// Every two-return form fastens its panels with the panel fastening part,
// never the single-panel kit of the door with one inline panel.
TEST_F(TwoReturnsCatalogueTest, PanelsAreFastenedWithThePanelFasteningPart) {
    const std::string fastening = SharedControls::PartCode("PanelFastening");
    const std::string singleKit = SharedControls::PartCode("SinglePanelKit");
    ASSERT_FALSE(fastening.empty());
    ASSERT_FALSE(singleKit.empty());
    const std::string returns = "type txtReturn1 24\ntype txtReturn2 20\n";
    const std::pair<const char*, std::string> cases[] = {
        {"Fhd043f", "type txtInline 20\n" + returns},
        {"Fhd143f", "type txtInline 20\n" + returns},
        {"Fhd131f", "type txtInline 20\ntype txtRise 6\n" + returns},
        {"Fhd132f", "type txtInline 20\ntype txtRise 6\ntype txtRise2 4\n" + returns},
        {"Fhd134f", "type txtRise 6\n" + returns},
    };
    for (const auto& [form, entries] : cases) {
        Unit() = UnitState{};
        UnitDBase::OpenStockDb(Unit(), UnitDBase::kDefaultDatabasePassword);
        sheet.clear();
        HingedRun r = Open(form,
                           "answer \"Enter Level Opening\" -> 60\n"
                           "type txtDoorWidth 30\ntype cmbUnitHeight 70\n" +
                               entries + "click optPost135\nclick Command1\n");
        ASSERT_EQ(r.code, 0) << form << r.err;
        const size_t start = sheet.find("HARDWARE (QTY):");
        ASSERT_NE(start, std::string::npos) << form << "\n" << sheet;
        const std::string hardware = sheet.substr(start);
        EXPECT_TRUE(Has(hardware, fastening + Hardware::FinishDigit(Unit().FinishIndex, -1) + " ("))
            << form << "\n"
            << hardware;
        EXPECT_FALSE(Has(hardware, singleKit)) << form << "\n" << hardware;
    }
}

// A form of the family narrowed for an angled buttress whose panel sizing
// fails part way, as an overflow in a handler would.
class FailingNarrowedForm : public TwoReturnsForm {
  public:
    FailingNarrowedForm() : TwoReturnsForm("Fhd134f", "Lumora Hinge Fhd134") {}
    std::string LayoutKey() const override { return "D134LL"; }
    void Size() { CalcGlassSizes(); }

  protected:
    double DoorNarrowing() const override { return 0.3125; }
    void SizePanels() override { throw basic::RuntimeError(6, "Overflow"); }
};

TEST(TwoReturnsNarrowing, AFailedSizingLeavesTheDoorAsEntered) {
    Unit() = UnitState{};
    Unit().DoorWidth = 30;
    FailingNarrowedForm form;
    EXPECT_THROW(form.Size(), basic::RuntimeError);
    EXPECT_EQ(Unit().DoorWidth, 30);
    Unit() = UnitState{};
}

}  // namespace
}  // namespace hubara
