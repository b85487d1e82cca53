// frmPanelOnly on the delivered data: its commands, checks and layout.
#include "heavyglass/panel/frm_panel_only.h"

#include <gtest/gtest.h>

#include "heavyglass/common/glass/glass_limits.h"
#include "heavyglass/common/glass/glass_pricing.h"
#include "heavyglass/common/scene/scene.h"
#include "heavyglass/panel/fixara_program.h"
#include "heavyglass/panel/tests/panel_form_fixture.h"
#include "platform/forms/program.h"
#include "platform/ini/ini.h"

namespace heavyglass {
namespace {

using SharedVariables::Unit;

class PanelOnlyFormTest : public testing::PanelFormTest {
  protected:
    PanelOnlyFormTest() { forms::SetRegistry(spec.forms); }
    ~PanelOnlyFormTest() override { forms::SetRegistry(nullptr); }
    const forms::ProgramSpec spec = FixaraProgram();
};

TEST_F(PanelOnlyFormTest, StartOverShowsTheStartFormForANewUnit) {
    frmPanelOnly& f = Form();
    FillUnit(f);
    f.commands.cmdStartOver.Click();
    EXPECT_EQ(Open(), nullptr);
    ASSERT_NE(host.ActiveForm(), nullptr);
    EXPECT_EQ(host.ActiveForm()->Name(), "StartDoor");
    EXPECT_EQ(Unit().LeftSlots[0].Kind, "");
}

// The fixed panels' wording of the least width: mitered or polished.
TEST(PanelOnlyChecks, ANarrowPanelCannotBeMiteredOrPolished) {
    testing::ProgramRun run{kFixara};
    struct Case {
        const char* width;
        bool mitered;
        const char* line;
    };
    for (const Case& c :
         {Case{"4", true, "! Panels smaller than 5 can not be mitered. Minimum Width Exception"},
          {"4.9375", false, "! Panels smaller than 5 can not be polished. Minimum Width Exception"},
          {"5", true, ""}})
        EXPECT_EQ(glass::CheckMinPolishWidth(c.width, c.mitered, "Clear"), c.line) << c.width;
}

TEST_F(PanelOnlyFormTest, LitesPartsAndManualClampsAreChecked) {
    frmPanelOnly& f = Form();
    FillUnit(f);
    UnitState& u = Unit();
    auto boxes = [&] {
        f.display();
        return f.limits.txtError.Text() + f.limits.txtWarn.Text();
    };
    EXPECT_EQ(boxes().find("! Panels smaller"), std::string::npos) << boxes();
    // A 4 in return, mitered at its post.
    u.LeftSlots[1].Width = 4;
    u.LeftSlots[1].MiterGlass = true;
    EXPECT_NE(boxes().find("! Panels smaller than 5 can not be mitered."), std::string::npos);
    u.LeftSlots[1].Width = 24.5;
    u.LeftSlots[1].MiterGlass = false;

    // A 150 in inline on a low channel: a channel piece beyond its stock
    // length, and a lite too heavy to supply.
    u.LeftSlots[0].Width = 150;
    f.edges.optBtm(1).SetValue(true);
    const std::string big = boxes();
    EXPECT_NE(big.find("! Part: TVU038 - Length required: 152 - Max is 144\""), std::string::npos)
        << big;
    EXPECT_NE(big.find("! Glass in this unit is heavier than KOV will supply. (419.54)"),
              std::string::npos);
    u.LeftSlots[0].Width = 30;
    f.edges.optBtm(0).SetValue(true);

    // The dealer's clamps: a bottom clamped by one clamp on a 30 in panel.
    u.manualClamps = true;
    f.edges.optBtm(4).SetValue(true);
    u.ManualClamps = {{"Left panel(0)", "GTW Clamp", "Bottom(4)", "4", "Left(1)"}};
    EXPECT_NE(boxes().find("! Left panel(1) clamps on bottom/seat: Two required ."),
              std::string::npos);
}

// The finishes and the 1/2 in glass the maker offers no part in, and the
// towel bars against their own panels.
TEST_F(PanelOnlyFormTest, HardwareAndTowelBarsAreHeldToWhatTheMakerOffers) {
    frmPanelOnly& f = Form();
    FillUnit(f);
    UnitState& u = Unit();
    auto errors = [&] {
        f.display();
        return f.limits.txtError.Text();
    };
    auto has = [&](const std::string& line) {
        return errors().find(line + "\r\n") != std::string::npos;
    };
    const std::string btb = "! Back-to-back T-bars not available in ";
    u.ManualTbars = {
        {.PanelLoc = "Left panel(0)", .Span = 18, .FromSide = 4, .FromBottom = 40, .BTB = true}};
    struct Finish {
        int index;
        const char* name;
        bool noBackToBack, noHalfInchChannel;
    };
    f.edges.optBtm(1).SetValue(true);  // a low channel
    for (const Finish& c : {Finish{1, "Polished Brass", true, true},
                            {4, "Polished Nickel", true, true},
                            {5, "Matte Black", false, false},
                            {0, "Silver", false, false}}) {
        f.cmbColor.SetListIndex(c.index);
        u.TvnPnlHalf = u.LPnlHalf = u.RPnlHalf = true;
        EXPECT_EQ(has(btb + c.name), c.noBackToBack) << c.name;
        EXPECT_EQ(has("! 1/2 inch u-channels are not available in " + std::string(c.name) + " "),
                  c.noHalfInchChannel)
            << c.name;
        u.TvnPnlHalf = u.LPnlHalf = u.RPnlHalf = false;
        EXPECT_EQ(errors().find("u-channels"), std::string::npos) << c.name;
    }
    // A deleted bar is no bar.
    f.cmbColor.SetListIndex(1);
    u.ManualTbars[0].Deleted = true;
    EXPECT_EQ(errors().find(btb), std::string::npos);

    // On the 30 in inline a bar may reach 28.5 in from its side.
    u.ManualTbars = {{.PanelLoc = "Left panel(0)", .Span = 18, .FromSide = 10.5, .FromBottom = 40}};
    EXPECT_FALSE(has("! T-bar is too wide, Left panel(0)"));
    u.ManualTbars[0].FromSide = 10.5625;
    EXPECT_TRUE(has("! T-bar is too wide, Left panel(0)"));

    // Large wall clamps, offset clips and closed glass clamps by finish.
    u.ManualTbars.clear();
    u.LargeWallClamps = true;
    EXPECT_TRUE(has("! Large wall clamps not available in Polished Brass "));
    f.cmbColor.SetListIndex(5);
    EXPECT_FALSE(has("! Large wall clamps not available in Matte Black "));
    f.menus.mnuIncludeGTG->SetChecked(true);
    u.GtgOpenClosed = 1;
    EXPECT_TRUE(has("! GTG Closed Clamps not available in Matte Black "));
}

TEST_F(PanelOnlyFormTest, KdGlassMakesEveryPanelGlassAgainAndKeepsTheSlots) {
    frmPanelOnly& f = Form();
    FillUnit(f);
    UnitState& u = Unit();
    u.LeftSlots[1].GlassKD = u.RightSlots[6].GlassKD = true;
    f.loading = true;  // a unit being loaded keeps its own flags
    f.cmbDrGlass.SetText("KD");
    EXPECT_TRUE(u.LeftSlots[1].GlassKD);
    f.loading = false;
    f.cmbDrGlass.SetText("Clear");
    f.cmbDrGlass.SetText("KD");
    for (const auto* side : {&u.LeftSlots, &u.RightSlots}) {
        ASSERT_EQ(side->size(), static_cast<size_t>(kSlotCount));
        for (const PanelSlot& s : *side) EXPECT_FALSE(s.GlassKD);
    }
    EXPECT_EQ(u.LeftSlots[1].Width, 24.5);
}

// The unit height on the form moves every panel with it, unless a panel's
// glass would be too tall; a word is no height.
TEST_F(PanelOnlyFormTest, ANewUnitHeightMovesThePanelsOrIsRefused) {
    frmPanelOnly& f = Form();
    FillUnit(f);
    UnitState& u = Unit();
    forms::TextBox& box = f.txtUnitHeight;
    box.GotFocus();
    box.SetText("84.01");
    box.LostFocus();
    EXPECT_EQ(box.Text(), "84.0625");
    EXPECT_DOUBLE_EQ(u.LeftSlots[0].HeightR, 84.0625);
    EXPECT_DOUBLE_EQ(u.LeftSlots[1].HeightL, 84.0625);
    box.GotFocus();
    box.SetText("131");  // Clear is held to 130
    host.Answer("! Glass height exceeded for Clear glass.", "OK");
    box.LostFocus();
    EXPECT_EQ(box.Text(), "84.0625");
    EXPECT_DOUBLE_EQ(u.LeftSlots[0].HeightR, 84.0625);
    box.GotFocus();
    box.SetText("abc");
    host.Answer("100  Invalid number format", "OK");
    host.Answer("Height Not a valid 16th", "OK");
    box.LostFocus();
    EXPECT_EQ(box.Text(), "0");
    EXPECT_EQ(host.Boxes().back().text, "Height Not a valid 16th");
    EXPECT_DOUBLE_EQ(u.LeftSlots[0].HeightR, 84.0625);
}

// The dealer's switch is kept per user and comes back with the next form.
TEST_F(PanelOnlyFormTest, TheStockLiteSquareFootSwitchIsTheDealersOwn) {
    frmPanelOnly& f = Form();
    forms::Menu& sqft = *f.menus.mnuSDasSQFT;
    EXPECT_FALSE(sqft.Checked());
    sqft.Click();
    EXPECT_EQ(modINI::ReadIni("Fixara", "SDasSQFT_" + Start().UserName, "", Start().SettingsPath),
              "True");
    FillUnit(f);
    f.commands.cmdStartOver.Click();
    EXPECT_TRUE(Form().menus.mnuSDasSQFT->Checked());
    // The File menu holds the itemizing switch beside it; the glass prices
    // stand on the bar, and there is no Pricing menu.
    const MenuBlock& m = Form().menus;
    EXPECT_EQ(m.ckItemizePrice->ParentMenu(), m.mnuSDasSQFT->ParentMenu());
    EXPECT_EQ(m.ckItemizePrice->ParentMenu()->Name(), "mnuFile");
    EXPECT_EQ(m.gp->ParentMenu(), nullptr);
    EXPECT_EQ(m.mnuPricing, nullptr);
}

TEST_F(PanelOnlyFormTest, AKdPanelGoesUnpriced) {
    frmPanelOnly& f = Form();
    FillUnit(f);
    Unit().LeftSlots[1].GlassKD = true;
    f.display();
    // Lites from the outermost left inward: the return is lite 1.
    const auto& table = mGlass::GlassPriceTable();
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[1][1], "");
    EXPECT_NE(table[2][1], "");
}

// The preview without a door: the header over the inline panels alone, the
// first panel's inner end at the other side's wall, an open end no panel.
TEST_F(PanelOnlyFormTest, ThePreviewRunsFromTheCentreLine) {
    frmPanelOnly& f = Form();
    FillUnit(f);
    f.edges.optTop(kHeader).SetValue(true);
    const scene::PlanModel& m = scene::Scene();
    EXPECT_TRUE(m.Rules.PanelsOnly);
    EXPECT_DOUBLE_EQ(m.Unit.HeaderFrom, -30);
    EXPECT_DOUBLE_EQ(m.Unit.HeaderLength, 30);
    ASSERT_EQ(m.Elements.size(), 2u);  // the open end adds nothing
    EXPECT_FALSE(m.Elements[0].InnerEndAtWall);
    testing::Pick(f.panels.cmbRightOfDoor(0), "Wall");
    ASSERT_EQ(m.Elements.size(), 2u);
    EXPECT_TRUE(m.Elements[0].InnerEndAtWall);
    EXPECT_FALSE(m.Elements[1].InnerEndAtWall);
}

// Rain in 1/2 in glass on the maker's glass: one line for all panels.
TEST_F(PanelOnlyFormTest, HalfInchRainIsRefusedOnce) {
    frmPanelOnly& f = Form();
    FillUnit(f);
    UnitState& u = Unit();
    u.TvnPnlHalf = u.LPnlHalf = u.RPnlHalf = true;
    f.cmbDrGlass.SetText("Rain");
    f.display();
    const std::string text = f.limits.txtError.Text();
    const std::string line = "! 1/2\" Panel glass not available in Rain";
    const size_t at = text.find(line);
    ASSERT_NE(at, std::string::npos) << text;
    EXPECT_EQ(text.find(line, at + 1), std::string::npos) << text;
    f.ckKOVglass.SetValue(forms::vbUnchecked);  // the customer's glass
    f.display();
    EXPECT_EQ(f.limits.txtError.Text().find(line), std::string::npos);
}

}  // namespace
}  // namespace heavyglass
