// Fhd035gf: the slope cut of its panel glass (none without a slope, and the
// exact angle where an approximate one rounds a size the other way), the
// findings of the gable entries, a configuration without a slope refused
// and not failing, and the cut sheet's angled panel lite.
#include "main/forms/hinged/gable/gable_form.h"
#include "main/forms/hinged/testing/hinged_scenario.h"
#include "main/library/unit_file.h"
#include "main/pricing/draw_panel.h"
#include "main/pricing/glass_lite.h"

namespace hubara {
namespace {

using testing::HingedRun;

// The rows from the third on sit on or past the limits: a top width of 60 equals the bottom width,
// a short side of 70.9375 equals the unit height, and 62 and 72 go beyond them. Equality must
// already give no cut.
TEST(GableCut, TheSlopeCutsTheGlassAndNoSlopeGivesNoCut) {
    struct Case {
        double h, s, t, o;
        std::optional<double> shortSide, topWidth;
    } cases[] = {
        {70.9375, 60, 40, 60, 59.125, 15.6875},
        // Here pi taken as 3.1415 would round the short side to 34 1/16.
        {73.625, 34.8125, 29.5625, 50.25, 34.125, std::nullopt},
        {70.9375, 60, 60, 60, std::nullopt, std::nullopt},
        {70.9375, 60, 62, 60, std::nullopt, std::nullopt},
        {70.9375, 70.9375, 40, 60, std::nullopt, std::nullopt},
        {70.9375, 72, 40, 60, std::nullopt, std::nullopt},
    };
    // An empty shortSide in a row means that no cut is expected at all, while an empty topWidth
    // beside a filled shortSide only leaves that one figure unchecked.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.s << " " << c.t);
        std::optional<GableCut> cut = GableCutOf(c.h, c.s, c.t, c.o, 34.875, 69.625);
        ASSERT_EQ(cut.has_value(), c.shortSide.has_value());
        if (!cut) continue;
        EXPECT_DOUBLE_EQ(cut->ShortSide, *c.shortSide);
        if (c.topWidth) {
            EXPECT_DOUBLE_EQ(cut->TopWidth, *c.topWidth);
        }
    }
}

class GableTest : public testing::HingedFormTest {
  protected:
    HingedRun Open(const std::string& scenario) {
        return Run("open Fhd035gf\n" + scenario, RegisterGableForms);
    }
};

// There is no top width here, so each test has to type its own. With 40 the unit has a slope,
// since 40 is below 60 and the short side of 60 is below 70.9375.
constexpr const char* kUnit =
    "type txtOpen 60\ntype txtShort 60\ntype txtDoorWidth 24\ntype cmbUnitHeight 70.9375\n";

TEST_F(GableTest, TheDoorMustLeaveTheTopWidthAPanel) {
    // A top width of 24 equals the door width, so nothing is left for the panel at the top. The
    // limit in the finding is 24 less 0.6875, which is 23.3125.
    HingedRun r = Open(std::string(kUnit) + "type txtTop 24\nprint txtError\n");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("! Make door smaller. Max 23.3125\\n"), std::string::npos) << r.out;
}

// Each finding once, also after the panel size drew the form again.
TEST_F(GableTest, FindingsAreListedOnceAfterANewBottomOrDoorWidth) {
    // The new bottom and door widths each draw the form again, but the top width stays 24, so the
    // limit in the text stays the same and a repeated finding would show as a second match.
    HingedRun r = Open(std::string(kUnit) +
                       "type txtTop 24\ntype txtOpen 62\n"
                       "type txtDoorWidth 26\nprint txtError\n");
    ASSERT_EQ(r.code, 0) << r.err;
    const std::string finding = "! Make door smaller. Max 23.3125";
    ASSERT_NE(r.out.find(finding), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find(finding), r.out.rfind(finding)) << r.out;
}

TEST_F(GableTest, ANegativeShortSideIsRefused) {
    // The answer is queued ahead of the entries because the message comes up while -5 is being
    // typed.
    HingedRun r = Open("answer \"Panel Entry Not Accepted\" -> OK\n" + std::string(kUnit) +
                       "type txtTop 40\ntype txtShort -5\nprint txtShort\nprint txtError\n");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(Fhd035gf().ShortSide, 0);
    EXPECT_NE(r.out.find("txtShort=0\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("! Enter short side."), std::string::npos) << r.out;
}

TEST_F(GableTest, ABottomWidthOfFourDigitsHasItsOwnFinding) {
    // The top width of 40 is below 1000, so a finding that compares the two widths would point to
    // the wrong entry.
    HingedRun r = Open(std::string(kUnit) + "type txtTop 40\ntype txtOpen 1000\nprint txtError\n");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("! Bottom width not accepted."), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("! Top width must be less than bottom width."), std::string::npos)
        << r.out;
}

TEST_F(GableTest, WithoutASlopeTheFormRefusesThePriceAndGoesOn) {
    struct Case {
        const char* entries;
        const char* finding;
    } cases[] = {
        {"type txtTop 60\n", "! Top width must be less than bottom width."},
        {"type txtTop 40\ntype txtShort 70.9375\n", "! Short side must be lower than unit height."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries);
        // Both cases run in one fixture, so the unit and the recorded calls are cleared, or the
        // second case would start with what the first one left.
        Unit() = UnitState{};
        calls.clear();
        HingedRun r = Open(std::string(kUnit) + c.entries +
                           "print txtError\nanswer \"Correct errors\" -> OK\nclick Price\n"
                           "print lList\nprint Dis\n");
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_NE(r.out.find(c.finding), std::string::npos) << r.out;
        // Priced with errors: no price procedure, no gable adders.
        EXPECT_NE(r.out.find("lList=$0.00\nDis=$0.00\n"), std::string::npos) << r.out;
        // Zero prices could also come from a run that gave no price, so the test checks as well
        // that the run was not started.
        EXPECT_FALSE(Called("PriceUnit"));
    }
}

TEST_F(GableTest, APriceTheRunWithheldStaysWithheld) {
    // The run leaves no price, as when price data is missing or the tables
    // are out of date: the gable adders do not make one.
    HingedPrices().PriceUnit = [] {
        // The base price is left at 500 so that a price made from it, or adders put on top of
        // zero, would show in the two checks at the end.
        Unit().BasePrice = 500;
        Unit().ListPrice = Unit().NetPrice = 0;
    };
    HingedRun r =
        Open(std::string(kUnit) +
             "type txtTop 40\nclick optFramed\npick cmbColors Silver\npick DrGlass1 Clear\n"
             "pick DrBead 1/4\nfocus PnGlass1\npick PnGlass1 Clear\nfocus PnBead\npick PnBead 1/4\n"
             "focus Price\nclick Price\n");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(Unit().ListPrice, 0);
    EXPECT_EQ(Unit().NetPrice, 0);
}

TEST_F(GableTest, TheCutSheetMakesTheAngledPanelLite) {
    FakeDoorSections(Sections::Silent);
    GlassLiteServices().BeadPart = [](const std::string&) { return std::string(); };
    std::shared_ptr<GlassPiece> lite;
    // The print command is replaced by a direct call of the form's Cutsheet, with the glass list
    // emptied first so that only pieces made by this call are counted.
    Commands().PrintCutSheet = [&lite](const std::string&) {
        Unit().GlassPieces.clear();
        CurrentProductForm()->Cutsheet();
        ASSERT_EQ(Unit().GlassPieces.size(), 1u);
        lite = Unit().GlassPieces.back();
    };
    HingedRun r = Open(std::string(kUnit) + "type txtTop 40\nclick optPnlRight\nclick Command1\n");
    ASSERT_EQ(r.code, 0) << r.err;
    // A failed check inside the lambda leaves only the lambda, and lite then stays null. The cast
    // of a null pointer is null too, so the next check stops the test.
    auto* panel = dynamic_cast<PanelLite*>(lite.get());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Name(), "RightPanel");
    EXPECT_DOUBLE_EQ(panel->PanelWidth(), 34.875);
    EXPECT_DOUBLE_EQ(panel->PanelHeight(), 69.625);
    // The dog-ear is what the slope takes off the full glass: 34.875 - 15.6875 = 19.1875 wide and
    // 69.625 - 59.125 = 10.5 high, from the same cut as the first row of the GableCut test.
    EXPECT_FLOAT_EQ(panel->DogEarWidth(), 34.875f - 15.6875f);
    EXPECT_FLOAT_EQ(panel->DogEarHeight(), 69.625f - 59.125f);
    EXPECT_EQ(panel->PolishText(), "Swiped Edges");
}

}  // namespace
}  // namespace hubara
