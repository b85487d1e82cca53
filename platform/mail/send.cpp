#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/basic/error.h"
#include "platform/mail/mail.h"
#include "platform/sys/file_lock.h"
#include "platform/sys/processes.h"

namespace mail {

namespace {

struct Upload {
    const std::string* data;
    size_t at = 0;
};

size_t ReadUpload(char* buffer, size_t size, size_t count, void* user) {
    auto* up = static_cast<Upload*>(user);
    size_t n = std::min(size * count, up->data->size() - up->at);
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
    const std::string message = MimeMessage(item);

    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) return fail("The mail connection could not be set up");
    curl_slist* rcpt = nullptr;
    for (const std::string& r : item.To) rcpt = curl_slist_append(rcpt, ("<" + r + ">").c_str());
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> rcptList(rcpt, curl_slist_free_all);
    Upload upload{&message};
    const std::string from = "<" + item.From + ">";
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.c_str());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, rcpt);
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_READFUNCTION, ReadUpload);
    curl_easy_setopt(c, CURLOPT_READDATA, &upload);
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(message.size()));
    const long seconds = static_cast<long>(limit.count());
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, std::min(seconds, 15L));
    curl_easy_setopt(c, CURLOPT_TIMEOUT, seconds);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    if (getenv("QV_CURL_VERBOSE")) curl_easy_setopt(c, CURLOPT_VERBOSE, 1L);
    // Mail to another machine carries customer data: never in the clear.
    if (!IsLoopback(HostOf(url)))
        curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    char text[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, text);
    CURLcode rc = curl_easy_perform(c);
    if (rc != CURLE_OK) return fail(*text ? text : curl_easy_strerror(rc));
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
    if (!sys::OpenWithDesktop(config.DraftPath, config.Opener))
        throw basic::RuntimeError(5,
                                  "The mail program could not be started for " + config.DraftPath);
}

}  // namespace mail
