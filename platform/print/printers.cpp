// The printer list from CUPS. The server is reached with a short connect
// timeout, so a machine without a print server gets an empty list at once.
#include <cups/cups.h>

#include <cctype>

#include "platform/print/cups_connection.h"
#include "platform/print/printer.h"

namespace print {

http_t* ConnectToCups() {
    return httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 1500,
                        nullptr);
}

namespace {

struct CupsList {
    std::vector<std::string> names;
    std::string defaultName;
};

CupsList ReadCups() {
    CupsList list;
    http_t* http = ConnectToCups();
    if (!http) return list;
    cups_dest_t* dests = nullptr;
    int n = cupsGetDests2(http, &dests);
    for (int i = 0; i < n; ++i) {
        if (dests[i].instance) continue;  // instances share their printer's queue
        list.names.emplace_back(dests[i].name);
        if (dests[i].is_default) list.defaultName = dests[i].name;
    }
    cupsFreeDests(n, dests);
    httpClose(http);
    return list;
}

bool HasFileFolder(const PrintConfig& c) {
    return !c.fileFolder.empty() || !c.fallbackFolder.empty();
}

}  // namespace

std::vector<std::string> InstalledPrinters(const PrintConfig& config) {
    std::vector<std::string> names = ReadCups().names;
    if (HasFileFolder(config)) names.emplace_back(kFilePrinterName);
    return names;
}

std::string DefaultPrinterName(const PrintConfig& config) {
    if (!config.fileFolder.empty()) return kFilePrinterName;
    CupsList cups = ReadCups();
    if (!cups.defaultName.empty()) return cups.defaultName;
    if (!cups.names.empty()) return cups.names.front();
    if (HasFileFolder(config)) return kFilePrinterName;
    return "";
}

}  // namespace print
