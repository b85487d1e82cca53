// Downloads over HTTP(S) and FTP with libcurl, which is loaded at the first
// download. Used by the update check and the web update.
#pragma once

#include <chrono>
#include <string>

namespace sys {

// What one download may take. A server that stalls, trickles or sends an
// endless answer ends the download as failed when either runs out.
struct DownloadLimits {
    std::chrono::milliseconds total;  // the whole download, connecting included
    long long maxBytes;
};

// Fetches `url` into `path`, following redirects; an HTTP status of 400 or
// more is a failure. The data goes to a temporary file beside `path` that is
// renamed to it on success, so a failed download leaves `path` as it was and
// no partial file. On failure *error (when given) holds the reason.
bool DownloadFile(const std::string& url, const std::string& path, const DownloadLimits& limits,
                  std::string* error = nullptr);

// Loads the network library on the helper thread, for a program that
// downloads soon after it starts: the download then waits only for what is
// left of the load, if anything.
void PrepareDownloads();

}  // namespace sys
