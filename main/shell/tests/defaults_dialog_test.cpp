// Hubara's discounts and defaults dialog: the labels of its General tab, every
// key of its product tabs written as its field is left or clicked (door
// sizes normalised), and Reset Defaults taking the heavy-glass programs'
// sections along.
#include "main/shell/defaults_dialog.h"

#include <gtest/gtest.h>

#include <memory>

#include "main/state/shared_variables.h"
#include "main/state/testing/program_folder_fixture.h"
#include "platform/forms/controls.h"
#include "platform/forms/testing/form_checks.h"
#include "platform/forms/testing/test_host.h"

namespace hubara {
namespace {

class DefaultsDialogTest : public ::testing::Test {
  protected:
    // The body runs before the members are destroyed, so the dialog is unloaded while its host and
    // settings file still exist. The two switches are reset because the unit is shared with the
    // tests that follow.
    ~DefaultsDialogTest() override {
        if (!dialog.IsUnloaded()) dialog.Unload();
        Unit().MetricOutput = Unit().BothOutput = false;
    }
    // Types into a box and leaves it, as a person would.
    void Type(forms::Control& box, const std::string& text) {
        // The order matters: the box must have the focus before the text changes, because the key
        // is written when the focus moves on to cmdClose.
        box.SetFocus();
        box.Set("Text", text);
        dialog.cmdClose.SetFocus();
    }
    std::string Get(const char* section, const std::string& key) {
        return home.Get(section, key.c_str());
    }
    testing::ProgramFolderFixture home;
    // The dialog takes the unit's settings file when it is made.
    bool unitSet = [this] {
        Unit().ProgramFolder = home.Path("");
        Unit().SettingsPath = home.SettingsFile();
        return true;
    }();
    forms::testing::TestHost host;
    forms::ScopedHost scoped{host};
    std::unique_ptr<suite::frmDefault> made = MakeDefaultsDialog();
    suite::frmDefault& dialog = *made;
};

TEST_F(DefaultsDialogTest, EveryBoxHasItsLabel) {
    // The helper returns the labels it could not find, so an empty list means that all are there.
    EXPECT_EQ(forms::testing::MissingLabels(
                  dialog, {"Customer #", "Customer", "City", "State", "Price Discount", "Standard ",
                           "Lumora Hinge ", "Tvn Pv / Hng", "Labor % Add-on", "Labor $ Add-on",
                           "Prompt if possible Panel Kit"}),
              std::vector<std::string>{});
    // A label has to come directly or at some distance before its box in the tab order, and the
    // Factor boxes are reached in the order 1, 0, 2, not by their index.
    EXPECT_LT(dialog.Get("lblCheck1").TabIndex(), dialog.Get("Check1").TabIndex());
    EXPECT_LT(dialog.Factor(1).TabIndex(), dialog.Factor(0).TabIndex());
    EXPECT_LT(dialog.Factor(0).TabIndex(), dialog.Factor(2).TabIndex());
}

TEST_F(DefaultsDialogTest, MetricSwitchesReachTheUnitAtOnce) {
    dialog.Show();
    dialog.ckMetric.SetValue(1);
    dialog.ckBoth.SetValue(1);
    // The unit is checked without leaving the boxes or closing the dialog, so the change must take
    // effect on the click itself.
    EXPECT_TRUE(Unit().MetricOutput && Unit().BothOutput);
    EXPECT_EQ(Get("General", "MetricOutput"), "1");
}

// One row describes a product tab: its index, the prefix of its control names, the settings
// section it writes and whether it has a T-bar box. With the prefix ch, the colour box is chColor
// and its value goes to Color in LmoHinge.
struct ProductTab {
    int tab;
    const char* prefix;
    const char* section;
    bool tbar;
};
const ProductTab kProductTabs[] = {{2, "ch", "LmoHinge", false},   {3, "clf", "LmzBypass", true},
                                   {4, "crf", "LqzBypass", false}, {5, "si", "TvxBypass", true},
                                   {6, "pl", "HvnBypass", false},  {7, "cl", "OxBypass", false}};

TEST_F(DefaultsDialogTest, EveryProductTabWritesItsKeysAndResetRemovesThem) {
    // These two keys belong to no product tab. Reset has to keep the customer and remove the
    // stored quote of the heavy-glass program.
    home.Set("CUSTOMER", "Name", "Kept");
    home.Set("Swingara", "user_Quote", "12");
    dialog.Show();
    for (const ProductTab& t : kProductTabs) {
        dialog.myTab.SetSelectedIndex(t.tab);
        // Tabs count from 1 and Frames from 0, so tab 2 shows Frames[1].
        EXPECT_TRUE(dialog.Frames[static_cast<size_t>(t.tab - 1)]->Visible());
        EXPECT_FALSE(dialog.Frame1.Visible());
        const std::string p = t.prefix;
        auto& color = dialog.Get<forms::ComboBox>(p + "Color");
        EXPECT_EQ(color.Text(), "None") << p;
        EXPECT_EQ(color.List(1), "Silver");
        Type(color, "Silver");
        // A size in fractions is stored as a decimal, 36 1/2 as 36.5, while the word None in the
        // height box is no size and is stored as it stands.
        Type(dialog.Get<forms::ComboBox>(p + "DoorW"), "36 1/2");
        Type(dialog.Get<forms::ComboBox>(p + "DoorH"), "None");
        Type(dialog.Get<forms::ComboBox>(p + "DoorG"), "Clear");
        Type(dialog.Get<forms::ComboBox>(p + "PanelG"), "KD");
        EXPECT_EQ(Get(t.section, "Color"), "Silver");
        EXPECT_EQ(Get(t.section, "DoorW"), "36.5");
        EXPECT_EQ(Get(t.section, "DoorH"), "None");
        EXPECT_EQ(Get(t.section, "DoorG"), "Clear");
        EXPECT_EQ(Get(t.section, "PanelG"), "KD");
        if (t.tbar) {
            auto& bar = dialog.Get<forms::ComboBox>(p + "TBoptions");
            // The two tabs with a T-bar box start with different choices, so the expected text
            // depends on the prefix.
            EXPECT_EQ(bar.Text(), p == "clf" ? "Metal TB" : "2 Thru Gls T-Bars");
            Type(bar, "2 Thru Gls T-Bars w Pull");
            EXPECT_EQ(Get(t.section, "Tbar"), "2 Thru Gls T-Bars w Pull");
        }
    }
    // The loop ended on tab 7, so the tab that owns the following boxes is selected again.
    dialog.myTab.SetSelectedIndex(2);
    Type(dialog.Get<forms::ComboBox>("chStyle"), "Framed");
    EXPECT_EQ(Get("LmoHinge", "Style"), "Framed");
    for (const char* box :
         {"ckTholdOpt", "ckNPFL", "ckNo116", "ckSuggest", "ckExact119", "ckStockDxf", "Check1",
          "Check2", "Check3", "Check4", "Check5", "Check6", "Check7"})
        dialog.Get<forms::CheckBox>(box).SetValue(1);
    for (const char* key : {"TholdOpt", "NPFL", "No116", "suggestDoor", "Exact119", "StockDxf",
                            "PNL1", "PNL1b", "PNL3", "PNL3b", "PNL5", "ADPT", "HYB1"})
        EXPECT_EQ(Get("LmoHinge", key), "1") << key;
    // Back on the tab the stored values show again.
    dialog.myTab.SetSelectedIndex(1);
    dialog.myTab.SetSelectedIndex(3);
    EXPECT_EQ(dialog.Get<forms::ComboBox>("clfDoorW").Text(), "36.5");

    dialog.resetDefaults.Click();
    for (const ProductTab& t : kProductTabs) EXPECT_EQ(Get(t.section, "Color"), "<missing>");
    EXPECT_EQ(Get("LmoHinge", "TholdOpt"), "<missing>");
    EXPECT_EQ(Get("Swingara", "user_Quote"), "<missing>");
    EXPECT_EQ(Get("CUSTOMER", "Name"), "Kept");
    // Reset also returns to the General tab, whose customer name is still filled in.
    EXPECT_TRUE(dialog.Frame1.Visible());
    EXPECT_EQ(dialog.tCu.Text(), "Kept");
}

TEST_F(DefaultsDialogTest, TheDefaultCustomerNumberShowsDisabled) {
    home.Set("CUSTOMER", "CustomerNumber", "D-17");
    dialog.Show();
    EXPECT_EQ(dialog.tNu.Text(), "D-17");
    EXPECT_FALSE(dialog.tNu.Enabled());
}

}  // namespace
}  // namespace hubara
