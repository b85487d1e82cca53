// The print server's client library, loaded at the first printer list or
// print job instead of at every start of the program (it brings some thirty
// libraries of its own). Internal to platform/print.
#pragma once

#include <cups/cups.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace print {

struct CupsLibrary {
    decltype(&::httpConnect2) httpConnect2;
    decltype(&::httpClose) httpClose;
    decltype(&::httpSetTimeout) httpSetTimeout;
    decltype(&::httpGetFd) httpGetFd;
    decltype(&::httpGetStatus) httpGetStatus;
    decltype(&::httpAssembleURIf) httpAssembleURIf;
    decltype(&::cupsServer) cupsServer;
    decltype(&::ippPort) ippPort;
    decltype(&::cupsEncryption) cupsEncryption;
    decltype(&::cupsUser) cupsUser;
    decltype(&::cupsDoRequest) cupsDoRequest;
    decltype(&::cupsDoFileRequest) cupsDoFileRequest;
    decltype(&::cupsGetDefault2) cupsGetDefault2;
    decltype(&::cupsLastError) cupsLastError;
    decltype(&::cupsLastErrorString) cupsLastErrorString;
    decltype(&::ippNewRequest) ippNewRequest;
    decltype(&::ippAddString) ippAddString;
    decltype(&::ippAddStrings) ippAddStrings;
    decltype(&::ippFindAttribute) ippFindAttribute;
    decltype(&::ippGetCollection) ippGetCollection;
    decltype(&::ippGetInteger) ippGetInteger;
    decltype(&::ippDelete) ippDelete;
    decltype(&::ippFirstAttribute) ippFirstAttribute;
    decltype(&::ippNextAttribute) ippNextAttribute;
    decltype(&::ippGetGroupTag) ippGetGroupTag;
    decltype(&::ippGetName) ippGetName;
    decltype(&::ippGetString) ippGetString;
};

// The loaded library, or null when it cannot be loaded; then `why` (when
// given) says what the loader said.
const CupsLibrary* Cups(std::string* why = nullptr);

// How long the print server may take: to take the connection, and for the
// whole of an exchange after it, however it trickles (a printer list, a
// job with its questions before it).
inline constexpr int kConnectMilliseconds = 1500;
inline constexpr std::chrono::seconds kListBound{3};
inline constexpr std::chrono::seconds kJobBound{10};

// A connection to the print server on which the whole exchange ends at its
// bound: a watchdog shuts the connection down then, and every wait of the
// library gives up. The library's own requests, made on a connection of its
// own, would wait for minutes.
class CupsConnection {
  public:
    explicit CupsConnection(std::chrono::seconds bound);
    ~CupsConnection();
    CupsConnection(const CupsConnection&) = delete;
    CupsConnection& operator=(const CupsConnection&) = delete;

    // Null when the library is missing or no print server took the connection.
    http_t* Get() const { return http_; }
    const CupsLibrary* Library() const { return cups_; }
    // Whether the exchange ran past its bound and was given up.
    bool TimedOut() const { return timedOut_; }
    // Why the last request failed, in a dealer's words, naming what the
    // server did: `answer` is what the request returned.
    std::string LastError(const ipp_t* answer = nullptr) const;
    // Ends the exchange now, as at its bound (the program is ending).
    void Stop();

  private:
    static int StopWaiting(http_t* http, void* self);
    void Watch();
    const CupsLibrary* cups_ = nullptr;
    http_t* http_ = nullptr;
    std::chrono::seconds bound_;
    std::chrono::steady_clock::time_point deadline_;
    bool connectTimedOut_ = false;
    std::atomic<bool> timedOut_{false};
    // The watchdog's own descriptor of the socket: shutting it down ends the
    // library's waits, and it cannot name another file meanwhile.
    int watchedFd_ = -1;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool closing_ = false;
    std::thread watchdog_;
};

}  // namespace print
