// Work split into parts that run at once on the processors the process may
// use: the first part on the caller, the others on worker threads that
// start at the first need and stay, so a split costs no thread start.
#pragma once

#include <functional>

namespace sys {

// The processors this process may run on (its affinity mask), at least 1.
int UsableProcessors();

// Runs part(0) .. part(count - 1) and returns when every one is done. `part`
// must not throw. When no worker thread can be started the parts run one
// after another on the caller.
void RunInParts(int count, const std::function<void(int)>& part);

// Work in `count` parts follows within a few milliseconds: workers for it
// wake now and wait for it awake. A sleeping thread takes long to wake on a
// virtual machine's idle processor; woken while the caller still prepares
// the work, they start its parts at once.
void ExpectParts(int count);

}  // namespace sys
