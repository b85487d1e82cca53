#include "platform/sys/curl_library.h"

#include <dlfcn.h>
#include <openssl/crypto.h>

#include <future>
#include <memory>
#include <system_error>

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

void PrepareDownloads() {
    // A program that ends at once (a start refused) waits for the load:
    // curl's set-up would meet the crypto library torn down under it. The
    // crypto library's clean-up is registered before the wait, so it runs
    // after it.
    OPENSSL_init_crypto(OPENSSL_INIT_ATFORK, nullptr);
    static struct LoadAtTheEnd {
        std::shared_future<void> done;
        ~LoadAtTheEnd() {
            if (done.valid()) done.wait();
        }
    } atTheEnd;
    if (atTheEnd.done.valid()) return;
    auto loaded = std::make_shared<std::promise<void>>();
    try {
        RunOnHelper([loaded] {
            Loaded();
            loaded->set_value();
        });
        atTheEnd.done = loaded->get_future().share();
    } catch (const std::system_error&) {
        // The first download loads it then.
    }
}

}  // namespace sys
