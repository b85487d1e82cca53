// The framed hinged and pivot doors driven as a dealer drives them over the
// delivered catalogue: glass sizes, price, the cut list with its factory
// items, and the refusals.
#include "main/forms/bypass/testing/bypass_scenario.h"
#include "main/forms/framed_doors/framed_door_form.h"

namespace hubara::testing {
namespace {

class FramedDoors : public BypassFormTest {
  protected:
    FramedDoors() : BypassFormTest({RegisterFramedDoorForms}) {}

    // The parts of the factory list, in order.
    static std::vector<std::string> FactoryParts() {
        std::vector<std::string> parts;
        for (const auto& line : Unit().AllocationLines) parts.push_back(line.Part);
        return parts;
    }
};

const char* const kCutSheet = "answer \"Save to Quote database?\" -> No\nclick Command1\n";

// The hinged door's threshold is 36 up to a door of 35 and two inches over
// a wider one; its jambs stand on the glass.
TEST_F(FramedDoors, HingedDoorCutList) {
    for (const auto& [width, threshold] :
         std::vector<std::pair<const char*, const char*>>{{"35", "36"}, {"35.0625", "37 1/16"}}) {
        SCOPED_TRACE(width);
        cutSheet.clear();
        const std::string out =
            Out(std::string("open Hvh010f\ntype txtDoorWidth ") + width +
                "\ntype cmbUnitHeight 70\npick cmbColors Silver\npick DrGlass1 Clear\n"
                "pick DrBead 3/16\nprint DGH\nclick Price\nprint lList\n" +
                kCutSheet);
        EXPECT_TRUE(Has(out, "DGH=67 3/16\n")) << out;
        EXPECT_FALSE(Has(out, "lList=$0.00")) << out;
        EXPECT_TRUE(Has(cutSheet, RowText("T-HOLD", threshold))) << cutSheet;
        EXPECT_TRUE(Has(cutSheet, RowText("WALL JAMB", "69 7/8"))) << cutSheet;
        EXPECT_TRUE(Has(cutSheet, "KVS310 sweep")) << cutSheet;
        EXPECT_TRUE(Has(cutSheet, "[D010L]")) << cutSheet;
    }
    // A glazed door lists the finish parts twice and its glazing set; the
    // door width in feet goes with the sweep.
    const std::vector<std::string> glazed = FactoryParts();
    const std::vector<std::string> items = {"KVS310", "WQG102", "WQS103",
                                            "WQS103", "WQH104", "WQH105"};
    for (const std::string& item : items)
        EXPECT_NE(std::find(glazed.begin(), glazed.end(), item), glazed.end()) << item;

    cutSheet.clear();
    Out("open Hvh010f\ntype txtDoorWidth 35\ntype cmbUnitHeight 70\npick cmbColors Silver\n"
        "pick DrGlass1 KD\npick DrBead 3/16\nclick optHngRight\n" +
        std::string(kCutSheet));
    EXPECT_TRUE(Has(cutSheet, "WQX4800")) << cutSheet;
    EXPECT_TRUE(Has(cutSheet, "[D010R]")) << cutSheet;
    const std::vector<std::string> kd = FactoryParts();
    EXPECT_EQ(std::count(kd.begin(), kd.end(), "WQH104"), 0);
}

// A gold pivot door on a stock jamb length takes the stock assembly, on
// any other its expander, gold strike jamb and their screws.
TEST_F(FramedDoors, GoldPivotJambs) {
    auto gold = [](const forms::MessageBox& box) {
        if (Has(box.text, "Save to Quote database?")) Unit().FinishIndex = 2;
    };
    for (const auto& [height, assembly] :
         std::vector<std::pair<const char*, bool>>{{"64.75", true}, {"63.75", false}}) {
        SCOPED_TRACE(height);
        cutSheet.clear();
        Out(std::string("open Hvp010f\ntype txtDoorWidth 30\ntype cmbUnitHeight ") + height +
                "\npick cmbColors Silver\npick DrGlass1 Clear\npick DrBead 3/16\n" + kCutSheet,
            gold);
        const std::vector<std::string> parts = FactoryParts();
        if (assembly) {
            EXPECT_TRUE(Has(cutSheet, RowText("Stk Assy", "63 13/16  1/2\" expander"))) << cutSheet;
            EXPECT_TRUE(Has(cutSheet, "KVP76313")) << cutSheet;
            EXPECT_FALSE(Has(cutSheet, "EXPANDER")) << cutSheet;
        } else {
            EXPECT_TRUE(Has(cutSheet, RowText("EXPANDER", "62 13/16  <-6 hole & c/s"))) << cutSheet;
            EXPECT_TRUE(Has(cutSheet, RowText("STRIKE JAMB", "62 13/16  <-"))) << cutSheet;
            EXPECT_NE(std::find(parts.begin(), parts.end(), "WQP109"), parts.end());
        }
        EXPECT_FALSE(Has(cutSheet, "WALL JAMB")) << cutSheet;
        for (const char* item : {"WQP106", "WQP1072", "WQP108", "WQG102", "WQS103"})
            EXPECT_NE(std::find(parts.begin(), parts.end(), item), parts.end()) << item;
    }
}

// An error stops the price run; a refused height is told once and leaves
// the unit without a height; a door without sizes has no glass area.
TEST_F(FramedDoors, RefusesWhatIsWrong) {
    std::string out =
        Out("open Hvp010f\ntype txtDoorWidth 30\npick DrGlass1 Clear\n"
            "answer \"Correct errors before continuing\" -> OK\nclick Price\nprint Frame8\n"
            "print lList\n");
    EXPECT_FALSE(Has(out, "Call for Quote")) << out;
    EXPECT_EQ(Unit().ListPrice, 0);

    // The first pivot code has no height for a Clear door 25 wide.
    BypassRun r =
        Run("open Hvp010f\ntype txtDoorWidth 25\npick DrGlass1 Aquatex\npick cmbUnitHeight BW\n"
            "print HTL\nanswer \"Height Not a valid\" -> OK\npick DrGlass1 Clear\nprint HTL\n"
            "print DGH\nprint cmbUnitHeight\n");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(Has(r.out, "HTL=65 3/4\nHTL=0\nDGH=0\ncmbUnitHeight=0\n")) << r.out;
    EXPECT_EQ(r.messages, std::vector<std::string>{"Error: Height Not a valid 16th"});
    EXPECT_EQ(Unit().KdSqFt, 0);

    r =
        Run("open Hvh010f\ntype txtDoorWidth 30\nanswer \"Height Not a valid\" -> OK\n"
            "type cmbUnitHeight XX\nprint cmbUnitHeight\n");
    EXPECT_TRUE(Has(r.out, "cmbUnitHeight=0000\n")) << r.out;
    EXPECT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(Unit().UnitHeight, 0);

    out =
        Out("open Hvh010f\ntype txtDoorWidth 30\ntype cmbUnitHeight 70\nprint DGW\n"
            "type txtDoorWidth 0\nprint DGW\n");
    EXPECT_TRUE(Has(out, "DGW=26\nDGW=0\n")) << out;
    EXPECT_EQ(Unit().DoorGlassWidth, 0);
    EXPECT_EQ(Unit().KdSqFt, 0);
}

}  // namespace
}  // namespace hubara::testing
