// libcurl, loaded at the first download or mail instead of at every start of
// a program: it brings some thirty libraries of its own (TLS, HTTP/2, SSH,
// LDAP, Kerberos), and each of them is also searched for every symbol the
// desktop host binds when it loads. Internal to the platform's download and
// mail.
#pragma once

#include <curl/curl.h>

#include <chrono>
#include <optional>
#include <string>

namespace sys {

struct CurlLibrary {
    decltype(&::curl_easy_init) easy_init;
    decltype(&::curl_easy_setopt) easy_setopt;
    decltype(&::curl_easy_perform) easy_perform;
    decltype(&::curl_easy_cleanup) easy_cleanup;
    decltype(&::curl_easy_strerror) easy_strerror;
    decltype(&::curl_slist_append) slist_append;
    decltype(&::curl_slist_free_all) slist_free_all;
};

inline constexpr char kCurlLibraryName[] = "libcurl.so.4";

// The library, loaded and initialised once for the process, or null when it
// cannot be loaded; then `why` (when given) says so and what the loader said.
const CurlLibrary* Curl(std::string* why = nullptr);

// Ends `curl`'s whole transfer at `total`, the name lookup included: at the
// bound the library leaves a lookup that the name servers have not answered
// to end by itself, where it would otherwise wait for it. Without a signal:
// the program has threads.
void BoundWholeTransfer(const CurlLibrary& library, CURL* curl, std::chrono::milliseconds total);

// What Curl() does once, from the library `soname` (the test of a library
// that is missing or is not libcurl names another); nothing when it fails,
// and `why` says why.
std::optional<CurlLibrary> LoadCurlFrom(const char* soname, std::string* why);

}  // namespace sys
