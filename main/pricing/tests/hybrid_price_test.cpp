// Hybrid-door pricing: the entered widths, the size and tall-unit markups,
// the miter price of a butt-glazed return and the door kit's base price.
#include "main/pricing/hybrid_price.h"

#include <gtest/gtest.h>

#include "main/pricing/tests/pricing_fixture.h"

namespace hubara::LmoHybridPrice {
namespace {

using testing::PricingTest;
using testing::SetPriceRows;
using testing::TestFormBlocks;

// Configure puts a complete 30 inch hybrid door into the shared Unit(). A test sets its own fields
// after that call, since a later Configure would overwrite the height and width, and only then
// runs the pricing function.
class HybridPriceTest : public PricingTest {
  protected:
    void Configure(const std::string& form, const std::string& panelGlass = "Clear") {
        Open(form);
        Glass("Clear", panelGlass, "1/4", "3/8");
        UnitState& u = Unit();
        u.IsHybrid = true;
        u.DoorStyle = 2;
        u.DoorWidth = 30;
        u.UnitHeight = 69.3125;
    }
};

TEST_F(HybridPriceTest, InlineUnitPricedOnTheEnteredWidths) {
    Configure("Fhd035h");
    UnitState& u = Unit();
    u.Inline1 = 20;
    u.Inline2 = 14;  // W = 63
    // With W at 63 the row's upper width bound is met exactly, so finding the 1200 price shows
    // that the bound itself counts as inside the range.
    SetPriceRows(
        {{.model = 61, .panelGlass = "Clear", .widthLow = 62, .widthHigh = 63, .silver = 1200}});
    WithInline();
    EXPECT_DOUBLE_EQ(u.SizeMarkup, 0.2);
    EXPECT_EQ(u.BasePrice, 1200);
    // The size markup raises 1200 to a list price of 1440, and the net price is half of that, 720.
    EXPECT_DOUBLE_EQ(u.ListPrice, 1200 * 1.2);
    EXPECT_DOUBLE_EQ(u.NetPrice, 1200 * 1.2 * 0.5);
}

TEST_F(HybridPriceTest, TallReturnUnitsAndTheMiteredCorner) {
    struct Case {
        double height;
        const char* panel;
        double tall;
        double edge;
    } cases[] = {{74, "Clear", 0.1, 260}, {72, "Clear", 0.05, 260}, {69, "KD", 0, 0}};
    for (const Case& c : cases) {
        // Each case starts from a new Configure, which puts the height back to 69.3125 before the
        // case's own height is set below.
        Configure("Fhd042h", c.panel);
        UnitState& u = Unit();
        u.IsStockSize = 1;  // Clear stock glass: no markup read
        u.Inline1 = 20;
        u.Return1 = 30;
        u.UnitHeight = c.height;
        u.PanelMiterEdge = 80;
        WithReturn();
        EXPECT_DOUBLE_EQ(u.GlassMarkup, c.tall) << c.height;
        EXPECT_DOUBLE_EQ(u.EdgeAdder, c.edge) << c.height << " " << c.panel;
    }
}

TEST_F(HybridPriceTest, AFramedDoorKitHasNoBasePrice) {
    Configure("Fhd011h");
    SetPriceRows({{.model = 19, .silver = 540}});
    DoorOnly();
    EXPECT_EQ(Unit().BasePrice, 540);
    // The price row stays in place, so the door style is the only change between the two runs. The
    // second run must replace the 540 left by the first with 0 and write the caption.
    Unit().DoorStyle = 1;
    DoorOnly();
    EXPECT_EQ(Unit().BasePrice, 0);
    EXPECT_EQ(Caption("Frame8"), "Call for Quote");
}

}  // namespace
}  // namespace hubara::LmoHybridPrice
