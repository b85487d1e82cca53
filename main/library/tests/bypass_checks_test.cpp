// The live checks of bypass units on a small form of each line: one finding
// line per problem in the right box, the bead's inch marks dropped first,
// the line's own size limits and the panel width limits.
#include "main/library/bypass_checks.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "main/forms/testing/test_product_form.h"
#include "main/library/entry_checks.h"
#include "main/state/shared_variables.h"
#include "platform/basic/text.h"

namespace hubara::SharedControls {
namespace {

using testing::TestFormBlocks;
using testing::TestProductForm;
using Lines = std::vector<std::string>;

// Runs CheckBypassUnit and CheckBypassPanelWidths against a small test form and compares the
// finding lines they leave in the error and warning boxes. Open builds the form and fills the
// global Unit() state with a door that passes, a test then changes the form or that state, and Run
// executes the check and collects the lines. The check reads both places, so a case may alter a
// box, a Unit() field or both. Changes must come after Open, which resets everything.
class BypassChecksTest : public ::testing::Test {
  public:
    void SetUp() override { Open("Lmb010f"); }
    void TearDown() override {
        // The form goes before the state is replaced, and the new state drops ActiveForm, which
        // would otherwise still point at the destroyed form in the next test.
        form_.reset();
        Unit() = UnitState();
    }

    // A Silver 3/16 KD door 48 x 70 with the metal T-bar: nothing to report.
    void Open(const std::string& name) {
        // Destroys the old form before make_unique builds the next one; a plain assignment would
        // have both alive at once, sharing the same Unit().
        form_.reset();
        Unit() = UnitState();
        TestFormBlocks which;
        // The towel-bar block is needed for TBoptions below, and one return gives PanelWidthLimits
        // its returns[0].
        which.bypassTowelBars = true;
        which.returns = 1;
        form_ = std::make_unique<TestProductForm>(name, which);
        UnitState& u = Unit();
        // A pointer without ownership; form_ keeps the form alive for as long as the check uses
        // it.
        u.ActiveForm = form_.get();
        u.DoorWidth = 48;
        u.UnitHeight = 70;
        u.FinishIndex = 0;
        // Style 6 is reported under the metal T-bar messages, so a case that changes just the
        // finish to 2 or 6 already gets the metal T-bar colour error.
        u.HandleStyle = 6;
        // Marks the door as stock, so a bead put in by a case reaches the thickness test; with 0
        // the check may rewrite DrBead first, as NonStockDoorBeadIsCorrectedFirst shows.
        u.IsStockSize = 1;
        form_->quantity->cmbQty.SetText("1");
        form_->finish->cmbColors.SetText("Silver");
        // The box holds a height code while the inches stand in Unit().UnitHeight; the "height 0"
        // case changes the box alone.
        form_->door->cmbUnitHeight.SetText("JR");
        form_->doorGlass->DrGlass1.SetText("KD");
        // Tvb takes 1/4 or 3/8 and would report 3/16, so "Tvb010f" starts with 1/4 and the other
        // lines with 3/16.
        form_->doorGlass->DrBead.SetText(name.substr(0, 3) == "Tvb" ? "1/4" : "3/16");
        form_->panelGlass->PnGlass1.SetText("KD");
        form_->doorGlassLabels->DGW.SetCaption("23");
        form_->doorGlassLabels->DGH.SetCaption("68");
        form_->bypassTowelBars->TBoptions.SetText("Metal TB");
    }

    // Returns the errors first and the warnings after them, whatever order the check wrote them
    // in; within a box the written order stays.
    Lines Run(const std::function<void()>& check) {
        // Lines of an earlier run must not count, since PanelWidthLimits runs several checks on
        // one form.
        ResetErrorBoxes();
        check();
        Lines lines;
        for (auto [box, mark] : {std::pair{&form_->findings->txtError, "E "},
                                 std::pair{&form_->findings->txtWarn, "W "}}) {
            // Keeps the lines that begin with "!", which also drops the empty piece after a
            // closing line break: "! Enter unit height." in txtError becomes "E ! Enter unit
            // height."
            for (const auto& line : basic::Split(box->Text(), "\r\n"))
                if (basic::Left(line, 1) == "!") lines.push_back(mark + line);
        }
        return lines;
    }

    // Owns the form that Unit().ActiveForm points to. It is public because the case lambdas reach
    // it through a BypassChecksTest reference.
    std::unique_ptr<TestProductForm> form_;
};

// Limits are tried at the edge and 1/16 above it: 72 x 76 is 5472 sq.in. and passes, 72 x 76 1/16
// is 5476.5 and warns. A door 76 wide at the default height 70 has 5320 sq.in., so it passes
// though wider than 72, and at 76 1/16 it gets the width warning alone.
TEST_F(BypassChecksTest, EachUnitCheckWritesItsLine) {
    struct Case {
        const char* form;
        const char* what;
        std::function<void(BypassChecksTest&)> change;
        Lines findings;
    } cases[] = {
        {"Lmb010f", "fine", [](auto&) {}, {}},
        {"Tvb010f", "fine", [](auto&) {}, {}},
        {"Lmb010f",
         "quantity 0",
         [](auto& t) { t.form_->quantity->cmbQty.SetText("0"); },
         {"E ! Enter unit quantity."}},
        {"Lmb010f",
         "no colour",
         [](auto& t) { t.form_->finish->cmbColors.SetText(""); },
         {"E ! Select a unit color."}},
        {"Lmb010f",
         "height 0",
         [](auto& t) { t.form_->door->cmbUnitHeight.SetText("0"); },
         {"E ! Enter unit height."}},
        {"Lmb010f",
         "narrow",
         [](auto&) { Unit().DoorWidth = 11.9375; },
         {"E ! Enter unit width. Min 12\""}},
        {"Lmb010f",
         "no glass",
         [](auto& t) { t.form_->doorGlass->DrGlass1.SetText(""); },
         {"E ! Select door glass."}},
        {"Lmb010f",
         "no bead",
         [](auto& t) { t.form_->doorGlass->DrBead.SetText(""); },
         {"E ! Select door bead/thickness.", "E ! Select 3/16 or 1/4 door glass thickness ."}},
        {"Lmb010f",
         "Lmb 5/32",
         [](auto& t) { t.form_->doorGlass->DrBead.SetText("5/32"); },
         {"E ! Select 3/16 or 1/4 door glass thickness ."}},
        {"Tvb010f",
         "Tvb 3/16",
         [](auto& t) { t.form_->doorGlass->DrBead.SetText("3/16"); },
         {"E ! Select 1/4 or 3/8 door glass thickness ."}},
        {"Lqb010f", "Lqb 1/8", [](auto& t) { t.form_->doorGlass->DrBead.SetText("1/8"); }, {}},
        {"Lmb010f",
         "custom colour",
         [](auto&) { Unit().FinishIndex = 6; },
         {"E ! Enter name of custom color.",
          "E ! Metal T-Bar option is not available in this color."}},
        {"Lmb010f",
         "no T-bar in Clear",
         [](auto& t) {
             // The glass has to change as well, because this style is accepted in KD, the glass
             // Open sets.
             Unit().HandleStyle = 4;
             t.form_->doorGlass->DrGlass1.SetText("Clear");
         },
         {"E ! No T-Bar option is only available in KD."}},
        {"Lmb010f",
         "acrylic Silver",
         [](auto&) { Unit().HandleStyle = 0; },
         {"E ! Acrylic T-Bar is no longer available in this color."}},
        {"Lmb010f",
         "acrylic Matte Black",
         [](auto&) {
             Unit().HandleStyle = 0;
             Unit().FinishIndex = 7;
         },
         {"E ! Acrylic T-Bar is not available in Matte Black."}},
        {"Lmb010f",
         "acrylic O R Bronze",
         [](auto&) {
             // The same style 0 is an error in finishes 0 and 7 but just a warning in finish 8.
             Unit().HandleStyle = 0;
             Unit().FinishIndex = 8;
         },
         {"W ! Acrylic T-Bar is being phased out."}},
        {"Lqb010f", "acrylic elsewhere", [](auto&) { Unit().HandleStyle = 0; }, {}},
        {"Lmb010f",
         "metal Gold",
         [](auto&) { Unit().FinishIndex = 2; },
         {"E ! Metal T-Bar option is not available in this color."}},
        {"Lmb010f",
         "ladder 20",
         [](auto&) {
             Unit().HandleStyle = 15;
             Unit().TowelBarSize = 20;
         },
         {"E ! Ladder T-Bar option is not available in this length."}},
        {"Lmb010f",
         "ladder 18",
         [](auto&) {
             // Length 18 is accepted for style 17, while the deluxe style 16 below refuses it.
             Unit().HandleStyle = 17;
             Unit().TowelBarSize = 18;
         },
         {}},
        {"Lmb010f",
         "ladder Brushed Bronze",
         [](auto&) {
             // Length 24 passes for style 15, so the colour is the one thing left to report.
             Unit().HandleStyle = 15;
             Unit().TowelBarSize = 24;
             Unit().FinishIndex = 3;
         },
         {"E ! Ladder T-Bar option is not available in this color."}},
        {"Lmb010f",
         "deluxe 18",
         [](auto&) {
             Unit().HandleStyle = 16;
             Unit().TowelBarSize = 18;
         },
         {"E ! Deluxe T-Bar option is not available in this length."}},
        {"Lmb010f",
         "bar 27 Brushed Bronze",
         [](auto&) {
             Unit().HandleStyle = 2;
             Unit().TowelBarSize = 27;
             Unit().FinishIndex = 3;
         },
         {"E ! T-Bar option is not available in this color."}},
        {"Lmb010f",
         "California Gold",
         [](auto&) {
             Unit().HandleStyle = 18;
             Unit().FinishIndex = 2;
         },
         {"E ! California option is not available in this color."}},
        {"Lmb010f", "72 x 76", [](auto&) { Unit().DoorWidth = 72, Unit().UnitHeight = 76; }, {}},
        {"Lmb010f",
         "72 x 76 1/16",
         [](auto&) { Unit().DoorWidth = 72, Unit().UnitHeight = 76.0625; },
         {"W ! Door size exceeds 72 x 76 or 5472 sq.in."}},
        {"Tvb010f", "72 x 80", [](auto&) { Unit().DoorWidth = 72, Unit().UnitHeight = 80; }, {}},
        {"Tvb010f",
         "72 x 80 1/16",
         [](auto&) { Unit().DoorWidth = 72, Unit().UnitHeight = 80.0625; },
         {"W ! Door size exceeds 72 x 80 or 5760 sq.in."}},
        {"Lqb010f",
         "tapered jambs Satin",
         [](auto&) {
             // Finish 1 is refused twice, first for the metal T-bar of style 6 and then for the
             // tapered jambs, and the findings must come in that order.
             Unit().TJambs = 2;
             Unit().FinishIndex = 1;
         },
         {"E ! Metal T-Bar option is not available in this color.",
          "E ! Tapered Jambs not available in this color."}},
        {"Tvb010f",
         "Tvb Matte Black",
         [](auto&) { Unit().FinishIndex = 7; },
         {"E ! Tevana Bypass not available in Matte Black."}},
        {"Tvb010f",
         "knobs Brushed Bronze",
         [](auto&) {
             Unit().HandleStyle = 3;
             Unit().FinishIndex = 3;
         },
         {"W ! Knobs in this color must be customer supplied"}},
        {"Lmb010f",
         "no towel bar",
         [](auto& t) { t.form_->bypassTowelBars->TBoptions.SetText(""); },
         {"E ! Select a Towel Bar"}},
        {"Lmb010f", "76 wide", [](auto&) { Unit().DoorWidth = 76; }, {}},
        {"Lmb010f",
         "76 1/16 wide",
         [](auto&) { Unit().DoorWidth = 76.0625; },
         {"W ! Door width parameter:  76 max."}},
        {"Lmb010f",
         "90 1/16 high",
         [](auto&) { Unit().UnitHeight = 90.0625; },
         {"W ! Door height parameter: 90 max."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.form) + ": " + c.what);
        // A fresh form and state for each case, so that no change carries over into the next.
        Open(c.form);
        c.change(*this);
        // Compares the whole list, so an extra finding or a different order fails as much as a
        // missing one.
        EXPECT_EQ(Run(CheckBypassUnit), c.findings);
    }
}

TEST_F(BypassChecksTest, BeadLosesItsInchMarkBeforeTheThicknessTest) {
    // The mark is removed in the box itself, not just in a copy for the comparison; 1/4 is then an
    // accepted Lmb thickness.
    form_->doorGlass->DrBead.SetText("1/4\"");
    EXPECT_EQ(Run(CheckBypassUnit), Lines{});
    EXPECT_EQ(form_->doorGlass->DrBead.Text(), "1/4");
}

TEST_F(BypassChecksTest, NonStockDoorBeadIsCorrectedFirst) {
    // For a door that is not stock, 5/32 with Clear glass is replaced by 3/16 before the thickness
    // test, so no finding appears; the stock door of the "Lmb 5/32" case reports that bead
    // instead.
    Unit().IsStockSize = 0;
    form_->doorGlass->DrGlass1.SetText("Clear");
    form_->doorGlass->DrBead.SetText("5/32");
    EXPECT_EQ(Run(CheckBypassUnit), Lines{});
    EXPECT_EQ(form_->doorGlass->DrBead.Text(), "3/16");
}

TEST_F(BypassChecksTest, PullSpanIsClearedOnLinesWithoutCPulls) {
    for (const char* name : {"Lmb010f", "Oxb010f", "Hvb010f", "Lqb010f", "Tvb010f"}) {
        Open(name);
        Unit().PullSpan = 6;
        Unit().PullEdge = 2;
        Run(CheckBypassUnit);
        // Lqb and Tvb keep both values, 6 and 2; on the other three lines the check sets them to
        // 0.
        const bool kept = std::string(name) == "Lqb010f" || std::string(name) == "Tvb010f";
        EXPECT_EQ(Unit().PullSpan, kept ? 6 : 0) << name;
        EXPECT_EQ(Unit().PullEdge, kept ? 2 : 0) << name;
    }
}

TEST_F(BypassChecksTest, PanelWidthLimits) {
    // One text serves both minimums: KD at 11/16 (0.6875) is under 0.75, Clear at 4 15/16 is under
    // 5.
    const std::string minimum = "E ! Enter panel width: Clean cut glass 5\" min (KD 0.75\" min)";
    const struct {
        const char* glass;
        const char* glassWidth;
        const char* entered;
        // Chooses the maximum for the entered width: 40 inches for 0 (inline), 60 for 1 (return).
        // The minimum is tested on the glass width instead.
        int kind;
        Lines findings;
    } cases[] = {
        {"KD", "3/4", "10", 0, {}},
        {"KD", "11/16", "10", 0, {minimum}},
        {"Clear", "4 15/16", "10", 0, {minimum}},
        {"Clear", "5", "40", 0, {}},
        {"Clear", "5", "40 1/16", 0, {"W ! Inline panel warranty parameters exceeded: 40\" max"}},
        {"Clear", "5", "60", 1, {}},
        {"Clear", "5", "60 1/16", 1, {"W ! Return panel warranty parameters exceeded: 60\" max"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.glass) + " " + c.glassWidth + " " + c.entered);
        form_->panelGlass->PnGlass1.SetText(c.glass);
        // The same return box serves both kinds, since the kind is passed as an argument. Each
        // case sets the glass, the caption and the entry anew, so the form need not be reopened.
        auto& panel = form_->returns[0];
        panel.Glass.Width.SetCaption(c.glassWidth);
        panel.Entry.SetText(c.entered);
        EXPECT_EQ(Run([&] { CheckBypassPanelWidths(panel.Entry, panel.Glass.Width, c.kind); }),
                  c.findings);
    }
}

}  // namespace
}  // namespace hubara::SharedControls
