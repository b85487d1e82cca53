// frmPanelOnly on the delivered data: its commands, checks and layout.
#include "heavyglass/panel/frm_panel_only.h"

#include <gtest/gtest.h>

#include "heavyglass/common/glass/glass_limits.h"
#include "heavyglass/panel/fixara_program.h"
#include "heavyglass/panel/tests/panel_form_fixture.h"
#include "platform/forms/program.h"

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

}  // namespace
}  // namespace heavyglass
