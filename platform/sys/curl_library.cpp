#include "platform/sys/curl_library.h"

#include <dlfcn.h>
#include <openssl/crypto.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <future>
#include <memory>
#include <mutex>
#include <system_error>
#include <vector>

#include "platform/sys/download.h"
#include "platform/sys/helper_thread.h"

namespace sys {

namespace {

struct LoadedCurl {
    std::optional<CurlLibrary> library;
    std::string why;
};

template <class F>
bool Resolve(void* handle, const char* soname, const char* name, F& function, std::string* why) {
    function = reinterpret_cast<F>(::dlsym(handle, name));
    if (!function && why) *why = std::string(soname) + " has no " + name;
    return function != nullptr;
}

const LoadedCurl& Loaded() {
    // Never destroyed: a download or mail may still run while the program ends.
    static const LoadedCurl* loaded = [] {
        auto* l = new LoadedCurl;
        l->library = LoadCurlFrom(kCurlLibraryName, &l->why);
        return l;
    }();
    return *loaded;
}

}  // namespace

std::optional<CurlLibrary> LoadCurlFrom(const char* soname, std::string* why) {
    void* h = ::dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!h) {
        const char* error = ::dlerror();
        if (why)
            *why = std::string("the network library ") + soname + " cannot be loaded" +
                   (error ? std::string(": ") + error : std::string());
        return std::nullopt;
    }
    decltype(&::curl_global_init) global_init = nullptr;
    CurlLibrary c{};
    const bool ok = Resolve(h, soname, "curl_global_init", global_init, why) &&
                    Resolve(h, soname, "curl_easy_init", c.easy_init, why) &&
                    Resolve(h, soname, "curl_easy_setopt", c.easy_setopt, why) &&
                    Resolve(h, soname, "curl_easy_perform", c.easy_perform, why) &&
                    Resolve(h, soname, "curl_easy_cleanup", c.easy_cleanup, why) &&
                    Resolve(h, soname, "curl_easy_strerror", c.easy_strerror, why) &&
                    Resolve(h, soname, "curl_slist_append", c.slist_append, why) &&
                    Resolve(h, soname, "curl_slist_free_all", c.slist_free_all, why);
    if (!ok) {
        ::dlclose(h);
        return std::nullopt;
    }
    // Once, before any transfer and on one thread, as libcurl asks; the
    // library stays loaded for the rest of the run.
    global_init(CURL_GLOBAL_DEFAULT);
    return c;
}

const CurlLibrary* Curl(std::string* why) {
    const LoadedCurl& loaded = Loaded();
    if (!loaded.library && why) *why = loaded.why;
    return loaded.library ? &*loaded.library : nullptr;
}

void BoundWholeTransfer(const CurlLibrary& library, CURL* curl, std::chrono::milliseconds total) {
    library.easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(total.count()));
    library.easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    library.easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
}

namespace {

// What ends the program waits for: the helper's jobs that may use the
// network library. Made after the crypto library's set-up, so it is torn
// down (and waits) before the crypto library's clean-up runs.
struct WaitAtTheEnd {
    std::mutex mutex;
    std::vector<std::shared_future<void>> jobs;
    ~WaitAtTheEnd() {
        std::lock_guard<std::mutex> hold(mutex);
        for (const auto& job : jobs) job.wait();
    }
};

WaitAtTheEnd& AtTheEnd() {
    OPENSSL_init_crypto(OPENSSL_INIT_ATFORK, nullptr);
    static WaitAtTheEnd waits;
    return waits;
}

// `job` on the helper; the program's end waits for it. False when the
// helper cannot be started.
bool RunWaitedFor(std::function<void()> job) {
    auto done = std::make_shared<std::promise<void>>();
    WaitAtTheEnd& waits = AtTheEnd();
    try {
        RunOnHelper([done, job = std::move(job)] {
            job();
            done->set_value();
        });
    } catch (const std::system_error&) {
        return false;
    }
    std::lock_guard<std::mutex> hold(waits.mutex);
    waits.jobs.push_back(done->get_future().share());
    return true;
}

}  // namespace

struct DownloadAhead::State {
    int fd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    std::promise<bool> promise;
    std::shared_future<bool> result = promise.get_future().share();
    std::string error;
    ~State() {
        if (fd >= 0) close(fd);
    }
    void Finish(bool ok, std::string why) {
        error = std::move(why);
        promise.set_value(ok);
        const uint64_t one = 1;
        if (fd >= 0) (void)!write(fd, &one, sizeof one);
    }
};

DownloadAhead::DownloadAhead(const std::string& url, const std::string& path,
                             const DownloadLimits& limits)
    : state_(std::make_shared<State>()) {
    auto job = [state = state_, url, path, limits] {
        std::string why;
        const bool ok = DownloadFile(url, path, limits, &why);
        state->Finish(ok, why);
    };
    // Without a helper the download runs here: late, but bounded.
    if (!RunWaitedFor(job)) job();
}

DownloadAhead::~DownloadAhead() = default;

int DownloadAhead::Descriptor() const { return state_->fd; }

bool DownloadAhead::Ended() const {
    return state_->result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

bool DownloadAhead::Result(std::string* error) const {
    const bool ok = state_->result.get();
    if (!ok && error) *error = state_->error;
    return ok;
}

void PrepareDownloads() {
    // A program that ends at once (a start refused) waits for the load:
    // curl's set-up would meet the crypto library torn down under it.
    static const bool started = RunWaitedFor([] { Loaded(); });
    (void)started;  // else the first download loads it
}

}  // namespace sys
