// Markups and adders: the markup readers over the catalogue's Markups table
// (column chosen only among the glass columns), the handle comparison with
// the values it changes for a while, and the fixed-amount adders.
#include "main/pricing/markups.h"

#include <gtest/gtest.h>

#include "main/pricing/tests/pricing_fixture.h"

namespace hubara::GetMarkUp {
namespace {

using testing::PricingTest;
using testing::Row;
using testing::SetPriceRows;
using testing::TestFormBlocks;

// These tests open a named form through the fixture, put the glass, beads and sizes on it or into
// the shared Unit(), call one markup or adder function and compare its result. The markup readers
// and credits leave their answer in Unit(), while the adders return an amount. Both take part of
// their input from the open form, so Open must come before Glass, Tick or the call. Adder tests
// that need price rows supply small tables of their own, which makes each expected amount a sum
// that can be worked out by hand.
class MarkupTest : public PricingTest {};

// The form and the key together select the model, and the glass name selects the column to read.
// When either selection fails, the reader leaves GlassMarkup as it was instead of setting it to 0.
TEST_F(MarkupTest, HingeMarkupReadsTheGlassColumnOfModelAndBead) {
    struct Case {
        const char* form;
        const char* glass;
        int key;
        const char* doorBead;
        double expected;
    } cases[] = {
        {"Fhd035f", "Rain", 1, "3/16", 0.25},     // model 6
        {"Fhd035f", "Aquatex", 1, "3/16", 0.10},  // model 6
        {"Fhd011f", "Clear", 0, "3/16", 0.05},    // model 18
        {"Fhd011f", "Aquatex", -1, "1/4", 0.10},  // model 19
        {"Hvh010f", "Clear", 1, "3/16", 0.05},    // model 47 whatever the key
        // A 3/8 bead is read as the 3/16 row, not the 3/8 one (0.35).
        {"Fhd035f", "Rain", 1, "3/8", 0.25},
        // No model for the key or the line, no column for the name: kept.
        {"Fhd035f", "Rain", 7, "3/16", 0.77},
        {"Lmb010f", "Rain", 1, "3/16", 0.77},
        {"Fhd035f", "Bead", 1, "3/16", 0.77},
        {"Fhd035f", "Model", 1, "3/16", 0.77},
        {"Fhd035f", "Clear\" FROM Markups --", 1, "3/16", 0.77},
    };
    // The starting values are chosen to show what the call did. No row is expected to give 0.77,
    // so finding it afterwards means nothing was read, and the three adders start at 9 so that a
    // sum of 0 proves they were cleared, even when no markup was found.
    for (const Case& c : cases) {
        Open(c.form);
        Glass(c.glass, "Clear", c.doorBead, c.doorBead);
        UnitState& u = Unit();
        u.GlassMarkup = 0.77;
        u.EdgeAdder = u.HoleAdder = u.PanelGlassAdder = 9;
        ReadHingeMarkup(c.glass, c.key);
        EXPECT_DOUBLE_EQ(u.GlassMarkup, c.expected) << c.form << " " << c.glass << " " << c.key;
        EXPECT_EQ(u.EdgeAdder + u.HoleAdder + u.PanelGlassAdder, 0);
    }
}

// For "KD" glass the markup follows the door style and the DGW caption. Style 1 gives 0.1 at 30
// inches and 0.15 at 34. Style 2 leaves the earlier 0.77 alone at 30 and gives 0.1 at 34.
TEST_F(MarkupTest, CustomerGlassMarkupFollowsStyleAndDoorGlassWidth) {
    struct Case {
        int style;
        const char* width;
        double expected;
    } cases[] = {{1, "30", 0.1}, {1, "34", 0.15}, {2, "30", 0.77}, {2, "34", 0.1}};
    // Each case opens a new form and writes 0.77 again, so neither the caption nor the markup of
    // the case before can show up in the result.
    for (const Case& c : cases) {
        Open("Fhd011f");
        form_->doorGlassLabels->DGW.SetCaption(c.width);
        Unit().DoorStyle = static_cast<int16_t>(c.style);
        Unit().GlassMarkup = 0.77;
        ReadHingeMarkup("KD", -1);
        EXPECT_DOUBLE_EQ(Unit().GlassMarkup, c.expected) << c.style << " " << c.width;
    }
}

TEST_F(MarkupTest, ShowModelTellsTheMarkupRead) {
    Open("Fhd035f");
    Glass("Rain");
    Unit().ShowModel = true;
    // The message box needs its answer registered before the read, because the box is raised
    // inside ReadHingeMarkup.
    host_.Answer("Current Model", "OK");
    ReadHingeMarkup("Rain", 1);
    ASSERT_EQ(host_.Messages().size(), 1u);
    EXPECT_EQ(host_.Messages()[0],
              "Read Markup -- Glass: Rain: Current Model: 6-- Bead: 3/16-- Markup: 0.25");
}

// A closed connection must throw, unlike an unknown model or glass, which keeps the old markup.
// Otherwise a failed read would look like a glass without a row and the unit would be priced with
// a stale value.
TEST_F(MarkupTest, ADatabaseFailureIsReportedNotSwallowed) {
    Open("Fhd035f");
    Glass("Rain");
    Unit().StockConnection.Close();
    EXPECT_THROW(ReadHingeMarkup("Rain", 1), PriceDataError);
}

TEST_F(MarkupTest, BypassReaderTellsAMissingRowAndAddsForWideGlass) {
    Open("Lmb010f");
    Glass("Rain", "Clear", "1/4");
    form_->doorGlassLabels->DGW.SetCaption("34");
    // Any box is answered with OK here, so an unexpected message would not stop the reads; the
    // checks on Messages() are what catch it.
    host_.AnswerOthers(forms::vbOK);
    ReadBypassMarkup("Rain");  // model 5, bead 1/4
    EXPECT_DOUBLE_EQ(Unit().GlassMarkup, 0.35);
    // The same glass and bead drop from 0.35 to 0.1 once the unit counts as a stock size.
    Unit().IsStockSize = 1;
    ReadBypassMarkup("Rain");
    EXPECT_DOUBLE_EQ(Unit().GlassMarkup, 0.1);
    EXPECT_TRUE(host_.Messages().empty());
    Glass("Rain", "Clear", "1/2");
    // With no row for the 1/2 bead, the 0.3 already present stays and the wide glass still adds
    // its 0.1, giving 0.4. The missing row is reported although ShowModel is not set.
    Unit().GlassMarkup = 0.3;
    ReadBypassMarkup("Rain");
    EXPECT_DOUBLE_EQ(Unit().GlassMarkup, 0.4);
    ASSERT_EQ(host_.Messages().size(), 1u);
    EXPECT_EQ(host_.Messages()[0],
              "Read Markup -- Glass: Rain: Current Model: 5 -- Bead: 1/2-- Markup: Not Found In "
              "Database");
}

// Plain frameless door 19 and C-pull door 20 in two width classes and two
// height classes.
class HandleAdderTest : public PricingTest {
  protected:
    // Heights 60 to 72 and 72 to 80 form the two classes, and the 30 inch door fits both width
    // ranges. The C-pull door costs 600 - 500 = 100 more in the lower class and 700 - 560 = 140
    // more in the upper one, before markups. Models 100 and 101 are the pull kits, whose
    // difference is 128 - 96 = 32. FinishIndex is 0, so the silver column applies.
    void SetUp() override {
        PricingTest::SetUp();
        SetPriceRows({
            {.model = 20,
             .heightLow = 60,
             .heightHigh = 72,
             .widthLow = 0,
             .widthHigh = 32,
             .silver = 600},
            {.model = 20,
             .heightLow = 72,
             .heightHigh = 80,
             .widthLow = 0,
             .widthHigh = 32,
             .silver = 700},
            {.model = 19,
             .heightLow = 60,
             .heightHigh = 72,
             .widthLow = 0,
             .widthHigh = 36,
             .silver = 500},
            {.model = 19,
             .heightLow = 72,
             .heightHigh = 80,
             .widthLow = 0,
             .widthHigh = 36,
             .silver = 560},
            {.model = 100, .silver = 96},
            {.model = 101, .silver = 128},
        });
        Open("Fhd011f");
        Glass("Clear", "Clear", "1/4");
        UnitState& u = Unit();
        u.DoorStyle = 2;
        u.HandleKind = "C-Pull";
        u.DoorWidth = 30;
    }
};

// The adder is the price of the C-pull door less that of the plain door, both looked up at a
// height raised to the class size, plus the difference in price between the chosen kit and the
// basic one.
TEST_F(HandleAdderTest, CPullDoorIsComparedInItsHeightClass) {
    UnitState& u = Unit();
    u.UnitHeight = 70;  // compared at 70 15/16; Clear markups 0
    EXPECT_DOUBLE_EQ(HingeHandleAdder(), 100);
    u.UnitHeight = 71.5;  // at 74 15/16, both doors +0.05 as custom sizes
    // The custom-size markup applies to each door before subtracting: 700 x 1.05 = 735 and 560 x
    // 1.05 = 588, so the adder is 147 and not 140.
    EXPECT_DOUBLE_EQ(HingeHandleAdder(), 735 - 588);
    form_->handle->optCPull.SetCaption("CK-8C");  // the "8" kit
    // The dearer kit adds its 32 without a markup, so the result is 147 + 32 = 179.
    EXPECT_DOUBLE_EQ(HingeHandleAdder(), 735 - 588 + 128 - 96);
    // The comparison works by overwriting the unit's own height and width for a while. Both must
    // come back, or later pricing would use the class size instead of the size entered.
    EXPECT_EQ(u.UnitHeight, 71.5);
    EXPECT_EQ(u.DoorWidth, 30);
}

TEST_F(HandleAdderTest, NoDifferenceRetriesAsStockAndPutsTheStockFlagBack) {
    // SetPriceRows replaces the rows of SetUp, so the kit models are gone as well. The two doors
    // cost the same, which gives a difference of 0 and leads to the second attempt as a stock
    // size.
    SetPriceRows({{.model = 20, .silver = 500}, {.model = 19, .silver = 500}});
    UnitState& u = Unit();
    u.UnitHeight = 70;
    host_.Answer("Price data not available", "OK");
    EXPECT_EQ(HingeHandleAdder(), 0);
    EXPECT_EQ(u.PriceLookupFailures, 3);
    EXPECT_EQ(u.IsStockSize, 0);  // the retry's stock flag is not left behind
    EXPECT_EQ(u.UnitHeight, 70);
}

// The height is already changed when the markup read throws, so it has to be restored while the
// exception passes through, not just on the normal way out.
TEST_F(HandleAdderTest, TemporaryValuesComeBackWhenTheMarkupReadFails) {
    UnitState& u = Unit();
    u.UnitHeight = 70;
    u.StockConnection.Close();
    EXPECT_THROW(HingeHandleAdder(), PriceDataError);
    EXPECT_EQ(u.UnitHeight, 70);
}

// Two holes at the fixture's "Hole" price of 12.5 make 25. With "KD" door glass the holes are not
// charged.
TEST_F(HandleAdderTest, StrikePlateCostsTwoHolesInFactoryGlass) {
    Unit().HandleKind = "Strike Plate";
    EXPECT_DOUBLE_EQ(HingeHandleAdder(), 25);
    Glass("KD");
    EXPECT_DOUBLE_EQ(HingeHandleAdder(), 0);
    Unit().HandleKind = "Standard";
    EXPECT_DOUBLE_EQ(HingeHandleAdder(), 0);
}

// The table holds only the kit models needed here, so a size that leads to another model adds
// nothing.
TEST_F(MarkupTest, KitComboAndTowelBarPrices) {
    SetPriceRows({{.model = 100, .silver = 96},
                  {.model = 111, .silver = 226},
                  {.model = 120, .silver = 118},
                  {.model = 124, .silver = 164},
                  {.model = 140, .silver = 86},
                  {.model = 141, .silver = 42}});
    Open("Fhd035f");
    Glass("Clear");
    UnitState& u = Unit();
    u.HandleKind = "Cp/Tb Combo";
    u.TowelBarSize = 20;
    // One hole at 12.5 plus the combo kit at 226, less the basic pull at 96, gives 142.5.
    EXPECT_DOUBLE_EQ(CpTbComboAdder(), 12.5 + 226 - 96);
    u.TowelBar1 = 18;
    u.TowelBar2 = 24;  // no 24 bar price in this table
    // The 18 inch bar is model 120 at 118, and 25 is two holes at 12.5.
    EXPECT_DOUBLE_EQ(TowelBarAdder(), 118 + 25);
    // The kit letter in the caption changes which model a bar length leads to. With the same two
    // bars set, the 24 inch one is now found at 164 and the 18 inch one adds no price.
    form_->handle->optCPull.SetCaption("CK-6D");  // kit "D": 24 is model 124
    EXPECT_DOUBLE_EQ(TowelBarAdder(), 164 + 25);
    u.ExtraHardware[0] = 2;
    u.ExtraHardware[1] = 1;
    u.ExtraHardware[2] = 5;  // not priced
    // Quantity times price for the first two items: 2 x 86 + 1 x 42 = 214.
    EXPECT_DOUBLE_EQ(ExtraHardwareAdder(), 2 * 86 + 42);
}

// Door, inline and return add up to 36 + 24 + 30 = 90 inches, or 7.5 feet, charged as 8 feet at
// 25.80, which is 206.40. The "90" post angle brings this to 241.80 with another 35.40, and "ADJ"
// adds 45.90 instead.
TEST_F(MarkupTest, HeavyHeaderByFeetFinishAndReturns) {
    Open("Fhd042f");
    Tick("optHH");
    UnitState& u = Unit();
    u.DoorWidth = 36;
    u.Inline1 = 24;
    u.Return1 = 30;
    u.PostAngle = "90";
    EXPECT_NEAR(HeavyHeaderAdder(), 241.80, 1e-9);
    u.PostAngle = "ADJ";
    EXPECT_NEAR(HeavyHeaderAdder(), 8 * 25.8 + 45.9, 1e-9);
    // With this finish the charge per foot drops out and the amount for the adjustable return
    // remains.
    u.FinishIndex = 3;
    EXPECT_NEAR(HeavyHeaderAdder(), 45.9, 1e-9);
    Box("optHH").SetValue(forms::vbUnchecked);
    EXPECT_EQ(HeavyHeaderAdder(), 0);
}

// The step is read as text from the form's step box block, so that block must be requested before
// Open. Step 3 costs 65.40 with one buttress or two, step 4 costs 2 x 65.40 = 130.80 in the same
// finish, and steps 1 and 5 give 0 in the cases here.
TEST_F(MarkupTest, StepBoxByStepsAndFinish) {
    TestFormBlocks blocks;
    blocks.stepbox = true;
    Open("Fhd044f", blocks);
    struct Case {
        const char* step;
        int buttresses;
        int finish;
        double expected;
    } cases[] = {{"1", 2, 0, 0},      {"3", 1, 0, 65.40}, {"3", 2, 0, 65.40}, {"4", 2, 0, 130.80},
                 {"4", 2, 9, 198.38}, {"3", 1, 6, 114},   {"5", 1, 3, 0}};
    for (const Case& c : cases) {
        form_->stepbox->Stepbox.SetText(c.step);
        Unit().ButtressCount = static_cast<int16_t>(c.buttresses);
        Unit().FinishIndex = static_cast<int16_t>(c.finish);
        EXPECT_NEAR(StepBoxPrice(), c.expected, 1e-9) << c.step << " x " << c.buttresses;
    }
}

// Notches count only while the NOTCHED box is ticked, whereas the out-of-square charge of 22
// applies without it. Ticked, each notch costs 28 + 18, so two give 92, and with the 22 the adder
// is 114.
TEST_F(MarkupTest, NotchesAndOutOfSquarePanels) {
    Open("Fhd046f");
    Glass("Clear", "Clear");
    UnitState& u = Unit();
    u.NotchCount = 2;
    u.Slope1 = 0.25;  // one out-of-square value
    EXPECT_DOUBLE_EQ(NotchAdder(), 22);
    Tick("NOTCHED");
    EXPECT_DOUBLE_EQ(NotchAdder(), 2 * (28 + 18) + 22);
    // With "KD" panel glass just the 18 for each notch is left: 2 x 18 = 36. The 28 and the
    // out-of-square 22 both fall away.
    Glass("Clear", "KD");
    EXPECT_DOUBLE_EQ(NotchAdder(), 2 * 18);
}

// The credit is negative and depends on the finish as well as on whether the panel glass is "KD".
// Finishes 3 and 7 give none.
TEST_F(MarkupTest, NoDoorCreditByFinishAndPanelGlass) {
    struct Case {
        int finish;
        const char* panel;
        double credit;
    } cases[] = {{0, "KD", -223.45},    {6, "Clear", -281.22}, {2, "KD", -245.25},
                 {1, "Clear", -316.10}, {9, "KD", -276.86},    {8, "Clear", -350.98},
                 {3, "Clear", 0},       {7, "KD", 0}};
    for (const Case& c : cases) {
        Open("Fhd005f");
        Glass("Clear", c.panel);
        UnitState& u = Unit();
        u.NoDoor = true;
        // Stock flag and door style start at values the call must change, so the checks after it
        // show that a unit without a door is turned into a custom size of style 1.
        u.IsStockSize = 1;
        u.DoorStyle = 2;
        u.FinishIndex = static_cast<int16_t>(c.finish);
        NoDoorCredit();
        EXPECT_DOUBLE_EQ(u.NoDoorCredit, c.credit) << c.finish << " " << c.panel;
        EXPECT_EQ(u.IsStockSize, 0);
        EXPECT_EQ(u.DoorStyle, 1);
    }
    Unit().NoDoor = false;
    NoDoorCredit();
    EXPECT_EQ(Unit().NoDoorCredit, 0);
}

TEST_F(MarkupTest, SteamTallDoorAndPanelCredits) {
    Open("Fhd035f");
    Glass("Clear", "Clear");
    UnitState& u = Unit();
    for (auto [option, expected] : {std::pair{0, 0.0}, {1, 6.0}, {2, 256.0}, {3, 619.0}}) {
        u.TransomOption = static_cast<int16_t>(option);
        EXPECT_EQ(SteamOptionAdder(), expected) << option;
    }
    // TransomOption is still 3 from the last pass of the loop, so "KD" door glass lowers that
    // option from 619 to 432.
    Glass("KD", "Clear");
    EXPECT_EQ(SteamOptionAdder(), 432);
    u.TransomOption = 0;
    // Without a transom the unit height decides, and 71 counts as tall. With option 2 the door
    // height decides instead: it is still 0 at first, which gives no markup, and 72 then gives
    // 0.05.
    u.UnitHeight = 71;
    EXPECT_EQ(TallDoorMarkup(), 0.05);
    u.TransomOption = 2;
    EXPECT_EQ(TallDoorMarkup(), 0);
    u.DoorHeight = 72;
    EXPECT_EQ(TallDoorMarkup(), 0.05);

    // The credits and the glass adder change BasePrice in place, so each check builds on the one
    // before: 1000 - 162 = 838, then 838 - 326 = 512, then 512 + 101 = 613. The 162 is two panels
    // at 81, although PanelUnits is 3.
    u.BasePrice = 1000;
    u.PanelUnits = 3;  // at most two panels are credited
    Glass("Rain", "KD");
    HingePanelCredit();
    EXPECT_EQ(u.BasePrice, 1000);  // customer glass: no credit
    Glass("Rain", "Clear");
    HingePanelCredit();
    EXPECT_EQ(u.BasePrice, 838);
    HybridPanelCredit();
    EXPECT_EQ(u.BasePrice, 838 - 326);
    u.DoorStyle = 2;
    u.IsStockSize = 1;
    FramelessDoorGlassAdder();
    EXPECT_EQ(u.BasePrice, 838 - 326 + 101);
}

// The frameless door's glass adder: a stock door in patterned glass takes
// the stock glass price, every made-to-measure door the plain adder, and a
// framed door or the dealer's own glass none.
TEST_F(MarkupTest, FramelessDoorGlassAdderByStockAndGlass) {
    struct Case {
        int style, stock;
        const char* glass;
        double adder;
    } cases[] = {
        {2, 0, "Rain", 47.96},  {2, 0, "Pattern 62", 47.96}, {2, 0, "Aquatex", 47.96},
        {2, 0, "Clear", 47.96}, {2, 1, "Rain", 101},         {2, 1, "Pattern 62", 101},
        {2, 1, "Aquatex", 101}, {2, 1, "Clear", 47.96},      {2, 0, "KD", 0},
        {1, 0, "Rain", 0},      {1, 1, "Aquatex", 0},
    };
    Open("Fhd010f");
    UnitState& u = Unit();
    for (const Case& c : cases) {
        Glass(c.glass);
        u.DoorStyle = static_cast<int16_t>(c.style);
        u.IsStockSize = static_cast<int16_t>(c.stock);
        // The adder is added to BasePrice in place, so the base has to be set again for each case
        // or the amounts would pile up.
        u.BasePrice = 500;
        FramelessDoorGlassAdder();
        EXPECT_DOUBLE_EQ(u.BasePrice, 500 + c.adder) << c.style << " " << c.stock << " " << c.glass;
    }
}

// Handle style 8 gives a credit, so the amount is negative. It is larger in Clear glass, 42, than
// in "KD", 33, while style 6 changes nothing.
TEST_F(MarkupTest, BypassStyleWithoutKnockOnHandle) {
    Open("Lmb010f");
    Glass("KD");
    Unit().HandleStyle = 8;
    EXPECT_EQ(BypassHandleAdder(), -33);
    Glass("Clear");
    EXPECT_EQ(BypassHandleAdder(), -42);
    Unit().HandleStyle = 6;
    EXPECT_EQ(BypassHandleAdder(), 0);
}

}  // namespace
}  // namespace hubara::GetMarkUp
