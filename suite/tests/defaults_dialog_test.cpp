// The shared discounts and defaults dialog on a small program of one product
// tab: the General tab written as each field is left, the factor and labour
// checks, the product tab written through the program's normaliser, its
// frame on the General frame's place, Reset Defaults and the in-house
// General-only dialog.
#include "suite/defaults_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/forms/testing/test_host.h"
#include "platform/ini/ini.h"
#include "platform/sys/testing/temp_folder.h"

namespace suite {
namespace {

// Builds a defaults dialog from a small made-up program description and drives it as a person
// would: type in a field, leave it, then read the settings file to see what was written. The
// settings file, the two output flags and the test host belong to the fixture, and the dialog
// works on them through the paths and pointers it is given. Settings a test wants the dialog to
// find are therefore written before it is shown.
class DefaultsDialogTest : public ::testing::Test {
  protected:
    // The guard is for a dialog that a test or a button has already unloaded. This body runs
    // before the members are destroyed, so the test host is still in place during Unload.
    ~DefaultsDialogTest() override {
        if (!dialog->IsUnloaded()) dialog->Unload();
    }
    std::unique_ptr<frmDefault> Open() {
        // Control names on the tab are the prefix and the key joined: sm and DoorW give smDoorW.
        // The check box has its own name, ckLong, and writes the key Long. OtherProgram has no tab
        // here, which lets a test see that a reset reaches sections beyond the tabs.
        DefaultsProgram program{
            .tabs = {{"Sample Line",
                      "sm",
                      "SampleLine",
                      {{.key = "Color", .label = "Color", .items = {"None", "Silver"}},
                       {.key = "DoorW",
                        .label = "Door Width",
                        .items = {"None", "24"},
                        .dimension = true}},
                      {{"ckLong", "Longer by default", "Long"}}}},
            .resetSections = {"SampleLine", "OtherProgram"}};
        DefaultsUnit unit{.SettingsPath = settings,
                          .MetricOutput = &metric,
                          .BothOutput = &both,
                          .NormalizeDimension = [](std::string& text) { text = "<" + text + ">"; }};
        return std::make_unique<frmDefault>(std::move(program), std::move(unit));
    }
    // Types into a box and leaves it, as a person would.
    void Type(forms::Control& box, const std::string& text) {
        box.SetFocus();
        box.Set("Text", text);
        // Fields are written as they are left, so moving the focus to another control is what sets
        // off the check and the write.
        dialog->cmdClose.SetFocus();
    }
    std::string Get(const char* section, const char* key) {
        // The fallback text sets a key that is absent apart from one stored empty.
        return modINI::ReadIni(section, key, "<missing>", settings);
    }
    void Set(const char* section, const char* key, const char* value) {
        modINI::WriteIni(section, key, value, settings);
    }

    sys::testing::TempFolder folder;
    const std::string settings = folder.Write("Settings/Quorvex.ini", "");
    bool metric = false, both = false;
    forms::testing::TestHost host;
    forms::ScopedHost scoped{host};
    // Declared last because Open() runs here and uses settings and the flags, which must exist by
    // then. It is also destroyed first, while the host is still there.
    std::unique_ptr<frmDefault> dialog = Open();
};

TEST_F(DefaultsDialogTest, GeneralTabWritesEachFieldAsItIsLeft) {
    dialog->Show();
    // The blanks around the name are trimmed before it is stored.
    Type(dialog->tCu, " Glass Works ");
    Type(dialog->tCi, "Dayton");
    Type(dialog->tSt, "OH");
    Type(dialog->Labor(0), "10");
    Type(dialog->Labor(1), "25");
    // The check boxes and the option are set without any move of the focus: a change of value is
    // enough to write them.
    dialog->ckHideList.SetValue(1);
    dialog->ckHideNet.SetValue(1);
    dialog->Get<forms::CheckBox>("ckHideLogo").SetValue(1);
    dialog->ckMetric.SetValue(1);
    dialog->ckBoth.SetValue(1);
    dialog->SqCalcOpt(1).SetValue(true);
    const std::pair<const char*, const char*> written[] = {
        {"Name", "Glass Works"}, {"City", "Dayton"}, {"State", "OH"},
        {"LaborPer", "10"},      {"LaborDol", "25"}, {"HideList", "1"},
        {"HideNet", "1"},        {"HideLogo", "1"},  {"OutSqCalc", "1"}};
    for (const auto& [key, value] : written) EXPECT_EQ(Get("CUSTOMER", key), value) << key;
    EXPECT_EQ(Get("General", "MetricOutput"), "1");
    EXPECT_EQ(Get("General", "BothOutput"), "1");
    // The running program's own flags follow along with the file, so the choice holds without the
    // settings being read again.
    EXPECT_TRUE(metric && both);
}

TEST_F(DefaultsDialogTest, FactorsAndLabourAreCheckedAndWrittenTogether) {
    Set("CUSTOMER", "StdFactor", ".8");
    Set("CUSTOMER", "LaborPer", "12");
    dialog->Show();
    struct Case {
        int box;
        const char* typed;
        const char* message;  // empty when accepted
    };
    // 3.5 is too high and 3 is accepted, 0.1 is too low and .5 is accepted. Text that is no number
    // has a message of its own.
    const Case cases[] = {{0, ".5", ""},
                          {1, "3.5", "Price factor not accepted"},
                          {2, "abc", "Enter price factor as decimal"},
                          {0, "0.1", "Price factor not accepted"},
                          {2, "3", ""}};
    // A refused box shows the stored factor again: the next accepted entry
    // writes all three boxes, and a refused one must not go out as 0.
    const char* shown[] = {".5", ".8", "1", ".5", "3"};
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // An answer is queued for refused entries alone. The full list of messages at the end of
        // the test shows that the accepted ones raised none.
        if (*c.message) host.Answer(c.message, "OK");
        Type(dialog->Factor(c.box), c.typed);
        EXPECT_EQ(dialog->Factor(c.box).Text(), shown[i]) << c.typed;
    }
    // Box 0 writes LmoFactor, box 1 StdFactor and box 2 TvnFactor. The later 0.1 in box 0 was
    // refused, so .5 is still stored.
    EXPECT_EQ(Get("CUSTOMER", "LmoFactor"), ".5");
    EXPECT_EQ(Get("CUSTOMER", "StdFactor"), ".8");
    EXPECT_EQ(Get("CUSTOMER", "TvnFactor"), "3");
    host.Answer("Labor value not accepted", "OK");
    Type(dialog->Labor(0), "-5");
    EXPECT_EQ(dialog->Labor(0).Text(), "12");
    // Zero is a valid labour value, while the negative one above was refused and the stored 12
    // came back.
    Type(dialog->Labor(1), "0");
    EXPECT_EQ(Get("CUSTOMER", "LaborPer"), "12");
    EXPECT_EQ(Get("CUSTOMER", "LaborDol"), "0");
    EXPECT_EQ(
        host.Messages(),
        (std::vector<std::string>{
            "Entry Error: Price factor not accepted", "Entry Error: Enter price factor as decimal",
            "Entry Error: Price factor not accepted", "Entry Error: Labor value not accepted"}));
}

TEST_F(DefaultsDialogTest, ProductTabLiesOnTheGeneralFrameAndWritesThroughTheNormaliser) {
    Set("CUSTOMER", "Name", "Kept");
    Set("OtherProgram", "user_Quote", "12");
    dialog->Show();
    forms::Frame& tab = *dialog->Frames.at(1);
    EXPECT_EQ(tab.Left(), dialog->Frame1.Left());
    EXPECT_EQ(tab.Top(), dialog->Frame1.Top());
    EXPECT_EQ(tab.Width(), dialog->Frame1.Width());
    EXPECT_EQ(tab.Height(), dialog->Frame1.Height());
    // The Close button has to stay below the product frame, or the frame would cover it.
    EXPECT_GT(dialog->cmdClose.Top(), tab.Top() + tab.Height());
    EXPECT_GE(dialog->ScaleWidth(), dialog->myTab.Width());

    // The tab index runs one ahead of the frame index: tab 2 shows Frames.at(1).
    dialog->myTab.SetSelectedIndex(2);
    EXPECT_TRUE(tab.Visible());
    EXPECT_FALSE(dialog->Frame1.Visible());
    auto& color = dialog->Get<forms::ComboBox>("smColor");
    EXPECT_EQ(color.Text(), "None");
    Type(color, "Silver");
    // The blanks go before the normaliser runs, or the file would hold them inside the brackets.
    // Color is not marked as a dimension and is stored as picked.
    Type(dialog->Get<forms::ComboBox>("smDoorW"), " 24 ");
    dialog->Get<forms::CheckBox>("ckLong").SetValue(1);
    EXPECT_EQ(Get("SampleLine", "Color"), "Silver");
    EXPECT_EQ(Get("SampleLine", "DoorW"), "<24>");
    EXPECT_EQ(Get("SampleLine", "Long"), "1");

    // Removes the sections listed in resetSections, OtherProgram included. CUSTOMER is not listed,
    // so the name survives, and the dialog goes back to the General tab.
    dialog->resetDefaults.Click();
    EXPECT_EQ(Get("SampleLine", "Color"), "<missing>");
    EXPECT_EQ(Get("OtherProgram", "user_Quote"), "<missing>");
    EXPECT_EQ(Get("CUSTOMER", "Name"), "Kept");
    EXPECT_TRUE(dialog->Frame1.Visible());
    EXPECT_FALSE(tab.Visible());
    EXPECT_EQ(dialog->tCu.Text(), "Kept");
}

// A settings file that takes no write: a default typed and Reset Defaults
// each tell the dealer what was not saved, and why.
TEST_F(DefaultsDialogTest, WritesTheSettingsFileRefusesAreTold) {
    // Stored while the file can still be written, so the last line can tell that neither the
    // refused edit nor the refused reset changed it.
    Set("SampleLine", "Color", "None");
    dialog->Show();
    dialog->myTab.SetSelectedIndex(2);
    std::filesystem::permissions(settings, std::filesystem::perms::owner_read);
    const std::string why = ": " + settings + " is read-only for this user.";
    // The answer is matched on a part of the message. The whole text is compared below.
    host.Answer("The setting Color", "OK");
    Type(dialog->Get<forms::ComboBox>("smColor"), "Silver");
    // Calling back() on an empty list is undefined, so the test stops here if no box came up.
    ASSERT_FALSE(host.Boxes().empty());
    EXPECT_EQ(host.Boxes().back().text,
              "The setting Color of section [SampleLine] could not be saved in " + settings + why);
    host.Answer("The section [SampleLine]", "OK");
    dialog->resetDefaults.Click();
    // The box is about SampleLine. OtherProgram is in resetSections too, but the test puts no such
    // section in the file.
    EXPECT_EQ(host.Boxes().back().text,
              "The section [SampleLine] could not be saved in " + settings + why);
    // Write permission is given back before the temporary folder is removed.
    std::filesystem::permissions(
        settings, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(Get("SampleLine", "Color"), "None");
}

TEST_F(DefaultsDialogTest, InHouseSeesOnlyTheOutOfSquareChoice) {
    dialog->Show();
    // The ordinary height is measured first, as the in-house dialog is checked against it: 500
    // less.
    const double height = dialog->Height();
    // Unloaded by hand because the pointer is about to be replaced, and the fixture's destructor
    // sees just the last dialog.
    dialog->Unload();
    Set("general", "InHouse", "True");
    Set("CUSTOMER", "Number", "D-17");
    // Built again after InHouse is stored, so the new dialog opens with the setting in force.
    dialog = Open();
    dialog->Show();
    EXPECT_EQ(dialog->Height(), height - 500);
    EXPECT_FALSE(dialog->myTab.Visible());
    EXPECT_FALSE(dialog->Frames.at(1)->Visible());
    // A sample from the groups of the General tab: name, factor, labour, output and number. The
    // number is locked but must still show its stored value.
    for (forms::Control* c : std::initializer_list<forms::Control*>{
             &dialog->tCu, &dialog->Factor(1), &dialog->Labor(0), &dialog->ckMetric, &dialog->tNu})
        EXPECT_FALSE(c->Enabled()) << c->Name();
    EXPECT_TRUE(dialog->SqCalcOpt(1).Enabled());
    EXPECT_EQ(dialog->tNu.Text(), "D-17");
}

}  // namespace
}  // namespace suite
