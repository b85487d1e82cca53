/*
 * Pins down how dimension texts are read, written, rounded and refused, running each test once per
 * listed program. Expectations that differ between programs are chosen from the profile: OnGrid
 * for those that work on the sixteenth grid, MetricNegatives and EntryWidthMark for single rules.
 * Message boxes are answered by a test host, which keeps their texts for the tests to compare.
 */
#include "heavyglass/common/state/dimensions.h"

#include <gtest/gtest.h>

#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/unit_state.h"
#include "platform/basic/testing/raised_error.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/host.h"
#include "platform/forms/testing/test_host.h"

namespace heavyglass::SharedControls {
namespace {

using forms::testing::TestHost;

class DimensionTest : public ::testing::TestWithParam<const Program*> {
  protected:
    DimensionTest() {
        Start().Program = GetParam();
        // The unit is shared by the whole run, so a metric switch, door deduct or entry error left
        // by an earlier test would change the results.
        SharedVariables::Unit() = UnitState{};
        host.AnswerOthers("OK");
    }
    ~DimensionTest() override { Start().Program = nullptr; }
    bool OnGrid() const { return GetParam()->Fractions == FractionRules::SixteenthGrid; }
    void Metric(bool on) { SharedVariables::Unit().MetricOutput = on; }
    // The texts pile up over a test, so an unchanged count means that the latest call told
    // nothing.
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (const auto& box : host.Boxes()) texts.push_back(box.text);
        return texts;
    }

    TestHost host;
    // Declared after host, so it is destroyed first and never outlives the host it refers to.
    forms::ScopedHost scoped{host};
};

// Parsing is the same for every program.
TEST_P(DimensionTest, ParseFractionReadsTheDimensionTexts) {
    // A fraction is added to the signed whole part, so "-2 1/2" gives -2 + 0.5 = -1.5. The 3/10
    // adds nothing, and "1000" reads as 0.
    const std::pair<const char*, double> cases[] = {
        {"28 7/16", 28.4375}, {"7/16", 0.4375}, {"28", 28},           {"", 0},
        {"28 3/10", 28},      {"28.5", 28.5},   {"18.4375", 18.4375}, {"1000", 0},
        {" 3/8 ", 0.375},     {"-2 1/2", -1.5}, {"100 3/4", 100.75},
    };
    for (const auto& [text, inches] : cases) EXPECT_DOUBLE_EQ(ParseFraction(text), inches) << text;
    Metric(true);
    // 711 / 25.4 is about 27.992, so the exact 28 shows that the metric reading is rounded.
    EXPECT_DOUBLE_EQ(ParseFraction("711mm"), 28);
}

TEST_P(DimensionTest, ParseFractionRaisesOnAWholePartThatIsNoNumber) {
    EXPECT_EQ(basic::test_support::ErrorOf([] { ParseFraction("ab 1/2"); }), 13);
}

TEST_P(DimensionTest, FormatFractionWritesInchesAndMillimetres) {
    const std::pair<double, const char*> cases[] = {
        {28.4375, "28 7/16"}, {0.5, "1/2"},     {28, "28"},
        {-2.5, "-2 1/2"},     {0.0625, "1/16"}, {100.75, "100 3/4"},
    };
    for (const auto& [inches, text] : cases) EXPECT_EQ(FormatFraction(inches), text) << inches;
    EXPECT_EQ(FormatFraction(0), OnGrid() ? "0" : "");
    // Text that is no number passes through unchanged.
    EXPECT_EQ(FormatFraction("Level"), "Level");
    Metric(true);
    EXPECT_EQ(FormatFraction(28), "711mm");
    // 28.4375 * 25.4 = 722.31, written as whole millimetres.
    EXPECT_EQ(FormatFraction(28.4375), "722mm");
    EXPECT_EQ(FormatFraction(-1), GetParam()->MetricNegatives ? "-25mm" : "");
    // -0.5 * 25.4 = -12.7, which becomes -13; a program without metric negatives writes nothing.
    EXPECT_EQ(FormatFraction(-0.5), GetParam()->MetricNegatives ? "-13mm" : "");
    EXPECT_EQ(FormatFraction(0), OnGrid() ? "0" : "");
}

TEST_P(DimensionTest, FormatFractionOffTheGrid) {
    // Glidara first brings a value of more than four decimals onto the grid.
    EXPECT_EQ(FormatFraction(28.43001), OnGrid() ? "28 7/16" : "28.4300");
    // With only two decimals the value is not moved to the grid in either kind of program. It is
    // no whole sixteenth (0.43 * 16 = 6.88), so it is written with four decimals and no leading
    // zero.
    EXPECT_EQ(FormatFraction(0.43), ".4300");
}

TEST_P(DimensionTest, CheckFractionRewritesEntriesAsDecimalInches) {
    // Needed for the "28w" entry below, where the mark adds the door deduct: 28 + 0.4375 =
    // 28.4375.
    SharedVariables::Unit().drDeduct = 0.4375;
    // The number after a dash counts sixteenths, so 28-7 is 28 + 7/16. Unlike ParseFraction above,
    // the millimetre entry keeps its unrounded inches.
    const std::pair<const char*, const char*> cases[] = {
        {"28 7/16", "28.4375"}, {" 28-7 ", "28.4375"}, {"711mm", "27.992125984252"},
        {"3/4", "0.75"},        {"7/16", "0.4375"},
    };
    for (const auto& [typed, stored] : cases) {
        std::string entry = typed;
        CheckFraction(entry);
        EXPECT_EQ(entry, stored) << typed;
    }
    std::string plain = "28.43";
    CheckFraction(plain);
    EXPECT_EQ(plain, OnGrid() ? "28.4375" : "28.43");
    std::string deduct = "28w";
    CheckFraction(deduct);
    // Turnara's "w" is always 3/8, whatever the door deduct.
    const char* marked = OnGrid() ? "0" : GetParam()->EntryWidthMark > 0 ? "28.375" : "28.4375";
    EXPECT_EQ(deduct, marked);
    // Even the "28w" that becomes 0 on the grid is accepted without a message.
    EXPECT_TRUE(Shown().empty());
}

TEST_P(DimensionTest, CheckFractionReportsWhatItCannotRead) {
    std::string zero = "3/0";
    CheckFraction(zero);
    // Stops the test here if no box came up, because back() on an empty list is undefined.
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown().back(), "11  Division by zero");
    EXPECT_EQ(zero, "3/0");
    // The message is the same everywhere, but the error flag is set only off the grid.
    EXPECT_EQ(SharedVariables::Unit().EntryError, !OnGrid());

    std::string word = " abc ";
    CheckFraction(word);
    if (OnGrid()) {
        // Glidara takes any plain text up to the sixteenth: no number is 0.
        EXPECT_EQ(word, "0");
        EXPECT_EQ(Shown().size(), 1u);
    } else {
        EXPECT_EQ(Shown().back(), "100  Invalid number format");
        // The refused word stays in the entry, though its outer blanks are gone.
        EXPECT_EQ(word, "abc");
        EXPECT_TRUE(SharedVariables::Unit().EntryError);
    }
}

TEST_P(DimensionTest, RoundingUp) {
    // A value already on a sixteenth is returned without a message, even though the second
    // argument asks for one.
    EXPECT_DOUBLE_EQ(RoundUpTo16th(28.4375, true), 28.4375);
    EXPECT_TRUE(Shown().empty());
    EXPECT_DOUBLE_EQ(RoundUpTo16th(28.43, true), 28.4375);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0], "28.43 is being rounded to the nearest 16th - 28.4375");
    // Up means toward the larger number: -0.03 * 16 = -0.48 goes to 0, not to -1/16.
    EXPECT_DOUBLE_EQ(RoundUpTo16th(-0.03), 0);
    EXPECT_DOUBLE_EQ(RoundUpTo16th("abc"), 0);
    EXPECT_EQ(RoundUpToInch(28.01), 29);
    EXPECT_EQ(RoundUpToInch(28), 28);
    // 28.2 passes 29, which is odd, and ends at 30, while 27.9 stops at 28.
    const std::pair<double, int> even[] = {{29, 30}, {28.2, 30}, {27.9, 28}, {28, 28}};
    for (const auto& [value, result] : even) EXPECT_EQ(RoundUpEven(value), result) << value;
    std::string dash = " 3-8 ";
    // 3 + 8/16 = 3.5 comes back as text, and the argument itself is trimmed.
    EXPECT_EQ(ParseDashSixteenths(dash), "3.5");
    EXPECT_EQ(dash, "3-8");
}

// A negative size, or a number past the sixteenths (ten thousand digits), is
// refused with the entry's own message like a word, never with a bare error.
TEST_P(DimensionTest, ASizeEntryRefusesWhatIsNoSize) {
    const std::string digits(10000, '9');
    // Zero is a size, so a refusal has to be an empty optional and not 0. The -0.01 would round to
    // 0, so its refusal shows that the sign counts before rounding.
    const std::pair<std::string, std::optional<double>> cases[] = {
        {"28.43", 28.4375},     {"0", 0.0},
        {"-5", std::nullopt},   {"-0.01", std::nullopt},
        {digits, std::nullopt}, {"99999999", std::nullopt},
        {"abc", std::nullopt}};
    // A failure prints the length, as the text may be ten thousand digits long.
    for (const auto& [text, size] : cases) EXPECT_EQ(SizeOnSixteenth(text), size) << text.size();
    forms::Form form("frmEntry", "");
    auto& box = form.Add<forms::TextBox>("txtDoorWidth", {});
    // After each refusal the box must hold the fallback "0", not the typed text.
    for (const std::string& typed : {std::string("-5"), digits}) {
        box.SetText(typed);
        EXPECT_FALSE(AcceptSixteenth(box, "Width Not a valid 16th", "0"));
        EXPECT_EQ(box.Text(), "0");
        ASSERT_FALSE(Shown().empty());
        EXPECT_EQ(Shown().back(), "Width Not a valid 16th");
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, DimensionTest,
                         ::testing::Values(&kSwingara, &kGlidara, &kTurnara),
                         [](const auto& info) { return std::string(info.param->Word); });

}  // namespace
}  // namespace heavyglass::SharedControls
