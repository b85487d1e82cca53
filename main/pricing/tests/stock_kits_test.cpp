// Stock kits: the dealer's questions and their switches, what in-house
// users get without a question, door-kit codes by glass height, finish and
// handle, and the panel-kit windows.
#include "main/pricing/stock_kits.h"

#include <gtest/gtest.h>

#include "main/pricing/tests/pricing_fixture.h"

namespace hubara::SharedControls {
namespace {

using testing::PricingTest;
using testing::TestFormBlocks;

// Points the shared unit at a settings file of its own and starts each test with an empty LmoHinge
// section, so a test that wants the dealer to be asked has to turn the switch on itself.
class StockKitTest : public PricingTest {
  protected:
    void SetUp() override {
        PricingTest::SetUp();
        Unit().SettingsPath = *folder_ / "kits.ini";
        Settings("");
    }
    // The section header goes out with each call, so callers pass only whole key lines ending in a
    // line break. The file name must stay the one SetUp put in SettingsPath.
    void Settings(const std::string& lmoHinge) {
        folder_->Write("kits.ini", "[LmoHinge]\r\n" + lmoHinge);
    }
    // A dealer's 3/16 inline unit 70 15/16 high with a 40-inch opening.
    void InlineUnit(const std::string& form = "Fhd035f") {
        Open(form);
        Glass("Clear", "Clear", "3/16", "3/16");
        UnitState& u = Unit();
        u.InHouse = false;
        u.ThresholdKind = 5;
        u.DoorWidth = 24;
        u.Inline1 = 16;
        // The opening equals the 24-inch door plus the 16-inch inline panel.
        u.Opening = 40;
        u.UnitHeight = 70.9375;
        u.PostAngle = "90";
        u.Return1 = 30;
    }
};

TEST_F(StockKitTest, DealerIsAskedOnlyWhenHisSwitchIsOn) {
    InlineUnit();
    EXPECT_FALSE(AskStockPanelKit());  // switch off: the kit is dropped
    EXPECT_EQ(Unit().PanelKitCode, "");
    EXPECT_TRUE(host_.Messages().empty());

    Settings("PNL1=1\r\n");
    host_.Answer("Do You Stock This Panel Kit", "No");
    EXPECT_FALSE(AskStockPanelKit());
    EXPECT_EQ(Unit().PanelKitCode, "");
    host_.Answer("Do You Stock This Panel Kit", "Yes");
    // The refusal just before emptied the code, yet the next call works the kit out afresh and
    // offers it again, so a No is not remembered.
    EXPECT_TRUE(AskStockPanelKit());
    EXPECT_EQ(Unit().PanelKitCode, "VPK70480LV");
    // One message for each of the two calls made with the switch on; the first call, with it off,
    // added none.
    ASSERT_EQ(host_.Messages().size(), 2u);
    EXPECT_EQ(host_.Messages()[1],
              "Stock Panel Kit Available: Do You Stock This Panel Kit ?    \r\n\r\n        "
              "VPK70480LV   Silver");
}

TEST_F(StockKitTest, InHouseUsersAreNeverAskedAndGetOnlySomeKits) {
    InlineUnit();
    Unit().InHouse = true;
    EXPECT_TRUE(AskStockPanelKit());
    EXPECT_EQ(Unit().PanelKitCode, "VPK70480LV");
    InlineUnit("Fhd037f");
    // InlineUnit makes the unit a dealer's again, so the in-house flag has to be set after it.
    Unit().InHouse = true;
    EXPECT_FALSE(AskStockPanelKit037());
    EXPECT_EQ(Unit().PanelKitCode, "");
    Unit().InHouse = false;
    // The 037 form has a switch of its own, PNL3b, where the first test used PNL1.
    Settings("PNL3b=1\r\n");
    host_.Answer("Do You Stock", "Yes");
    EXPECT_TRUE(AskStockPanelKit037());
    EXPECT_EQ(Unit().PanelKitCode, "VRK70480BT");
}

TEST_F(StockKitTest, PanelKitWindowsBeadsAndFinishes) {
    // An empty expected code means no kit. Otherwise the code is built from the case: height
    // 66.9375, opening 48, finish 1 and a 3/16 bead give 66, 48, 1 and LV, while a 1/4 bead ends
    // in LQ. The opening is matched to a kit size, so 40 gets the 48 kit and 50 the 60 kit. Height
    // has to fit closely: 70.9375 has a kit and 71 has none.
    struct Case {
        const char* bead;
        double height, door, opening;
        int finish;
        bool heavyHeader;
        const char* expected;
    } cases[] = {
        {"3/16", 66.9375, 24, 48, 1, false, "VPK66481LV"},
        {"3/16", 66.9375, 24, 50, 1, false, ""},  // the 60 kit is not made in Satin Silver
        {"3/16", 66.9375, 24, 50, 9, false, "VPK66609LV"},
        {"1/4", 70.9375, 24, 40, 2, false, "VPK70482LQ"},
        {"1/4", 70.9375, 24, 40, 1, false, ""},
        {"3/16", 79.9375, 30, 30, 0, false, ""},  // must exceed the door width
        {"3/16", 79.9375, 30, 31, 0, false, "VPK79600LV"},
        {"3/16", 70.9375, 24, 40, 0, true, ""},
        {"3/16", 71, 24, 40, 0, false, ""},
    };
    for (const Case& c : cases) {
        InlineUnit();
        // In-house, so the code comes back without a switch or an answer to prepare.
        Unit().InHouse = true;
        // Replaces the 3/16 beads that InlineUnit has just set.
        Glass("Clear", "Clear", c.bead, c.bead);
        Unit().UnitHeight = c.height;
        Unit().DoorWidth = c.door;
        Unit().Opening = c.opening;
        Unit().FinishIndex = static_cast<int16_t>(c.finish);
        if (c.heavyHeader) Tick("optHH");
        AskStockPanelKit();
        EXPECT_EQ(Unit().PanelKitCode, c.expected) << c.bead << " " << c.height << " " << c.opening;
    }
}

TEST_F(StockKitTest, DoorKitsForInHouseDoorsWithoutGlass) {
    TestFormBlocks blocks;
    blocks.inlines = 0;
    // The code holds the whole inches of the glass height, the door width of 36 and the finish: 67
    // 11/16 with finish 1 gives 67, 36, 1, then C for the C-pull. Not each height has both forms:
    // 63 11/16 has no kit with a C-pull, and the 76 11/16 row gets its C even with a Standard
    // handle.
    struct Case {
        const char* glassHeight;
        int finish;
        const char* handle;
        const char* kit;
        const char* expected;
    } cases[] = {
        {"63 11/16", 0, "Standard", "", "VDK63360"},
        {"63 11/16", 0, "C-Pull", "CK-6C", ""},
        {"67 11/16", 1, "C-Pull", "CK-6C", "VDK67361C"},
        {"71 11/16", 1, "C-Pull", "CK-6C", ""},
        {"76 11/16", 9, "Standard", "CK-6C", "VDK76369C"},
        {"80 11/16", 2, "Standard", "", "VDK80362"},
        {"80 11/16", 2, "C-Pull", "CK-6C", ""},
        {"80 11/16", 7, "Standard", "", ""},
    };
    for (const Case& c : cases) {
        Open("Fhd011f", blocks);
        Glass("KD");
        UnitState& u = Unit();
        u.DoorWidth = 36;
        u.FinishIndex = static_cast<int16_t>(c.finish);
        u.HandleKind = c.handle;
        form_->doorGlassLabels->DGH.SetCaption(c.glassHeight);
        form_->handle->optCPull.SetCaption(c.kit);
        // The return value must agree with the code: true exactly when the expected string is not
        // empty.
        EXPECT_EQ(DoorKitCode(), *c.expected != 0) << c.glassHeight << " " << c.handle;
        EXPECT_EQ(u.DoorKitCode, c.expected) << c.glassHeight << " " << c.handle;
    }
    // Goes back to the values of the first row, which earned VDK63360, so that the poly strike
    // alone explains the refusal that follows.
    Unit().HandleKind = "Standard";
    form_->doorGlassLabels->DGH.SetCaption("63 11/16");
    Unit().FinishIndex = 0;
    Unit().PolyStrike = true;
    EXPECT_FALSE(DoorKitCode());
    // Cleared again so that only the dealer flag can cause the last refusal.
    Unit().PolyStrike = false;
    Unit().InHouse = false;
    EXPECT_FALSE(DoorKitCode());
}

TEST_F(StockKitTest, DealerAnsweringNoMakesTheStockDoorNonStock) {
    Open("Fhd011f");
    Glass("Clear");
    UnitState& u = Unit();
    u.InHouse = false;
    u.DoorStyle = 2;
    u.DoorWidth = 30;
    u.UnitHeight = 70.9375;
    u.SizeClass = "Stock Door";
    u.StockCode = "QAEV300-0300";
    // The question prints this first piece of the code next to the door width, as in 30 QAEV, so
    // it is filled in along with the full code.
    u.StockCodeParts[0] = "QAEV";
    form_->stock->Label8.SetCaption("Stock Door");
    host_.Answer("Do You Stock This Door Kit", "No");
    AskStockDoorKit();
    EXPECT_EQ(u.SizeClass, "Non-Stock Door");
    EXPECT_EQ(form_->Count("setPanels"), 1);
    // The refusal changes the size class and runs setPanels once, but leaves the label's caption
    // as it was.
    EXPECT_EQ(form_->stock->Label8.Caption(), "Stock Door");
    EXPECT_EQ(host_.Messages()[0],
              "Stock Door Kit Available: Do You Stock This Door Kit ?    \r\n\r\n        "
              "QAEV300-0300\r\n\r\n30 QAEV     Clear / Silver   ");
    // The class is put back first, so the second demotion can only come from the call made with an
    // empty stock code.
    u.SizeClass = "Stock Door";
    u.StockCode.clear();
    AskStockDoorKit();
    EXPECT_EQ(u.SizeClass, "Non-Stock Door");
}

TEST_F(StockKitTest, AdaptorAndHybridKits) {
    Open("Fhd011f");
    UnitState& u = Unit();
    u.InHouse = true;
    u.ThresholdKind = 6;
    u.DoorWidth = 30;
    u.UnitHeight = 72.6875;
    EXPECT_TRUE(AskStockAdaptorKit());
    EXPECT_EQ(u.PanelKitCode, "VAK720");
    // The threshold is the only change since the kit was found: kind 6 takes the adaptor kit and
    // kind 5 does not.
    u.ThresholdKind = 5;
    EXPECT_FALSE(AskStockAdaptorKit());

    Open("Fhd035h");
    Glass("Clear", "Clear", "3/8", "3/8");
    u.UnitHeight = 73.3125;
    u.Opening = 60;
    // Finish 8 shows up as the letter R in the code, after 73 for the height and 60 for the
    // opening.
    u.FinishIndex = 8;
    EXPECT_TRUE(AskStockHybridPanelKit());
    EXPECT_EQ(u.PanelKitCode, "VYK7360RLV");
    // Clearing returns false, the same result the Ask functions give when there is no kit.
    EXPECT_FALSE(ClearStockKitCode());
    EXPECT_EQ(u.PanelKitCode, "");
}

}  // namespace
}  // namespace hubara::SharedControls
