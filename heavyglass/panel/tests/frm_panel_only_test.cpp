// frmPanelOnly on the delivered data: its commands, checks and layout.
#include "heavyglass/panel/frm_panel_only.h"

#include <gtest/gtest.h>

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
    f.cmdStartOver.Click();
    EXPECT_EQ(Open(), nullptr);
    ASSERT_NE(host.ActiveForm(), nullptr);
    EXPECT_EQ(host.ActiveForm()->Name(), "StartDoor");
    EXPECT_EQ(Unit().LeftSlots[0].Kind, "");
}

}  // namespace
}  // namespace heavyglass
