// The product-form contract: the life cycle every configuration form runs,
// how shared code reaches the open form and skips a control it lacks, the
// rules keyed on the form name, and the names the blocks give their controls.
#include <gtest/gtest.h>

#include "main/forms/names.h"
#include "main/forms/product_line.h"
#include "main/forms/testing/program_state.h"
#include "main/forms/testing/test_product_form.h"
#include "main/state/shared_variables.h"
#include "platform/forms/host.h"

namespace hubara {
namespace {

using testing::TestFormBlocks;
using testing::TestProductForm;

// Records the order of the load steps.
class OrderedForm : public TestProductForm {
  public:
    // The bare set is enough here, since the test looks only at the order of calls and not at
    // controls.
    OrderedForm() : TestProductForm("Fhd035f", TestFormBlocks::Bare()) {}
    // Both overrides record their name and do nothing else. Display is recorded by TestProductForm
    // in the same list, which is what lets one vector show the order of all three.
    void SetUpForm() override { calls.push_back("SetUpForm"); }
    void SetDefaults() override { calls.push_back("SetDefaults"); }
};

// Gives each test a host of its own and a program state that is reset on both sides, so a test
// neither inherits values from an earlier one nor leaves its own behind.
class ProductFormTest : public ::testing::Test {
  protected:
    void SetUp() override { hubara::testing::ResetProgramState(); }
    void TearDown() override { hubara::testing::ResetProgramState(); }
    forms::Host host_;
    // Declared after host_, so it is destroyed first and the host outlives the scope that refers
    // to it. Swapping the two members would break that.
    forms::ScopedHost scoped_{host_};
};

TEST_F(ProductFormTest, LoadMakesTheFormActiveAndRunsSetUpDefaultsThenDisplay) {
    OrderedForm form;
    form.Load();
    EXPECT_EQ(Unit().ActiveForm, &form);
    EXPECT_EQ(CurrentProductForm(), &form);
    // Compares the whole vector, so an extra or repeated call fails the test as well as a wrong
    // order.
    EXPECT_EQ(form.calls, (std::vector<std::string>{"SetUpForm", "SetDefaults", "Display"}));
}

TEST_F(ProductFormTest, UnloadResetsTheUnitAndClearsTheActiveForm) {
    TestProductForm form("Fhd035f", TestFormBlocks::Bare());
    form.Load();
    // A value set by hand after the load, so that the 0 expected below can only come from the
    // reset in Unload.
    Unit().DoorWidth = 30;
    ASSERT_TRUE(form.Unload());
    EXPECT_EQ(Unit().ActiveForm, nullptr);
    EXPECT_EQ(Unit().DoorWidth, 0);
}

TEST_F(ProductFormTest, ExitClosesTheFormAndLeavesTheClipboardAlone) {
    // Takes the default blocks and not the bare set, because the Exit menu comes with the menus
    // that the header flag adds.
    TestProductForm form;
    form.Load();
    host_.ClipboardSetText("1000-1");
    auto* exit = form.Find<forms::Menu>(names::mnuExit);
    ASSERT_NE(exit, nullptr);
    exit->UserClick();
    EXPECT_EQ(Unit().ActiveForm, nullptr);
    EXPECT_EQ(host_.ClipboardGetText(), "1000-1");
}

TEST_F(ProductFormTest, AFreedFormIsNoLongerReachable) {
    {
        TestProductForm form;
        Unit().ActiveForm = &form;
    }
    EXPECT_EQ(Unit().ActiveForm, nullptr);
    EXPECT_EQ(CurrentProductForm(), nullptr);
}

TEST_F(ProductFormTest, SharedCodeSkipsWhatTheFormLacks) {
    EXPECT_EQ(CurrentControl<forms::TextBox>(names::txtWarn), nullptr);  // no form at all
    forms::Form dialog("frmOther");
    Unit().ActiveForm = &dialog;
    EXPECT_EQ(CurrentProductForm(), nullptr);  // not a configuration form

    // The bare set keeps the finding boxes, so txtError exists, but it has no panel glass list, so
    // PnGlass1 is missing.
    TestFormBlocks which = TestFormBlocks::Bare();
    TestProductForm form("Fhd010f", which);
    Unit().ActiveForm = &form;
    EXPECT_NE(CurrentControl<forms::TextBox>(names::txtError), nullptr);
    EXPECT_EQ(CurrentControl<forms::ComboBox>(names::PnGlass1), nullptr);
    // The wrong kind is as good as missing.
    EXPECT_EQ(CurrentControl<forms::Label>(names::txtError), nullptr);
    EXPECT_NE(CurrentControl<forms::TextBox>("TXTERROR"), nullptr);  // names ignore case
}

// Needs no fixture, since these rules take a form name as their argument and no form is opened.
TEST(ProductLine, RulesKeyedOnTheFormName) {
    struct Case {
        const char* name;
        const char* line;
        bool hybrid, panelOnly, hingeFactor;
        const char* stockLine;
        bool twoDoorLites;
    };
    // Each row is a form name with the answers expected for it. Fhd042h shows that the stock line
    // can differ from the product line: it stays in Fhd but takes its stock from Hyb. Fhd011Ff
    // shows that two forms of one line can differ, as it has two door lites and Fhd035f has not.
    const Case cases[] = {
        {"Fhd035f", "Fhd", false, false, true, "Fhd", false},
        {"Fhd042h", "Fhd", true, false, true, "Hyb", false},
        {"Fhd009f", "Fhd", false, true, true, "Fhd", false},
        {"Hvh010f", "Hvh", false, false, false, "Hvh", false},
        {"Lqb060f", "Lqb", false, false, false, "Lqb", true},
        {"Tvb020f", "Tvb", false, false, false, "Tvb", true},
        {"Fhd011Ff", "Fhd", false, false, true, "Fhd", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ProductLineOf(c.name), c.line);
        EXPECT_EQ(IsHybridDoorForm(c.name), c.hybrid);
        EXPECT_EQ(IsPanelOnlyForm(c.name), c.panelOnly);
        EXPECT_EQ(ShowsHingeFactor(c.name), c.hingeFactor);
        EXPECT_EQ(StockLineOf(c.name), c.stockLine);
        EXPECT_EQ(HasTwoDoorLites(c.name), c.twoDoorLites);
    }
    // The match depends on position: "b060" must begin at the third character, as in Hvb060f. "Lq"
    // ends before that place and must give false, not an error.
    EXPECT_TRUE(IsBypassLayout060("Hvb060f"));
    EXPECT_FALSE(IsBypassLayout060("Xb060f"));  // "b060" one place early
    EXPECT_FALSE(IsBypassLayout060("Lq"));
}

TEST_F(ProductFormTest, BlocksGiveTheirControlsTheSharedNames) {
    TestFormBlocks which;
    // Two inlines and one return give three panel glasses, so PG3W in the table below belongs to
    // the return panel.
    which.inlines = 2;
    which.returns = 1;
    which.towelBarLabels = 2;
    which.post = which.slopes = which.wallPlumb = which.stepbox = which.tjambs = true;
    TestProductForm form("Fhd046f", which);
    const std::pair<std::string_view, forms::Kind> expected[] = {
        {names::txtDoorWidth, forms::Kind::TextBox}, {names::cmbUnitHeight, forms::Kind::ComboBox},
        {names::txtInline, forms::Kind::TextBox},    {names::txtInline2, forms::Kind::TextBox},
        {names::txtReturn1, forms::Kind::TextBox},   {names::PG3W, forms::Kind::Label},
        {names::DrGlass1, forms::Kind::ComboBox},    {names::PnBead, forms::Kind::ComboBox},
        {names::ckQXT, forms::Kind::CheckBox},       {names::DGW, forms::Kind::Label},
        {names::txtWarn, forms::Kind::TextBox},      {names::txtError, forms::Kind::TextBox},
        {names::pic1s, forms::Kind::PictureBox},     {names::Image1, forms::Kind::Image},
        {names::Frame8, forms::Kind::Frame},         {names::frame, forms::Kind::RichTextBox},
        {names::Price, forms::Kind::CommandButton},  {names::Label21, forms::Kind::Label},
        {names::Label8, forms::Kind::Label},         {names::cmbColors, forms::Kind::ComboBox},
        {names::optNoDoor, forms::Kind::CheckBox},   {names::optCpTb, forms::Kind::OptionButton},
        {names::Tholds, forms::Kind::Frame},         {names::ckAngButt, forms::Kind::CheckBox},
        {names::Stepbox, forms::Kind::ComboBox},     {names::cmbTjambs, forms::Kind::ComboBox},
        {names::lblTB2, forms::Kind::Label},         {names::mnuSave, forms::Kind::Menu},
    };
    for (const auto& [name, kind] : expected) {
        SCOPED_TRACE(std::string(name));
        forms::Control* c = form.Find(name);
        // A fatal check, because the next line dereferences the pointer.
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->GetKind(), kind);
    }
    // The threshold options share one name and are told apart by index, so the look-up needs both.
    for (int i : {names::kThold119, names::kThold124, names::kTholdNone})
        EXPECT_NE(form.Find<forms::OptionButton>(names::optThold, i), nullptr);
    // Checks the other direction: an index the block does not make, and a third inline entry on a
    // form with two, must not be found.
    EXPECT_EQ(form.Find(names::optThold, names::kThold116), nullptr);
    EXPECT_EQ(form.Find(names::txtInline3), nullptr);
}

}  // namespace
}  // namespace hubara
