// The stock finder, driven as a user would through the test host: which
// rows it lists for a line, the reference size it searches around, the
// door heights of the stand-alone doors, and Select writing the row back.
#include "main/pricing/find_stock.h"

#include <gtest/gtest.h>

#include <functional>

#include "main/pricing/tests/pricing_fixture.h"

namespace hubara {
namespace {

using testing::PricingTest;
using testing::TestFormBlocks;

// Replaces the whole stock table, so rows of an earlier case never reach the next search. Model,
// width, height and glass vary; the other columns are fixed, and the closing 1/4 is the bead that
// the expected lists end in.
void SetStockRows(std::initializer_list<std::tuple<int, double, double, const char*>> rows) {
    Unit().StockSizeRows.Clear();
    for (const auto& [model, width, height, glass] : rows) {
        Unit().StockSizeRows.AddRecord(
            {model, width, height, glass, "", "", "", 0, "X", "", "", "", "", "", "", "1/4"});
    }
}

class FindStockTest : public PricingTest {
  protected:
    // Shows the finder; `drive` runs while it is open, after its activation.
    void Run(const std::function<void(FindStock&)>& drive = {}) {
        // Only shown_ is reset before the call. The other captures change when a dialog opens, so
        // a Run that opens none leaves them as the Run before set them.
        shown_ = false;
        // The handler has to be in place before FindStockDoor is called. It reads the list before
        // `drive` runs, so the captures show the finder as it opened and not what the user did in
        // it.
        host_.onModal = [&](forms::Form& f) {
            shown_ = true;
            auto& dialog = dynamic_cast<FindStock&>(f);
            rows_.clear();
            // List items and their sub-items count from 1. A row becomes its text and four
            // sub-items joined by " | ".
            for (int i = 1; i <= dialog.lv.ItemCount(); ++i) {
                std::string row = dialog.lv.ListItem(i).text;
                for (int j = 1; j <= 4; ++j) row += " | " + dialog.lv.SubItem(i, j);
                rows_.push_back(row);
            }
            selectEnabled_ = dialog.OKButton.Enabled();
            caption_ = dialog.Caption();
            my_ = dialog.my.Caption();
            if (drive) drive(dialog);
            // Select closes the dialog itself. A dialog that is still loaded is cancelled here so
            // that the modal call can end.
            if (dialog.IsLoaded()) dialog.CancelButton.UserClick();
        };
        SharedControls::FindStockDoor();
    }
    bool shown_ = false;
    bool selectEnabled_ = false;
    std::vector<std::string> rows_;
    std::string caption_, my_;
};

TEST_F(FindStockTest, AUnitWithoutADoorClosesAtOnce) {
    Open("Fhd011f");
    Unit().NoDoor = true;
    Run();
    EXPECT_FALSE(shown_);
}

TEST_F(FindStockTest, EmptySizesSearchAroundTheLinesDefaults) {
    // The search centres on 58 by 71. Widths 52 and 64 lie exactly 6 away and stay in, and so does
    // 77.5, exactly 6 1/2 above 71. The Rain row is dropped for its glass and the last row for its
    // model.
    SetStockRows({{43, 58, 72, "Clear"},
                  {43, 64, 65, "Clear"},
                  {43, 52, 77.5, "Clear"},
                  {43, 51.5, 72, "Clear"},  // more than 6 narrower
                  {43, 58, 78, "Clear"},    // more than 6 1/2 higher
                  {43, 58, 72, "Rain"},
                  {4, 58, 72, "Clear"}});
    Open("Lqb010f");
    // With no glass entered the search runs for Clear, which the caption names.
    Glass("");
    Run();
    EXPECT_EQ(caption_, "Find a Stock Size");
    EXPECT_EQ(my_,
              "Stock Sizes within 6 inches of \r\n58 Door Width and 71 Height \r\n with Clear "
              "glass option ");
    EXPECT_EQ(rows_, (std::vector<std::string>{"58 | 72 | 57 | 59 | 1/4", "64 | 65 | 63 | 65 | 1/4",
                                               "52 | 77 1/2 | 51 | 53 | 1/4"}));
    EXPECT_TRUE(selectEnabled_);
}

TEST_F(FindStockTest, AHybridDoorWithoutACPullFindsNothing) {
    SetStockRows({{60, 30, 69.3125, "Clear"}});
    Open("Fhd011h");
    Glass("Clear");
    Unit().IsHybrid = true;
    Unit().DoorWidth = 30;
    Unit().UnitHeight = 70;
    Run();
    EXPECT_TRUE(rows_.empty());
    EXPECT_FALSE(selectEnabled_);
    // Only the handle changes between the two runs, so the row found now was held back by the
    // missing C-Pull and not by its size.
    Unit().HandleKind = "C-Pull";
    Run();
    EXPECT_EQ(rows_.size(), 1u);
}

TEST_F(FindStockTest, StandAloneDoorsListTheirDoorHeights) {
    // One row 72 5/16 high serves every case. The list shows that height less 2 1/4, 1 3/16, 1
    // 1/16 or nothing, depending on the form and the threshold.
    SetStockRows({{19, 30, 72.3125, "Clear"}});
    struct Case {
        const char* form;
        int threshold;
        const char* height;
    } cases[] = {{"Fhd011f", 6, "70 1/16"},
                 {"Fhd011f", 5, "71 1/8"},
                 {"Fhd011Ff", 6, "71 1/4"},
                 {"Fhd011Sf", 5, "72 5/16"}};
    for (const Case& c : cases) {
        Open(c.form);
        Glass("Clear");
        UnitState& u = Unit();
        u.DoorStyle = 2;
        u.ThresholdKind = static_cast<int16_t>(c.threshold);
        Run();
        // This is an ASSERT because the next line reads rows_[0].
        ASSERT_EQ(rows_.size(), 1u) << c.form;
        EXPECT_EQ(rows_[0], std::string("30 | ") + c.height + " | 29 3/4 | 30 3/4 | 1/4") << c.form;
    }
}

TEST_F(FindStockTest, SelectWritesTheRowIntoTheForm) {
    SetStockRows({{18, 29.5, 74.9375, "Clear"}, {18, 33, 70.9375, "Clear"}});
    Open("Fhd035f");
    Glass("Clear", "Clear", "3/8");
    UnitState& u = Unit();
    u.DoorStyle = 1;
    u.DoorWidth = 30;
    u.UnitHeight = 72;
    u.DoorBeadChosen = true;
    int lostFocus = 0;
    // Counts the event, since Select must fire the width box's LostFocus once as well as set its
    // text.
    form_->door->txtDoorWidth.LostFocus = [&] { ++lostFocus; };
    Run([](FindStock& d) {
        // Item 2 is the second stock row, 33 by 70.9375. It must be clicked before Select, which
        // writes back the chosen row.
        d.lv.UserItemClick(2);
        d.OKButton.UserClick();
    });
    EXPECT_EQ(u.DoorWidth, 33);
    EXPECT_EQ(u.UnitHeight, 70.9375);
    EXPECT_FALSE(u.DoorBeadChosen);
    EXPECT_EQ(form_->door->txtDoorWidth.Text(), "33");
    EXPECT_EQ(lostFocus, 1);
    EXPECT_EQ(form_->door->cmbUnitHeight.Text(), "70.9375");
    // The bead went in as 3/8, so 1/4 can only have come from the stock row.
    EXPECT_EQ(form_->doorGlass->DrBead.Text(), "1/4");
    EXPECT_EQ(form_->Count("Display"), 1);
}

TEST_F(FindStockTest, AHingedDoorNeedsAStyleFirst) {
    Open("Fhd035f");
    // The reply is queued before Run because the message comes up while FindStockDoor is running.
    host_.Answer("Enter a Door Style", "OK");
    Run();
    EXPECT_EQ(host_.Messages().size(), 1u);
    EXPECT_TRUE(rows_.empty());
}

}  // namespace
}  // namespace hubara
