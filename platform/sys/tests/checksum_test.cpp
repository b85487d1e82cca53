/*
 * Checks the SHA-256 of a file and the comparison of a published digest with a computed one.
 */
#include "platform/sys/checksum.h"

#include <gtest/gtest.h>

#include "platform/sys/testing/temp_folder.h"

namespace sys {
namespace {

// SHA-256 of "abc" (FIPS 180-2 example).
constexpr const char* kAbc = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";

TEST(ChecksumTest, DigestOfAFileAndOfNone) {
    testing::TempFolder dir;
    EXPECT_EQ(FileSha256(dir.Write("abc", "abc")), kAbc);
    EXPECT_EQ(FileSha256(dir / "missing"), std::nullopt);
}

TEST(ChecksumTest, PublishedValueMustBeTheWholeDigest) {
    // Capitals, a space in front and a carriage return behind must not matter.
    const std::string upper = " BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD\r";
    EXPECT_TRUE(SameSha256(kAbc, kAbc));
    EXPECT_TRUE(SameSha256(upper, kAbc));
    // 63 of the 64 digits are not enough, even though all of them agree.
    EXPECT_FALSE(SameSha256(std::string(kAbc).substr(0, 63), kAbc));
    EXPECT_FALSE(SameSha256("", kAbc));
    EXPECT_FALSE(SameSha256(std::string(kAbc).replace(0, 1, "c"), kAbc));
}

}  // namespace
}  // namespace sys
