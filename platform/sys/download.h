// Downloads over HTTP(S) and FTP with libcurl. Used by the update check and
// the web update.
#pragma once

#include <string>

namespace sys {

// Fetches `url` into `path`, following redirects; an HTTP status of 400 or
// more is a failure. The data goes to a temporary file beside `path` that is
// renamed to it on success, so a failed download leaves `path` as it was.
// On failure *error (when given) holds the reason.
bool DownloadFile(const std::string& url, const std::string& path, std::string* error = nullptr);

}  // namespace sys
