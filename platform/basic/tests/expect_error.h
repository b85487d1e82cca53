// Test helper: the error number a call raises (0 when it raises none).
#pragma once

#include "platform/basic/error.h"

template <typename F>
long ErrorOf(F&& f) {
    try {
        f();
    } catch (const basic::RuntimeError& e) {
        return e.Number();
    }
    return 0;
}
