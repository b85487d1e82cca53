// The printer list from CUPS. The server is reached with a short connect
// timeout, so a machine without a print server gets an empty list at once,
// and the whole exchange is bounded, so a server that takes the connection
// and never answers, or answers a byte at a time, gives the list as far as
// it came a few seconds later.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <system_error>
#include <thread>
#include <vector>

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
           Resolve(h, "httpGetFd", c.httpGetFd, l.why) &&
           Resolve(h, "httpGetStatus", c.httpGetStatus, l.why) &&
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
           Resolve(h, "ippAddStrings", c.ippAddStrings, l.why) &&
           Resolve(h, "ippFindAttribute", c.ippFindAttribute, l.why) &&
           Resolve(h, "ippGetCollection", c.ippGetCollection, l.why) &&
           Resolve(h, "ippGetInteger", c.ippGetInteger, l.why) &&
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

namespace {

// How long the library waits in silence before it asks whether to go on.
constexpr double kTickSeconds = 0.25;

std::string Seconds(double s) {
    const double whole = std::floor(s);
    if (whole == s) return std::to_string(static_cast<int>(s));
    std::string text = std::to_string(s);
    text.erase(text.find_last_not_of('0') + 1);
    return text;
}

}  // namespace

CupsConnection::CupsConnection(std::chrono::seconds bound)
    : cups_(Cups()), bound_(bound), deadline_(std::chrono::steady_clock::now() + bound) {
    if (!cups_) return;
    const auto start = std::chrono::steady_clock::now();
    http_ = cups_->httpConnect2(cups_->cupsServer(), cups_->ippPort(), nullptr, AF_UNSPEC,
                                cups_->cupsEncryption(), 1, kConnectMilliseconds, nullptr);
    if (!http_) {
        // A refusal comes at once; a server that takes no connection is
        // given up at the bound.
        connectTimedOut_ = std::chrono::steady_clock::now() - start >=
                           std::chrono::milliseconds(kConnectMilliseconds * 9 / 10);
        return;
    }
    cups_->httpSetTimeout(http_, kTickSeconds, StopWaiting, this);
    watchedFd_ = ::fcntl(cups_->httpGetFd(http_), F_DUPFD_CLOEXEC, 0);
    if (watchedFd_ < 0) return;
    try {
        watchdog_ = std::thread([this] { Watch(); });
    } catch (const std::system_error&) {
        // Without a watchdog the library still gives up at its next silence.
    }
}

CupsConnection::~CupsConnection() {
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
    }
    wake_.notify_all();
    if (watchdog_.joinable()) watchdog_.join();
    if (http_) cups_->httpClose(http_);
    if (watchedFd_ >= 0) ::close(watchedFd_);
}

void CupsConnection::Watch() {
    std::unique_lock lock(mutex_);
    if (wake_.wait_until(lock, deadline_, [this] { return closing_; })) return;
    timedOut_ = true;
    ::shutdown(watchedFd_, SHUT_RDWR);
}

void CupsConnection::Stop() {
    std::lock_guard lock(mutex_);
    timedOut_ = true;
    if (watchedFd_ >= 0) ::shutdown(watchedFd_, SHUT_RDWR);
}

int CupsConnection::StopWaiting(http_t* /*http*/, void* self) {
    auto* connection = static_cast<CupsConnection*>(self);
    if (!connection->timedOut_ && std::chrono::steady_clock::now() < connection->deadline_)
        return 1;
    connection->timedOut_ = true;
    return 0;
}

std::string CupsConnection::LastError(const ipp_t* answer) const {
    if (!cups_) return "The print server's client library cannot be loaded";
    if (!http_) {
        return connectTimedOut_ ? "The print server did not take the connection within " +
                                      Seconds(kConnectMilliseconds / 1000.0) + " seconds"
                                : "The print server is not running";
    }
    if (timedOut_) {
        return "The print server took the connection but did not answer within " +
               Seconds(static_cast<double>(bound_.count())) + " seconds";
    }
    // The server's own word on a request it refused.
    if (answer) return cups_->cupsLastErrorString();
    const http_status_t status = cups_->httpGetStatus(http_);
    if (status >= HTTP_STATUS_MULTIPLE_CHOICES)
        return "The print server refused the request with HTTP status " +
               std::to_string(static_cast<int>(status));
    // The library cannot tell a cut-off answer from a garbled one; whether
    // the server has closed its end can.
    char byte;
    if (watchedFd_ >= 0 && ::recv(watchedFd_, &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0)
        return "The print server closed the connection before its answer was whole";
    return "The print server's answer is not a print server's answer";
}

namespace {

// The printer-list reads under way. When the program ends their exchanges
// are stopped and their threads waited for (a connection still being made
// for its bound at most): the printing library's TLS set-up on a read would
// otherwise meet its own clean-up on the ending main thread.
class Reads {
  public:
    static Reads& Instance() {
        static Reads reads;
        return reads;
    }
    Reads() = default;
    Reads(const Reads&) = delete;
    Reads& operator=(const Reads&) = delete;
    ~Reads() {
        std::vector<Thread> threads;
        {
            std::lock_guard lock(mutex_);
            ending_ = true;
            for (CupsConnection* c : connections_) c->Stop();
            threads.swap(threads_);
        }
        for (Thread& t : threads) t.thread.join();
    }

    void Add(CupsConnection& c) {
        std::lock_guard lock(mutex_);
        connections_.insert(&c);
        if (ending_) c.Stop();
    }
    void Remove(CupsConnection& c) {
        std::lock_guard lock(mutex_);
        connections_.erase(&c);
    }
    // `work` on a thread of its own; std::system_error when none starts.
    void Start(std::function<void()> work) {
        std::lock_guard lock(mutex_);
        std::erase_if(threads_, [](Thread& t) {
            if (!*t.done) return false;
            t.thread.join();
            return true;
        });
        auto done = std::make_shared<std::atomic<bool>>(false);
        threads_.push_back({std::thread([work = std::move(work), done] {
                                work();
                                *done = true;
                            }),
                            done});
    }

  private:
    struct Thread {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    std::mutex mutex_;
    std::set<CupsConnection*> connections_;
    std::vector<Thread> threads_;
    bool ending_ = false;
};

// A read's connection, stopped when the program ends.
class Ending {
  public:
    explicit Ending(CupsConnection& c) : c_(c) { Reads::Instance().Add(c_); }
    ~Ending() { Reads::Instance().Remove(c_); }
    Ending(const Ending&) = delete;
    Ending& operator=(const Ending&) = delete;

  private:
    CupsConnection& c_;
};

bool Answered(const CupsLibrary& c) { return c.cupsLastError() <= IPP_STATUS_OK_CONFLICTING; }

CupsPrinters ReadCups() {
    CupsPrinters list;
    CupsConnection server(kListBound);
    const Ending ending(server);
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

}  // namespace

bool HasFileFolder(const PrintConfig& c) {
    return !c.fileFolder.empty() || !c.fallbackFolder.empty();
}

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
    // no other work, and the program's end stops it.
    auto promise = std::make_shared<std::promise<CupsPrinters>>();
    std::future<CupsPrinters> result = promise->get_future();
    Reads::Instance().Start([promise, read] {
        // Behind the dealer's own work on a machine with few processors.
        ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), 10);
        try {
            promise->set_value(read());
        } catch (...) {
            promise->set_exception(std::current_exception());
        }
    });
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
