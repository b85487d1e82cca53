// Fhd035f driven as a dealer drives it, through the script host: the empty
// form's findings, the level-opening prompt, the panel glass by threshold
// and poly strike, Enter moving on, pricing blocked by an error line and
// cleared when the focus leaves Price, and Reset's keep-customer question.
#include "main/forms/hinged/door_inline/door_inline_forms.h"
#include "main/forms/hinged/testing/hinged_scenario.h"
#include "main/library/plan_model.h"

namespace hubara {
namespace {

using testing::Has;
using testing::HingedRun;

// Runs Fhd035f from script text and compares what the script prints, the messages shown, the calls
// recorded by the fakes and the shared Unit() with what a dealer should get. In a scenario, an
// answer stands before the action that raises its question. Unit() outlives a run, so a test that
// opens the form repeatedly with different options resets it first.
class Fhd035fTest : public testing::HingedFormTest {
  protected:
    // Registers the inline family alone, so a scenario can open no other form.
    HingedRun Run035(const std::string& scenario) {
        return Run("open Fhd035f\n" + scenario, RegisterDoorInlineForms);
    }
};

TEST_F(Fhd035fTest, EmptyFormShowsZeroSizesTheEntryErrorsAndADefaultPlan) {
    HingedRun r =
        Run035("print DGW\nprint PG1W\nprint PG1H\nprint txtError\nprint txtError.Visible\n");
    ASSERT_EQ(r.code, 0) << r.err;
    // With no inline entered SizePanels does not size the panel, so the glass reads 0 and not the
    // entry less its deduction.
    EXPECT_TRUE(Has(r.out, "DGW=0\nPG1W=0\nPG1H=0\n")) << r.out;
    // The script prints a line break inside a value as a backslash and an n, hence the doubled
    // backslash here.
    EXPECT_TRUE(Has(r.out, "! Enter unit height.\\n")) << r.out;
    EXPECT_TRUE(Has(r.out, "! Enter door width. Min 6\"\\n")) << r.out;
    EXPECT_TRUE(Has(r.out, "txtError.Visible=True")) << r.out;
    // The sketch stands on the drawing defaults: door 24, inline 10.
    const PlanModel& plan = mShower::Plan();
    ASSERT_EQ(plan.Elements.size(), 2u);
    EXPECT_EQ(plan.Elements[0].Kind, "Door");
    EXPECT_FLOAT_EQ(plan.Elements[0].Width, 24 * kPlanScale);
    EXPECT_EQ(plan.Elements[1].Kind, "Lev Inline");
    EXPECT_FLOAT_EQ(plan.Elements[1].Width, 10 * kPlanScale);
    EXPECT_EQ(Unit().PostAngle, "NONE");
}

TEST_F(Fhd035fTest, DoorWidthAsksForTheLevelOpeningAndSizesThePanel) {
    // The opening of 50 less the door's 30 leaves an inline of 20. The glass is then 20 less 1
    // 1/8, or 18 7/8, and the height of 70 loses 1 5/16.
    HingedRun r = Run035(
        "answer \"Enter Level Opening\" -> 50\n"
        "type txtDoorWidth 30\n"
        "type cmbUnitHeight 70\n"
        "print txtInline\nprint PG1W\nprint PG1H\nprint OPEN1\nprint lblPlm1\n");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "txtInline=20\nPG1W=18 7/8\nPG1H=68 11/16\nOPEN1=50\nlblPlm1=Plumb\n");
    EXPECT_EQ(Unit().LevelOpening, 50);
}

TEST_F(Fhd035fTest, AnOpeningNotAboveTheDoorLeavesTheInlineEmpty) {
    // An opening of 30 less a door of 30 leaves nothing for the panel, and the box must stay blank
    // instead of showing 0.
    HingedRun r =
        Run035("answer \"Enter Level Opening\" -> 30\ntype txtDoorWidth 30\nprint txtInline\n");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "txtInline=\n");
}

TEST_F(Fhd035fTest, PanelGlassFollowsThresholdAndPolyStrike) {
    // The inline is typed directly, with no door width, so no opening question comes up. A
    // frameless door with the panel moved to the right, away from the hinge, is what lets the poly
    // strike be ticked.
    const std::string entries =
        "type cmbUnitHeight 70\ntype txtInline 20\n"
        "click optFrameless\nclick optPnlRight\n";
    // The glass height loses 1 5/16 by default, 1 3/16 on threshold 6 and 1 1/16 on threshold 7,
    // while the width stays put. Poly strike changes only the width: 20 plus 7/16.
    struct Case {
        const char* options;
        const char* expected;
    } cases[] = {
        {"", "PG1W=18 7/8\nPG1H=68 11/16\n"},
        {"click optThold(6)\n", "PG1W=18 7/8\nPG1H=68 13/16\n"},
        {"click optThold(7)\n", "PG1W=18 7/8\nPG1H=68 15/16\n"},
        {"click ckPolyStrike\n", "PG1W=20 7/16\nPG1H=68 11/16\n"},
    };
    for (const Case& c : cases) {
        // Clears the previous case's threshold and poly strike. It has to come before InHouse is
        // set, or it would wipe that too.
        Unit() = UnitState{};
        Unit().InHouse = true;  // in-house users see the threshold choice
        HingedRun r = Run035(entries + c.options + "print PG1W\nprint PG1H\n");
        ASSERT_EQ(r.code, 0) << c.options << r.err;
        EXPECT_EQ(r.out, c.expected) << c.options;
    }
}

TEST_F(Fhd035fTest, PolyStrikeOnlyWithThePanelOnTheStrikeSideOfAFramelessDoor) {
    // Moving the panel back to the left puts it on the hinge side, where the box must lose both
    // its tick and its enabled state.
    HingedRun r = Run035(
        "click optFrameless\nclick optPnlRight\nclick ckPolyStrike\n"
        "print ckPolyStrike.Enabled\nprint ckPolyStrike\n"
        "click optPnlLeft\nprint ckPolyStrike.Enabled\nprint ckPolyStrike\n");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out,
              "ckPolyStrike.Enabled=True\nckPolyStrike=1\n"
              "ckPolyStrike.Enabled=False\nckPolyStrike=0\n");
    // SizePanels reads this flag and not the box, so clearing the box has to reach the unit as
    // well.
    EXPECT_FALSE(Unit().PolyStrike);
}

TEST_F(Fhd035fTest, EnterMovesToTheNextControl) {
    // Key 13 is Enter.
    HingedRun r = Run035("focus txtDoorWidth\nkey txtDoorWidth 13\nprint Me.ActiveControl\n");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "Me.ActiveControl=cmbUnitHeight\n");
}

TEST_F(Fhd035fTest, PriceWithAnErrorLineIsRefusedAndLeavingPriceClearsThePrices) {
    // Nothing has been entered, so the missing height alone is enough to refuse the price.
    HingedRun refused =
        Run035("answer \"Correct errors before continuing\" -> OK\nclick Price\nprint lList\n");
    ASSERT_EQ(refused.code, 0) << refused.err;
    EXPECT_EQ(refused.messages,
              std::vector<std::string>{"Quorvex: Correct errors before continuing"});
    EXPECT_FALSE(Called("PriceUnit"));
    EXPECT_EQ(Unit().HeightInvalid, 1);

    // Forgets the first run's calls, so that the order checked below belongs to the priced run.
    calls.clear();
    // Fills in enough to leave no error line, then prints the prices twice: after Price, and again
    // once the focus has moved to the door width, when both must be back to 0.
    HingedRun priced = Run035(
        "answer \"Enter Level Opening\" -> 50\n"
        "type txtDoorWidth 30\ntype cmbUnitHeight 70\nclick optFramed\n"
        "pick cmbColors Silver\npick DrGlass1 Clear\npick DrBead 1/4\n"
        "focus PnGlass1\npick PnGlass1 Clear\n"
        "click Price\nprint lList\nprint lBPrice\n"
        "focus txtDoorWidth\nprint lList\nprint lBPrice\n");
    ASSERT_EQ(priced.code, 0) << priced.err;
    EXPECT_EQ(priced.out, "lList=$800.00\nlBPrice=500\nlList=0\nlBPrice=0\n");
    // The stock test runs right before the price procedure.
    ASSERT_GE(calls.size(), 2u);
    // The size check above must be fatal: with fewer than two calls this unsigned subtraction
    // would wrap around and index out of range.
    EXPECT_EQ(calls[calls.size() - 2], "CheckHingeStock");
    EXPECT_EQ(calls.back(), "PriceUnit");
}

// Prints the errors before the bead is changed and again after Price, so the output shows the 3/16
// refusal first and then the bare heading.
TEST_F(Fhd035fTest, AFindingMendedWithoutARedisplayDoesNotBlockThePrice) {
    // 3/16 is refused on a frameless door; picking the bead list shows no
    // new findings, so only the price run's own check can see the mend.
    HingedRun r = Run035(
        "answer \"Enter Level Opening\" -> 50\n"
        "type txtDoorWidth 30\ntype cmbUnitHeight 70\nclick optFrameless\n"
        "pick cmbColors Silver\npick DrGlass1 Clear\npick DrBead 3/16\n"
        "focus PnGlass1\npick PnGlass1 Clear\nprint txtError\n"
        "pick DrBead 1/4\nclick Price\nprint lList\nprint txtError\n");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(Has(r.out, "! Frameless option not available in 3/16.")) << r.out;
    // Other messages may appear during the run; only the one that blocks the price counts as a
    // failure.
    for (const std::string& m : r.messages) EXPECT_FALSE(Has(m, "Correct errors")) << m;
    EXPECT_TRUE(Has(r.out, "lList=$800.00\ntxtError=Errors: \\n\n")) << r.out;
}

// Cancelling the opening question still leaves a door width of 30 for Reset to clear. Answering
// Yes must keep the customer's name while the door width goes back to 0 and the same form opens
// again.
TEST_F(Fhd035fTest, ResetAsksTheKeepCustomerQuestionAndReopensTheFormEmpty) {
    Unit().CustomerName = "Halden Bath";
    Unit().FactorCode = "B500";
    HingedRun r = Run035(
        "answer \"Enter Level Opening\" -> Cancel\n"
        "type txtDoorWidth 30\n"
        "answer \"Is next configuration for\" -> Yes\n"
        "click reset\nprint txtDoorWidth\nprint Me.Name\n");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "txtDoorWidth=\nMe.Name=Fhd035f\n");
    EXPECT_EQ(Unit().CustomerName, "Halden Bath");
    EXPECT_EQ(Unit().DoorWidth, 0);
}

}  // namespace
}  // namespace hubara
