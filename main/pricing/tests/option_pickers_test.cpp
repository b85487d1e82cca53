// The option pickers driven through the test host: the steam options with
// their door-height checks, the towel-bar lengths that fit a panel, the
// amount lists, the buttress lean and the additional hardware.
#include "main/pricing/option_pickers.h"

#include <gtest/gtest.h>

#include <functional>

#include "main/library/entry_checks.h"
#include "main/pricing/tests/pricing_fixture.h"
#include "main/state/shared_variables.h"
#include "platform/draw/picture.h"

namespace hubara {
namespace {

using testing::PricingTest;

// The pickers show their dialogs modally and return only once the dialog is done, so a test cannot
// click after the call. It first hands While a function, which the test host runs on the dialog
// when it is shown, and then calls the picker. Inside that function the controls are filled and
// clicked; afterwards the test reads the returned value or the fields of Unit() that the dialog
// wrote. SteamTest goes one step further and opens its dialog by ticking a check box on the
// product form.
class PickerTest : public PricingTest {
  protected:
    // `drive` runs on the dialog while it is shown modally.
    template <class Dialog>
    void While(const std::function<void(Dialog&)>& drive) {
        // The function is captured by value because it runs after While has returned. The cast to
        // a reference throws std::bad_cast if a dialog of another type appears, so a wrong picker
        // cannot pass unnoticed. The function stays in place for later calls until another While
        // replaces it.
        host_.onModal = [drive](forms::Form& f) { drive(dynamic_cast<Dialog&>(f)); };
    }
    // Returns the texts in list order, so comparing them checks the order of the choices as well.
    static std::vector<std::string> Entries(const forms::ComboBox& box) {
        std::vector<std::string> entries;
        for (int i = 0; i < box.ListCount(); ++i) entries.push_back(box.List(i));
        return entries;
    }
};

// Uses a steam form with a unit height of 80, from which the transom height follows: 80 less the
// door height.
class SteamTest : public PickerTest {
  protected:
    void SetUp() override {
        PickerTest::SetUp();
        SharedControls::InstallSteamPicker();
        Open("Fhd011Sf");
        Unit().UnitHeight = 80;
    }
    void TearDown() override {
        // The dialog hook is installed outside the fixture's objects and would outlive this test,
        // so it is taken out again before the base class clears the form and the unit.
        SharedControls::InstallSteamUnitDialog(nullptr);
        PickerTest::TearDown();
    }
    // Ticks the steam box (which opens the dialog) and runs `drive` in it.
    void OpenSteam(const std::function<void(Steamf&)>& drive) {
        // Both the modal function and the Click handler must be in place before the box is ticked,
        // because setting the value runs Click, and the dialog opens and closes within that call.
        While<Steamf>(drive);
        auto& steam = Box("Check1");
        steam.Click = [] { SharedControls::SelectSteamUnit(); };
        steam.SetValue(forms::vbChecked);
    }
};

// At a unit height of 80, a door of 77 leaves a 3 inch transom and is refused, while 68 leaves 12
// and is accepted.
TEST_F(SteamTest, DoorHeightLeavesATransomOfFourToFortyInches) {
    host_.Answer("Door height not accepted!", "OK");
    OpenSteam([](Steamf& d) {
        EXPECT_TRUE(d.optFullDoor.Value());
        EXPECT_FALSE(d.optOpTrans.Visible());
        d.optFixedTrans.UserClick();
        EXPECT_EQ(Unit().TransomOption, 2);
        d.Combo11.SetText("77");
        d.Combo11.LostFocus();
        // The exit button must keep the dialog open while the height is refused, and HeightInvalid
        // records that state until a valid height clears it.
        d.MYEXIT.UserClick();
        EXPECT_TRUE(d.IsLoaded());
        EXPECT_EQ(Unit().HeightInvalid, 1);
        d.Combo11.SetText("68");
        d.Combo11.LostFocus();
        EXPECT_EQ(d.lblTransHt.Caption(), "12");
        d.MYEXIT.UserClick();
        EXPECT_FALSE(d.IsLoaded());
    });
    EXPECT_EQ(Unit().DoorHeight, 68);
    EXPECT_EQ(Unit().HeightInvalid, 0);
    // The refused height was seen both on leaving the box and on exit, yet exactly one message is
    // expected.
    EXPECT_EQ(host_.Messages(), (std::vector<std::string>{"Error: Door height not accepted!"}));
}

// Checks the offered heights for two headers and the handling of a blank and a non-numeric entry.
// With header 1 each height is 1.0625 higher than before, for example 69.8750 becomes 70.9375.
TEST_F(SteamTest, HeightsByHeaderAndTheChecksOfTheDoorHeight) {
    host_.Answer("Not a valid 16th", "OK");
    host_.Answer("Height can't be blank!", "OK");
    OpenSteam([](Steamf& d) {
        EXPECT_EQ(Entries(d.Combo11),
                  (std::vector<std::string>{"69.8750", "65.8750", "73.8750", "82.8750"}));
        d.optFixedTrans.UserClick();
        // A blank height keeps the dialog open on exit. Text that is not a number is reported on
        // leaving the box and turned into "0".
        d.Combo11.SetText("");
        d.MYEXIT.UserClick();
        EXPECT_TRUE(d.IsLoaded());
        d.Combo11.SetText("abc");
        d.Combo11.LostFocus();
        EXPECT_EQ(d.Combo11.Text(), "0");
        d.OptHeader(1).UserClick();
        d.optFullDoor.UserClick();  // runs the activation again
        EXPECT_EQ(Entries(d.Combo11),
                  (std::vector<std::string>{"70.9375", "66.9375", "74.9375", "83.9375"}));
        d.MYEXIT.UserClick();
    });
    EXPECT_EQ(Unit().TransomOption, 1);
    // The full door was chosen last, so no separate door height is kept and TransomOption ends at
    // 1.
    EXPECT_EQ(Unit().DoorHeight, 0);
    EXPECT_EQ(Unit().HeaderPiece, 1);
    EXPECT_EQ(host_.Messages().size(), 2u);
}

TEST_F(SteamTest, FixedTransomOnAFramedDoorWarnsEachTime) {
    Unit().DoorStyle = 1;
    host_.AnswerOthers(forms::vbOK);
    OpenSteam([](Steamf& d) {
        d.optFixedTrans.UserClick();
        d.optFullDoor.UserClick();
        d.optFixedTrans.UserClick();
        d.Combo11.SetText("70.9375");
        d.MYEXIT.UserClick();
    });
    // Other boxes may appear and are answered too, so only messages that begin with the warning's
    // title are counted. The fixed transom is chosen twice, which gives two warnings.
    int warnings = 0;
    for (const std::string& m : host_.Messages())
        if (m.rfind("Not a true steam unit: ", 0) == 0) ++warnings;
    EXPECT_EQ(warnings, 2);
    EXPECT_EQ(Unit().TransomOption, 2);
}

// While a quote is pending, ticking the box must not open the dialog, so the function never runs
// and the flag keeps its false.
TEST_F(SteamTest, ALoadingQuoteDoesNotShowTheDialog) {
    Unit().QuotePending = true;
    bool shown = false;
    OpenSteam([&shown](Steamf&) { shown = true; });
    EXPECT_FALSE(shown);
}

TEST_F(PickerTest, TowelBarLengthsThatFitThePanel) {
    Open("Fhd035f");
    std::vector<std::string> lengths;
    While<frmTB>([&lengths](frmTB& d) {
        lengths = Entries(d.cmbSlope1);
        d.cmbSlope1.UserPick(1);
        d.Command1.UserClick();
    });
    // Index 1 is the entry after "0", so the pick returns 18. The second argument limits the
    // lengths: 22 leaves only the 18 inch bar.
    EXPECT_EQ(SharedControls::PickTowelBar(0, 22), 18);
    EXPECT_EQ(lengths, (std::vector<std::string>{"0", "18"}));
    // The kit letter changes the lengths offered. The same function runs again for this call and
    // overwrites the list with the new one.
    form_->handle->optCPull.SetCaption("CK-6D");
    SharedControls::PickTowelBar(0, 40);
    EXPECT_EQ(lengths, (std::vector<std::string>{"0", "24", "30"}));
}

// The value goes in as a number, is shown as a fraction and comes back as a number: 0.25 appears
// as "1/4", and picking "-3/8" returns -0.375. Closing without a pick returns the value passed in,
// as the 0.5 shows.
TEST_F(PickerTest, AmountsInEighthsShowTheValueAndTakeThePick) {
    std::string shown;
    While<frmLev>([&shown](frmLev& d) {
        shown = d.cmbSlope1.Text();
        EXPECT_EQ(d.cmbSlope1.ListCount(), 25);
        d.cmbSlope1.UserPick(d.cmbSlope1.FindEntry("-3/8"));
        d.Command1.UserClick();
    });
    EXPECT_EQ(SharedControls::PickLevel(0.25), -0.375);
    EXPECT_EQ(shown, "1/4");
    While<frmPlm>([](frmPlm& d) { d.Command1.UserClick(); });
    EXPECT_EQ(SharedControls::PickPlumb(0.5), 0.5);
}

TEST_F(PickerTest, ButtressLeanAndAdditionalHardware) {
    While<frmOptButtress>([](frmOptButtress& d) { d.Image2.UserClick(); });
    SharedControls::PickButtressLean();
    EXPECT_TRUE(Unit().AngledButtress);
    // While a unit is being loaded the dialog must not come up loaded, and the lean chosen earlier
    // has to stay.
    Unit().LoadingUnit = true;
    While<frmOptButtress>([](frmOptButtress& d) { EXPECT_FALSE(d.IsLoaded()); });
    SharedControls::PickButtressLean();
    EXPECT_TRUE(Unit().AngledButtress);

    // A quantity of 0 is shown as an empty box, not as "0", and the third row is hidden.
    Unit().ExtraHardware[0] = 2;
    While<frmHardware>([](frmHardware& d) {
        EXPECT_EQ(d.txtQty(0).Text(), "2");
        EXPECT_EQ(d.txtQty(1).Text(), "");
        EXPECT_FALSE(d.txtQty(2).Visible());
        d.lblPic(1).UserMouse(1, 0, 0, 10, 10);
        EXPECT_TRUE(d.imgItem.Picture());
        d.ShowItemPicture(2);  // items without a picture of their own clear it
        EXPECT_FALSE(d.imgItem.Picture());
        // Quantities are taken over on OK, and text that is not a number becomes 0, replacing the
        // earlier 2.
        d.txtQty(0).SetText("x");
        d.txtQty(1).SetText("3");
        d.cmdOK.UserClick();
    });
    SharedControls::EditExtraHardware();
    EXPECT_EQ(Unit().ExtraHardware[0], 0);
    EXPECT_EQ(Unit().ExtraHardware[1], 3);
}

// Each item's picture carries its whole name inside it, however long.
TEST_F(PickerTest, AnItemPictureShowsItsWholeName) {
    for (int item : {0, 1}) {
        const std::string name = SharedVariables::ExtraHardwareName(static_cast<int16_t>(item));
        SCOPED_TRACE(name);
        draw::Picture picture(120, 120);
        // Logging has to be on before the drawing, since the checks read the text pieces from the
        // log.
        picture.EnableLog(true);
        frmHardware::DrawItemPicture(picture, item);
        std::string shown;
        for (const auto& line : picture.LoggedTextLines())
            for (const std::string& text : line) {
                // The name may be wrapped over several pieces. Each must leave at least 8 units of
                // the width free, and joined with single spaces they must give back the full name,
                // so nothing was cut off or repeated.
                EXPECT_LE(picture.TextWidth(text), picture.ScaleWidth() - 8) << text;
                shown += (shown.empty() ? "" : " ") + text;
            }
        EXPECT_EQ(shown, name);
        EXPECT_LE(picture.CurrentY(), picture.ScaleHeight()) << "below the picture";
    }
}

}  // namespace
}  // namespace hubara
