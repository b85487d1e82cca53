// A library whose load stops in its constructor, with the dynamic loader's
// lock held, until the test that loads it says go on. QUORVEX_LOADER_HOLD
// names two pipe ends: "<to tell it stopped> <to wait on>".
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

struct Hold {
    Hold() {
        const char* ends = std::getenv("QUORVEX_LOADER_HOLD");
        int told = -1, go = -1;
        if (!ends || std::sscanf(ends, "%d %d", &told, &go) != 2) return;
        const char stopped = 1;
        if (::write(told, &stopped, 1) != 1) return;
        char answer = 0;
        if (::read(go, &answer, 1) < 0) return;
    }
} hold;

}  // namespace
