// The frame of the forms built from their row: the controls the row's
// columns build, the step-box rules of the post options with the form
// exceptions, the second wall's labels and the poly strike following their
// enabling, the window caption, and the third and fourth level pickers.
#include "main/forms/hinged/frame_controls.h"

#include <gtest/gtest.h>

#include <memory>

#include "main/forms/blocks/unit.h"
#include "main/forms/hinged/hinged_form.h"
#include "main/forms/hinged/testing/hinged_scenario.h"
#include "main/forms/names.h"

namespace hubara {
namespace {

using testing::Has;
using testing::HingedRun;

// A form of the frame with its controls built from `row`: its poly strike
// goes where the door is at the wall, and the second wall's picker is
// enabled with the door in the centre.
class RowForm : public HingedForm {
  public:
    RowForm(std::string name, FrameRow row) : HingedForm(std::move(name), std::move(row)) {
        frame.doorThen = [this] {
            if (auto* plumb = Find<forms::Label>(names::lblPlm2))
                plumb->SetEnabled(Unit().DoorLocation == "Center");
        };
    }
    std::string LayoutKey() const override { return "D000"; }
    blocks::DoorUnit unit{*this};
    FrameControls frame{*this};
    blocks::StandardDoorOptions options{*this};
    blocks::UnitResults results{*this};

  protected:
    void SizePanels() override {
        const UnitState& u = Unit();
        SetPanelGlass(1, u.Inline1 > 1, u.Inline1 - 1.125, u.UnitHeight - 1.3125);
        SetPanelGlass(2, u.Return1 > 1, u.Return1 - 0.9375, u.UnitHeight - u.Rise1);
    }
    bool PolyStrikeCondition() const override { return Unit().DoorLocation == "Wall"; }
};

FrameRow StepBoxRow() {
    return {.boxes = {{"txtInline", 1}, {"txtReturn1", 2}},
            .rises = {{"txtRise"}},
            .doorLocations = {"Center", "Wall"},
            .locationCaption = "Return Location",
            .posts = {"90", "135", "ADJ"},
            .loadDefaults = {"optRtnLeft", "optDrCenter", "optHngLeft"},
            .No116 = true,
            .PolyStrike = true,
            .stepBoxFamily = true,
            .levels = {{"lblLev1", "Seat Slope"},
                       {"lblLev2", "Return Slope"},
                       {"lblLev3", "Return Slope"},
                       {"lblLev4", "Return Slope"}},
            .plumbs = {{"lblPlm1"}, {"lblPlm2"}, {"lblPlm3"}},
            .towelBars = {{"lblTB1", 2}},
            .NotchCount = 1,
            .ButtressCount = 1,
            .doorWidthChains = true};
}

class FrameControlsTest : public testing::HingedFormTest {
  protected:
    HingedRun Open(FrameRow row, const std::string& scenario, const char* name = "Fhd149f") {
        return Run("open " + std::string(name) + "\n" + scenario,
                   [&row, name](forms::FormRegistry& r) {
                       r.Add(name, [row, name] { return std::make_unique<RowForm>(name, row); });
                   });
    }
};

TEST_F(FrameControlsTest, TheRowBuildsItsControlsAndTheFrameDrivesThem) {
    HingedRun r =
        Open(StepBoxRow(),
             "answer \"Enter Level Opening\" -> 54\n"
             "type txtDoorWidth 24\ntype cmbUnitHeight 70\ntype txtInline 30\n"
             "type txtReturn1 24\ntype txtRise 6\n"
             "print lbltxtInline\nprint lbltxtReturn1\nprint lbltxtRise\nprint fraReturn\n"
             "print PG1W\nprint PG2H\nprint OPEN1\nprint ckNo116.ToolTipText\n"
             "print lblPlm2.ToolTipText\nprint lblLev3.ToolTipText\nprint lblTB1.Tag\n");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(Has(
        r.out,
        "lbltxtInline=Inline\nlbltxtReturn1=Return\nlbltxtRise=Rise\nfraReturn=Return Location\n"
        "PG1W=28 7/8\nPG2H=64\nOPEN1=78\nckNo116.ToolTipText=Buttress Thold Option\n"
        "lblPlm2.ToolTipText=Wall Condition\nlblLev3.ToolTipText=Return Slope\n"
        "lblTB1.Tag=Add Return Towel Bar\n"))
        << r.out;
    EXPECT_EQ(Unit().NotchCount, 1);
    EXPECT_EQ(Unit().ButtressCount, 1);
}

// The row's entry order is the order the checks run: a rise right after
// its panel's width.
TEST_F(FrameControlsTest, TheEntryOrderIsTheOrderOfTheChecks) {
    FrameRow row = StepBoxRow();
    row.boxes = {{"txtInline", 1}, {"txtReturn1", 2}, {"txtReturn2", 3}};
    row.rises = {{"txtRise"}, {"txtRise2"}};
    row.entryOrder = {"txtInline", "txtRise", "txtReturn1", "txtReturn2", "txtRise2"};
    HingedRun r = Open(row,
                       "answer \"Enter Level Opening\" -> 54\n"
                       "type txtDoorWidth 24\ntype cmbUnitHeight 70\ntype txtInline 30\n"
                       "type txtRise 0.125\ntype txtReturn1 2\ntype txtRise2 0.125\n"
                       "print txtError\n");
    ASSERT_EQ(r.code, 0) << r.err;
    const size_t rise = r.out.find("! Rise"), width = r.out.find("! Enter panel width");
    ASSERT_NE(rise, std::string::npos) << r.out;
    ASSERT_NE(width, std::string::npos) << r.out;
    EXPECT_LT(rise, width) << r.out;
    EXPECT_NE(r.out.find("! Rise", width), std::string::npos) << r.out;
}

TEST_F(FrameControlsTest, LevelPickersThreeAndFourShowTheirSlopes) {
    pickedLevel = -0.25;
    HingedRun r =
        Open(StepBoxRow(), "click lblLev3\nclick lblLev4\nprint lblLev3\nprint lblLev4\n");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(Has(r.out, "lblLev3=S -1/4\nlblLev4=S -1/4\n")) << r.out;
    EXPECT_EQ(Unit().Slope3, -0.25);
    EXPECT_EQ(Unit().Slope4, -0.25);
}

// The post options of the step-box family, with the exceptions a row can
// carry for the adjustable post.
TEST_F(FrameControlsTest, StepBoxRules) {
    enum Exception { None, AnyFinish, KeepsSteps };
    struct Case {
        Exception exception;
        int finish;  // FinishIndex as a loaded unit leaves it
        const char* clicks;
        const char* expected;  // Stepbox, its enabling, ckAngButt's enabling and value
    };
    const char* const kPrint =
        "print Stepbox\nprint Stepbox.Enabled\nprint ckAngButt.Enabled\nprint ckAngButt.Value\n";
    const Case cases[] = {
        // The 90 post sets one step and rules the angled buttress out.
        {None, 0, "click optPost90\n", "1 True False 0"},
        // Unticking it from code runs its click, which frees the steps again.
        {None, 0, "click optPost135\nclick ckAngButt\nclick Image1\nclick optPost90\n",
         "0 True False 0"},
        // The 135 and ADJ posts reset the steps; Satin Silver keeps the
        // angled buttress off.
        {None, 0, "click optPost90\nclick optPost135\n", "0 True True 0"},
        {None, 1, "click optPost135\n", "0 True False 0"},
        {None, 0, "click optPost90\nclick optPostAdj\n", "0 True True 0"},
        {None, 1, "click optPostAdj\n", "0 True False 0"},
        // The angled buttress locks the steps at 0 under any post.
        {None, 0, "click optPost135\nclick ckAngButt\nclick Image1\nclick optPostAdj\n",
         "0 False True 1"},
        // Forms whose ADJ post offers the angled buttress whatever the finish.
        {AnyFinish, 1, "click optPostAdj\n", "0 True True 0"},
        {AnyFinish, 1, "click optPost135\n", "0 True False 0"},
        // The form whose ADJ post leaves the steps as they stand.
        {KeepsSteps, 0, "click optPost90\nclick optPostAdj\n", "1 True True 0"},
        {KeepsSteps, 0, "click optPost135\nclick ckAngButt\nclick Image1\nclick optPostAdj\n",
         "0 False True 1"},
    };
    for (const Case& c : cases) {
        Unit() = UnitState{};
        FrameRow row = StepBoxRow();
        row.adjAngledAnyFinish = c.exception == AnyFinish;
        row.adjKeepsSteps = c.exception == KeepsSteps;
        Unit().FinishIndex = static_cast<int16_t>(c.finish);
        HingedRun r = Open(row, std::string(c.clicks) + kPrint);
        r.out = "\n" + r.out;
        ASSERT_EQ(r.code, 0) << c.clicks << r.err;
        std::string got;
        for (const char* key :
             {"Stepbox=", "Stepbox.Enabled=", "ckAngButt.Enabled=", "ckAngButt.Value="}) {
            const size_t at = r.out.rfind(std::string("\n") + key);
            ASSERT_NE(at, std::string::npos) << key << r.out;
            const size_t from = at + 1 + std::string(key).size();
            got += (got.empty() ? "" : " ") + r.out.substr(from, r.out.find('\n', from) - from);
        }
        EXPECT_EQ(got, c.expected) << c.exception << " " << c.finish << " " << c.clicks;
    }
}

TEST_F(FrameControlsTest, TheAngledButtressAsksItsLeanAndNamesIt) {
    HingedRun r = Open(StepBoxRow(),
                       "click optPost135\nclick ckAngButt\nclick Image2\nprint ckAngButt.Caption\n"
                       "click ckAngButt\nprint ckAngButt.Caption\nprint Stepbox.Enabled\n");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(Has(r.out,
                    "ckAngButt.Caption=Reverse Angled Buttress\n"
                    "ckAngButt.Caption=Angled Buttress\n"
                    "Stepbox.Enabled=True\n"))
        << r.out;
    EXPECT_FALSE(Unit().AngledButtress);
}

// The second wall's caption and picker show exactly while the picker is
// enabled; the poly strike is offered only on a frameless full-height door
// where the form's condition holds, and is unticked otherwise.
TEST_F(FrameControlsTest, WallLabelsAndPolyStrikeFollowTheirEnabling) {
    HingedRun r = Open(StepBoxRow(),
                       "print lblWall2.Visible\nprint lblPlm2.Visible\n"
                       "click optDrWall\nprint lblWall2.Visible\nprint lblPlm2.Visible\n"
                       "type cmbUnitHeight 70\nclick optFrameless\nclick ckPolyStrike\n"
                       "print ckPolyStrike.Enabled\nprint ckPolyStrike.Value\n"
                       "click optDrCenter\nprint ckPolyStrike.Enabled\nprint ckPolyStrike.Value\n");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(Has(r.out,
                    "lblWall2.Visible=True\nlblPlm2.Visible=True\n"
                    "lblWall2.Visible=False\nlblPlm2.Visible=False\n"
                    "ckPolyStrike.Enabled=True\nckPolyStrike.Value=1\n"
                    "ckPolyStrike.Enabled=False\nckPolyStrike.Value=0\n"))
        << r.out;
    EXPECT_FALSE(Unit().PolyStrike);
}

TEST_F(FrameControlsTest, WindowCaptions) {
    struct Case {
        const char* form;
        bool empty;
        const char* caption;
    };
    for (const Case& c :
         {Case{"Fhd057af", false, "Lumora Hinge Fhd057a"},
          Case{"Fhd057h", false, "Lumora Hybrid Fhd057"}, Case{"Fhd240f", true, ""}}) {
        FrameRow row = StepBoxRow();
        row.emptyCaption = c.empty;
        RowForm form(c.form, row);
        EXPECT_EQ(form.Caption(), c.caption) << c.form;
    }
}

}  // namespace
}  // namespace hubara
