// Set-up of the five bypass lines: their lists, door and handle styles, the
// towel-bar choices with their defaults and the dealer's defaults of each
// line's settings section.
#include "main/library/bypass_setup.h"

#include <gtest/gtest.h>

#include "main/forms/names.h"
#include "main/library/tests/options_fixture.h"

namespace hubara::testing {
namespace {

using namespace SharedControls;
using Items_ = std::vector<std::string>;

// A bypass line's heights are codes, not lengths: its forms bring their own
// height handler in place of the length check every form is given.
class BypassTestForm : public SetUpTestForm {
  public:
    using SetUpTestForm::SetUpTestForm;

  protected:
    // Removes both handlers before the base set-up runs, so that handlers put in by that set-up
    // stay in place. With the length check left on, a code such as "JM" would be treated as a
    // length. The box is looked up by name and skipped if the form has none.
    void SetUpForm() override {
        if (auto* height = Find<forms::ComboBox>(names::cmbUnitHeight)) {
            height->Click = nullptr;
            height->LostFocus = nullptr;
        }
        SetUpTestForm::SetUpForm();
    }
};

// The blocks that the tests below read on top of the default ones; a form built without them would
// have no towel-bar, jamb or wall-plumb boxes to check.
TestFormBlocks BypassBlocks() {
    TestFormBlocks b;
    b.bypassTowelBars = b.tjambs = b.wallPlumb = true;
    return b;
}

TEST_F(OptionsTest, LmbFormWithoutSettings) {
    BypassTestForm form("Lmb010f", BypassBlocks(), InitLmbForm);
    // Set to true beforehand so that the last check proves that opening an Lmb form clears it; the
    // Tvb test does the same and expects it to stay.
    Unit().DoorBeadChosen = true;
    Open(form);
    EXPECT_EQ(Items(form.door->cmbUnitHeight), (Items_{"JN", "JM", "JR", "JRM", "JRW"}));
    EXPECT_EQ(Items(form.doorGlass->DrGlass1),
              (Items_{"Aquatex", "Pattern 62", "Rain", "KD", "Clear"}));
    EXPECT_EQ(Items(form.doorGlass->DrBead), (Items_{"3/16", "1/4"}));
    // KD alone is listed while no PanelG setting exists; BypassDefaultsOfTheLinesSection shows
    // "Clear" being added by one.
    EXPECT_EQ(Items(form.panelGlass->PnGlass1), Items_{"KD"});
    EXPECT_EQ(Items(form.panelGlass->PnBead), (Items_{"3/16", "1/4"}));
    EXPECT_EQ(Items(form.tjambs->cmbTjambs), (Items_{"0", "1", "2", "3"}));
    EXPECT_EQ(form.bypassTowelBars->TBoptions.ListCount(), 17);
    EXPECT_EQ(form.bypassTowelBars->TBoptions.Text(), "Metal TB");
    EXPECT_EQ(form.wallPlumb->cmbLeftWallPlumb.ListCount(), 15);
    EXPECT_EQ(form.wallPlumb->cmbRightWallPlumb.Text(), "0");
    EXPECT_EQ(form.menus->mnuSave.Caption(), "Export");
    EXPECT_EQ(Unit().DoorStyle, 4);
    // The side codes that go with "Metal TB": in TowelBarSideCode 3 is the finger pull and 2 the
    // metal T-bar, both knock-on.
    EXPECT_EQ(Unit().TowelBarLeft, 3);
    EXPECT_EQ(Unit().TowelBarRight, 2);
    EXPECT_FALSE(Unit().DoorBeadChosen);
}

TEST_F(OptionsTest, FramedLinesListsAndHandleStyles) {
    struct Case {
        const char* name;
        // The line's own set-up function, handed to the form, so one loop can cover three lines.
        void (*init)();
        Items_ beads, heights;
        int handleStyle;
        int towelBars;
    };
    // The height codes in the order of the lines' height tables, not by height.
    const Case cases[] = {
        {"Lqb010f", InitLqbForm, {"1/8", "5/32", "3/16", "1/4"}, {"VR", "VN", "VM", "VRM"}, 0, 2},
        {"Oxb010f", InitOxbForm, {"1/8", "5/32", "3/16"}, {"GR", "GN", "GM", "GRM"}, 9, 0},
        {"Hvb010f", InitHvbForm, {"1/8", "5/32", "3/16", "1/4"}, {"BR", "BN", "BM", "BRM"}, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A starting value that Lqb must replace with 0 and Hvb with 2, while an Oxb form ends
        // with 9.
        Unit().HandleStyle = 9;
        BypassTestForm form(c.name, BypassBlocks(), c.init);
        Open(form);
        EXPECT_EQ(Items(form.doorGlass->DrBead), c.beads);
        EXPECT_EQ(Items(form.door->cmbUnitHeight), c.heights);
        EXPECT_EQ(Items(form.panelGlass->PnGlass1), Items_{"KD"});
        EXPECT_EQ(Unit().DoorStyle, 5);
        EXPECT_EQ(Unit().HandleStyle, c.handleStyle);
        EXPECT_EQ(form.bypassTowelBars->TBoptions.ListCount(), c.towelBars);
        EXPECT_EQ(form.wallPlumb->cmbLeftWallPlumb.ListCount(), 0);
        // Closes the form before the next round builds another one on the same Unit() state.
        form.Unload();
    }
}

// The other lines offer more finishes, such as the "O R Bronze" that the Lmb settings test
// selects; here the list must shrink to one.
TEST_F(OptionsTest, OxbOffersSilverOnly) {
    BypassTestForm form("Oxb010f", BypassBlocks(), InitOxbForm);
    Open(form);
    EXPECT_EQ(Items(form.finish->cmbColors), Items_{"Silver"});
}

TEST_F(OptionsTest, TvbFormWithoutSettings) {
    BypassTestForm form("Tvb010f", BypassBlocks(), InitTvbForm);
    Unit().DoorBeadChosen = true;
    Open(form);
    EXPECT_EQ(form.door->cmbUnitHeight.ListCount(), 8);
    // Without settings this line lists no door glass at all, unlike Lmb with its five.
    EXPECT_EQ(form.doorGlass->DrGlass1.ListCount(), 0);
    EXPECT_EQ(Items(form.doorGlass->DrBead), (Items_{"1/4", "3/8"}));
    EXPECT_EQ(form.bypassTowelBars->TBoptions.ListCount(), 13);
    EXPECT_EQ(form.bypassTowelBars->TBoptions.Text(), "2 Thru Gls T-Bars");
    EXPECT_EQ(Unit().DoorStyle, 4);
    EXPECT_TRUE(Unit().DoorBeadChosen);  // left as it was on this line
}

TEST_F(OptionsTest, BypassDefaultsOfTheLinesSection) {
    // The settings must be in place before Open, which applies them. Lmb forms read the section
    // "LmzBypass", so the Gold stored under "LqzBypass" must not reach the colour box.
    Set("LmzBypass", "PanelG", "Clear");
    Set("LmzBypass", "Color", "O R Bronze");
    Set("LmzBypass", "DoorH", "JM");
    Set("LmzBypass", "Tbar", "2 Thru Gls T-Bars");
    Set("LmzBypass", "TbarL", "Thru Glass 24\" Deluxe");
    // A text that matches no towel bar is not an error: the right side gets code 0, while the left
    // text above gives 10.
    Set("LmzBypass", "TbarR", "nothing known");
    Set("LqzBypass", "Color", "Gold");  // another line's section
    BypassTestForm form("Lmb010f", BypassBlocks(), InitLmbForm);
    Open(form);
    // The set glass is added after KD and also selected, rather than replacing the list.
    EXPECT_EQ(Items(form.panelGlass->PnGlass1), (Items_{"KD", "Clear"}));
    EXPECT_EQ(form.panelGlass->PnGlass1.Text(), "Clear");
    EXPECT_EQ(form.finish->cmbColors.Text(), "O R Bronze");
    EXPECT_EQ(form.door->cmbUnitHeight.Text(), "JM");
    EXPECT_EQ(form.bypassTowelBars->TBoptions.Text(), "2 Thru Gls T-Bars");
    EXPECT_EQ(Unit().TowelBarLeft, 10);
    EXPECT_EQ(Unit().TowelBarRight, 0);
}

// Texts must match exactly: "Thru Glass 24\" Deluxe" gives 10, but without the inch mark it gives
// 0, as does an empty text. "None" is a choice of its own with code 1, so 0 stands for unknown and
// not for no bar.
TEST(TowelBarSideCodes, ByText) {
    const std::pair<const char*, int> cases[] = {{"None", 1},
                                                 {"Metal T-bar knock-on", 2},
                                                 {"Finger Pull knock-on", 3},
                                                 {"Thru Glass 24\" Deluxe", 10},
                                                 {"Single Sided 8\" Pull", 16},
                                                 {"Thru Glass 24 Deluxe", 0},
                                                 {"", 0}};
    for (const auto& [text, code] : cases) EXPECT_EQ(TowelBarSideCode(text), code) << text;
}

}  // namespace
}  // namespace hubara::testing
