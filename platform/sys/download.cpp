/*
 * Fetches a URL into a temporary file beside the target and renames it into place only once the
 * data is complete and synced. libcurl hands each received chunk to a write callback, which counts
 * it against a byte allowance kept on the caller's stack. Every failure after the temporary file
 * exists closes and unlinks it before reporting.
 */
#include "platform/sys/download.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/sys/curl_library.h"
#include "platform/sys/temp_files.h"

namespace sys {
namespace {

struct Sink {
    FILE* file;
    long long left;  // bytes still allowed
    bool tooLarge = false;
};

// A short count makes libcurl end the transfer with a write error.
size_t WriteToFile(char* data, size_t size, size_t count, void* closure) {
    auto* sink = static_cast<Sink*>(closure);
    const size_t bytes = size * count;
    long long n = static_cast<long long>(bytes);
    // The whole chunk is refused, not cut: with 10 bytes left, a chunk of 16 writes nothing and
    // sets the flag, which tells this stop from a disk write error.
    if (n > sink->left) {
        sink->tooLarge = true;
        return 0;
    }
    sink->left -= n;
    return std::fwrite(data, size, count, sink->file);
}

}  // namespace

bool DownloadFile(const std::string& url, const std::string& path, const DownloadLimits& limits,
                  std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    std::string missing;
    const CurlLibrary* c = Curl(&missing);
    if (!c) return fail(missing);

    std::string temp;
    int fd = CreateTempBeside(path, &temp, false);
    if (fd < 0) return fail("cannot create a file beside " + path);
    // From here the stream owns the descriptor, so later paths call only fclose; when fdopen
    // fails, the descriptor still has to be closed by hand.
    FILE* out = fdopen(fd, "wb");
    if (!out) {
        close(fd);
        unlink(temp.c_str());
        return fail("cannot create a file beside " + path);
    }

    CURL* curl = c->easy_init();
    if (!curl) {
        std::fclose(out);
        unlink(temp.c_str());
        return fail("cannot start a download");
    }
    char message[CURL_ERROR_SIZE] = {};
    c->easy_setopt(curl, CURLOPT_URL, url.c_str());
    c->easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https,ftp,ftps");
    c->easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https,ftp,ftps");
    c->easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    c->easy_setopt(curl, CURLOPT_MAXREDIRS, 10L);
    c->easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    // A dead, slow or endless server must not hold the program.
    BoundWholeTransfer(*c, curl, limits.total);
    // Catches a size the server announces; the sink's count also covers answers that announce
    // none.
    c->easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    c->easy_setopt(curl, CURLOPT_ERRORBUFFER, message);
    Sink sink{out, limits.maxBytes};
    c->easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteToFile);
    c->easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    CURLcode rc = c->easy_perform(curl);
    c->easy_cleanup(curl);

    if (rc != CURLE_OK) {
        // Nothing of a failed download is kept, so nothing is synced.
        std::fclose(out);
        unlink(temp.c_str());
        if (sink.tooLarge || rc == CURLE_FILESIZE_EXCEEDED)
            return fail("the answer is larger than " + std::to_string(limits.maxBytes) + " bytes");
        // The buffer starts zeroed, so an empty one means libcurl left no detail and its general
        // text for the code serves instead.
        return fail(message[0] ? message : c->easy_strerror(rc));
    }
    bool written = std::fflush(out) == 0 && fsync(fileno(out)) == 0;
    // fclose stands first so that the stream is closed even after a failed flush.
    written = std::fclose(out) == 0 && written;
    if (!written || std::rename(temp.c_str(), path.c_str()) != 0) {
        unlink(temp.c_str());
        return fail("cannot write " + path);
    }
    return true;
}

}  // namespace sys
