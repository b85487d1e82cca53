/*
 * Checks how a Value converts to text, a double or a whole number, and which error number it
 * raises when it cannot. One table of cases drives the conversions, and each case goes through all
 * three. Separate tests cover moving a text out, the strict text read that refuses NULL, and
 * equality.
 */
#include "platform/db/value.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "platform/basic/error.h"

namespace db {
namespace {

// The one `error` must fit both numeric conversions; it stays 0 where both succeed.
struct Case {
    Value value;
    std::string text;              // ToString
    std::optional<double> number;  // ToDouble; nullopt: raises `error`
    std::optional<long> whole;     // ToLong
    long error;
};

TEST(ValueTest, ConversionsFollowTheRecordFieldRules) {
    // Halves go to the even neighbour: 36.5 gives 36, 37.5 gives 38. 5000000000 is fine as a
    // double, but ToLong raises 6.
    const Case cases[] = {
        {Value(), "", std::nullopt, std::nullopt, 94},
        {Value(42), "42", 42.0, 42L, 0},
        {Value(36.5), "36.5", 36.5, 36L, 0},  // half to even
        {Value(37.5), "37.5", 37.5, 38L, 0},
        {Value(0.25), "0.25", 0.25, 0L, 0},
        {Value("12.5"), "12.5", 12.5, 12L, 0},
        {Value(" 7 "), " 7 ", 7.0, 7L, 0},
        {Value("abc"), "abc", std::nullopt, std::nullopt, 13},
        {Value(""), "", std::nullopt, std::nullopt, 13},
        {Value(5000000000LL), "5000000000", 5e9, std::nullopt, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.value.ToString(), c.text);
        // The copy is a temporary, so this takes the path that may give its text away, and c.value
        // stays intact.
        EXPECT_EQ(Value(c.value).ToString(), c.text);  // a field going away
        if (c.number) {
            EXPECT_DOUBLE_EQ(c.value.ToDouble(), *c.number);
        } else {
            try {
                c.value.ToDouble();
                ADD_FAILURE() << "ToDouble raised nothing";
            } catch (const basic::RuntimeError& e) {
                EXPECT_EQ(e.Number(), c.error);
            }
        }
        if (c.whole) {
            EXPECT_EQ(c.value.ToLong(), *c.whole);
        } else {
            try {
                c.value.ToLong();
                ADD_FAILURE() << "ToLong raised nothing";
            } catch (const basic::RuntimeError& e) {
                EXPECT_EQ(e.Number(), c.error);
            }
        }
    }
}

// A text read off a row that is going away is handed over, not copied.
TEST(ValueTest, AFieldGoingAwayHandsItsTextOver) {
    // 64 characters are too long for a string's internal buffer, so the text sits on the heap and
    // a move keeps its address.
    Value field(std::string(64, 'x'));
    const char* text = field.AsText().data();
    const std::string read = std::move(field).ToString();
    EXPECT_EQ(read.data(), text);
    EXPECT_EQ(read, std::string(64, 'x'));
}

// ToString turns NULL into an empty text, whereas Text raises 94.
TEST(ValueTest, StrictTextRefusesNullButKeepsEmptyText) {
    try {
        Value().Text();
        ADD_FAILURE() << "Text of NULL raised nothing";
    } catch (const basic::RuntimeError& e) {
        EXPECT_EQ(e.Number(), 94);
        EXPECT_EQ(e.Description(), "Invalid use of Null");
    }
    EXPECT_EQ(Value("").Text(), "");
    EXPECT_NE(Value(""), Value());
    EXPECT_NE(Value(1), Value(1.0));  // the stored type counts
}

}  // namespace
}  // namespace db
