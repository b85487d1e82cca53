// The discounts and defaults dialog: every key of its tabs written as its
// field is left or clicked, the factor and labour checks, Reset Defaults
// and the in-house General-only dialog.
#include "main/shell/defaults_dialog.h"

#include <gtest/gtest.h>

#include "main/state/shared_variables.h"
#include "main/state/testing/program_folder_fixture.h"
#include "platform/forms/controls.h"
#include "platform/forms/testing/form_checks.h"
#include "platform/forms/testing/test_host.h"

namespace hubara {
namespace {

class DefaultsDialogTest : public ::testing::Test {
  protected:
    DefaultsDialogTest() {
        Unit().ProgramFolder = home.Path("");
        Unit().SettingsPath = home.SettingsFile();
    }
    ~DefaultsDialogTest() override {
        if (!dialog.IsUnloaded()) dialog.Unload();
    }
    // Types into a box and leaves it, as a person would.
    void Type(forms::Control& box, const std::string& text) {
        box.SetFocus();
        box.Set("Text", text);
        dialog.cmdClose.SetFocus();
    }
    std::string Get(const char* section, const std::string& key) {
        return home.Get(section, key.c_str());
    }
    testing::ProgramFolderFixture home;
    forms::testing::TestHost host;
    forms::ScopedHost scoped{host};
    frmDefault dialog;
};

TEST_F(DefaultsDialogTest, EveryBoxOfTheGeneralTabHasItsLabel) {
    EXPECT_EQ(forms::testing::MissingLabels(
                  dialog, {"Customer #", "Customer", "City", "State", "Price Discount", "Standard ",
                           "Lumora Hinge ", "Tvn Pv / Hng", "Labor % Add-on", "Labor $ Add-on"}),
              std::vector<std::string>{});
    EXPECT_LT(dialog.Factor(1).TabIndex(), dialog.Factor(0).TabIndex());
    EXPECT_LT(dialog.Factor(0).TabIndex(), dialog.Factor(2).TabIndex());
}

TEST_F(DefaultsDialogTest, GeneralTabWritesEachFieldAsItIsLeft) {
    dialog.Show();
    Type(dialog.tCu, " Glass Works ");
    Type(dialog.tCi, "Dayton");
    Type(dialog.tSt, "OH");
    Type(dialog.Labor(0), "10");
    Type(dialog.Labor(1), "25");
    dialog.ckHideList.SetValue(1);
    dialog.ckHideNet.SetValue(1);
    dialog.ckHideLogo.SetValue(1);
    dialog.ckMetric.SetValue(1);
    dialog.ckBoth.SetValue(1);
    dialog.SqCalcOpt(1).SetValue(true);
    const std::pair<const char*, const char*> written[] = {
        {"Name", "Glass Works"}, {"City", "Dayton"}, {"State", "OH"},
        {"LaborPer", "10"},      {"LaborDol", "25"}, {"HideList", "1"},
        {"HideNet", "1"},        {"HideLogo", "1"},  {"OutSqCalc", "1"}};
    for (const auto& [key, value] : written) EXPECT_EQ(Get("CUSTOMER", key), value) << key;
    EXPECT_EQ(Get("General", "MetricOutput"), "1");
    EXPECT_EQ(Get("General", "BothOutput"), "1");
    EXPECT_TRUE(Unit().MetricOutput && Unit().BothOutput);
    Unit().MetricOutput = Unit().BothOutput = false;
}

TEST_F(DefaultsDialogTest, FactorsAndLabourAreCheckedAndWrittenTogether) {
    dialog.Show();
    struct Case {
        int box;
        const char* typed;
        const char* message;  // empty when accepted
    };
    const Case cases[] = {{0, ".5", ""},
                          {1, "3.5", "Price factor not accepted"},
                          {2, "abc", "Enter price factor as decimal"},
                          {0, "0.1", "Price factor not accepted"},
                          {2, "3", ""}};
    for (const Case& c : cases) {
        if (*c.message) host.Answer(c.message, "OK");
        Type(dialog.Factor(c.box), c.typed);
        EXPECT_EQ(dialog.Factor(c.box).Text(), *c.message ? "0" : c.typed) << c.typed;
    }
    // The last valid entry wrote all three boxes, the refused ones as "0".
    EXPECT_EQ(Get("CUSTOMER", "LmoFactor"), "0");
    EXPECT_EQ(Get("CUSTOMER", "StdFactor"), "0");
    EXPECT_EQ(Get("CUSTOMER", "TvnFactor"), "3");
    host.Answer("Labor value not accepted", "OK");
    Type(dialog.Labor(0), "-5");
    EXPECT_EQ(dialog.Labor(0).Text(), "0");
    Type(dialog.Labor(1), "0");
    EXPECT_EQ(Get("CUSTOMER", "LaborDol"), "0");
    EXPECT_EQ(
        host.Messages(),
        (std::vector<std::string>{
            "Entry Error: Price factor not accepted", "Entry Error: Enter price factor as decimal",
            "Entry Error: Price factor not accepted", "Entry Error: Labor value not accepted"}));
}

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
    home.Set("CUSTOMER", "Name", "Kept");
    home.Set("Swingara", "user_Quote", "12");
    dialog.Show();
    for (const ProductTab& t : kProductTabs) {
        dialog.myTab.SetSelectedIndex(t.tab);
        EXPECT_TRUE(dialog.Frames[static_cast<size_t>(t.tab - 1)]->Visible());
        EXPECT_FALSE(dialog.Frame1.Visible());
        const std::string p = t.prefix;
        auto& color = dialog.Get<forms::ComboBox>(p + "Color");
        EXPECT_EQ(color.Text(), "None") << p;
        EXPECT_EQ(color.List(1), "Silver");
        Type(color, "Silver");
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
            EXPECT_EQ(bar.Text(), p == "clf" ? "Metal TB" : "2 Thru Gls T-Bars");
            Type(bar, "2 Thru Gls T-Bars w Pull");
            EXPECT_EQ(Get(t.section, "Tbar"), "2 Thru Gls T-Bars w Pull");
        }
    }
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
    EXPECT_TRUE(dialog.Frame1.Visible());
    EXPECT_EQ(dialog.tCu.Text(), "Kept");
}

TEST_F(DefaultsDialogTest, InHouseSeesOnlyTheOutOfSquareChoice) {
    dialog.Show();
    const double height = dialog.Height();
    dialog.Unload();
    home.Set("general", "InHouse", "True");
    home.Set("CUSTOMER", "CustomerNumber", "D-17");
    frmDefault inHouse;
    inHouse.Show();
    EXPECT_EQ(inHouse.Height(), height - 500);
    EXPECT_FALSE(inHouse.myTab.Visible());
    for (forms::Control* c : std::initializer_list<forms::Control*>{
             &inHouse.tCu, &inHouse.Factor(1), &inHouse.Labor(0), &inHouse.ckMetric, &inHouse.tNu})
        EXPECT_FALSE(c->Enabled()) << c->Name();
    EXPECT_TRUE(inHouse.SqCalcOpt(1).Enabled());
    EXPECT_EQ(inHouse.tNu.Text(), "D-17");
    inHouse.Unload();
}

}  // namespace
}  // namespace hubara
