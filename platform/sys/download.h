// Downloads over HTTP(S) and FTP with libcurl, which is loaded at the first
// download. Used by the update check and the web update.
#pragma once

#include <chrono>
#include <memory>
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
// downloads soon after it starts (a DownloadAhead queued after it runs
// once it is loaded): the download then waits only for what is left of the
// load, if anything.
void PrepareDownloads();

// A download on the helper thread, behind the network library's load
// (PrepareDownloads), so that a window can be painted and used while it
// runs: Descriptor() turns readable once it has ended, for an event loop to
// watch. A program that ends meanwhile waits for it (bounded by its limits):
// the network library must not meet the crypto library torn down under it.
class DownloadAhead {
  public:
    DownloadAhead(const std::string& url, const std::string& path, const DownloadLimits& limits);
    ~DownloadAhead();
    DownloadAhead(const DownloadAhead&) = delete;
    DownloadAhead& operator=(const DownloadAhead&) = delete;

    // -1 when none could be made: Result() then waits.
    int Descriptor() const;
    bool Ended() const;
    // Waits for the end; DownloadFile's result and reason.
    bool Result(std::string* error = nullptr) const;

  private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace sys
