// Errors dropped on purpose: only the named kind, and whether the body ended.
#include "platform/basic/error.h"

#include <gtest/gtest.h>

#include <new>

#include "platform/basic/step.h"

namespace basic {
namespace {

// Without a type argument even std::bad_alloc is dropped; naming RuntimeError lets it through. The
// second body stops at RaiseError, so steps stays at 1.
TEST(IgnoringErrors, DropsTheNamedKindOnlyAndTellsWhetherTheBodyEnded) {
    int steps = 0;
    EXPECT_TRUE(IgnoringErrors([&] { ++steps; }));
    EXPECT_FALSE(IgnoringErrors([&] {
        RaiseError(kTypeMismatch);
        ++steps;
    }));
    EXPECT_EQ(steps, 1);
    EXPECT_FALSE(IgnoringErrors([] { throw std::bad_alloc(); }));
    EXPECT_THROW(IgnoringErrors<RuntimeError>([] { throw std::bad_alloc(); }), std::bad_alloc);
}

TEST(Step, AnInstalledStepRunsAMissingOneFailsAloudEvenWhereErrorsAreDropped) {
    Step<int(int)> twice("Sample.Twice");
    try {
        // The error of a missing step must get out of IgnoringErrors, or a forgotten installation
        // would pass unnoticed. FAIL is reached only when it was swallowed.
        IgnoringErrors([&] { twice(2); });
        FAIL() << "a missing step was dropped";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Description(), "The program step Sample.Twice is not installed.");
    }
    twice = [](int n) { return 2 * n; };
    EXPECT_EQ(twice(21), 42);
    twice = nullptr;
    EXPECT_FALSE(twice.Installed());
}

TEST(Step, ADefaultBodyRunsUntilAnotherIsPutIn) {
    struct Holder {
        Step<int(int)> twice{"Sample.Twice", [](int n) { return 2 * n; }};
    } holder;
    EXPECT_EQ(holder.twice(4), 8);
    holder.twice = [](int n) { return -n; };
    EXPECT_EQ(holder.twice(4), -4);
    // Assigning a fresh Holder runs the member initializer again, which brings the default body
    // back in place of the one put in above.
    holder = {};
    EXPECT_EQ(holder.twice(4), 8);
}

}  // namespace
}  // namespace basic
