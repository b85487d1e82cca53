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
    decltype(&::cupsServer) cupsServer;
    decltype(&::ippPort) ippPort;
    decltype(&::cupsEncryption) cupsEncryption;
    decltype(&::cupsGetDests2) cupsGetDests2;
    decltype(&::cupsFreeDests) cupsFreeDests;
    decltype(&::cupsPrintFile2) cupsPrintFile2;
    decltype(&::cupsLastErrorString) cupsLastErrorString;
};

// The loaded library, or null when it cannot be loaded; then `why` (when
// given) says what the loader said.
const CupsLibrary* Cups(std::string* why = nullptr);

// Null when no print server answers or the library is missing.
http_t* ConnectToCups();

}  // namespace print
