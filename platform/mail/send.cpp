/*
 * Delivers a mail item in one of two ways, chosen in SendOrOpen by whether a server is named. With
 * a server, SendSmtp builds the message in memory and libcurl pulls it through ReadUpload; without
 * one, WriteDraft saves it and the opener program is started on the file. Failures of the address
 * scheme, the library or the transfer come back from SendSmtp as false with a reason, which
 * SendOrOpen turns into an exception. Errors in the item itself are thrown by MimeMessage and pass
 * straight through both ways.
 */
#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/basic/error.h"
#include "platform/mail/mail.h"
#include "platform/sys/curl_library.h"
#include "platform/sys/file_lock.h"
#include "platform/sys/processes.h"

namespace mail {

namespace {

// Reading position in a message owned by SendSmtp, which must outlive the transfer.
struct Upload {
    const std::string* data;
    size_t at = 0;
};

// Called by libcurl whenever it wants more data. It copies what fits and moves on: with a
// 16384-byte buffer a 20000-byte message goes out as 16384 and 3616 bytes. At the end n is 0,
// which libcurl takes as the end of the data.
size_t ReadUpload(char* buffer, size_t size, size_t count, void* user) {
    auto* up = static_cast<Upload*>(user);
    size_t n = std::min(size * count, up->data->size() - up->at);
    // A block of the message for the library, not a C string.
    // NOLINTNEXTLINE(bugprone-not-null-terminated-result)
    std::memcpy(buffer, up->data->data() + up->at, n);
    up->at += n;
    return n;
}

// The host part of a server URL ("smtp://host:port/..." -> "host").
std::string HostOf(const std::string& url) {
    size_t start = url.find("://");
    start = start == std::string::npos ? 0 : start + 3;
    if (start < url.size() && url[start] == '[') {
        size_t close = url.find(']', start);
        return url.substr(start + 1, close == std::string::npos ? close : close - start - 1);
    }
    size_t end = url.find_first_of(":/", start);
    return url.substr(start, end == std::string::npos ? end : end - start);
}

// Expects the bare host from HostOf, without brackets or port. SendSmtp demands TLS for every host
// that does not match here.
bool IsLoopback(const std::string& host) {
    return host == "localhost" || host == "::1" || host.rfind("127.", 0) == 0;
}

}  // namespace

bool SendSmtp(const MailItem& item, const std::string& server, std::string* error,
              std::chrono::seconds limit) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    std::string url = server;
    if (url.find("://") == std::string::npos) url = "smtp://" + url;
    if (url.rfind("smtp://", 0) != 0 && url.rfind("smtps://", 0) != 0)
        return fail("Not an SMTP server address: " + server);
    // Built before any connection is made. This call also checks the sender and recipients that
    // are put between "<" and ">" further down, so it has to come before them.
    const std::string message = MimeMessage(item);

    std::string missing;
    const sys::CurlLibrary* lib = sys::Curl(&missing);
    if (!lib) return fail("The mail connection could not be set up: " + missing);
    // The handle is released through the function pointer of the loaded library, on every way out
    // of this function.
    std::unique_ptr<CURL, decltype(lib->easy_cleanup)> curl(lib->easy_init(), lib->easy_cleanup);
    if (!curl) return fail("The mail connection could not be set up");
    curl_slist* rcpt = nullptr;
    // libcurl copies the string into the list, so the temporary may go at the end of the
    // statement.
    for (const std::string& r : item.To) rcpt = lib->slist_append(rcpt, ("<" + r + ">").c_str());
    std::unique_ptr<curl_slist, decltype(lib->slist_free_all)> rcptList(rcpt, lib->slist_free_all);
    // libcurl keeps only the pointers to this object and to the recipient list, so both are locals
    // that last beyond easy_perform.
    Upload upload{&message};
    const std::string from = "<" + item.From + ">";
    CURL* c = curl.get();
    lib->easy_setopt(c, CURLOPT_URL, url.c_str());
    lib->easy_setopt(c, CURLOPT_MAIL_FROM, from.c_str());
    lib->easy_setopt(c, CURLOPT_MAIL_RCPT, rcpt);
    // Makes libcurl send a message; without it an SMTP transfer issues a command instead of mail
    // data.
    lib->easy_setopt(c, CURLOPT_UPLOAD, 1L);
    lib->easy_setopt(c, CURLOPT_READFUNCTION, ReadUpload);
    lib->easy_setopt(c, CURLOPT_READDATA, &upload);
    // easy_setopt takes variable arguments, so the value must have exactly the type curl_off_t.
    lib->easy_setopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(message.size()));
    const long seconds = static_cast<long>(limit.count());
    // Connecting gets at most 15 seconds of the limit: 120 gives 15, a limit of 1 gives 1.
    lib->easy_setopt(c, CURLOPT_CONNECTTIMEOUT, std::min(seconds, 15L));
    sys::BoundWholeTransfer(*lib, c, limit);
    if (getenv("QV_CURL_VERBOSE")) lib->easy_setopt(c, CURLOPT_VERBOSE, 1L);
    // Mail to another machine carries customer data: never in the clear.
    if (!IsLoopback(HostOf(url)))
        lib->easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    char text[CURL_ERROR_SIZE] = {};
    lib->easy_setopt(c, CURLOPT_ERRORBUFFER, text);
    CURLcode rc = lib->easy_perform(c);
    // The buffer starts empty, so when libcurl wrote no detail the general text for the code is
    // used.
    if (rc != CURLE_OK) return fail(*text ? text : lib->easy_strerror(rc));
    return true;
}

void WriteDraft(const MailItem& item, const std::string& path) {
    // Mail clients open a message marked unsent as a draft to send.
    const std::string text = "X-Unsent: 1\r\n" + MimeMessage(item);
    std::string why;
    if (!sys::WriteFileAtomic(path, text, &why))
        throw basic::RuntimeError(75, "Path/File access error: " + path + ": " + why);
}

void SendOrOpen(const MailItem& item, const MailConfig& config) {
    if (!config.Server.empty()) {
        std::string why;
        if (!SendSmtp(item, config.Server, &why))
            throw basic::RuntimeError(5, "The message could not be sent: " + why);
        return;
    }
    WriteDraft(item, config.DraftPath);
    const std::string opener = config.Opener.empty() ? "xdg-open" : config.Opener;
    // The path is an argument of its own, so blanks in it need no quoting here.
    const int pid = sys::StartProgram({opener, config.DraftPath});
    if (pid <= 0)
        throw basic::RuntimeError(5,
                                  "The mail program could not be started for " + config.DraftPath);
    // The desktop's opener finds no mail program at once; one that shows
    // the draft itself may run on, and is taken to have opened it.
    const std::optional<int> status = sys::ExitStatusWithin(pid, kOpenerAnswer);
    // No status within the wait and status 0 both count as opened; only another status is an
    // error.
    if (status && *status != 0)
        throw basic::RuntimeError(5, "No mail program opened the message (" + opener +
                                         " ended with status " + std::to_string(*status) +
                                         "). It is saved as " + config.DraftPath +
                                         ": open it in your mail program to send it.");
}

}  // namespace mail
