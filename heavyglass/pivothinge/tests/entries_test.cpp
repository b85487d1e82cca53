// Axlara's stock lite, size entries and parts rows on its product form.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "heavyglass/common/glass/glass_builder.h"
#include "heavyglass/common/parts/parts_list.h"
#include "heavyglass/common/parts/unit_parts.h"
#include "heavyglass/pivothinge/tests/axlara_form.h"
#include "heavyglass/pivothinge/unit_parts.h"

namespace heavyglass {
namespace {

using testing::AxlaraFormTest;
using testing::Slot;

// The match is by substring, so a test can give just the words that set one question apart from
// another.
bool Asked(const std::vector<std::string>& messages, const std::string& text) {
    return std::any_of(messages.begin(), messages.end(),
                       [&](const std::string& m) { return m.find(text) != std::string::npos; });
}

// Picking entry 1 of the stock list replaces the typed width of 30 with one worked out from the
// lite, the deduct and the post angle. A 90 degree post gives 30.1875 against 30.0625 for a 180
// degree one, so it adds 0.125. The French pair comes to 59.8125, not twice 30.0625. The
// heavy-duty series and its hinge distance of 2 must survive the pick.
TEST_F(AxlaraFormTest, TheStockLiteFitsTheDoorToItsDeductAndPosts) {
    struct Case {
        bool french;
        int leftPost;
        const char* width;
    };
    for (const Case c :
         {Case{false, 90, "30.1875"}, {true, 180, "59.8125"}, {false, 180, "30.0625"}}) {
        frmAxlara& f = NewDoor(CurbToSoffit, "30", "80", "80");
        // Has to be set before the stock lite is picked below, as the pick works out the width.
        u.drDeduct = 0.4375;
        Stand(f, true, 0, Slot("Lev Return", 24, c.leftPost));
        if (c.french) f.optFrench.SetValue(true);
        f.glassFrame.cmbSG.SetListIndex(1);
        EXPECT_EQ(f.txtDoorWidth.Text(), c.width) << c.french << " " << c.leftPost;
        EXPECT_EQ(u.HngType, 4);
        EXPECT_DOUBLE_EQ(u.HngEdge, 2);
        CloseAll();
        // The unit is shared state that outlives the forms, so it is put back after they close, or
        // one case would leak into the next.
        u = UnitState{};
    }
}

// A "Lev Return" on the left or a "But Inline" on the right is left out of the offer, and the
// question then names the other side alone.
TEST_F(AxlaraFormTest, AGrownStockDoorOffersItsChangeToTheInlinePanels) {
    struct Case {
        const char* left;
        const char* right;
        const char* question;
    };
    for (const Case& c :
         {Case{"Lev Inline", "Lev Inline", "Adjust the left and right panels equally"},
          {"Lev Inline", "But Inline", "Adjust the left panel"},
          {"Lev Return", "Lev Inline", "Adjust the right panel"}}) {
        frmAxlara& f = NewDoor(CurbToSoffit, "28", "80", "80");
        u.drDeduct = 0.4375;
        Stand(f, true, 0, Slot(c.left, 36, 180));
        Stand(f, false, 0, Slot(c.right, 36, 180));
        // 36 + 28 + 36 makes 100. The stock door grows to 30.0625, which is 2.0625 over that
        // opening, hence the question.
        f.txtTotal.SetText("100");
        // Drops what was said during the set-up, so the questions read below come from the pick.
        run.host.TakeMessages();
        f.glassFrame.cmbSG.SetListIndex(1);
        EXPECT_EQ(f.txtDoorWidth.Text(), "30.0625") << c.left << " " << c.right;
        const std::vector<std::string> asked = run.host.TakeMessages();
        EXPECT_TRUE(Asked(asked, c.question)) << c.left << " " << c.right;
        EXPECT_TRUE(Asked(asked, "current total opening of 100\"?")) << c.left << " " << c.right;
        CloseAll();
        u = UnitState{};
    }
}

TEST_F(AxlaraFormTest, AHeaderDoorsHeightIsTheUnitsAndItsPanelsFollow) {
    struct Case {
        int style;
        const char* unitAfter;
        double panelAfter;
    };
    for (const Case c : {Case{CurbToHeader, "80", 80},
                         {CurbToSoffit, "80", 80},
                         {CurbToTransom, "84", 84},
                         {CurbToWallBlock, "84", 84}}) {
        frmAxlara& f = NewDoor(c.style, "30", "84", "84");
        Stand(f, false, 0, Slot("Lev Inline", 12, 180));
        // Both sides start at 84, so an 80 read later can come only from the door height entry.
        u.RightSlots[0].HeightL = u.RightSlots[0].HeightR = 84;
        f.txtDrHeight.GotFocus();
        f.txtDrHeight.SetText("80");
        f.txtDrHeight.LostFocus();
        EXPECT_EQ(f.txtUnitHeight.Text(), c.unitAfter) << c.style;
        EXPECT_DOUBLE_EQ(u.RightSlots[0].HeightL, c.panelAfter) << c.style;
        CloseAll();
        u = UnitState{};
    }
}

// The cases set AtTop against the style, so the header total shows which of the two decides.
TEST_F(AxlaraFormTest, TheHeaderGoesWithTheStyleAndAKdDoorOrdersNoStockGlass) {
    struct Case {
        int style, top;
        bool header;
    };
    for (const Case c : {Case{CurbToSoffit, kHeader, false}, {CurbToHeader, kOpenTop, true}}) {
        frmAxlara& f = NewDoor(c.style, "30", "80", "80");
        Stand(f, false, 0, Slot("Lev Inline", 12, 180));
        u.AtTop = c.top;
        modAxlara::AddUnitParts();
        EXPECT_EQ(mParts::LastHeader().Total > 0, c.header) << c.style;
        CloseAll();
        u = UnitState{};
    }
    frmAxlara& f = NewDoor(CurbToSoffit, "30", "80", "80");
    // The part is named again before each count, so the later 0 is due to the KD box and not to a
    // missing part. It also needs the list rebuilt, since a row kept from the first call would
    // count as 1.
    auto stockRows = [] {
        mGlass::GlassPieces().StockDoorPart = "STOCK-LITE";
        modAxlara::AddUnitParts();
        return std::count_if(mParts::PartsList().begin(), mParts::PartsList().end(),
                             [](const auto& r) { return r[0] == "STOCK-LITE"; });
    };
    EXPECT_EQ(stockRows(), 1);
    f.ckGlassKD.SetValue(forms::vbChecked);
    EXPECT_EQ(stockRows(), 0);
}

}  // namespace
}  // namespace heavyglass
