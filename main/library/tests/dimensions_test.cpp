// Typed lengths in, sixteenths and millimetres out: the parse, normalise,
// round and format helpers, with halves rounding to even.
#include "main/library/dimensions.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "main/forms/testing/program_state.h"
#include "main/state/shared_variables.h"
#include "platform/basic/numbers.h"
#include "platform/basic/testing/raised_error.h"
#include "platform/basic/text.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/script_host.h"

namespace hubara::SharedControls {
namespace {

using basic::test_support::ErrorOf;

// Feeds typed lengths and plain numbers through the parse, normalise, round and format helpers and
// compares exact results. Entry handling runs in two steps: NormalizeDimension turns the typed
// text into a decimal text, then RoundUpToSixteenth lifts it to the next sixteenth. Several
// helpers read the metric switch in the shared Unit() state, and some report through message
// boxes, which the script host answers and collects.
class DimensionsTest : public ::testing::Test {
  protected:
    // Clears the shared state, so a metric switch turned on by one test cannot reach the next.
    void SetUp() override { hubara::testing::ResetProgramState(); }
    void Metric(bool on) { Unit().MetricOutput = on; }
    // Taking the messages also empties the list, so each check sees only the boxes shown since the
    // last one.
    std::vector<std::string> Messages() { return host_.TakeMessages(); }

    std::ostringstream out_;
    forms::ScriptHost host_{out_};
    // Declared after host_ because it refers to it: members are destroyed in reverse order, so the
    // scope ends while the host still exists.
    forms::ScopedHost scoped_{host_};
};

struct ParseCase {
    const char* text;
    double inches;
};

TEST_F(DimensionsTest, ParseReadsWholeInchesAndSixteenthsFractions) {
    // A fraction that is not a reduced sixteenth adds nothing and raises no error: "8/16" gives 0,
    // not 0.5, and "12 3/5" gives 12. A leading minus covers the fraction too, so "-1 1/4" is
    // -1.25.
    const ParseCase cases[] = {
        {"36", 36},
        {"36 1/2", 36.5},
        {"1/2", 0.5},
        {"13/16", 0.8125},
        {"-1 1/4", -1.25},
        {"120 3/4", 120.75},
        {"-0.5", -0.5},
        {"-1/2", -0.5},
        {"36 11/16", 36.6875},
        {"  36.5 ", 36.5},
        // Only reduced sixteenths count; the whole part keeps its inches.
        {"12 3/5", 12},
        {"2/4", 0},
        {"8/16", 0},
        {"1/3", 0},
        // At most three whole-inch digits stand in front of a fraction.
        {"1234", 0},
        {"1234 1/2", 0.5},
        {"36-8", 0},
        {"", 0},
        {"  ", 0},
        {"-", 0},
        {"- ", 0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(ParseDimension(c.text), c.inches) << c.text;
}

TEST_F(DimensionsTest, ParseReadsMillimetresAsWholeInchesOnlyWithMetricOutput) {
    Metric(true);
    // 927 / 25.4 is 36.496 and gives 36; 318 / 25.4 is 12.52 and gives 13.
    const ParseCase cases[] = {
        {"927mm", 36},
        {"318mm", 13},
        {"-927mm", -36},
        {" 927mm ", 36},
        // Whole inches halve to even: 12.7mm is 0.5 inch, 63.5mm 2.5 inches.
        {"12.7mm", 0},
        {"63.5mm", 2},
        {"36 1/2", 36.5},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(ParseDimension(c.text), c.inches) << c.text;

    // Without it the text is four characters of no fraction.
    Metric(false);
    EXPECT_DOUBLE_EQ(ParseDimension("927mm"), 0);
}

TEST_F(DimensionsTest, ParseRaisesForTextThatFitsNoForm) {
    for (const char* text : {"12a", "1.2.3", "3.x", "N"}) {
        EXPECT_EQ(ErrorOf([&] { ParseDimension(text); }), basic::kTypeMismatch) << text;
        // The OrZero variant turns the type mismatch of the same text into 0, so a caller cannot
        // tell bad text from a true zero.
        EXPECT_DOUBLE_EQ(ParseDimensionOrZero(text), 0) << text;
    }
    EXPECT_DOUBLE_EQ(ParseDimensionOrZero("36 1/2"), 36.5);
}

struct FormatCase {
    double inches;
    const char* text;
};

TEST_F(DimensionsTest, FormatWritesWholeInchesAndTheReducedFraction) {
    const FormatCase cases[] = {
        {36.5, "36 1/2"},     {0.5, "1/2"},          {36, "36"},
        {-1.25, "-1 1/4"},    {-0.5, "-1/2"},        {0, "0"},
        {67.0625, "67 1/16"}, {68.9375, "68 15/16"}, {120.75, "120 3/4"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatDimension(c.inches), c.text) << c.inches;
    // The text overload reads a decimal text and writes it as a fraction; text that is no number,
    // such as "N" or an empty one, comes back unchanged.
    EXPECT_EQ(FormatDimension(std::string_view("36.5")), "36 1/2");
    // Every sixteenth reads back as itself; a value between them loses what
    // is no sixteenth.
    for (int k = 1; k < 16 * 400; k += 3)
        EXPECT_EQ(ParseDimension(FormatDimension(k / 16.0)), k / 16.0) << k;
    EXPECT_EQ(FormatDimension(123456789.5), "123456789 1/2");
    // 36.3 lies between 4/16 and 5/16, so the whole fraction is dropped and not rounded to a
    // neighbour.
    EXPECT_EQ(FormatDimension(36.3), "36");
    EXPECT_EQ(FormatDimension(std::string_view("")), "");
    EXPECT_EQ(FormatDimension(std::string_view("N")), "N");
}

TEST_F(DimensionsTest, FormatWithMetricOutputWritesWholeMillimetresAndNothingForZero) {
    Metric(true);
    // 36.5 * 25.4 is 927.1 and 36 * 25.4 is 914.4, both written as whole millimetres. Zero and
    // negative lengths give an empty text here, while inch output writes "0" and "-1/2".
    const FormatCase cases[] = {{36.5, "927mm"}, {36, "914mm"}, {0, ""}, {-0.5, ""}};
    for (const auto& c : cases) EXPECT_EQ(FormatDimension(c.inches), c.text) << c.inches;
    EXPECT_EQ(FormatDimension(std::string_view("abc")), "abc");
}

// What an entry handler makes of a typed text: normalise, then up to the
// next sixteenth.
double Entered(std::string text) {
    // Rewrites the text in place. The parameter is a copy, so callers can pass literals.
    NormalizeDimension(text);
    return RoundUpToSixteenth(text);
}

TEST_F(DimensionsTest, EveryEntryFormEntersAsTheSameSixteenth) {
    // The hyphen form counts sixteenths, so "36-8" is 36 8/16. 927mm is 36.496 inches after
    // normalising and reaches 36.5 only through the rounding step.
    for (const char* text : {"36 1/2", "36-8", "36.5", "73/2", "927mm", " 36 1/2 "}) {
        EXPECT_DOUBLE_EQ(Entered(text), 36.5) << text;
    }
    EXPECT_DOUBLE_EQ(Entered("12 3/5"), 12.625);  // 12.6 rounds up
    EXPECT_DOUBLE_EQ(Entered("36-13"), 36.8125);
    // 36.01 * 16 is 576.16, which goes up to 577, and 577 / 16 is 36.0625.
    EXPECT_DOUBLE_EQ(Entered("36.01"), 36.0625);
    EXPECT_TRUE(Messages().empty());
}

struct NormalizeCase {
    const char* typed;
    const char* normalized;
};

TEST_F(DimensionsTest, NormalizeConvertsEachFormExactlyAndRoundsOnlyPlainNumbers) {
    // Fractions and millimetres keep up to 15 significant digits; only a plain decimal is lifted
    // to a sixteenth here. The integer halves work out as 8.5 to 8 and 9.5 to 10 sixteenths, 72.5
    // to 72 and 73.5 to 74 before the division by 2.
    const NormalizeCase cases[] = {
        {"36 1/2", "36.5"},
        {"36 1/3", "36.3333333333333"},
        {"3/4", "0.75"},
        {"36-8", "36.5"},
        {"36-13", "36.8125"},
        {"927mm", "36.496062992126"},
        {"36.01", "36.0625"},
        {"  abc ", "abc"},
        {"", ""},
        // A negative whole number carries its sign onto the fraction.
        {"-1 1/4", "-1.25"},
        // The integers of the hyphen and fraction forms halve to even.
        {"36-8.5", "36.5"},
        {"36-9.5", "36.625"},
        {"72.5/2", "36"},
        {"73.5/2", "37"},
    };
    for (const auto& c : cases) {
        std::string value = c.typed;
        NormalizeDimension(value);
        EXPECT_EQ(value, c.normalized) << c.typed;
    }
    EXPECT_TRUE(Messages().empty());
}

TEST_F(DimensionsTest, NormalizeFailureShowsNumberAndDescriptionAndKeepsTheTrimmedText) {
    // The second field holds the expected error number and description here, not a normalised
    // text. 40000 overflows because the whole inches of the hyphen form must fit a 16-bit integer,
    // at most 32767.
    const NormalizeCase cases[] = {
        {" -5 ", "13  Type mismatch"},    // nothing before the hyphen
        {"36-1/2", "13  Type mismatch"},  // hyphen and fraction mixed
        {"1/0", "11  Division by zero"}, {"36 1/0", "11  Division by zero"},
        {"40000-1", "6  Overflow"},
    };
    for (const auto& c : cases) {
        // The answer is matched by a part of the message: the box shows the same text behind a
        // title prefix.
        host_.Answer(c.normalized, "OK");
        std::string value = c.typed;
        NormalizeDimension(value);
        // A failed conversion still trims the text, so " -5 " becomes "-5".
        EXPECT_EQ(value, basic::Trim(c.typed));
        EXPECT_EQ(Messages(), std::vector<std::string>{"Quorvex: " + std::string(c.normalized)});
    }
}

TEST_F(DimensionsTest, NormalizeWritesABoxTextBack) {
    forms::Form form("frmTest");
    auto& box = form.Add<forms::TextBox>("txtReturn1");
    box.SetText("36-8");
    // The box overload reads the text and stores the result in the same box, so no assignment is
    // needed.
    NormalizeDimension(box);
    EXPECT_EQ(box.Text(), "36.5");
}

TEST_F(DimensionsTest, RoundUpToSixteenthGoesUpWithATenThousandthAllowance) {
    // Up means towards the larger number, also below zero: -3.2 is -51.2 sixteenths and becomes
    // -51, or -3.1875. An excess that rounds to no ten-thousandth is ignored, so 36.00004 falls
    // back to 36, while 0.000151 counts as 2 ten-thousandths and takes a full sixteenth.
    const FormatCase cases[] = {
        {36.01, "36.0625"},
        {36.5, "36.5"},
        {-0.03, "0"},
        {36.00004, "36"},
        {-3.2, "-3.1875"},
        // Ten-thousandths halve to even: 0.5 goes to 0, 1.5 to 2.
        {0.00005, "0"},
        {-0.00005, "0"},
        {0.000151, "0.0625"},
    };
    for (const auto& c : cases) EXPECT_EQ(basic::Str(RoundUpToSixteenth(c.inches)), c.text);
}

TEST_F(DimensionsTest, RoundUpToSixteenthAnnouncesAChangedValue) {
    host_.Answer("36.01 is being rounded to the nearest 16th - 36.0625", "OK");
    EXPECT_DOUBLE_EQ(RoundUpToSixteenth(36.01, true), 36.0625);
    // Below the value, yet changed: told too.
    host_.Answer("36.00004 is being rounded to the nearest 16th - 36", "OK");
    EXPECT_DOUBLE_EQ(RoundUpToSixteenth(36.00004, true), 36);
    // A value that is a sixteenth already shows no box, which the count of two below confirms.
    EXPECT_DOUBLE_EQ(RoundUpToSixteenth(36.5, true), 36.5);
    EXPECT_EQ(Messages().size(), 2u);
}

TEST_F(DimensionsTest, RoundUpToSixteenthOfAFractionTextReplacesTheText) {
    std::string text = "36 1/2";
    // The text overload returns the number and also replaces the caller's text with its decimal
    // form. Text that is no number raises a type mismatch and shows no box.
    EXPECT_DOUBLE_EQ(RoundUpToSixteenth(text), 36.5);
    EXPECT_EQ(text, "36.5");
    std::string word = "abc";
    EXPECT_EQ(ErrorOf([&] { RoundUpToSixteenth(word); }), basic::kTypeMismatch);
}

TEST_F(DimensionsTest, RoundUpToInchAndToEvenInchStoreTheirResult) {
    const FormatCase inch[] = {{-3.2, "-3"}, {36, "36"}, {36.01, "37"}, {35.9375, "36"}};
    for (const auto& c : inch) {
        // A fresh variable for each case, because the call writes the rounded value back through
        // its argument as well as returning it.
        double value = c.inches;
        EXPECT_EQ(std::to_string(RoundUpToInch(value)), c.text) << c.inches;
        EXPECT_EQ(basic::Str(value), c.text);
    }
    // The result is the next even whole number: 37 goes to 38, and 36.0625 passes 36 and so also
    // lands on 38.
    const FormatCase even[] = {
        {36, "36"},
        {36.0625, "38"},
        {37, "38"},
        {35.5, "36"},
        {67.0625, "68"},
        {0, "0"},
        // Beyond an Integer: the longest entry still sizes.
        {40000.0625, "40002"},
        {214748, "214748"},
    };
    for (const auto& c : even) {
        double value = c.inches;
        EXPECT_EQ(std::to_string(RoundUpToEvenInch(value)), c.text) << c.inches;
        EXPECT_EQ(basic::Str(value), c.text);
    }
}

TEST_F(DimensionsTest, RoundUpToInchAnnouncesAgainstTheValuePassedIn) {
    host_.Answer("36.01 is being rounded up to - 37", "OK");
    double value = 36.01;
    EXPECT_EQ(RoundUpToInch(value, true), 37);
    // Set again because the first call left 37 in the variable. The message had quoted 36.01, the
    // value before that overwrite.
    value = 36;
    EXPECT_EQ(RoundUpToInch(value, true), 36);
    EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(DimensionsTest, InchAndFeetTextsFollowTheMetricSwitch) {
    EXPECT_EQ(InchesToMm(36), "914");
    EXPECT_EQ(InchesToMm(2.5), "64");  // 63.5 to the even neighbour
    EXPECT_EQ(InchText(5), "5\"");
    EXPECT_EQ(InchText(0.75), "0.75\"");
    EXPECT_EQ(FeetText(3), "3'");
    Metric(true);
    EXPECT_EQ(InchText(5), "127mm");
    EXPECT_EQ(InchText(0.75), "19mm");
    // 3 feet are 0.9144 m, written with one decimal.
    EXPECT_EQ(FeetText(3), "0.9m");
    // The limit stays in inches even with metric output on.
    EXPECT_DOUBLE_EQ(MetricLimit(36), 36);
}

TEST_F(DimensionsTest, FormatSixteenthsWritesTwoDigitSixteenths) {
    // The last two digits are the sixteenths: 36.5 gives 36 and 08. A whole part of zero is left
    // out, so 0.75 is just "12".
    const FormatCase cases[] = {{36.5, "3608"}, {36, "3600"}, {12.9375, "1215"}, {0.75, "12"}};
    for (const auto& c : cases) EXPECT_EQ(FormatSixteenths(c.inches), c.text) << c.inches;
}

TEST_F(DimensionsTest, SmallNumberHelpers) {
    // The quotient is rounded to four decimals.
    EXPECT_DOUBLE_EQ(ScaleValue(1, 3, 1), 0.3333);
    EXPECT_DOUBLE_EQ(ScaleValue(2, 3, 1), 0.6667);
    EXPECT_DOUBLE_EQ(ToNumber("2.5"), 2.5);
    // Unlike ParseDimension, this reads no fractions: a text that is not a plain number becomes 0
    // without an error.
    EXPECT_DOUBLE_EQ(ToNumber("36 1/2"), 0);
    EXPECT_DOUBLE_EQ(ToNumber(""), 0);
    // The rise is whole inches, rounded up.
    EXPECT_FLOAT_EQ(SlopeRise(0, 1.5, 0), 0);
    EXPECT_FLOAT_EQ(SlopeRise(10, 1.5, 0), 1);  // 0.1765
    EXPECT_FLOAT_EQ(SlopeRise(60, 1.5, 0), 2);  // 1.0592
    // The rise is 0 when the third argument equals the first.
    EXPECT_FLOAT_EQ(SlopeRise(60, 1.5, 60), 0);
}

}  // namespace
}  // namespace hubara::SharedControls
