// The fixed-panel forms driven through the script host: the glass of each
// form by its options, a glass that stops qualifying cleared with its
// area, the findings of a fresh form and the quantity's text comparison,
// the satin finish's cap, the step box following the post, and the plan of
// a return on a buttress without a rise.
#include "main/forms/hinged/fixed_panels/fixed_panel_forms.h"
#include "main/forms/hinged/testing/hinged_scenario.h"
#include "main/library/plan_model.h"

namespace hubara {
namespace {

using testing::HingedRun;

class FixedPanelsTest : public testing::HingedFormTest {
  protected:
    HingedRun Open(const std::string& form, const std::string& scenario) {
        return Run("open " + form + "\n" + scenario, RegisterFixedPanelForms);
    }
};

constexpr const char* kPanel = "type txtInline 30\ntype cmbUnitHeight 72\n";
constexpr const char* kCorner = "type txtInline 30\ntype txtReturn1 24\ntype cmbUnitHeight 72\n";

TEST_F(FixedPanelsTest, GlassSizesFollowTheFormAndItsOptions) {
    struct Case {
        const char* form;
        const char* entries;
        const char* options;
        const char* expected;
    } cases[] = {
        {"Fhd009f", kPanel, "click optThold(5)\nclick OptHeader(1)\n", "PG1W=29\nPG1H=70 11/16\n"},
        {"Fhd009f", kPanel, "click optThold(4)\nclick OptHeader(4)\n", "PG1W=29\nPG1H=71 7/16\n"},
        // The one-panel form does not narrow its glass for the capped edge.
        {"Fhd009f", kPanel, "click ckCapEdge\n", "PG1W=29\nPG1H=72\n"},
        {"Fhd008f", kCorner, "click ckCapEdge\n", "PG1W=28 3/4\nPG2W=23 1/16\n"},
        {"Fhd007f", kCorner, "type txtRise 6\nclick ckCapEdge\n", "PG1W=28 3/4\nPG2W=23 1/16\n"},
        {"Fhd008f", kCorner, "click optPost90\nclick ckButtGlz\n",
         "PG1W=29 5/8\nPG2W=23 3/8\nPG1W.Tag=*\n"},
        {"Fhd008f", kCorner, "click optPost135\nclick ckButtGlz\n",
         "PG1W=29 5/8\nPG2W=23 9/16\nPG1W.Tag=*\n"},
        {"Fhd008f", kCorner, "click optPost135\n", "PG1W=29\nPG2W=23 1/16\nPG1W.Tag=\n"},
        // The return on the buttress needs its rise.
        {"Fhd007f", kCorner, "", "PG1W=29\nPG2W=0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + c.options);
        Unit() = UnitState{};
        const bool corner = c.entries == kCorner;
        const bool tag = std::string(c.expected).find("Tag") != std::string::npos;
        const std::string prints =
            corner ? (tag ? "print PG1W\nprint PG2W\nprint PG1W.Tag\n" : "print PG1W\nprint PG2W\n")
                   : "print PG1W\nprint PG1H\n";
        HingedRun r = Open(c.form, std::string(c.entries) + c.options + prints);
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.out, c.expected);
    }
}

TEST_F(FixedPanelsTest, AGlassThatNoLongerQualifiesIsClearedWithItsArea) {
    HingedRun r = Open("Fhd007f", std::string(kCorner) +
                                      "type txtRise 6\nprint PG2W\ntype txtRise 0\nprint PG2W\n"
                                      "print PG2H\n");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "PG2W=23 1/16\nPG2W=0\nPG2H=0\n");
    EXPECT_EQ(Unit().PanelGlass2Width, 0);
    EXPECT_EQ(Unit().PanelGlass2Height, 0);
    // Only the inline glass (30 x 72 billed) is left to price.
    EXPECT_DOUBLE_EQ(Unit().PanelSqFt, 15);
}

TEST_F(FixedPanelsTest, AFreshFormAsksForEveryChoiceInOrder) {
    HingedRun r = Open("Fhd008f", "print txtError\n");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("Errors: \\n! Select threshold option.\\n! Select header option.\\n"
                         "! Select post option.\\n! Select color option.\\n"
                         "! Enter panel height.\\n"),
              std::string::npos)
        << r.out;
}

TEST_F(FixedPanelsTest, TheQuantityIsComparedAsText) {
    struct Case {
        const char* quantity;
        bool refused;
    } cases[] = {{"0", true}, {"-1", true}, {"2", false}, {"10", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quantity);
        Unit() = UnitState{};
        HingedRun r = Open("Fhd009f", std::string("type cmbQty ") + c.quantity +
                                          "\nclick ckCapEdge\nprint txtError\n");
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.out.find("! Enter unit quantity.") != std::string::npos, c.refused) << r.out;
    }
}

TEST_F(FixedPanelsTest, FocusOnThePanelGlassKeepsTheChoice) {
    HingedRun r = Open(
        "Fhd009f", "pick PnGlass1 Clear\nfocus PnGlass1\nprint PnGlass1\nprint PnGlass1.List\n");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("PnGlass1=Clear\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("=Aquatex\n"), std::string::npos) << r.out;
}

TEST_F(FixedPanelsTest, SatinSilverHasNoCappedEdge) {
    HingedRun r = Open("Fhd008f",
                       "click ckCapEdge\npick cmbColors \"Satin Silver\"\n"
                       "print ckCapEdge\nprint ckCapEdge.Enabled\n"
                       "pick cmbColors Silver\nprint ckCapEdge.Enabled\n");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "ckCapEdge=0\nckCapEdge.Enabled=False\nckCapEdge.Enabled=True\n");
}

TEST_F(FixedPanelsTest, TheStepBoxFollowsThePostAndTheReturnTakesThePlannedRise) {
    HingedRun r =
        Open("Fhd007f", "click optPost90\nprint Stepbox\nclick optPost135\nprint Stepbox\n");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "Stepbox=1\nStepbox=0\n");
    // Without a rise or a step-over the return is drawn on the planned rise.
    const PlanModel& plan = mShower::Plan();
    ASSERT_EQ(plan.Elements.size(), 2u);
    EXPECT_EQ(plan.Elements[0].Kind, "Lev Inline");
    EXPECT_EQ(plan.Elements[1].Kind, "But Return");
    EXPECT_EQ(plan.Elements[1].Angle, 45);
    EXPECT_FLOAT_EQ(plan.Elements[1].Rise1, 10 * kPlanScale);
}

}  // namespace
}  // namespace hubara
