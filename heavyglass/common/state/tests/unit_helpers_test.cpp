/*
 * Tests the helpers that count panels and glazed lites, build order codes, turn plumb and level
 * values into text and back, and ask for the return address and customer glass. They take most of
 * their input from shared places, namely the unit state, the start state with its program, and the
 * controls of the active form. The fixture therefore sets these up before each test, and the tests
 * change one input at a time between calls. Dialogs are answered through a test host.
 */
#include "heavyglass/common/state/unit_helpers.h"

#include <gtest/gtest.h>

#include "heavyglass/common/contract/heavy_glass_form.h"
#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/common/testing/product_form.h"
#include "platform/forms/form.h"
#include "platform/forms/host.h"
#include "platform/forms/testing/test_host.h"
#include "platform/ini/ini.h"
#include "platform/sys/testing/temp_folder.h"
#include "suite/glass_price.h"

namespace heavyglass::SharedVariables {
namespace {

// The few controls of a product form the helpers read.
class Product : public testing::ProductForm {
  public:
    forms::OptionButton& optFrench = Add<forms::OptionButton>("optFrench");
    forms::ComboBox& cmbDrGlass = Add<forms::ComboBox>("cmbDrGlass");
    forms::CheckBox& ckKOVglass = Add<forms::CheckBox>("ckKOVglass");
    forms::CheckBox& ckGlassKD = Add<forms::CheckBox>("ckGlassKD");
    forms::CheckBox& ckTransom = Add<forms::CheckBox>("ckTransom");
};

class UnitHelpersTest : public ::testing::Test {
  protected:
    UnitHelpersTest() {
        // Assigning into the shared object, rather than replacing it, keeps the reference u valid.
        Unit() = UnitState{};
        Start().Program = &kSwingara;
        // The counting helpers receive no form as an argument; they reach the controls through the
        // active form.
        SetActiveForm(&form);
        form.ckKOVglass.SetValue(1);
        form.cmbDrGlass.SetText("Clear");
    }
    ~UnitHelpersTest() override {
        // This body runs before the members are destroyed, so the active form pointer is cleared
        // while form still exists.
        SetActiveForm(nullptr);
        Start() = StartState{};
    }
    // Fills a slot on the left or right side. The index is not checked, and kd is written on each
    // call, so filling a slot again without it clears an earlier KD mark.
    void Slot(bool left, int i, const char* kind, bool kd = false) {
        PanelSlot& s = (left ? u.LeftSlots : u.RightSlots)[i];
        s.Kind = kind;
        s.GlassKD = kd;
    }

    forms::testing::TestHost host;
    // Declared after host, which it refers to, so that it is destroyed first.
    forms::ScopedHost scoped{host};
    Product form;
    UnitState& u = Unit();
};

TEST_F(UnitHelpersTest, GlazedLites) {
    form.optFrench.SetValue(true);
    EXPECT_EQ(CountGlazedLites(), 2);
    Slot(true, 0, "Lev Inline");
    Slot(false, 0, "Nch Return", true);
    Slot(false, 1, "Wall");
    form.ckTransom.SetValue(1);
    EXPECT_EQ(CountGlazedLites(), 4);  // two leaves, one glazed panel, the transom
    // KD as the door glass brings the whole count to 0, although the inline panel and the transom
    // are still set. Clearing ckKOVglass further down does the same.
    form.cmbDrGlass.SetText("KD");
    EXPECT_EQ(CountGlazedLites(), 0);
    form.cmbDrGlass.SetText("Clear");
    form.ckKOVglass.SetValue(0);
    EXPECT_EQ(CountGlazedLites(), 0);
    form.ckKOVglass.SetValue(1);
    form.ckTransom.SetValue(0);
    // From the earlier count of 4, the transom takes away one and the missing door both leaves,
    // which leaves the inline panel: 4 - 1 - 2 = 1.
    u.noDoor = true;
    EXPECT_EQ(CountGlazedLites(), 1);
}

TEST_F(UnitHelpersTest, PanelCountsAndSupply) {
    // With no slot filled there is no panel that is not KD, so the answer is true.
    EXPECT_TRUE(AllPanelsKD());
    u.StockLiteIndex = 1;
    EXPECT_EQ(GlassSupplyCode(), 0);
    u.StockLiteIndex = 0;
    EXPECT_EQ(GlassSupplyCode(), 2);
    // The wall fills a slot but is no panel, so three slots give 2 panels: one inline and one
    // return.
    Slot(true, 0, "Lev Inline");
    Slot(true, 1, "But Return");
    Slot(true, 2, "Wall  45 deg");
    EXPECT_EQ(CountPanels(), 2);
    EXPECT_EQ(CountInlinePanels(), 1);
    EXPECT_EQ(CountReturnPanels(), 1);
    EXPECT_FALSE(AllPanelsKD());
}

TEST_F(UnitHelpersTest, OrderCodes) {
    u.ColorCode = 13;
    EXPECT_EQ(OrderCode(), "NHH1");
    u.noDoor = true;
    EXPECT_EQ(OrderCode(), "NHH1");  // no panels: the layout letter stays
    Slot(false, 0, "Lev Inline");
    EXPECT_EQ(OrderCode(), "NPH1");
    // A finish without a letter shortens the code instead of leaving a gap: colour 13 gives NPH1
    // and colour 4 gives NP1.
    u.ColorCode = 4;
    EXPECT_EQ(OrderCode(), "NP1");

    Start().Program = &kAxlara;
    u.noDoor = false;
    for (int i = 0; i < 3; ++i) Slot(true, i, "Lev Inline");
    Slot(false, 0, "Lev Return");
    Slot(false, 1, "Nch Return");
    u.ColorCode = 7;
    // KD glass turns the closing digit to 0. With glassOnly set below, the digit is 1 again even
    // though the glass text still says KD, and the second letter becomes X.
    form.cmbDrGlass.SetText("KD");
    EXPECT_EQ(OrderCode(), "PLX0");
    u.glassOnly = true;
    EXPECT_EQ(OrderCode(), "PXX1");
}

// Turnara's own finish letters; a KD door is no glazed lite, for the order
// line, the coating and the parts page alike.
TEST_F(UnitHelpersTest, TurnarasOrderCodeAndGlazedLites) {
    Start().Program = &kTurnara;
    u.ColorCode = 7;
    Slot(true, 0, "Lev Inline");
    EXPECT_EQ(OrderCode(), "OIH1");
    u.ColorCode = 15;
    EXPECT_EQ(OrderCode(), "OIZ1");
    u.ColorCode = 13;  // Swingara's own finish has no letter here
    EXPECT_EQ(OrderCode(), "OI1");

    // An empty kind takes the panel out of its slot, so the door is the only lite left and its KD
    // box alone decides between 0 and 1.
    Slot(true, 0, "");
    form.ckGlassKD.SetValue(1);
    EXPECT_EQ(CountGlazedLites(), 0);
    form.ckGlassKD.SetValue(0);
    EXPECT_EQ(CountGlazedLites(), 1);
}

// Glidara's door line: a door or a pair, the fixed panel and the extra
// panel, each with its KD box.
class RollerProduct : public testing::ProductForm {
  public:
    // Answers from a plain flag, so that a test can switch between one door and a pair.
    std::optional<bool> doubleDoor() const override { return pair; }
    bool pair = false;
    forms::ComboBox& cmbDrGlass = Add<forms::ComboBox>("cmbDrGlass");
    forms::CheckBox& ckKOVglass = Add<forms::CheckBox>("ckKOVglass");
    forms::CheckBox& ckDoorKD = Add<forms::CheckBox>("ckDoorKD");
    forms::CheckBox& ckFixedKD = Add<forms::CheckBox>("ckFixedKD");
    forms::CheckBox& ckExtraKD = Add<forms::CheckBox>("ckExtraKD");
    forms::TextBox& txtPanel = Add<forms::TextBox>("txtPanel");
};

TEST_F(UnitHelpersTest, TheRollerDoorLineInCountsAndCodes) {
    Start().Program = &kGlidara;
    RollerProduct roller;
    roller.ckKOVglass.SetValue(1);
    roller.cmbDrGlass.SetText("Clear");
    roller.pair = true;
    // The fixed panel is KD and so adds nothing to the 4 lites expected below; the text in
    // txtPanel is what makes the extra panel count.
    roller.ckFixedKD.SetValue(1);
    roller.txtPanel.SetText("12");
    Slot(true, 0, "Lev Return");
    Slot(true, 1, "Wall");
    EXPECT_EQ(DoorCount(), 2);
    EXPECT_EQ(CountGlazedLites(), 4);  // two leaves, the extra panel and the return
    roller.ckDoorKD.SetValue(1);
    roller.ckExtraKD.SetValue(1);
    EXPECT_EQ(CountGlazedLites(), 1);
    EXPECT_EQ(CountPanels(), 2);  // the return and the extra panel
    // Now the fixed panel, the extra panel and the return are all KD. The fixed panel is not among
    // the 2 of CountPanels, yet clearing its box is enough to make AllPanelsKD false.
    Slot(true, 0, "Lev Return", true);
    EXPECT_TRUE(AllPanelsKD());
    roller.ckFixedKD.SetValue(0);
    EXPECT_FALSE(AllPanelsKD());
    u.ColorCode = 9;
    EXPECT_EQ(OrderCode(), "QJE1");
    Slot(false, 0, "Nch Return");
    EXPECT_EQ(OrderCode(), "QJE1");  // one letter for any returns
    roller.cmbDrGlass.SetText("KD");
    EXPECT_EQ(OrderCode(), "QJE0");
    // The sign chooses the word and the size is printed without it: negative is in or rise,
    // positive is out.
    EXPECT_EQ(PlumbText(-0.375), "3/8 in");
    EXPECT_EQ(PlumbText(0.5), "1/2 out");
    EXPECT_EQ(LevelText(-0.5), "1/2 rise");
    EXPECT_EQ(LevelText(0), "Level");
}

TEST_F(UnitHelpersTest, PlumbThresholdAndHingeCutouts) {
    EXPECT_DOUBLE_EQ(PlumbValue("Plumb"), 0);
    // Reading back tolerates a leading blank and a double blank before the word, and "in" makes
    // the value negative.
    EXPECT_DOUBLE_EQ(PlumbValue(" 3/8  in"), -0.375);
    EXPECT_DOUBLE_EQ(PlumbValue(" 1/4  out"), 0.25);
    EXPECT_DOUBLE_EQ(ThresholdOffset(), 0);
    u.Threshold = true;
    EXPECT_DOUBLE_EQ(ThresholdOffset(), 0.5);
    // At 180 degrees the hinge type comes back unchanged, 3 or 1. At 135 degrees type 3 becomes 6,
    // while type 1 has no match and gives 0.
    u.HngType = 3;
    EXPECT_EQ(GtgHingeType(135), 6);
    EXPECT_EQ(GtgHingeType(180), 3);
    EXPECT_EQ(GtgHingeType(90), 8);
    u.HngType = 1;
    EXPECT_EQ(GtgHingeType(135), 0);
    EXPECT_EQ(GtgHingeType(180), 1);
}

TEST_F(UnitHelpersTest, CancellingTheReturnAddressKeepsTheStoredOne) {
    sys::testing::TempProgramFolder home;
    home.MakeFolder("Settings");
    StartState& s = Start();
    s.UserName = "dealer";
    s.SettingsPath = home / "Settings/Quorvex.ini";
    // Stored under the user's name as section, where ReturnEmail looks it up while UserName is
    // "dealer".
    modINI::WriteSetting("dealer", "Email", "shop@example.com", s.SettingsPath);
    host.Answer("Enter email address", "Cancel");
    AskReturnEmail();
    EXPECT_EQ(ReturnEmail(), "shop@example.com");
    host.Answer("Enter email address", "a@example.com,b@example.com");
    AskReturnEmail();
    EXPECT_EQ(ReturnEmail(), "a@example.com,b@example.com");
    // The temporary folder goes at the end of this body, before the fixture's destructor runs, so
    // the settings path is dropped here.
    s = StartState{};
}

TEST_F(UnitHelpersTest, CustomerGlassIsChosenForTheDoorAndForHalfInchPanels) {
    sys::testing::TempProgramFolder home(sys::testing::TempProgramFolder::Fill::FromTemplate);
    Start().ProgramFolder = home.path();
    std::vector<std::string> shown;
    // Stands in for the user whenever a dialog is shown. The cast to a reference throws if another
    // form appears. Different options are clicked for 3/8 and 1/2, so that the door and panel
    // records can be told apart.
    host.onModal = [&](forms::Form& f) {
        auto& d = dynamic_cast<suite::frmGlassPrice&>(f);
        const bool half = d.TvnFrame2.Visible() && !d.TvnFrame.Visible();
        shown.push_back(d.lblInfo.Caption() + (half ? " in 1/2" : " in 3/8"));
        d.Get<forms::OptionButton>("opt", half ? 19 : 11).UserClick();
        d.Continue.UserClick();
    };
    SelectCustomerGlass();
    EXPECT_TRUE(shown.empty()) << "priced with the maker's glass";

    form.ckKOVglass.SetValue(0);
    // A half-inch panel beside a 3/8 door needs a second choice, so two choosers are expected, the
    // door first.
    u.LPnlHalf = true;
    SelectCustomerGlass();
    EXPECT_EQ(shown,
              (std::vector<std::string>{"Select Door Glass in 3/8", "Select Panel Glass in 1/2"}));
    EXPECT_EQ(u.DoorGlass.Description, "Clear 3/8");
    EXPECT_FLOAT_EQ(u.DoorGlass.Price, 16.5);
    EXPECT_NE(u.PanelGlass.Description, u.DoorGlass.Description);

    // The whole unit in 1/2 glass: one chooser, both records alike.
    shown.clear();
    u.TvnHalf = true;
    SelectCustomerGlass();
    EXPECT_EQ(shown, (std::vector<std::string>{"Select Unit Glass in 1/2"}));
    EXPECT_EQ(u.PanelGlass.Description, u.DoorGlass.Description);
    EXPECT_FLOAT_EQ(u.PanelGlass.Hole, u.DoorGlass.Hole);
}

TEST(SmallHelpers, ItemsOutsideAListAreEmpty) {
    const std::vector<std::string> items{"a", "b"};
    EXPECT_EQ(ItemOrEmpty(items, 1), "b");
    EXPECT_EQ(ItemOrEmpty(items, 2), "");
    EXPECT_EQ(ItemOrEmpty(items, -1), "");
    // One row whose first column is filled; the new row must come after it, with empty columns,
    // and leave it unchanged.
    std::vector<std::array<std::string, kPartsColumns>> parts{{"P-1"}};
    AddTableRow(parts);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0][0], "P-1");
    EXPECT_EQ(parts[1][0], "");
}

}  // namespace
}  // namespace heavyglass::SharedVariables
