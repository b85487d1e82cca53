// The layout helper on a form of rows: a row too wide for a laptop's screen
// goes on below, a column runs down to what the screen holds before the
// next one starts, and a box starting that column keeps its captions above
// it.
#include "platform/forms/layout.h"

#include <gtest/gtest.h>

#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/testing/form_checks.h"
#include "platform/forms/testing/test_host.h"

namespace forms {
namespace {

// Three wide lists in one row, then rows of a caption over a box, as many as
// it takes to fill more than one column.
struct RowsForm : Form {
    RowsForm() : Form("frmRows") {
        for (int i = 0; i < 24; ++i) {
            captions.push_back(&Add<Label>("lblRow", {.caption = "Width", .index = i}));
            boxes.push_back(&Add<TextBox>("txtRow", {.index = i}));
        }
    }
    ListBox& lstLeft = Add<ListBox>("lstLeft", {.width = 8000});
    ListBox& lstMiddle = Add<ListBox>("lstMiddle", {.sameRow = true, .width = 8000});
    ListBox& lstRight = Add<ListBox>("lstRight", {.sameRow = true, .width = 8000});
    std::vector<Label*> captions;
    std::vector<TextBox*> boxes;
};

class LayoutTest : public ::testing::Test {
  protected:
    void SetUp() override { form_.Show(); }
    testing::TestHost host_;
    ScopedHost scope_{host_};
    RowsForm form_;
};

TEST_F(LayoutTest, TheFormFitsTheScreenWithNoControlOverAnother) {
    EXPECT_EQ(testing::ScreenFaults(form_), std::vector<std::string>{});
    // The rows fill the first column down to the screen (past 600 of its
    // 700 pixels) before the second.
    const Control& first = *form_.boxes.front();
    double bottom = 0;
    for (const TextBox* b : form_.boxes)
        if (b->Left() == first.Left()) bottom = std::max(bottom, b->Top() + b->Height());
    EXPECT_GT(bottom, 9000);
}

TEST_F(LayoutTest, ARowTooWideForTheScreenGoesOnBelow) {
    EXPECT_EQ(form_.lstMiddle.Top(), form_.lstLeft.Top());
    EXPECT_GT(form_.lstMiddle.Left(), form_.lstLeft.Left());
    EXPECT_EQ(form_.lstRight.Left(), form_.lstLeft.Left());
    EXPECT_GE(form_.lstRight.Top(), form_.lstLeft.Top() + form_.lstLeft.Height());
}

TEST_F(LayoutTest, EveryBoxHasItsCaptionRightAboveIt) {
    for (size_t i = 0; i < form_.boxes.size(); ++i) {
        SCOPED_TRACE(i);
        const Label& caption = *form_.captions[i];
        const TextBox& box = *form_.boxes[i];
        EXPECT_EQ(caption.Left(), box.Left());
        EXPECT_DOUBLE_EQ(caption.Top() + caption.Height() + Layout::kGapY, box.Top());
    }
}

}  // namespace
}  // namespace forms
