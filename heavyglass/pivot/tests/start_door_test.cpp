/*
 * Drives the Turnara start form through its own controls and reads back captions, error lines and
 * the shared unit state. Settings written with Set have to be in place before the Door() call that
 * is meant to see them. The changes to lists, option buttons and texts then run the form's own
 * handlers, and LostFocus or ValidateEntries is called where a test needs that step. A bare form
 * registered as "frmTurnara" gives the start form something to open when it hands over.
 */
#include "heavyglass/pivot/start_door.h"

#include <gtest/gtest.h>

#include <memory>

#include "heavyglass/common/testing/box_lines.h"
#include "heavyglass/common/testing/form_entries.h"
#include "heavyglass/common/testing/start_form_fixture.h"
#include "heavyglass/pivot/mod_turnara.h"
#include "platform/basic/text.h"
#include "platform/forms/program.h"

namespace heavyglass {
namespace {

// The start form of a Turnara run; Continue opens a stand-in product form.
class TurnaraStartTest : public testing::StartFormTest<TurnaraStartDoor> {
  protected:
    TurnaraStartTest() : StartFormTest(kTurnara, testing::ProgramRun::Fill::Empty) {
        forms_.Add("frmTurnara", [] { return std::make_unique<forms::Form>("frmTurnara"); });
        forms::SetRegistry(&forms_);
    }
    ~TurnaraStartTest() override {
        // The forms close while the registry still points at forms_. The pointer is cleared
        // afterwards because forms_ dies with this fixture and the registry setting outlives it.
        run.CloseForms();
        forms::SetRegistry(nullptr);
    }
    std::vector<std::string> Captions(TurnaraStartDoor& door) {
        return {door.optCalc(0).Caption(), door.optCalc(1).Caption()};
    }
    std::vector<std::string> Errors(TurnaraStartDoor& door) {
        return testing::BoxLines(door.txtError);
    }
    // Style, colour and glass chosen; the sizes as given.
    TurnaraStartDoor& Entered(int style, const char* door, const char* unit) {
        TurnaraStartDoor& d = Door();
        d.DoorStyle.SetListIndex(style);
        d.cmbColor.SetListIndex(0);
        testing::SetTexts(d, {{"cmbDrGlass", "Clear"},
                              {"txtDoorWidth", "30"},
                              {"txtDrHeight", door},
                              {"txtUnitHeight", unit}});
        // Run once more after the last entry, so that txtError speaks of the complete set of
        // entries and not of a half-filled form.
        d.ValidateEntries();
        return d;
    }

    forms::FormRegistry forms_;
    UnitState& u = SharedVariables::Unit();
};

TEST_F(TurnaraStartTest, StockDoorsFollowTheStyleTheDeductAndTheThreshold) {
    Set("drDeductInline", "1");
    TurnaraStartDoor& door = Door();
    EXPECT_EQ(Captions(door), (std::vector<std::string>{"30 x 72", "30 x 80"}));
    door.DoorStyle.SetText("Curb to Header");
    // With the inline deduct on, this style takes 3/8 off the width: 30 becomes 29 5/8. The
    // heights stay.
    EXPECT_EQ(Captions(door), (std::vector<std::string>{"29 5/8 x 72", "29 5/8 x 80"}));
    door.ckThold.SetValue(forms::vbChecked);
    // The threshold adds 1/2 to both heights, 72 to 72 1/2 and 80 to 80 1/2.
    EXPECT_EQ(Captions(door), (std::vector<std::string>{"29 5/8 x 72 1/2", "29 5/8 x 80 1/2"}));
    door.DoorStyle.SetText("Curb to Soffit");
    // Back at a soffit the heights lose 1 1/4 against the header style, 72 1/2 to 71 1/4, while
    // the width keeps its deduct.
    EXPECT_EQ(Captions(door), (std::vector<std::string>{"29 5/8 x 71 1/4", "29 5/8 x 79 1/4"}));
    EXPECT_EQ(u.DoorStyleIndex, 0);
}

TEST_F(TurnaraStartTest, TheDealersDefaultsApplyAtEveryActivation) {
    Set("Type", "1/2");
    Set("Style", "Curb to Wall Block");
    Set("Color", "5");
    Set("DoorW", "30");
    Set("HngEdge", "9");
    TurnaraStartDoor& door = Door();
    EXPECT_TRUE(u.TvnHalf && u.LPnlHalf && u.RPnlHalf);
    EXPECT_EQ(door.cmbColor.Text(), "Matte Black");
    // The setting, 5, and the finish code, 7, are different numbers for the same colour.
    EXPECT_EQ(u.ColorCode, 7);
    EXPECT_EQ(u.DoorStyleIndex, modTurnara::kCurbToWallBlock);
    EXPECT_EQ(u.DefaultDoorWidth, 30);
    EXPECT_EQ(u.ClampEdge, 9);
    EXPECT_FALSE(door.txtUnitHeight.Enabled());
    // Another thickness word keeps the unit's; a colour of 0 chooses none.
    Set("Type", "1/4");
    Set("Color", "0");
    TurnaraStartDoor& next = Door();
    EXPECT_TRUE(next.opt12.Value());
    EXPECT_EQ(next.cmbColor.ListIndex(), -1);
    next.ValidateEntries();
    EXPECT_NE(std::find(Errors(next).begin(), Errors(next).end(), "! Select Color"),
              Errors(next).end());
}

TEST_F(TurnaraStartTest, TheHeightsFollowTheStyle) {
    // Style 2 accepts a door lower than its unit, 80 under 96; styles 0 and 1 want equal heights.
    // The whole list is compared, so the order of two messages counts as well.
    const struct {
        int style;
        const char *door, *unit;
        std::vector<std::string> lines;
    } cases[] = {
        {1, "80", "96", {"! Door height must be the same as Unit height"}},
        {2, "80", "96", {}},
        {2, "80", "70", {"! Door height can not be greater than Unit height"}},
        {0,
         "80",
         "70",
         {"! Door height can not be greater than Unit height",
          "! Door height must be the same as Unit height"}},
        {1, "80", "80", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Errors(Entered(c.style, c.door, c.unit)), c.lines) << c.style << " " << c.unit;
    TurnaraStartDoor& half = Entered(1, "80", "80");
    half.opt12.SetValue(true);
    // The glass is chosen again because the change to half inch clears that list's choice. Without
    // it a glass message could join the one expected here.
    half.cmbDrGlass.SetText("Clear");
    half.cmbColor.SetText("Polished Nickel");
    EXPECT_EQ(Errors(half),
              (std::vector<std::string>{"! This color option is not available for half inch"}));
}

TEST_F(TurnaraStartTest, EntriesAreReadAsSixteenths) {
    TurnaraStartDoor& door = Door();
    door.txtDoorWidth.SetText("30 1/2");
    door.txtDoorWidth.LostFocus();
    EXPECT_EQ(door.txtDoorWidth.Text(), "30.5");
    // The letter stands for a fraction: 79w is 79 and 6/16, which is 79.375.
    door.txtDrHeight.SetText("79w");
    door.txtDrHeight.LostFocus();
    EXPECT_EQ(door.txtDrHeight.Text(), "79.375");
    EXPECT_EQ(door.txtUnitHeight.Text(), "79.375");  // the unit height follows
    // The answer is queued before the field is left, since LostFocus itself raises the box.
    run.host.Answer("Width Not a valid 16th", "OK");
    door.txtDoorWidth.SetText("abc");
    door.txtDoorWidth.LostFocus();
    EXPECT_EQ(door.txtDoorWidth.Text(), "0");
    // A refused entry turns to 0 and takes the focus back to its field.
    EXPECT_EQ(door.ActiveControl(), &door.txtDoorWidth);
    ASSERT_EQ(run.host.Boxes().size(), 1u);
    EXPECT_EQ(run.host.Boxes()[0].title, "Error");
}

TEST_F(TurnaraStartTest, HalfInchGlassDropsRain) {
    TurnaraStartDoor& door = Door();
    door.cmbDrGlass.SetText("Rain");
    door.opt12.SetValue(true);
    EXPECT_EQ(door.cmbDrGlass.ListCount(), 2);
    EXPECT_EQ(door.cmbDrGlass.ListIndex(), -1);
}

TEST_F(TurnaraStartTest, AStockDoorGoesStraightOnInClearThreeEighths) {
    TurnaraStartDoor& door = Door();
    // Half inch is chosen first so that the stock door has something to undo; TvnHalf must be
    // false afterwards.
    door.opt12.SetValue(true);
    door.DoorStyle.SetText("Curb to Header");
    door.cmbColor.SetListIndex(1);
    door.optCalc(1).SetValue(true);
    EXPECT_FALSE(u.TvnHalf);
    EXPECT_EQ(door.cmbDrGlass.Text(), "Clear");
    EXPECT_EQ(door.txtDoorWidth.Text(), "30");
    EXPECT_EQ(door.txtUnitHeight.Text(), "80");
    // The state counts stock doors from 1, so optCalc(1), the 80 high door, is stored as 2.
    EXPECT_EQ(u.StartStockDoor, 2);
    EXPECT_EQ(u.StockLiteIndex, 2);
    EXPECT_FALSE(door.IsLoaded());  // the product form took over
}

// A new style asks for the options again: a confirmed options dialog goes.
TEST_F(TurnaraStartTest, ANewStyleDiscardsTheConfirmedOptions) {
    TurnaraStartDoor& door = Door();
    // The host owns the dialog and keeps the object after it unloads, so the reference can still
    // be asked at the end.
    forms::Form& options = run.host.Adopt(std::make_unique<forms::Form>("frmOptions"));
    options.Show();
    u.OptionsConfirmed = true;
    door.DoorStyle.SetListIndex(1);
    EXPECT_FALSE(u.OptionsConfirmed);
    EXPECT_TRUE(options.IsUnloaded());
}

}  // namespace
}  // namespace heavyglass
