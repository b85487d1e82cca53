// The shared options and defaults dialogs with Turnara's rows: base plates,
// the panel clamps' whole inches, the 6-inch pull, the door gaps.
#include <gtest/gtest.h>

#include <memory>

#include "heavyglass/common/dialogs/defaults.h"
#include "heavyglass/common/dialogs/door_deducts.h"
#include "heavyglass/common/dialogs/options.h"
#include "heavyglass/common/dialogs/tests/options_dialog_fixture.h"
#include "heavyglass/common/profile/program.h"
#include "heavyglass/pivot/mod_turnara.h"
#include "heavyglass/pivot/turnara_program.h"
#include "platform/ini/ini.h"

namespace heavyglass {
namespace {

// Runs the shared options dialog as Turnara's, on the unit and settings file that each test
// prepares before it calls Open.
class TurnaraDialogsTest : public testing::OptionsDialogTest {
  protected:
    TurnaraDialogsTest() : OptionsDialogTest(kTurnara) {
        TurnaraProgram();  // the program's own steps
    }
    // Emptied again so that a step put in place during one test does not stay for the next.
    ~TurnaraDialogsTest() override { NotchPictureStep() = {}; }
};

TEST_F(TurnaraDialogsTest, TheBasePlatesFollowTheFinish) {
    Unit().ColorCode = 8;
    Setting("Plate", "Black");
    frmOptions& d = Open();
    EXPECT_EQ(d.Caption(), "Tevana Pivot  Options");
    EXPECT_TRUE(d.fraBasePlate.Visible());
    EXPECT_EQ(d.BasePlateOpt(0).Caption(), "Standard (Black)");
    EXPECT_FALSE(d.BasePlateOpt(3).Visible());
    // The plate comes from the setting even though the finish hides its button, so button 3 being
    // out of sight must not reset the unit's 3.
    EXPECT_EQ(Unit().BasePlate, 3);  // hidden, yet the setting's
    d.BasePlateOpt(4).UserClick();
    EXPECT_EQ(Unit().BasePlate, 4);
    d.Unload();
    Unit().ColorCode = 7;
    // With the options confirmed, the dialog opens on the unit's own plate 4; the setting, still
    // "Black", would give 3 again.
    Unit().OptionsConfirmed = true;
    frmOptions& again = Open();
    EXPECT_EQ(again.BasePlateOpt(0).Caption(), "Standard (White)");
    EXPECT_TRUE(again.BasePlateOpt(4).Value());
}

TEST_F(TurnaraDialogsTest, ThePanelClampsStandWholeInchesSixToTen) {
    Setting("HngEdge", "7");
    frmOptions& d = Open();
    forms::TextBox& edge = d.Get<forms::TextBox>("hEdge");
    EXPECT_EQ(d.Get<forms::Label>("lblHEdge").Caption(), "Panel clamps from top/btm edge");
    EXPECT_EQ(edge.Text(), "7");
    // Halves go to the even inch, so 7.5 becomes 8 but 6.5 becomes 6. Text that is no number gives
    // 8, which is neither the 6 of the row before nor the 7 of the setting.
    const std::pair<const char*, double> kept[] = {{"9", 9}, {"7.5", 8}, {"6.5", 6}, {"x", 8}};
    for (auto [text, inches] : kept) {
        Type(edge, text);
        EXPECT_DOUBLE_EQ(Unit().ClampEdge, inches) << text;
    }
    // Out of range is refused with a message, not clamped to 10: the unit still holds the 8 left
    // by the last row.
    Type(edge, "11");
    EXPECT_EQ(Shown().back(), "Enter a value between 6 and 10");
    EXPECT_EQ(run.host.Boxes().back().title, "Clamp From Edge");
    EXPECT_DOUBLE_EQ(Unit().ClampEdge, 8);
    EXPECT_FALSE(d.transOpt.Visible());
}

TEST_F(TurnaraDialogsTest, TheSixInchPullAndTheEdgeOfOneInch) {
    product.txtDrHeight.SetText("60");
    frmOptions& d = Open();
    EXPECT_EQ(d.sSpan.Text(), "6");
    d.CPullOpt2.UserPick(8);
    // 27 puts the 6-inch pull in the middle of the 60-inch door: (60 - 6) / 2.
    EXPECT_EQ(d.sRise.Text(), "27");
    d.sEdge.SetText("1.5");
    d.cmdContinue.UserClick();
    EXPECT_FALSE(d.IsLoaded());
    EXPECT_TRUE(Unit().OptionsConfirmed);
}

TEST_F(TurnaraDialogsTest, DoorDeductsOpenWhateverTheHinge) {
    frmOptions& d = Open();
    Unit().HngType = -1;
    EXPECT_TRUE(DeductsOpened(d));
}

TEST_F(TurnaraDialogsTest, TheSoffitTopGapOfTheDefaultsReachesTheNextDoor) {
    HeavyGlassDefaults defaults;
    defaults.Show(forms::vbModal);
    defaults.myTab.SetSelectedIndex(3);
    // The door page is dereferenced from here on, so the test stops if choosing its tab has not
    // produced one.
    ASSERT_TRUE(defaults.Door);
    EXPECT_EQ(defaults.Door->Box("btmGap").Text(), "0.375");
    EXPECT_EQ(defaults.Door->Box("Deduct").Text(), "0.375");
    // The notch half shows a series' notch and stores nothing typed there.
    EXPECT_TRUE(defaults.Door->fraNotch.Visible());
    forms::ComboBox& hole = defaults.Door->Box("mNchHole");
    EXPECT_EQ(hole.Text(), "0.625");
    // The text is typed and the focus then moved on, as a dealer would leave the box. Reading back
    // the fallback "none" proves that the key was never written.
    hole.SetFocus();
    hole.UserText("3/4");
    defaults.MoveFocus(defaults.NextInTabOrder(&hole));
    EXPECT_EQ(modINI::ReadIni("Turnara", "StdNchHole", "none", Start().SettingsPath), "none");
    EXPECT_DOUBLE_EQ(modTurnara::DoorTopGap(0), 0.5);
    forms::ComboBox& top = defaults.Door->Box("topGap");
    top.SetFocus();
    top.UserText("3/4");
    defaults.MoveFocus(defaults.NextInTabOrder(&top));
    EXPECT_DOUBLE_EQ(modTurnara::DoorTopGap(0), 0.75);
    // The header style's gap follows the same entry, an inch larger: 0.75 for style 0 gives 1.75
    // here.
    EXPECT_DOUBLE_EQ(modTurnara::DoorTopGap(modTurnara::kCurbToHeader), 1.75);
    EXPECT_DOUBLE_EQ(Unit().drTopGap, 0);  // the unit on the counter keeps its own
    defaults.Unload();
}

}  // namespace
}  // namespace heavyglass
