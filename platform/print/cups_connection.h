// The print server's client library, loaded at the first printer list or
// print job instead of at every start of the program (it brings some thirty
// libraries of its own). Internal to platform/print.
#pragma once

#include <cups/cups.h>

#include <string>

namespace print {

struct CupsLibrary {
    decltype(&::httpConnect2) httpConnect2;
    decltype(&::httpClose) httpClose;
    decltype(&::httpSetTimeout) httpSetTimeout;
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

// Seconds the print server may keep silent while it is waited for: for the
// connection, and again for each answer.
inline constexpr int kConnectMilliseconds = 1500;
inline constexpr double kAnswerSeconds = 2.0;

// A connection to the print server on which every wait for an answer ends
// after kAnswerSeconds of silence. The library's own requests, made on a
// connection of its own, would wait for minutes.
class CupsConnection {
  public:
    CupsConnection();
    ~CupsConnection();
    CupsConnection(const CupsConnection&) = delete;
    CupsConnection& operator=(const CupsConnection&) = delete;

    // Null when the library is missing or no print server took the connection.
    http_t* Get() const { return http_; }
    const CupsLibrary* Library() const { return cups_; }
    // Whether a wait for the server ended because it kept silent.
    bool TimedOut() const { return timedOut_; }
    // Why the last request failed, in a dealer's words.
    std::string LastError() const;

  private:
    static int StopWaiting(http_t* http, void* self);
    const CupsLibrary* cups_ = nullptr;
    http_t* http_ = nullptr;
    bool timedOut_ = false;
};

}  // namespace print
