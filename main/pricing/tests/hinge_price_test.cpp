// Hinged-unit pricing: which procedure a layout takes (panels sorted and
// notched glass merged), its markups and adders, contract prices, the door
// alone with its adaptor, steam and French-door rules, fixed panels, and a
// unit without a price or without a readable markup.
#include "main/pricing/hinge_price.h"

#include <gtest/gtest.h>

#include "main/pricing/tests/pricing_fixture.h"

namespace hubara::LmoHingePrice {
namespace {

using testing::PricingTest;
using testing::Row;
using testing::SetPriceRows;
using testing::TestFormBlocks;

class HingePriceTest : public PricingTest {
  protected:
    // A frameless Silver unit in Clear glass, 70 high, door 30 wide.
    void Configure(const std::string& form, TestFormBlocks blocks = {}) {
        // Tests add their own panels, and any other glass, after calling Configure, because it
        // writes the glass and the door sizes anew.
        Open(form, blocks);
        Glass("Clear", "Clear", "1/4", "1/4");
        UnitState& u = Unit();
        u.DoorStyle = 2;
        u.DoorWidth = 30;
        u.UnitHeight = 70;
    }
};

TEST_F(HingePriceTest, TwoReturnsArePricedAtTheirMeanWidth) {
    TestFormBlocks blocks;
    blocks.inlines = 0;
    blocks.returns = 2;
    Configure("Fhd217f", blocks);
    UnitState& u = Unit();
    u.Return1 = 40;
    // (40 + 46) / 2 - 1 = 42. The row below runs from 42 to 42, so it fits at this exact width
    // only and shows that both ends of a range count as inside.
    u.Return2 = 46;  // A = 42
    SetPriceRows(
        {{.model = 16, .panelGlass = "Clear", .returnLow = 42, .returnHigh = 42, .silver = 1000}});
    PriceUnit();
    // Two steps of 0.15 in Clear glass, one for passing 30 and one for passing 36.
    EXPECT_DOUBLE_EQ(u.SizeMarkup, 0.3);  // above 30 and 36, not above 42
    // The row's 1000 plus 47.96, the same addition as in the single-inline and the notched test
    // below.
    EXPECT_DOUBLE_EQ(u.BasePrice, 1047.96);
    EXPECT_EQ(Caption("Frame8"), "Suggested List Price");
}

TEST_F(HingePriceTest, AnInlineInTheSecondBoxIsTheSingleInline) {
    Configure("Fhd035f");
    UnitState& u = Unit();
    // The first box stays empty. Pricing moves the 20 into slot 1 and takes the unit as one with a
    // single inline. W = 49 meets the upper end of the row and stays below the first size markup,
    // which starts above 60.
    u.Inline2 = 20;  // W = 30 + 20 - 1
    SetPriceRows(
        {{.model = 6, .panelGlass = "Clear", .widthLow = 48, .widthHigh = 49, .silver = 800}});
    PriceUnit();
    EXPECT_EQ(InlineCount(), 1);
    EXPECT_EQ(InlineSlot(1), 20);
    EXPECT_DOUBLE_EQ(u.BasePrice, 847.96);
    EXPECT_EQ(u.SizeMarkup, 0);
    EXPECT_EQ(u.PanelMarkup, 0);
}

TEST_F(HingePriceTest, NotchedLayoutWidensTheSecondReturnAndDropsTheInline) {
    TestFormBlocks blocks;
    blocks.returns = 2;
    Configure("Fhd131f", blocks);
    Tick("NOTCHED");
    UnitState& u = Unit();
    u.Inline1 = 10;
    u.Return1 = 30;
    // The inline's 10 is added to the second return, 24 + 10 = 34. The returns are then sorted
    // with the wider one first, so 34 lands in slot 1 and 30 in slot 2.
    u.Return2 = 24;  // R2 = 34; A = (34 + 30) / 2 - 1 = 31
    SetPriceRows(
        {{.model = 16, .panelGlass = "Clear", .returnLow = 31, .returnHigh = 31, .silver = 900}});
    PriceUnit();
    EXPECT_EQ(InlineCount(), 0);
    EXPECT_EQ(ReturnCount(), 2);
    EXPECT_EQ(ReturnSlot(1), 34);
    EXPECT_EQ(ReturnSlot(2), 30);
    EXPECT_DOUBLE_EQ(u.SizeMarkup, 0.15);
    // The inline has become part of a return, so its 10 no longer counts as an extra panel.
    EXPECT_EQ(u.PanelMarkup, 0);
    EXPECT_DOUBLE_EQ(u.BasePrice, 947.96);
}

TEST_F(HingePriceTest, ExtraPanelsAndWideUnitsCarryMarkups) {
    Configure("Fhd150f");
    UnitState& u = Unit();
    u.Inline1 = 30;
    u.Inline2 = 20;
    u.Inline3 = 10;  // I3 > 9: 0.1 + 0.15
    u.Inline4 = 1;   // not above 1
    PriceUnit();     // W = 30 + 30 + 20 - 1 = 79: two size markups
    EXPECT_DOUBLE_EQ(u.PanelMarkup, 0.25);
    // W takes in the door and the two widest inlines only. 79 passes both 60 and 72, at 0.2 each,
    // while the third inline counts through the panel markup.
    EXPECT_DOUBLE_EQ(u.SizeMarkup, 0.4);
}

// Each size and extra-panel markup starts a sixteenth past its boundary:
// at the boundary itself the unit has none. The door is 30 wide.
TEST_F(HingePriceTest, MarkupsStartJustPastTheirBoundaryWidths) {
    // `layout` only labels a failure. The layout itself follows from which widths are not zero,
    // and the last two fields are the expected markups.
    struct Case {
        const char* layout;
        double i1, i2, i3, r1, r2;
        const char* panelGlass;
        double size, panel;
    } cases[] = {
        // One inline: W = 30 + I1 - 1 above 60 and above 72.
        {"inline", 31, 0, 0, 0, 0, "Clear", 0, 0},
        {"inline", 31.0625, 0, 0, 0, 0, "Clear", 0.2, 0},
        {"inline", 43, 0, 0, 0, 0, "KD", 0.2, 0},
        {"inline", 43.0625, 0, 0, 0, 0, "KD", 0.4, 0},
        // Inlines: the third panel above 1 and above 9, KD or not.
        {"inlines", 20, 11, 1, 0, 0, "Clear", 0, 0},
        {"inlines", 20, 11.0625, 1.0625, 0, 0, "Clear", 0.2, 0.1},
        {"inlines", 20, 11, 9, 0, 0, "KD", 0, 0.1},
        {"inlines", 20, 11, 9.0625, 0, 0, "KD", 0, 0.25},
        // One return: R1 - 1 above 36 and above 54.
        {"return", 0, 0, 0, 37, 0, "Clear", 0, 0},
        {"return", 0, 0, 0, 37.0625, 0, "Clear", 0.15, 0},
        {"return", 0, 0, 0, 37.0625, 0, "KD", 0.1, 0},
        {"return", 0, 0, 0, 55, 0, "Clear", 0.15, 0},
        {"return", 0, 0, 0, 55.0625, 0, "KD", 0.2, 0},
        // Two returns: their mean less 1 above 30, 36 and 42; an inline's
        // panel markup from 1, 9 and 19.
        {"returns", 0, 0, 0, 31, 31, "Clear", 0, 0},
        {"returns", 0, 0, 0, 31.0625, 31.0625, "Clear", 0.15, 0},
        {"returns", 19, 0, 0, 43, 43, "KD", 0.2, 0.1},
        {"returns", 19.0625, 0, 0, 43.0625, 43.0625, "Clear", 0.45, 0.4},
        // An inline and a return: W - 1 above 60; R1 - 1 above 60, or 48 in KD.
        {"inline and return", 32, 0, 0, 49, 0, "KD", 0, 0},
        {"inline and return", 32.0625, 0, 0, 49.0625, 0, "KD", 0.2, 0},
        {"inline and return", 32, 0, 0, 61, 0, "Clear", 0, 0},
        {"inline and return", 32.0625, 0, 0, 61.0625, 0, "Clear", 0.4, 0},
    };
    // The form gets a box for every panel any case uses, so one form serves all the layouts and a
    // width of 0 stands for no panel.
    TestFormBlocks blocks;
    blocks.inlines = 3;
    blocks.returns = 2;
    for (const Case& c : cases) {
        Configure("Fhd150f", blocks);
        // Replaces the Clear panel glass from Configure. Panel glass sets the size of a step: a
        // return just over 36 adds 0.15 in Clear but 0.1 in KD.
        Glass("Clear", c.panelGlass, "1/4", "1/4");
        UnitState& u = Unit();
        // All five widths are written for every case, zeros too, so no panel of the case before
        // can stay behind.
        u.Inline1 = c.i1;
        u.Inline2 = c.i2;
        u.Inline3 = c.i3;
        u.Return1 = c.r1;
        u.Return2 = c.r2;
        PriceUnit();
        EXPECT_DOUBLE_EQ(u.SizeMarkup, c.size) << c.layout << " " << c.i1 << " " << c.r1;
        EXPECT_DOUBLE_EQ(u.PanelMarkup, c.panel) << c.layout << " " << c.i2 << " " << c.i3;
    }
}

TEST_F(HingePriceTest, MissingPriceRowCallsForQuoteDespiteTheHandleLookups) {
    Configure("Fhd035f");
    UnitState& u = Unit();
    u.Inline1 = 20;
    u.HandleKind = "C-Pull";
    // There are rows for the handle lookups but none for the unit itself. The C-Pull adds the
    // difference of the two, 600 - 500 = 100.
    SetPriceRows({{.model = 20, .silver = 600}, {.model = 19, .silver = 500}});
    PriceUnit();
    // The base must stay 0 although the later lookups did find rows. The list price then holds the
    // option alone, under the "Call for Quote" caption.
    EXPECT_EQ(u.BasePrice, 0);
    EXPECT_EQ(Caption("Frame8"), "Call for Quote");
    EXPECT_DOUBLE_EQ(u.OptionAdder, 100);
    EXPECT_DOUBLE_EQ(u.ListPrice, 100);
}

TEST_F(HingePriceTest, LongerHeaderAddsToTheSingleInlineUnit) {
    Configure("Fhd035f");
    Unit().Inline1 = 20;
    // The header is ticked on the form, not set in the unit, so PriceUnit has to pick it up from
    // there.
    Tick("xHeader");
    PriceUnit();
    EXPECT_EQ(Unit().HeaderAdder, 15);
}

// The glass markup is multiplied by a stock factor, 0.5 for a door with an inline and 0.66 for one
// with a return, and rounded to two places: 0.3 x 0.66 = 0.198 becomes 0.2. Glass and panel bead
// can override this.
TEST_F(HingePriceTest, StockDoorsTakeTheStockFactorAndStockGlassRules) {
    struct Case {
        const char* form;
        int returns;
        const char* glass;
        const char* panelBead;
        int stock;
        double expected;
    } cases[] = {
        {"Fhd035f", 0, "Grey", "1/4", 1, 0.15},     // 0.3 x 0.5
        {"Fhd035f", 0, "Rain", "1/4", 1, 0.12},     // 0.25 x 0.5, half to even
        {"Fhd035f", 0, "Rain", "3/16", 1, 0},       // rule A
        {"Fhd035f", 0, "Pattern 62", "1/4", 1, 0},  // rule A
        {"Fhd035f", 0, "Clear", "1/4", 1, 0},       // no read
        {"Fhd035f", 0, "Rain", "1/4", 0, 0.25},     // custom size, key 1
        {"Fhd042f", 1, "Grey", "1/4", 1, 0.2},      // 0.3 x 0.66
        {"Fhd042f", 1, "Rain", "1/4", 1, 0.25},     // rule B: full model-12 markup
        {"Fhd042f", 1, "Aquatex", "1/4", 1, 0.10},  // rule B
    };
    // The number of returns shapes both the form and the unit, while the inline of 20 is present
    // in every case.
    for (const Case& c : cases) {
        TestFormBlocks blocks;
        blocks.returns = c.returns;
        Configure(c.form, blocks);
        Glass(c.glass, "Clear", "1/4", c.panelBead);
        UnitState& u = Unit();
        u.Inline1 = 20;
        u.Return1 = c.returns ? 30 : 0;
        u.IsStockSize = static_cast<int16_t>(c.stock);
        PriceUnit();
        EXPECT_DOUBLE_EQ(u.GlassMarkup, c.expected)
            << c.form << " " << c.glass << " " << c.panelBead;
    }
}

TEST_F(HingePriceTest, ContractPriceReplacesTheListForItsCustomer) {
    Configure("Fhd011f");
    UnitState& u = Unit();
    u.SizeClass = "Stock Door";
    u.StockCode = "QAEV300-0300CP";
    u.ContractPriceRows.AddRecord({"100200", "QAEV300-0300CP", "812", ""});
    // A second row for the same customer and code, with a blank price. It comes later but must not
    // displace the 812 above.
    u.ContractPriceRows.AddRecord({"100200", "QAEV300-0300CP", "  ", "withdrawn"});
    // Fills in the price parts by hand and calls DisplayPrice directly. They are set again for
    // each customer because a contract price clears some of them.
    auto priced = [&u](const std::string& customer) {
        u.CustomerNumber = customer;
        u.BasePrice = 500;
        u.AdaptorAdder = 30;
        u.GlassMarkup = 0.1;
        u.PanelMarkup = 0.2;
        u.OptionAdder = 50;
        u.StepboxAdder = 10;
        DisplayPrice();
    };
    priced("100200");
    EXPECT_TRUE(u.ContractPriceUsed);
    // The contract's 812 takes the place of base and adaptor. The glass markup and the step box
    // still count, 893.20 + 10 = 903.20, but the options and the panel markup do not, and the net
    // price gets no discount.
    EXPECT_DOUBLE_EQ(u.ListPrice, 812 * 1.1 + 10);
    EXPECT_DOUBLE_EQ(u.NetPrice, u.ListPrice);
    EXPECT_EQ(u.OptionAdder, 0);
    EXPECT_EQ(u.PanelMarkup, 0);
    EXPECT_EQ(Caption("Dis"), "$903.20");
    priced("100350");
    EXPECT_FALSE(u.ContractPriceUsed);
    // For a customer without a contract: (500 + 30) x 1.3 + 50 + 10 = 749, with a net price of
    // half that.
    EXPECT_DOUBLE_EQ(u.ListPrice, 530 * 1.3 + 60);
    EXPECT_DOUBLE_EQ(u.NetPrice, u.ListPrice * 0.5);
}

TEST_F(HingePriceTest, FrenchDoorsCountAdaptorAndOptionsTwice) {
    TestFormBlocks blocks;
    blocks.inlines = 0;
    Configure("Fhd011Ff", blocks);
    UnitState& u = Unit();
    // One piece of extra hardware at 86 comes to 172, since a French door counts its options
    // twice.
    u.ExtraHardware[0] = 1;
    SetPriceRows({{.model = 19, .silver = 500},
                  {.model = 28, .doorGlass = "KD", .heightLow = 60, .heightHigh = 72, .silver = 60},
                  {.model = 28, .doorGlass = "KD", .heightLow = 60, .heightHigh = 72, .silver = 64},
                  {.model = 140, .silver = 86}});
    PriceUnit();
    EXPECT_EQ(u.BasePrice, 500);
    EXPECT_EQ(u.AdaptorAdder, 128);  // the last fitting adaptor row, twice
    EXPECT_EQ(u.OptionAdder, 172);
    // 500 + 128 + 172. The base price itself is not doubled.
    EXPECT_DOUBLE_EQ(u.ListPrice, 800);
    EXPECT_DOUBLE_EQ(u.NetPrice, 400);
}

TEST_F(HingePriceTest, SteamDoorIsPricedAtTheThresholdHeightAndKeepsItsHeight) {
    TestFormBlocks blocks;
    blocks.inlines = 0;
    Configure("Fhd011Sf", blocks);
    UnitState& u = Unit();
    u.TransomOption = 1;
    u.ThresholdKind = 7;
    // Both rows below start at 71, so neither would fit the entered 70.5. That they are found
    // shows the raised height was used for the lookup.
    u.UnitHeight = 70.5;  // priced at 71 11/16
    SetPriceRows(
        {{.model = 19, .heightLow = 71, .heightHigh = 72, .silver = 520},
         {.model = 28, .doorGlass = "KD", .heightLow = 71, .heightHigh = 72, .silver = 66}});
    PriceUnit();
    EXPECT_EQ(u.BasePrice, 520);
    EXPECT_EQ(u.AdaptorAdder, 66);
    EXPECT_EQ(u.TransomAdder, 6);
    EXPECT_DOUBLE_EQ(u.GlassMarkup, 0.05);  // tall at the raised height
    // The raised height serves for pricing only, and the unit must have its own height back
    // afterwards.
    EXPECT_EQ(u.UnitHeight, 70.5);
}

TEST_F(HingePriceTest, FixedPanelsArePricedByTheirMeanArea) {
    TestFormBlocks blocks;
    blocks.doorEntries = false;
    blocks.inlines = 2;
    Configure("Fhd005f", blocks);
    UnitState& u = Unit();
    // 30 square feet are 4320 square inches, and PanelOnly divides them by its argument, the
    // number of panels.
    u.PanelSqFt = 30;  // two panels: W = 2160 square inches
    SetPriceRows(
        {{.model = 29, .doorGlass = "KD", .widthLow = 1440, .widthHigh = 2160, .silver = 380},
         {.model = 29, .doorGlass = "KD", .widthLow = 1440, .widthHigh = 2160, .silver = 400},
         {.model = 29, .doorGlass = "KD", .widthLow = 2160, .widthHigh = 2880, .silver = 500}});
    PanelOnly(2);
    EXPECT_EQ(u.BasePrice, 435);
    EXPECT_DOUBLE_EQ(u.PanelGlassAdder, 285);
    Glass("Clear", "KD");
    // Taken as one panel the area lies beyond the last row, which ends at 2880. Both results must
    // fall to 0 and not keep the values of the first call.
    PanelOnly(1);  // W = 4320: no row
    EXPECT_EQ(u.BasePrice, 0);
    EXPECT_EQ(u.PanelGlassAdder, 0);
}

TEST_F(HingePriceTest, AnUnreadableMarkupShowsNoPrice) {
    Configure("Fhd035f");
    UnitState& u = Unit();
    u.Inline1 = 20;
    // A row that fits is supplied, so the missing price below is due to the unreadable markups and
    // not to a failed lookup.
    SetPriceRows({{.model = 6, .panelGlass = "Clear", .silver = 800}});
    // With the connection closed the markups cannot be read. The reply is queued next because the
    // error is reported while PriceUnit runs.
    u.StockConnection.Close();
    host_.Answer("The glass markups could not be read", "OK");
    PriceUnit();
    // Unlike a missing price row, which leaves the options in the list price, a failed markup read
    // leaves no amount at all, and the user is told just once.
    EXPECT_EQ(u.ListPrice, 0);
    EXPECT_EQ(u.NetPrice, 0);
    EXPECT_EQ(Caption("lList"), "0");
    EXPECT_EQ(Caption("Frame8"), "Call for Quote");
    EXPECT_EQ(host_.Messages().size(), 1u);
}

}  // namespace
}  // namespace hubara::LmoHingePrice
