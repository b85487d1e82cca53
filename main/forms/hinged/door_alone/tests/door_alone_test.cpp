// The stand-alone, French and steam doors and the door kits driven through
// the script host on the recording fakes: the door height held without the
// threshold (the default, the stock-height question, the box emptied),
// the French leaf the price run sees, the non-standard threshold note, the
// steam door priced as full height, and the hybrid kit's height limit.
#include "main/forms/hinged/door_alone/door_alone_forms.h"
#include "main/forms/hinged/door_kit/door_kit_forms.h"
#include "main/forms/hinged/testing/hinged_scenario.h"
#include "main/library/cut_sheet_text.h"
#include "main/state/settings.h"
#include "platform/sys/testing/temp_folder.h"

namespace hubara {
namespace {

using testing::HingedRun;

// Entries and options that leave a door without findings (the colour last:
// its click shows the findings again).
constexpr const char* kPriceable =
    "type txtDoorWidth 30\nclick optFramed\npick DrGlass1 Clear\npick DrBead 1/4\n"
    "pick cmbColors Silver\n";

class DoorAloneTest : public testing::HingedFormTest {
  protected:
    // `before` answers what the form asks as it opens.
    HingedRun Open(const std::string& form, const std::string& scenario,
                   const std::string& before = "") {
        return Run(before + "open " + form + "\n" + scenario, RegisterDoorAloneForms,
                   RegisterDoorKitForms);
    }
};

TEST_F(DoorAloneTest, TheHeightBoxHoldsTheDoorWithoutItsThreshold) {
    sys::testing::TempFolder folder;
    struct Case {
        const char* what;
        const char* form;
        const char* defaultHeight;  // the settings' DoorH, or none
        std::string scenario;
        const char* expected;
    };
    const Case cases[] = {
        {"Fhd011f opens at the default less 1 3/16 on the 124 threshold", "Fhd011f", "70.9375",
         "print cmbUnitHeight\nprint optThold(6)\n", "cmbUnitHeight=69.75\noptThold(6)=True\n"},
        {"Fhd011f from NONE to 119 offers the stock height", "Fhd011f", nullptr,
         "click optThold(7)\ntype cmbUnitHeight 68.5625\n"
         "answer \"Do you want to adjust unit height\" -> Yes\n"
         "click optThold(5)\nprint cmbUnitHeight\nprint cmbUnitHeight.List\n",
         "cmbUnitHeight=69.75\ncmbUnitHeight.List(0)=65.75\ncmbUnitHeight.List(1)=69.75\n"
         "cmbUnitHeight.List(2)=73.75\ncmbUnitHeight.List(3)=78.75\n"
         "cmbUnitHeight.List(4)=82.75\n"},
        {"Fhd011f keeps the height when the question is refused", "Fhd011f", nullptr,
         "click optThold(7)\ntype cmbUnitHeight 68.5625\n"
         "answer \"Do you want to adjust unit height\" -> No\n"
         "click optThold(5)\nprint cmbUnitHeight\n",
         "cmbUnitHeight=68.5625\n"},
        {"Fhd011Sf with NONE empties the height box", "Fhd011Sf", nullptr,
         "type cmbUnitHeight 70\nclick optThold(7)\nprint cmbUnitHeight\n", "cmbUnitHeight=\n"},
    };
    for (const Case& c : cases) {
        Unit() = UnitState{};
        Unit().SettingsPath = folder / "Quorvex.ini";
        std::filesystem::remove(Unit().SettingsPath);
        if (c.defaultHeight)
            modINI::WriteSetting(modINI::kLmoHinge, "DoorH", c.defaultHeight, Unit().SettingsPath);
        // With a default height, ticking 124 at load asks about it at once.
        HingedRun r =
            Open(c.form, c.scenario,
                 c.defaultHeight ? "answer \"Do you want to adjust unit height\" -> No\n" : "");
        ASSERT_EQ(r.code, 0) << c.what << "\n" << r.err;
        EXPECT_EQ(r.out, c.expected) << c.what;
    }
}

TEST_F(DoorAloneTest, FrenchDoorsArePricedAsOneLeafAndKeepTheirOpening) {
    double pricedWidth = 0;
    HingedPrices().PriceUnit = [&] { pricedWidth = Unit().DoorWidth; };
    HingedRun refused = Open("Fhd011Ff",
                             "click OptCp(1)\ntype txtDoorWidth 60\nprint DGW\n"
                             "answer \"Correct errors before continuing\" -> OK\nclick Price\n");
    ASSERT_EQ(refused.code, 0) << refused.err;
    EXPECT_EQ(refused.out, "DGW=28 1/8\n");
    EXPECT_EQ(pricedWidth, 0);
    EXPECT_EQ(Unit().DoorWidth, 60);

    Unit() = UnitState{};
    HingedRun priced = Open("Fhd011Ff",
                            "click OptCp(1)\ntype txtDoorWidth 60\ntype cmbUnitHeight 72\n"
                            "pick DrGlass1 Clear\npick DrBead 1/4\npick cmbColors Silver\n"
                            "click Price\n");
    ASSERT_EQ(priced.code, 0) << priced.err;
    EXPECT_EQ(pricedWidth, 31.125);
    EXPECT_EQ(Unit().DoorWidth, 60);
}

// The stand-alone and steam doors open on the 124, so their note marks the
// 119 they offer besides it.
TEST_F(DoorAloneTest, TheNonStandardThresholdNoteByForm) {
    Commands().PrintCutSheet = [](const std::string&) {
        SharedControls::CutSheetText().clear();
        CurrentProductForm()->CsLayout();
    };
    const char* const kNote = "NON STANDARD THRESHOLD OPTION";
    struct Case {
        const char* form;
        const char* threshold;
        bool noted;
    } cases[] = {
        {"Fhd011f", "5", true},  {"Fhd011f", "6", false},  {"Fhd011f", "7", false},
        {"Fhd011Sf", "5", true}, {"Fhd011Sf", "6", false}, {"Fhd011Sf", "7", false},
    };
    for (const auto& [form, threshold, noted] : cases) {
        {
            Unit() = UnitState{};
            HingedRun r = Open(form, std::string("click optThold(") + threshold +
                                         ")\n"
                                         "answer \"The layout sketches\" -> OK\nclick Command1\n");
            ASSERT_EQ(r.code, 0) << form << threshold << r.err;
            const std::string& text = SharedControls::CutSheetText();
            EXPECT_EQ(text.find(kNote) != std::string::npos, noted) << form << threshold << text;
        }
    }
}

TEST_F(DoorAloneTest, ASteamDoorWithoutItsOptionsIsPricedAsFullHeight) {
    HingedRun r = Open("Fhd011Sf", std::string(kPriceable) +
                                       "type cmbUnitHeight 69.875\nclick Price\nprint lList\n");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "lList=$800.00\n");
    EXPECT_EQ(Unit().TransomOption, 1);
}

TEST_F(DoorAloneTest, TheHybridKitIsPricedUpTo81And1Eighth) {
    for (const auto& [height, priced] : {std::pair{"81.125", true}, std::pair{"81.25", false}}) {
        Unit() = UnitState{};
        calls.clear();
        HingedRun r = Open("Fhd010h", std::string("click OptCp(1)\n") + kPriceable +
                                          "type cmbUnitHeight " + height +
                                          "\nanswer \"Correct errors\" -> OK\n"
                                          "click Price\nprint txtError\n");
        ASSERT_EQ(r.code, 0) << height << r.err;
        EXPECT_EQ(Called("HybridDoorOnly"), priced) << height;
        EXPECT_EQ(r.out.find("! Door height parameter: 81 1/8 max.") != std::string::npos, !priced)
            << r.out;
    }
}

}  // namespace
}  // namespace hubara
