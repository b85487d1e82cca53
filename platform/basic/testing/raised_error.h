// Test helpers shared by every folder's tests: the RuntimeError a call
// raises, or its number.
#pragma once

#include "platform/basic/error.h"

namespace basic::test_support {

// The error `f` raises; number 0 and no description when it raises none.
template <typename F>
RuntimeError RaisedError(F&& f) {
    try {
        f();
    } catch (const RuntimeError& e) {
        return e;
    }
    return RuntimeError(0, "");
}

// The number of the error `f` raises; 0 when it raises none.
template <typename F>
long ErrorOf(F&& f) {
    return RaisedError(f).Number();
}

}  // namespace basic::test_support
