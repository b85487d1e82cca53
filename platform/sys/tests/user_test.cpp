/*
 * Checks that cleaning a name drops the separator characters and that UserName gives the same
 * result as cleaning LoginName.
 */
#include "platform/sys/user.h"

#include <gtest/gtest.h>

namespace sys {
namespace {

TEST(UserName, CleaningRemovesOnlyTheFiveCharacters) {
    EXPECT_EQ(CleanUserName("first.last"), "firstlast");
    EXPECT_EQ(CleanUserName("dom/user,x"), "domuserx");
    // The explicit length 5 keeps the embedded NUL inside the string.
    EXPECT_EQ(CleanUserName(std::string("a\\b\0c", 5)), "abc");
    EXPECT_EQ(CleanUserName("J-O_h n@3"), "J-O_h n@3");
}

TEST(UserName, IsTheCleanedLoginName) {
    ASSERT_FALSE(LoginName().empty());
    EXPECT_EQ(UserName(), CleanUserName(LoginName()));
}

}  // namespace
}  // namespace sys
