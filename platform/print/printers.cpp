// The printer list from CUPS. The server is reached with a short connect
// timeout, so a machine without a print server gets an empty list at once,
// and each answer is waited for a bounded time, so a server that takes the
// connection and never answers gives an empty list a few seconds later.
#include <dlfcn.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <memory>
#include <sstream>
#include <system_error>
#include <thread>

#include "platform/print/cups_connection.h"
#include "platform/print/printer.h"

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
           Resolve(h, "httpSetTimeout", c.httpSetTimeout, l.why) &&
           Resolve(h, "httpAssembleURIf", c.httpAssembleURIf, l.why) &&
           Resolve(h, "cupsServer", c.cupsServer, l.why) &&
           Resolve(h, "ippPort", c.ippPort, l.why) &&
           Resolve(h, "cupsEncryption", c.cupsEncryption, l.why) &&
           Resolve(h, "cupsUser", c.cupsUser, l.why) &&
           Resolve(h, "cupsDoRequest", c.cupsDoRequest, l.why) &&
           Resolve(h, "cupsDoFileRequest", c.cupsDoFileRequest, l.why) &&
           Resolve(h, "cupsGetDefault2", c.cupsGetDefault2, l.why) &&
           Resolve(h, "cupsLastError", c.cupsLastError, l.why) &&
           Resolve(h, "cupsLastErrorString", c.cupsLastErrorString, l.why) &&
           Resolve(h, "ippNewRequest", c.ippNewRequest, l.why) &&
           Resolve(h, "ippAddString", c.ippAddString, l.why) &&
           Resolve(h, "ippDelete", c.ippDelete, l.why) &&
           Resolve(h, "ippFirstAttribute", c.ippFirstAttribute, l.why) &&
           Resolve(h, "ippNextAttribute", c.ippNextAttribute, l.why) &&
           Resolve(h, "ippGetGroupTag", c.ippGetGroupTag, l.why) &&
           Resolve(h, "ippGetName", c.ippGetName, l.why) &&
           Resolve(h, "ippGetString", c.ippGetString, l.why);
    // The library stays loaded for the rest of the run.
    return l;
}

}  // namespace

const CupsLibrary* Cups(std::string* why) {
    // Never destroyed: a read still under way when the program ends uses it.
    static const Loaded* const loaded = new Loaded(Load());
    if (!loaded->ok && why) *why = loaded->why;
    return loaded->ok ? &loaded->library : nullptr;
}

CupsConnection::CupsConnection() : cups_(Cups()) {
    if (!cups_) return;
    http_ = cups_->httpConnect2(cups_->cupsServer(), cups_->ippPort(), nullptr, AF_UNSPEC,
                                cups_->cupsEncryption(), 1, kConnectMilliseconds, nullptr);
    if (http_) cups_->httpSetTimeout(http_, kAnswerSeconds, StopWaiting, this);
}

CupsConnection::~CupsConnection() {
    if (http_) cups_->httpClose(http_);
}

int CupsConnection::StopWaiting(http_t* /*http*/, void* self) {
    static_cast<CupsConnection*>(self)->timedOut_ = true;
    return 0;
}

std::string CupsConnection::LastError() const {
    if (!http_) return "The print server is not running";
    if (timedOut_) {
        return "The print server took the connection but did not answer within " +
               std::to_string(static_cast<int>(kAnswerSeconds)) + " seconds";
    }
    return cups_->cupsLastErrorString();
}

namespace {

bool Answered(const CupsLibrary& c) { return c.cupsLastError() <= IPP_STATUS_OK_CONFLICTING; }

CupsPrinters ReadCups() {
    CupsPrinters list;
    CupsConnection server;
    if (!server.Get()) return list;
    const CupsLibrary& c = *server.Library();
    ipp_t* request = c.ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    c.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                   "printer-name");
    ipp_t* answer = c.cupsDoRequest(server.Get(), request, "/");
    if (answer && Answered(c)) {
        for (ipp_attribute_t* a = c.ippFirstAttribute(answer); a; a = c.ippNextAttribute(answer)) {
            const char* name = c.ippGetName(a);
            if (c.ippGetGroupTag(a) != IPP_TAG_PRINTER || !name ||
                std::string(name) != "printer-name")
                continue;
            if (const char* printer = c.ippGetString(a, 0, nullptr))
                list.names.emplace_back(printer);
        }
    }
    if (answer) c.ippDelete(answer);
    // A server that kept silent once is not asked again.
    if (server.TimedOut() || list.names.empty()) return list;
    // The user's own default (his options file, LPDEST) before the server's.
    if (const char* name = c.cupsGetDefault2(server.Get())) list.defaultName = name;
    return list;
}

// The name after "Default" in a printer options file ("Default Desk/draft
// media=a4"), or "".
std::string DefaultIn(const std::string& path) {
    std::ifstream in(path);
    std::string line, name;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string word;
        if (words >> word && word == "Default" && words >> word) name = word;
    }
    return name;
}

bool HasFileFolder(const PrintConfig& c) {
    return !c.fileFolder.empty() || !c.fallbackFolder.empty();
}

}  // namespace

std::string UsersDefaultPrinter() {
    for (const char* variable : {"LPDEST", "PRINTER"}) {
        const char* value = std::getenv(variable);
        // "lp" in PRINTER is the shell's old default, not a choice.
        if (value && *value && std::string(value) != "lp") return value;
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        std::string name = DefaultIn(std::string(home) + "/.cups/lpoptions");
        if (!name.empty()) return name;
    }
    return DefaultIn("/etc/cups/lpoptions");
}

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

std::future<CupsPrinters> PrinterList::OnWorker(const Reader& read) {
    // A thread of its own: a read that waits for a silent server holds up
    // no other work, and the program ends without waiting for it.
    auto promise = std::make_shared<std::promise<CupsPrinters>>();
    std::future<CupsPrinters> result = promise->get_future();
    std::thread([promise, read] {
        // Behind the dealer's own work on a machine with few processors.
        ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), 10);
        try {
            promise->set_value(read());
        } catch (...) {
            promise->set_exception(std::current_exception());
        }
    }).detach();
    return result;
}

PrinterList::~PrinterList() = default;

namespace {

// A read that failed (out of memory) found no printers.
CupsPrinters Take(std::future<CupsPrinters>& read) {
    try {
        return read.get();
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace

// Under the lock: a read that finished becomes the last one.
void PrinterList::Harvest() {
    if (running_.valid() && running_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        last_ = Take(running_);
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
    if (running_.valid()) last_ = Take(running_);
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
