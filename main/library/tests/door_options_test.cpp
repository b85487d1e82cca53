// Door style, handles, thresholds with their stock-height questions, the
// bypass towel-bar lengths and panel towel-bar labels, and the Design
// Choices dialog driven through the script host.
#include "main/library/door_options.h"

#include <gtest/gtest.h>

#include "main/forms/names.h"
#include "main/forms/testing/program_state.h"
#include "main/library/design_choices.h"
#include "main/library/tests/options_fixture.h"
#include "platform/basic/numbers.h"

namespace hubara::testing {
namespace {

using namespace SharedControls;

// A hinged test form whose unit-height box stores its number on leaving it.
std::unique_ptr<forms::Form> HingedForm() {
    auto form = std::make_unique<SetUpTestForm>("Fhd035f");
    forms::ComboBox& height = form->door->cmbUnitHeight;
    // Scenarios type into the box, but the threshold code reads Unit().UnitHeight, so leaving the
    // box has to copy the number over. The captured box belongs to the returned form and lives as
    // long as this handler.
    height.LostFocus = [&height] { Unit().UnitHeight = basic::Val(height.Text()); };
    return form;
}

// Tests of the handle and threshold choices, made in two ways. Scenario tests play a script on a
// hinged form and compare what its print lines wrote. Direct tests build a TestProductForm, make
// it the active form and call the handlers themselves. Both then check the choice in the shared
// Unit() state, so a direct test must set ActiveForm before the first call.
class HandleTest : public OptionsTest {
  protected:
    // Returns 0 when the scenario ran through; the callers add the error stream to a failure,
    // which tells where the script stopped.
    int RunHinged(const std::string& scenario) { return Run("Fhd035f", HingedForm, scenario); }
    std::string Printed() const { return out_.str(); }
};

TEST_F(HandleTest, ThresholdOffersToKeepAStockHeight) {
    Unit().InHouse = true;  // the threshold frame shows
    // Kind 7 lowers the stock height by 1.1875, from 70.9375 to 69.75, and going back to kind 5
    // asks again and restores it. Each change needs its own answer line.
    ASSERT_EQ(RunHinged("open Fhd035f\n"
                        "type cmbUnitHeight 70.9375\n"
                        "answer \"Do you want to adjust unit height\" -> Yes\n"
                        "click optThold(7)\n"
                        "print cmbUnitHeight\n"
                        "answer \"Do you want to adjust unit height\" -> Yes\n"
                        "click optThold(5)\n"
                        "print cmbUnitHeight\n"),
              0)
        << err_.str();
    EXPECT_EQ(Printed(), "cmbUnitHeight=69.75\ncmbUnitHeight=70.9375\n");
    EXPECT_EQ(Unit().UnitHeight, 70.9375);
    EXPECT_EQ(Unit().ThresholdKind, 5);
    EXPECT_EQ(Unit().ThresholdHeightAdjust, 0);
}

TEST_F(HandleTest, ThresholdAllowancesAndTheDoorHeightQuestion) {
    TestProductForm form;
    Unit().ActiveForm = &form;
    Unit().UnitHeight = 69.75;  // lowered for "NONE" already: no stock height
    SelectThreshold(6);
    EXPECT_TRUE(host_.AllMessages().empty());
    EXPECT_EQ(Unit().ThresholdKind, 6);
    // Each kind sets three allowances, for panel, door and height; kind 6 fills all of them even
    // though no question was asked.
    EXPECT_EQ(Unit().ThresholdPanelAdjust, 0.125f);
    EXPECT_EQ(Unit().ThresholdDoorAdjust, 0.5f);
    EXPECT_EQ(Unit().ThresholdHeightAdjust, 1.0625f);

    // The door height is asked about separately and drops by the same 1.1875, to 78.75. The unit
    // height stays at 69.75.
    Unit().DoorHeight = 79.9375;
    host_.Answer("Do you want to adjust doot height", "Yes");
    SelectThreshold(7);
    EXPECT_EQ(Unit().DoorHeight, 78.75);
    EXPECT_EQ(Unit().UnitHeight, 69.75);

    // While a unit file is read the kind and allowances change silently.
    Unit().LoadingUnit = true;
    // A stock height that would bring up the question outside loading. The message count of one
    // below is the door question from before.
    Unit().UnitHeight = 70.9375;
    SelectThreshold(6);
    SelectThreshold(5);
    EXPECT_EQ(Unit().ThresholdKind, 5);
    EXPECT_EQ(Unit().ThresholdDoorAdjust, 0);
    EXPECT_EQ(Unit().UnitHeight, 70.9375);
    EXPECT_EQ(host_.AllMessages().size(), 1u);
}

TEST_F(HandleTest, DoorStyleAndNoDoor) {
    TestProductForm form;
    Unit().ActiveForm = &form;
    Unit().DoorBeadChosen = true;
    // UserClick runs the option's handler as a click would, which stores the style and forgets the
    // chosen door bead.
    form.doorStyle->optFramed.UserClick();
    EXPECT_EQ(Unit().DoorStyle, 1);
    EXPECT_FALSE(Unit().DoorBeadChosen);
    EXPECT_EQ(form.handle->optStrPlate.Caption(), "Other");
    // Without a door the panel's glass is taken over as the door's glass, so the panel glass has
    // to be filled before the click.
    form.panelGlass->PnGlass1.SetText("Rain");
    form.doorStyle->optNoDoor.UserClick();
    EXPECT_TRUE(Unit().NoDoor);
    EXPECT_EQ(form.doorGlass->DrGlass1.Text(), "Rain");
    EXPECT_EQ(Unit().DoorStyle, 1);  // the style's handler ran again
    // Two clicks leave exactly two Display calls, although the second one runs the style's handler
    // as well.
    EXPECT_EQ(form.Count("Display"), 2);
}

TEST_F(HandleTest, StandardHandleClearsTheSizesAndIsSilentWhileLoading) {
    TestProductForm form;
    Unit().ActiveForm = &form;
    // The captions carry the chosen kit and length, so choosing the standard handle has to restore
    // the plain wording as well as clear the two sizes.
    form.handle->optCPull.SetCaption("CK-8M");
    form.handle->optCpTb.SetCaption("20\" Cp/Tb Combo");
    Unit().PullSpan = 8;
    Unit().TowelBarSize = 20;
    Unit().FinishIndex = 9;  // brushed nickel keeps the framed door off
    form.doorStyle->optFramed.SetEnabled(false);
    SelectStandardHandle();
    EXPECT_EQ(Unit().HandleKind, "Standard");
    EXPECT_EQ(Unit().PullSpan, 0);
    EXPECT_EQ(Unit().TowelBarSize, 0);
    EXPECT_EQ(form.handle->optCPull.Caption(), "C-Pull");
    EXPECT_EQ(form.handle->optCpTb.Caption(), "Cp/Tb Combo");
    EXPECT_FALSE(form.doorStyle->optFramed.Enabled());

    Unit().LoadingUnit = true;
    Unit().HandleKind = "C-Pull";
    // While a unit is being loaded the call returns without touching the handle kind, so the
    // C-Pull set above survives it.
    SelectStandardHandle();
    SelectCPull();  // no dialog while a unit file is read
    EXPECT_EQ(Unit().HandleKind, "C-Pull");
}

TEST_F(HandleTest, PickingADesignRecordsItsKitCodeAndSpan) {
    // Moving the mouse over a design colours that one only: number 0 keeps its colour. The click
    // then writes the kit code into the option's caption, and CK-8M brings a span of 8 and an edge
    // distance of 3.
    ASSERT_EQ(RunHinged("open Fhd035f\n"
                        "click optCPull\n"
                        "mouse OptCp(6) move 10 10\n"
                        "print OptCp(6).ForeColor\n"
                        "print OptCp(0).ForeColor\n"
                        "click OptCp(6)\n"
                        "print optCPull.Caption\n"),
              0)
        << err_.str();
    EXPECT_EQ(Printed(),
              "OptCp(6).ForeColor=16711680\nOptCp(0).ForeColor=0\noptCPull.Caption=CK-8M\n");
    EXPECT_EQ(Unit().HandleKind, "C-Pull");
    EXPECT_EQ(Unit().PullSpan, 8);
    EXPECT_EQ(Unit().PullEdge, 3);
}

TEST_F(HandleTest, ClosingTheDesignsPageRecordsNoKit) {
    // Closing the page without a choice still leaves a C-Pull with the span 6 and edge 3, but the
    // caption names no kit.
    ASSERT_EQ(RunHinged("open Fhd035f\n"
                        "click optCPull\n"
                        "close\n"
                        "print optCPull.Caption\n"),
              0)
        << err_.str();
    EXPECT_EQ(Printed(), "optCPull.Caption=C-Pull\n");
    EXPECT_EQ(Unit().PullSpan, 6);
    EXPECT_EQ(Unit().PullEdge, 3);
}

TEST_F(HandleTest, UserDefinedSizeIsRoundedAndChecked) {
    // The strike plate uses the same size fields and limits as the C-pull. A span of 31 is over 30
    // and an edge of 0 is under 1, and each refusal leaves the page open for the next entry. 2.5
    // is rounded up to 3 before the range check, so it passes the lower limit of 3.
    ASSERT_EQ(RunHinged("open Fhd035f\n"
                        "click optCPull\n"
                        "click OptCp(0)\n"
                        "click optStrPlate\n"
                        "print txtSpan\n"
                        "print txtEdge\n"
                        "type txtSpan 31\n"
                        "answer \"C-Pull Span Min/Max Exceeded (3/30)\" -> OK\n"
                        "click cmdOk(1)\n"
                        "type txtSpan 30\n"
                        "type txtEdge 0\n"
                        "answer \"C-Pull Distance from Edge Min/Max Exceeded (1/10)\" -> OK\n"
                        "click cmdOk(1)\n"
                        "type txtSpan 2.5\n"
                        "type txtEdge 2\n"
                        "answer \"2.5 is being rounded up to - 3\" -> OK\n"
                        "click cmdOk(1)\n"
                        "print optStrPlate.Caption\n"
                        "print optCPull.Caption\n"),
              0)
        << err_.str();
    EXPECT_EQ(Printed(),
              "txtSpan=6\ntxtEdge=3\noptStrPlate.Caption=Stri&ke Plate\noptCPull.Caption=C-Pull\n");
    // The stored kind has no ampersand; the one in the caption only marks the access key.
    EXPECT_EQ(Unit().HandleKind, "Strike Plate");
    EXPECT_EQ(Unit().PullSpan, 3);
    EXPECT_EQ(Unit().PullEdge, 2);
}

TEST_F(HandleTest, CombinationNeedsALength) {
    // The first OK comes without a length: the page reports it and stays open, so the script can
    // pick the 20 inch bar and confirm again. That choice also sets a span of 8 and an edge of 3.
    ASSERT_EQ(RunHinged("open Fhd035f\n"
                        "click optCpTb\n"
                        "answer \"Select a CPull/Tbar Combo Size\" -> OK\n"
                        "click cmdOk(0)\n"
                        "click opt20CPTB\n"
                        "click cmdOk(0)\n"
                        "print optCpTb.Caption\n"),
              0)
        << err_.str();
    EXPECT_EQ(Printed(), "optCpTb.Caption=20\" Cp/Tb Combo\n");
    EXPECT_EQ(Unit().TowelBarSize, 20);
    EXPECT_EQ(Unit().PullSpan, 8);
    EXPECT_EQ(Unit().PullEdge, 3);
}

TEST_F(HandleTest, StyleLetterAndTowelBarKindFollowTheKit) {
    TestProductForm form;
    Unit().ActiveForm = &form;
    struct Case {
        const char* caption;
        int16_t style;
        const char *letter, *kind;
    };
    // The letter comes from the caption: CK-6D gives D, but CK-8C gives its digit 8, and a caption
    // without a kit gives 6. The kind needs both inputs: style 15 is a ladder with CK-8C and
    // deluxe with CK-6D, and the plain C-Pull caption is deluxe with style 16 and a T-bar with
    // style 4.
    const Case cases[] = {
        {"CK-8C", 15, "8", "\" Ladder"}, {"CK-6D", 15, "D", "\" Deluxe"},
        {"CK-8M", 14, "M", "\" T-Bar"},  {"C-Pull", 16, "6", "\" Deluxe"},
        {"CK-6L", 0, "L", "\" Ladder"},  {"C-Pull", 4, "6", "\" T-Bar"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        form.handle->optCPull.SetCaption(c.caption);
        Unit().HandleStyle = c.style;
        EXPECT_EQ(CPullStyleLetter(), c.letter);
        EXPECT_EQ(TowelBarKindText(), c.kind);
    }
    // A form without a handle block has no caption to read, and the letter falls back to 6.
    TestProductForm noHandles("Lmb020f", TestFormBlocks::Bare());
    Unit().ActiveForm = &noHandles;
    EXPECT_EQ(CPullStyleLetter(), "6");
}

TEST_F(HandleTest, BypassTowelBarLengthByDoorWidth) {
    TestFormBlocks which = TestFormBlocks::Bare();
    which.bypassTowelBars = true;
    TestProductForm form("Lqb020f", which);
    Unit().ActiveForm = &form;
    Unit().HandleStyle = 7;
    blocks::BypassTowelBars& bars = *form.bypassTowelBars;
    struct Case {
        double width;
        int16_t length;
        forms::OptionButton* chosen;
        int enabled;  // t18.. t27 enabled
    };
    // The chosen length and the enabled ones follow separate limits: at 53 the 20 inch bar can be
    // picked, yet 18 is chosen until 53.5. A width of 0 means no door yet, so nothing is chosen or
    // enabled and no message appears.
    const Case cases[] = {
        {53, 18, &bars.t18, 2},   {53.5, 20, &bars.t20, 2}, {42, 18, &bars.t18, 1},
        {59.5, 24, &bars.t24, 3}, {64, 27, &bars.t27, 4},   {0, 0, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        Unit().DoorWidth = c.width;
        // Cleared so that a length left from the case before cannot pass for this one's result.
        Unit().TowelBarSize = 0;
        SetTbarLengthForWidth();
        EXPECT_EQ(Unit().TowelBarSize, c.length);
        forms::OptionButton* all[] = {&bars.t18, &bars.t20, &bars.t24, &bars.t27};
        for (int i = 0; i < 4; ++i) {
            // The options are listed by rising length and become available in that order, so one
            // count describes all four.
            EXPECT_EQ(all[i]->Enabled(), i < c.enabled) << i;
            EXPECT_EQ(all[i]->Value(), all[i] == c.chosen) << i;
        }
        EXPECT_TRUE(bars.tbars.Visible());
    }
    EXPECT_TRUE(host_.AllMessages().empty());
    // One sixteenth below the 42 inches that still take an 18 inch bar: the message appears and no
    // length is set.
    Unit().DoorWidth = 41.9375;
    host_.Answer("Door opening is too small for T-bar option", "OK");
    SetTbarLengthForWidth();
    EXPECT_EQ(Unit().TowelBarSize, 0);
    EXPECT_EQ(host_.AllMessages().size(), 1u);

    Unit().HandleStyle = 12;  // shown but not changeable
    Unit().DoorWidth = 50;
    SetTbarLengthForWidth();
    EXPECT_FALSE(bars.tbars.Enabled());
    Unit().HandleStyle = 3;  // knobs: no bar at all
    SetTbarLengthForWidth();
    EXPECT_FALSE(bars.tbars.Visible());
    EXPECT_EQ(Unit().TowelBarSize, 0);
}

TEST_F(HandleTest, PanelTowelBarLabel) {
    TestFormBlocks which = TestFormBlocks::Bare();
    which.towelBarLabels = 1;
    TestProductForm form("Fhd035f", which);
    forms::Label& label = form.towelBarLabels[0].Label;
    // Passed by reference: the call sets it to 0 when the panel is too narrow for the bar.
    int16_t length = 24;
    UpdateTowelBarLabel("26 1/2", length, label);
    EXPECT_EQ(length, 24);
    EXPECT_EQ(label.Caption(), "24\" Towel Bar");
    EXPECT_TRUE(label.Visible());
    // A 24 inch bar fits a 26 1/2 inch panel but not a 26 inch one.
    UpdateTowelBarLabel("26", length, label);
    EXPECT_EQ(length, 0);  // dropped; the caption changes on the next redraw
    UpdateTowelBarLabel("20 7/16", length, label);
    EXPECT_FALSE(label.Visible());
    // "N" in place of a width is accepted without an error and keeps the label hidden.
    UpdateTowelBarLabel("N", length, label);
    EXPECT_FALSE(label.Visible());
}

TEST(DoorOptions, KnockOnHandles) {
    // Neighbouring styles can differ, as 18 and 19 do, and an unset style of 0 or -1 counts as
    // false.
    const std::pair<int16_t, bool> cases[] = {{0, false}, {6, false},  {8, false}, {4, true},
                                              {18, true}, {19, false}, {-1, false}};
    for (const auto& [style, nonKnockOn] : cases) {
        Unit().HandleStyle = style;
        EXPECT_EQ(IsNonKnockOnHandle(), nonKnockOn) << style;
    }
    // This test has no fixture to clean up after it, so it resets the shared unit itself;
    // otherwise the last style would remain for the next test.
    hubara::testing::ResetProgramState();
}

}  // namespace
}  // namespace hubara::testing
