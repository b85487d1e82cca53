// Errors dropped on purpose: only the named kind, and whether the body ended.
#include "platform/basic/error.h"

#include <gtest/gtest.h>

#include <new>

namespace basic {
namespace {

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

}  // namespace
}  // namespace basic
