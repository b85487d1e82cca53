// The return posts: every cut branch with its lengths, comments, glass
// allowances and post lines, the Matte Black rule, the hardware that
// follows the post angle itself, and the step-over and angled-buttress
// handlers of the buttress post choice.
#include "main/forms/hinged/posts.h"

#include <gtest/gtest.h>

#include "main/forms/testing/test_product_form.h"
#include "main/library/part_codes.h"
#include "main/library/tests/cut_sheet_fixture.h"

namespace hubara {
namespace {

using testing::CutSheetTest;

// One expected result per cut branch. The first three fields choose the lookup and the rest are
// what the chosen row must give, with 30 as the base length throughout so that each allowance can
// be read off directly.
struct Branch {
    const char* angle;
    int finish;
    // The finish matters only with this rule on: 135 with finish 7 then cuts as ADJ, and with the
    // rule off it stays 135.
    bool matteRule;
    // The key of the row found, which can differ from the angle asked for: an empty angle and
    // "NONE" both land on the 90 row.
    const char* key;
    double header;       // over 30, to a wall
    double frontHeader;  // over 30, posts at both ends
    // For one and two posts. The 90 row adds 0.6875 for each post, giving 30.6875 and 31.375,
    // while ADJ adds 3 in both cases.
    double threshold1, threshold2;
    const char* endCut;
    const char* headerCut;
    // These follow the angle itself and not the row found. An empty angle cuts as 90 yet gets
    // 0.375 and 0.5, where a real 90 gets 0.625 and 0.3125.
    double inlineButt, returnButt;
    double inlineTHold, returnTHold;  // under butt-glazed glass of 30
    const char* snap;
    const char* post;  // empty: the adjustable pair
};

// clang-format off
const Branch kBranches[] = {
    {"90",   0, true,  "90",  36.625, 31.625, 30.6875, 31.375, "45 deg Left end",     "45 deg both ends",     0.625, 0.3125, 29.25,  29.3125, "SNAP 90  ", "90 POST  "},
    {"135",  0, true,  "135", 35.75,  30.75,  30.3125, 30.625, "22 1/2 deg Left end", "22 1/2 deg both ends", 0.375, 0.5,    29.125, 29.1875, "SNAP 135", "135 POST"},
    {"ADJ",  0, true,  "ADJ", 38,     33,     33,      33,     "Sq Cut",              "Sq Cut",               0.375, 0.5,    31,     31,      "ADJ POST ", ""},
    {"135",  7, true,  "ADJ", 38,     33,     33,      33,     "Sq Cut",              "Sq Cut",               0.375, 0.5,    31,     31,      "ADJ POST ", ""},
    {"135",  7, false, "135", 35.75,  30.75,  30.3125, 30.625, "22 1/2 deg Left end", "22 1/2 deg both ends", 0.375, 0.5,    29.125, 29.1875, "SNAP 135", "135 POST"},
    {"",     0, true,  "90",  36.625, 31.625, 30.6875, 31.375, "45 deg Left end",     "45 deg both ends",     0.375, 0.5,    29.25,  29.3125, "SNAP 90  ", "90 POST  "},
    {"NONE", 7, true,  "90",  36.625, 31.625, 30.6875, 31.375, "45 deg Left end",     "45 deg both ends",     0.375, 0.5,    29.25,  29.3125, "SNAP 90  ", "90 POST  "},
};
// clang-format on

class PostBranches : public ::testing::TestWithParam<Branch> {};

TEST_P(PostBranches, CutAllowancesAndNames) {
    const Branch& b = GetParam();
    const posts::PostRow& row =
        b.matteRule ? posts::CutRowMatte(b.angle, b.finish) : posts::CutRow(b.angle);
    EXPECT_STREQ(row.key, b.key);
    EXPECT_DOUBLE_EQ(posts::Header(row, 30, true), b.header);
    EXPECT_DOUBLE_EQ(posts::Header(row, 30, false), b.frontHeader);
    EXPECT_DOUBLE_EQ(posts::Threshold(row, 30, 1), b.threshold1);
    EXPECT_DOUBLE_EQ(posts::Threshold(row, 30, 2), b.threshold2);
    // The side is worked into the angled cuts, as in "45 deg Left end", but a square cut has no
    // side and reads "Sq Cut" for either.
    EXPECT_EQ(posts::EndCut(row, "Left"), b.endCut);
    EXPECT_EQ(posts::HeaderCut(row), b.headerCut);
    EXPECT_DOUBLE_EQ(posts::InlineButtAllowance(b.angle), b.inlineButt);
    EXPECT_DOUBLE_EQ(posts::ReturnButtAllowance(b.angle), b.returnButt);
    // The row holds signed allowances: the 90 row takes 0.75 off, 30 to 29.25, and ADJ adds 1,
    // giving 31.
    EXPECT_DOUBLE_EQ(30 + row.inlineButtTHold, b.inlineTHold);
    EXPECT_DOUBLE_EQ(30 + row.returnButtTHold, b.returnTHold);
    // The comparison is by characters, so the trailing spaces in the expected names count.
    EXPECT_STREQ(row.snapPost, b.snap);
    EXPECT_STREQ(row.post, b.post);
}

INSTANTIATE_TEST_SUITE_P(EveryPost, PostBranches, ::testing::ValuesIn(kBranches));

// The flag changes only the square cut's wording; an angled cut keeps its usual text.
TEST(PostCuts, SquareCutInCapitalsOnlyWhereAsked) {
    EXPECT_EQ(posts::HeaderCut(posts::CutRow("ADJ"), true), "SQ CUT");
    EXPECT_EQ(posts::HeaderCut(posts::CutRow("90"), true), "45 deg both ends");
}

class PostLines : public CutSheetTest {};

TEST_F(PostLines, NamedPostsAndTheAdjustablePair) {
    Unit().Qty = 2;
    Unit().UnitHeight = 72;
    posts::AddPost(posts::CutRow("90"), 2, 70.75);
    // The adjustable post adds two lines, ADJ POST and then ADJ REC, which puts the snap post that
    // follows at index 3.
    posts::AddPost(posts::CutRow("ADJ"), 2, 70.75);
    posts::AddSnapPost(posts::CutRow("135"), 2, 65.375);
    const std::vector<std::string> lines = Lines();
    // The lines are indexed below, so a short sheet must end the test here.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_NE(lines[0].find(SharedControls::PartCode("Post", "90")), std::string::npos);
    EXPECT_NE(lines[0].find("90 POST"), std::string::npos);
    EXPECT_NE(lines[1].find("ADJ POST"), std::string::npos);
    EXPECT_NE(lines[2].find("ADJ REC"), std::string::npos);
    EXPECT_NE(lines[2].find("70 3/4"), std::string::npos);
    EXPECT_NE(lines[3].find("SNAP 135"), std::string::npos);
    EXPECT_NE(lines[3].find("65 3/8"), std::string::npos);
}

TEST_F(PostLines, HardwareFollowsTheAngleAndNothingWithoutOne) {
    Unit().Qty = 1;
    // Here an empty angle and "NONE" add no hardware at all, unlike the cut rows, where both fall
    // back to 90.
    for (const char* none : {"", "NONE"}) {
        posts::AddPostKit(none);
        posts::AddSecondPostKit(none);
        posts::AddHeavyHeaderPostPart(none);
    }
    EXPECT_EQ(Text(), "");
    posts::AddPostKit("135", 2);
    posts::AddButtGlazeParts("90");
    posts::AddButtGlazeParts("ADJ");
    // Each part fills a 14-character cell. The count " (2)" takes four, which leaves ten for the
    // code; a longer text would be cut off by the resize.
    auto cell = [](const std::string& role, const char* variant, const char* count) {
        std::string c = SharedControls::PartCode(role, variant) + count;
        c.resize(14, ' ');
        return c;
    };
    EXPECT_EQ(Text(), cell("PostKit", "135", " (2)") + cell("ButtGlazeClip", "", " (2)") +
                          cell("ButtGlazeCorner", "90", " (1)") +
                          cell("ButtGlazeClip", "", " (2)") +
                          cell("ButtGlazeCorner", "Other", " (1)"));
    // The expected text is built with the same lookup, so a blank code could match on both sides.
    // This makes sure the code is really there.
    EXPECT_FALSE(SharedControls::PartCode("ButtGlazeCorner", "Other").empty());
}

// --- the buttress post choice -----------------------------------------------

class ButtressPost : public ::testing::Test {
  protected:
    // The form and the choice are already constructed when this runs; it resets the shared unit
    // and gives the step box its list before any handler is fired.
    void SetUp() override {
        Unit() = UnitState{};
        // The list the form's set-up fills.
        for (int i = 0; i <= 5; ++i) steps.AddItem(std::to_string(i));
        steps.SetText("0");
    }
    void TearDown() override { Unit() = UnitState{}; }
    testing::TestProductForm form{"Fhd037f", testing::TestFormBlocks::Bare()};
    // The order of these members matters: the choice refers to the form, and steps refers into the
    // choice. The false leaves the ADJ post without the Satin Silver guard.
    posts::ButtressPostChoice choice{form, false};
    forms::ComboBox& steps = choice.steps.Stepbox;
};

// Only the list's entries count; anything else typed or loaded goes back
// to "0" when the box is left or clicked.
TEST_F(ButtressPost, OnlyTheListsEntriesAreStepCounts) {
    for (const char* text : {"7", "2.5", "-1", "x", ""}) {
        steps.SetText(text);
        // The count is read before the box is left, so StepOver must turn a bad text into 0 itself
        // and not rely on the later correction.
        EXPECT_EQ(choice.StepOver(), 0) << text;
        steps.Fire(steps.LostFocus);
        EXPECT_EQ(steps.Text(), "0") << text;
    }
    steps.SetText("3");
    steps.Fire(steps.Click);
    EXPECT_EQ(choice.StepOver(), 3);
    EXPECT_EQ(steps.Text(), "3");
}

TEST_F(ButtressPost, The90PostSetsOneStepAndRulesOutTheAngledButtress) {
    // Starting from 135 enables the angled buttress first, so finding it disabled under 90 shows a
    // real change.
    choice.post.optPost135.SetValue(true);
    EXPECT_EQ(Unit().PostAngle, "135");
    EXPECT_TRUE(choice.ckAngButt.Enabled());
    EXPECT_EQ(choice.StepOver(), 0);
    choice.post.optPost90->SetValue(true);
    EXPECT_EQ(Unit().PostAngle, "90");
    EXPECT_EQ(choice.StepOver(), 1);
    EXPECT_TRUE(steps.Enabled());
    EXPECT_FALSE(choice.ckAngButt.Enabled());
    choice.post.optPostAdj.SetValue(true);
    EXPECT_EQ(choice.StepOver(), 0);
    // Three posts were picked and each must redraw. Extra redraws from other handlers are allowed,
    // hence at least 3.
    EXPECT_GE(form.Count("Display"), 3);
}

TEST_F(ButtressPost, SatinSilverGuardsTheAngledButtressOnThe135PostOnly) {
    Unit().FinishIndex = 1;
    choice.post.optPost135.SetValue(true);
    EXPECT_FALSE(choice.ckAngButt.Enabled());
    choice.post.optPostAdj.SetValue(true);
    EXPECT_TRUE(choice.ckAngButt.Enabled()) << "the guard is the form's choice";
    testing::TestProductForm other{"Fhd049f", testing::TestFormBlocks::Bare()};
    // The guard is set when the choice is built, so the true case needs its own choice, on its own
    // form.
    posts::ButtressPostChoice guarded{other, true};
    guarded.post.optPostAdj.SetValue(true);
    EXPECT_FALSE(guarded.ckAngButt.Enabled());
}

TEST_F(ButtressPost, AnAngledButtressLocksTheStepsUntilUnticked) {
    // Ticking opens the lean picker: tick around the handler, as the picker
    // leaves it with the reversed lean.
    forms::Handler angled = choice.ckAngButt.Click;
    // With no handler in place, SetValue changes only the tick. The handler is put back afterwards
    // because the unticking below depends on it.
    choice.ckAngButt.Click = nullptr;
    choice.ckAngButt.SetValue(forms::vbChecked);
    choice.ckAngButt.Click = angled;
    Unit().AngledButtress = true;
    // Picking a post is what applies the lock: it sees the ticked buttress, disables the steps and
    // leaves them at 0.
    choice.post.optPost135.SetValue(true);
    EXPECT_FALSE(steps.Enabled());
    EXPECT_EQ(choice.StepOver(), 0);
    // This runs the restored handler, which frees the steps, clears the unit's flag and puts the
    // plain caption back.
    choice.ckAngButt.SetValue(forms::vbUnchecked);
    EXPECT_TRUE(steps.Enabled());
    EXPECT_FALSE(Unit().AngledButtress);
    EXPECT_EQ(choice.ckAngButt.Caption(), "Angled Buttress");
}

}  // namespace
}  // namespace hubara
