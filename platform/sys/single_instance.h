// One running copy per user, program and installation: a lock file under
// $XDG_RUNTIME_DIR (else a private folder in /tmp) held with flock, and a
// local socket on which a second start asks the running copy to come to the
// front, with a short message for it (the work a heavy-glass program is
// handed). Used by the start-up of Hubara and of the heavy-glass programs,
// and by Hubara to raise a heavy-glass program that is already open.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/sys/file_lock.h"

namespace sys {

class SingleInstance {
  public:
    // `program` names the program ("hubara", "swingara"); `installation`
    // tells installations apart (default: the program folder).
    explicit SingleInstance(std::string program, std::string installation = "");
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Takes the lock and starts listening; false when another copy holds it.
    bool Acquire();
    bool Held() const { return lock_ != nullptr; }

    // Called for every knock of a second start, from ProcessKnocks.
    void OnKnock(std::function<void()> handler) { handler_ = std::move(handler); }
    // Called after the knock handler with the message the knock carried
    // (empty for a plain knock).
    void OnMessage(std::function<void(const std::string&)> handler) {
        messageHandler_ = std::move(handler);
    }
    // The longest message a knock carries; the rest is cut off.
    static constexpr size_t kMaxMessage = 4096;

    // The listening socket, for the host's event loop to watch for reading
    // (-1 before Acquire); when it is readable the host calls ProcessKnocks,
    // which accepts every pending knock without blocking and runs the
    // handler once for each. Returns the number of knocks handled.
    int KnockDescriptor() const { return listenFd_; }
    int ProcessKnocks();

    // Knocks at a running copy, with `message` for it; true when one is
    // listening and took the knock (it is handled at the running copy's
    // next ProcessKnocks).
    static bool NotifyRunning(const std::string& program, const std::string& installation = "",
                              const std::string& message = "");

  private:
    std::string program_;
    std::string installation_;
    std::unique_ptr<FileLock> lock_;  // removed as it goes
    int listenFd_ = -1;
    std::string socketPath_;
    std::function<void()> handler_;
    std::function<void(const std::string&)> messageHandler_;
};

}  // namespace sys
