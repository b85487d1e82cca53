// The printer list from CUPS. The server is reached with a short connect
// timeout, so a machine without a print server gets an empty list at once.
#include <dlfcn.h>

#include <cctype>
#include <chrono>
#include <system_error>

#include "platform/print/cups_connection.h"
#include "platform/print/printer.h"
#include "platform/sys/helper_thread.h"

namespace print {

namespace {

struct Loaded {
    CupsLibrary library{};
    bool ok = false;
    std::string why;
};

template <class F>
bool Resolve(void* handle, const char* name, F& function, std::string& why) {
    function = reinterpret_cast<F>(::dlsym(handle, name));
    if (!function) why = std::string("libcups.so.2 has no ") + name;
    return function != nullptr;
}

Loaded Load() {
    Loaded l;
    void* h = ::dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!h) {
        const char* error = ::dlerror();
        l.why = error ? error : "libcups.so.2 cannot be loaded";
        return l;
    }
    CupsLibrary& c = l.library;
    l.ok = Resolve(h, "httpConnect2", c.httpConnect2, l.why) &&
           Resolve(h, "httpClose", c.httpClose, l.why) &&
           Resolve(h, "cupsServer", c.cupsServer, l.why) &&
           Resolve(h, "ippPort", c.ippPort, l.why) &&
           Resolve(h, "cupsEncryption", c.cupsEncryption, l.why) &&
           Resolve(h, "cupsGetDests2", c.cupsGetDests2, l.why) &&
           Resolve(h, "cupsFreeDests", c.cupsFreeDests, l.why) &&
           Resolve(h, "cupsPrintFile2", c.cupsPrintFile2, l.why) &&
           Resolve(h, "cupsLastErrorString", c.cupsLastErrorString, l.why);
    // The library stays loaded for the rest of the run.
    return l;
}

}  // namespace

const CupsLibrary* Cups(std::string* why) {
    static const Loaded loaded = Load();
    if (!loaded.ok && why) *why = loaded.why;
    return loaded.ok ? &loaded.library : nullptr;
}

http_t* ConnectToCups() {
    const CupsLibrary* c = Cups();
    if (!c) return nullptr;
    return c->httpConnect2(c->cupsServer(), c->ippPort(), nullptr, AF_UNSPEC, c->cupsEncryption(),
                           1, 1500, nullptr);
}

namespace {

CupsPrinters ReadCups() {
    CupsPrinters list;
    http_t* http = ConnectToCups();
    if (!http) return list;
    const CupsLibrary* c = Cups();
    cups_dest_t* dests = nullptr;
    int n = c->cupsGetDests2(http, &dests);
    for (int i = 0; i < n; ++i) {
        if (dests[i].instance) continue;  // instances share their printer's queue
        list.names.emplace_back(dests[i].name);
        if (dests[i].is_default) list.defaultName = dests[i].name;
    }
    c->cupsFreeDests(n, dests);
    c->httpClose(http);
    return list;
}

bool HasFileFolder(const PrintConfig& c) {
    return !c.fileFolder.empty() || !c.fallbackFolder.empty();
}

}  // namespace

std::vector<std::string> InstalledPrinters(const PrintConfig& config) {
    return InstalledPrinters(config, ReadCups());
}

std::vector<std::string> InstalledPrinters(const PrintConfig& config, const CupsPrinters& found) {
    std::vector<std::string> names = found.names;
    if (HasFileFolder(config)) names.emplace_back(kFilePrinterName);
    return names;
}

std::string DefaultPrinterName(const PrintConfig& config) {
    if (!config.fileFolder.empty()) return kFilePrinterName;
    return DefaultPrinterName(config, ReadCups());
}

std::string DefaultPrinterName(const PrintConfig& config, const CupsPrinters& found) {
    if (!config.fileFolder.empty()) return kFilePrinterName;
    if (!found.defaultName.empty()) return found.defaultName;
    if (!found.names.empty()) return found.names.front();
    if (HasFileFolder(config)) return kFilePrinterName;
    return "";
}

PrinterList::PrinterList(Reader read, Starter start)
    : read_(std::move(read)), start_(std::move(start)) {}

std::future<CupsPrinters> PrinterList::OnWorker(const Reader& read) { return sys::OnHelper(read); }

PrinterList::~PrinterList() {
    if (running_.valid()) running_.wait();
}

// Under the lock: a read that finished becomes the last one.
void PrinterList::Harvest() {
    if (running_.valid() && running_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        last_ = running_.get();
}

void PrinterList::Refresh() {
    std::lock_guard lock(mutex_);
    Harvest();
    if (running_.valid()) return;
    started_ = std::chrono::steady_clock::now();
    try {
        running_ = start_(read_);
    } catch (const std::system_error&) {
        // Out of threads: the list is read here, as a wait for it would.
        last_ = read_();
    }
}

void PrinterList::RefreshWhenOlder(std::chrono::steady_clock::duration age) {
    {
        std::lock_guard lock(mutex_);
        if (started_ && std::chrono::steady_clock::now() - *started_ < age) return;
    }
    Refresh();
}

std::optional<CupsPrinters> PrinterList::Ready() {
    std::lock_guard lock(mutex_);
    Harvest();
    return last_;
}

CupsPrinters PrinterList::Await() {
    std::lock_guard lock(mutex_);
    if (running_.valid()) last_ = running_.get();
    if (!last_) {
        started_ = std::chrono::steady_clock::now();
        last_ = read_();
    }
    return *last_;
}

PrinterList& ServerPrinters() {
    // Lives to the end of the run: a read under way is waited for at exit.
    static PrinterList list(ReadCups);
    return list;
}

}  // namespace print
