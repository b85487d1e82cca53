// The shared dialogs as Fixara has them: no door in the panel strip, the
// plain towel bars whatever the handle with a margin of 2, "Center Vert".
#include <gtest/gtest.h>

#include <memory>

#include "heavyglass/common/dialogs/clamps.h"
#include "heavyglass/common/dialogs/defaults.h"
#include "heavyglass/common/dialogs/tests/dialog_fixture.h"
#include "heavyglass/common/dialogs/towel_bars.h"
#include "platform/ini/ini.h"

namespace heavyglass {
namespace {

class PanelOnlyDialogsTest : public testing::DialogTest {
  protected:
    PanelOnlyDialogsTest() : DialogTest(kFixara) { Unit().noDoor = true; }
    static void Panel(bool left, int slot, const char* kind, double width, double height = 80) {
        PanelSlot& s = (left ? Unit().LeftSlots : Unit().RightSlots)[slot];
        s.Kind = kind, s.Width = width, s.HeightL = s.HeightR = height;
    }
    frmTbars& OpenBars() {
        bars = std::make_unique<frmTbars>();
        bars->Show(forms::vbModal);
        return *bars;
    }
    static void PickFirst(frmTbars& d) {
        d.StripMouseMove(30, 40);
        d.StripClick();
    }
    std::unique_ptr<frmTbars> bars;
};

TEST_F(PanelOnlyDialogsTest, ThePlainBarsFitWithAMarginOfTwo) {
    Unit().DoorHandle = 12;  // a deluxe handle plays no part without a door
    const std::vector<std::tuple<double, std::vector<std::string>, const char*>> cases = {
        {20, {}, "This 20\" panel is too small for the smallest t-bar(18\")"},
        {21, {"18\" Tbar", "18\" BTB Tbar"}, ""},
        {26.5, {"18\" Tbar", "20\" Tbar", "24\" Tbar", "18\" BTB Tbar", "24\" BTB Tbar"}, ""}};
    for (const auto& [width, sizes, message] : cases) {
        Panel(true, 0, "Lev Inline", width);
        frmTbars& d = OpenBars();
        PickFirst(d);
        std::vector<std::string> offered;
        for (int i = 1; i < d.cmbTbarType.ListCount(); ++i)
            offered.push_back(d.cmbTbarType.List(i));
        EXPECT_EQ(offered, sizes) << width;
        EXPECT_EQ(d.Label3.Caption(), message) << width;
        d.Unload();
    }
}

TEST_F(PanelOnlyDialogsTest, CenterVertPutsTheBarHalfWayBetweenTheEdgeGaps) {
    Panel(true, 0, "Lev Inline", 30, 72);
    Panel(false, 0, "Open", 0);
    Unit().BtmGap = 0.375;
    Unit().TopGap = 0.1875;
    frmTbars& d = OpenBars();
    ASSERT_EQ(d.Strip().size(), 1u);  // no door, and an open end has no picture
    EXPECT_EQ(d.cmdHandle.Caption(), "Center Vert");
    PickFirst(d);
    d.cmdHandle.UserClick();
    EXPECT_EQ(d.txtTbarDistance2.Text(), "35.75");
}

// The first panel's inner end takes a wall clamp only where the other side
// starts at a plain wall, and only while the wall choice has clamps.
TEST_F(PanelOnlyDialogsTest, TheInnerEndTakesAWallClampAtThePlainWallBeyondIt) {
    run.host.AnswerOthers(std::string("OK"));
    Panel(true, 0, "Lev Inline", 30);
    Panel(true, 1, "Lev Return", 24);
    Unit().LeftSlots[0].Post = 180;
    Unit().LeftSlots[1].Post = 90;
    Unit().LeftSlots[2].Kind = "Wall";
    const struct {
        const char* other;
        int wall;
        bool offered;
    } cases[] = {
        {"Wall", 4, true}, {"Wall", 0, false}, {"Open", 4, false}, {"Wall  45 deg", 4, false}};
    for (const auto& c : cases) {
        Unit().RightSlots[0].Kind = c.other;
        Unit().AtWall = c.wall;
        frmClamps d;
        d.Show(forms::vbModal);
        d.StripMouseMove(110, 40);  // the inline, beside the return
        d.StripClick();
        ASSERT_EQ(d.ll.Caption(), "Lev Inline(0)L");
        d.cmbClampType.SetText("GTW Wall Mount");
        EXPECT_EQ(d.cmbClampLocation.FindEntry("Right(2)") > 0, c.offered)
            << c.other << " " << c.wall;
        d.Unload();
    }
}

// Reset Defaults takes back what the dialog set and nothing else the
// program keeps in its section.
TEST_F(PanelOnlyDialogsTest, ResetDefaultsDeletesOnlyTheDialogsKeys) {
    const std::string settings = Start().SettingsPath;
    const std::pair<const char*, const char*> kept[] = {{"KillQuote", "True"},
                                                        {"dealer_Quote", "10000"},
                                                        {"Itemize", "1"},
                                                        {"SDasSQFT_dealer", "True"},
                                                        {"HngEdge", "9"}};
    for (auto [key, value] : kept) modINI::WriteSetting("Fixara", key, value, settings);
    for (const char* key : {"CoverQuote", "CoverCutsheet", "KOVGlass"})
        modINI::WriteSetting("Fixara", key, "0", settings);
    HeavyGlassDefaults dialog;
    dialog.Load();
    dialog.resetDefaults_Click();
    for (auto [key, value] : kept)
        EXPECT_EQ(modINI::ReadIni("Fixara", key, "<gone>", settings), value) << key;
    for (const char* key : {"CoverQuote", "CoverCutsheet", "KOVGlass"})
        EXPECT_EQ(modINI::ReadIni("Fixara", key, "<gone>", settings), "<gone>") << key;
}

}  // namespace
}  // namespace heavyglass
