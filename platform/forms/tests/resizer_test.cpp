// ReSizer: controls keep their places as fractions of the form's inside.
#include "platform/forms/resizer.h"

#include <gtest/gtest.h>

namespace forms {
namespace {

// Checks that ReSizer places controls in proportion to the form's inside, measured against the
// places recorded at the start. The form's constructor sets a design size of 8000 by 4000 and puts
// controls at round fractions of it, and SetUp records these before a test runs. Each test then
// sets a new scale size, calls ResizeControls and compares the results. The recording has to come
// before the first change of size, since all later places are worked out from it.
class ResizeForm : public forms::Form {
  public:
    ResizeForm() : Form("frmResize", "Resize") {
        SetScaleSize(8000, 4000);
        txtWidth.Move(2000, 1000, 1000, 300);
        tabs.Move(0, 2000, 8000, 2000);
        txtOnTab.Move(500, 500, 1000, 300);
        // A hidden tab's control lies 75000 to the left of its real place: 1000 - 75000 = -74000.
        txtHidden.Move(-74000, 500, 1000, 300);
        linPlan.SetEnds(800, 400, 1600, 1200);
        imgLogo.Move(4000, 0, 600, 600);
        cmbHeight.Move(4000, 1000, 1200, 315);
    }
    forms::TextBox& txtWidth = Add<forms::TextBox>("txtWidth");
    forms::ControlArray<forms::Label>& lblPanel = AddArray<forms::Label>("lblPanel", {1, 2});
    forms::TabStrip& tabs = Add<forms::TabStrip>("tabs");
    forms::TextBox& txtOnTab = Add<forms::TextBox>("txtOnTab", {.in = &tabs});
    forms::TextBox& txtHidden = Add<forms::TextBox>("txtHidden", {.in = &tabs});
    forms::Line& linPlan = Add<forms::Line>("linPlan");
    forms::Image& imgLogo = Add<forms::Image>("imgLogo");
    forms::ComboBox& cmbHeight = Add<forms::ComboBox>("cmbHeight");
    forms::Menu& mnuFile = AddMenu("mnuFile", "&File");
};

class ReSizerTest : public ::testing::Test {
  protected:
    void SetUp() override { resizer_.InitResizeArray(form_); }
    ResizeForm form_;
    ReSizer resizer_;
};

// Only the width changes, so 2000 / 8000 * 16000 = 4000 across while the top and height keep their
// values.
TEST_F(ReSizerTest, TwiceTheWidthMovesAQuarterToAHalfAndDoublesTheWidth) {
    form_.SetScaleSize(16000, 4000);
    resizer_.ResizeControls(form_);
    EXPECT_DOUBLE_EQ(form_.txtWidth.Left(), 4000);
    EXPECT_DOUBLE_EQ(form_.txtWidth.Width(), 2000);
    EXPECT_DOUBLE_EQ(form_.txtWidth.Top(), 1000);
    EXPECT_DOUBLE_EQ(form_.txtWidth.Height(), 300);
}

TEST_F(ReSizerTest, AControlOnAHiddenTabStaysHiddenShiftedWithTheRest) {
    form_.SetScaleSize(16000, 8000);
    resizer_.ResizeControls(form_);
    // Recorded at 1000 of 8000 (its left plus the offset): now 2000 - 75000.
    EXPECT_DOUBLE_EQ(form_.txtHidden.Left(), 2000 - ReSizer::kTabOffset);
    EXPECT_DOUBLE_EQ(form_.txtHidden.Top(), 1000);
    EXPECT_DOUBLE_EQ(form_.txtOnTab.Left(), 1000);
}

TEST_F(ReSizerTest, ALineKeepsItsShapeInProportion) {
    form_.SetScaleSize(16000, 2000);
    resizer_.ResizeControls(form_);
    // The two axes scale apart from each other: x doubles from 800 to 1600 while y halves from 400
    // to 200.
    EXPECT_DOUBLE_EQ(form_.linPlan.X1(), 1600);
    EXPECT_DOUBLE_EQ(form_.linPlan.X2(), 3200);
    EXPECT_DOUBLE_EQ(form_.linPlan.Y1(), 200);
    EXPECT_DOUBLE_EQ(form_.linPlan.Y2(), 600);
    // Scaled from the recorded ends, not from the last result.
    form_.SetScaleSize(8000, 4000);
    resizer_.ResizeControls(form_);
    EXPECT_DOUBLE_EQ(form_.linPlan.X2(), 1600);
}

TEST_F(ReSizerTest, ImagesAndComboHeightsKeepTheirSize) {
    form_.SetScaleSize(16000, 8000);
    resizer_.ResizeControls(form_);
    // The place still scales, from 4000 to 8000; only the size of an image is fixed. A combo box
    // keeps its height alone, and its width doubles.
    EXPECT_DOUBLE_EQ(form_.imgLogo.Left(), 8000);
    EXPECT_DOUBLE_EQ(form_.imgLogo.Width(), 600);
    EXPECT_DOUBLE_EQ(form_.imgLogo.Height(), 600);
    EXPECT_DOUBLE_EQ(form_.cmbHeight.Width(), 2400);
    EXPECT_DOUBLE_EQ(form_.cmbHeight.Height(), 315);
}

TEST_F(ReSizerTest, FlagsByNameReachEveryElementOfAnArray) {
    // The labels are never moved by the form's constructor, so their places are read here instead
    // of being written as numbers.
    double left1 = form_.lblPanel(1).Left(), width2 = form_.lblPanel(2).Width();
    resizer_.SetControlProperties("LBLPANEL", false, false);
    // The first flag governs the place and the second the size: txtWidth moves to 4000 but stays
    // 1000 wide. Names match without regard to case.
    resizer_.SetControlProperties("txtWidth", true, false);
    form_.SetScaleSize(16000, 8000);
    resizer_.ResizeControls(form_);
    EXPECT_DOUBLE_EQ(form_.lblPanel(1).Left(), left1);
    EXPECT_DOUBLE_EQ(form_.lblPanel(2).Width(), width2);
    EXPECT_DOUBLE_EQ(form_.txtWidth.Left(), 4000);
    EXPECT_DOUBLE_EQ(form_.txtWidth.Width(), 1000);
}

TEST_F(ReSizerTest, BackToTheDesignSizeRestoresEveryPlace) {
    // These sizes give uneven factors, so an error carried from one resize into the next would
    // show after the return.
    form_.SetScaleSize(12345, 6789);
    resizer_.ResizeControls(form_);
    form_.SetScaleSize(8000, 4000);
    resizer_.ResizeControls(form_);
    EXPECT_DOUBLE_EQ(form_.txtWidth.Left(), 2000);
    EXPECT_DOUBLE_EQ(form_.tabs.Width(), 8000);
    EXPECT_DOUBLE_EQ(form_.txtHidden.Left(), -74000);
}

}  // namespace
}  // namespace forms
