// LocalSmtpServer: an SMTP server on 127.0.0.1 that a test starts and
// stops. It takes every message, keeps the envelope and the data, and can
// be told to refuse recipients. ReadMime splits a received message into its
// headers and decoded parts, so a test checks what arrived byte for byte.
// Used by the mail layer's tests and the print preview's e-mail tests.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/sys/testing/loopback_listener.h"

namespace mail::testing {

// From and To are taken from the MAIL and RCPT commands, not from the message headers, which stay
// inside Data.
struct ReceivedMail {
    std::string From;
    std::vector<std::string> To;
    std::string Data;  // dot-stuffing undone, ends before the final "."
};

// One background thread accepts and serves clients one after the other, while the test's thread
// changes the flags and reads the mails. What both threads touch is therefore atomic or guarded by
// m_.
class LocalSmtpServer {
  public:
    // Listening starts before the thread does, so once the constructor is done port_ is set and a
    // client can connect, even if Run has not reached accept yet.
    LocalSmtpServer() {
        fd_ = sys::testing::ListenOnLoopback(&port_);
        thread_ = std::thread([this] { Run(); });
    }
    // The order matters: the flag lets Run leave its loop, join waits for that, and only then is
    // the descriptor closed that Run polls. A session still open is finished first.
    ~LocalSmtpServer() {
        stop_ = true;
        thread_.join();
        close(fd_);
    }
    // The thread holds this pointer, so the object must stay where it is.
    LocalSmtpServer(const LocalSmtpServer&) = delete;
    LocalSmtpServer& operator=(const LocalSmtpServer&) = delete;

    // A loopback address, for which SendSmtp does not demand TLS; this server offers none.
    std::string Url() const { return "smtp://127.0.0.1:" + std::to_string(port_); }
    // Every recipient is refused with 550.
    void RefuseRecipients() { refuse_ = true; }
    // Returns a copy made under the lock, so the caller can go through it while the server keeps
    // running.
    std::vector<ReceivedMail> Mails() const {
        std::lock_guard<std::mutex> g(m_);
        return mails_;
    }

  private:
    // One line from the client without its CRLF; false when it closed.
    bool ReadLine(int c, std::string& buffer, std::string& line) {
        // Looks in the buffer before reading, because one read may bring several lines. Bytes
        // after the first CRLF stay in the buffer for the next call, so the caller must pass the
        // same buffer for the whole connection.
        for (;;) {
            size_t end = buffer.find("\r\n");
            if (end != std::string::npos) {
                line = buffer.substr(0, end);
                buffer.erase(0, end + 2);
                return true;
            }
            pollfd p{c, POLLIN, 0};
            // Five seconds of silence count like a closed connection, so a stuck client cannot
            // hold the thread forever.
            if (poll(&p, 1, 5000) != 1) return false;
            char chunk[4096];
            ssize_t n = read(c, chunk, sizeof chunk);
            if (n <= 0) return false;
            buffer.append(chunk, static_cast<size_t>(n));
        }
    }
    // With MSG_NOSIGNAL, writing to a client that has gone gives an error, ignored here, instead
    // of a SIGPIPE that would end the test program.
    static void Say(int c, const std::string& text) {
        std::string line = text + "\r\n";
        (void)!send(c, line.data(), line.size(), MSG_NOSIGNAL);
    }
    static std::string Upper(std::string s) {
        for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        return s;
    }
    static std::string Between(const std::string& line) {
        size_t a = line.find('<'), b = line.rfind('>');
        return a == std::string::npos || b == std::string::npos ? ""
                                                                : line.substr(a + 1, b - a - 1);
    }

    // Answers one client until it quits, closes or falls silent. The server speaks first, as SMTP
    // requires, and each command gets one reply line.
    void Session(int c) {
        Say(c, "220 localhost test server");
        std::string buffer, line;
        ReceivedMail mail;
        while (ReadLine(c, buffer, line)) {
            // Only the first four letters decide, in upper case, as SMTP commands may come in
            // either case.
            const std::string verb = Upper(line.substr(0, 4));
            if (verb == "EHLO" || verb == "HELO") {
                Say(c, "250 localhost");
            } else if (verb == "MAIL") {
                // A new MAIL command starts from an empty record, so a second message on the same
                // connection inherits no recipients or data.
                mail = {};
                mail.From = Between(line);
                Say(c, "250 OK");
            } else if (verb == "RCPT") {
                if (refuse_) {
                    Say(c, "550 No such user");
                    continue;
                }
                mail.To.push_back(Between(line));
                Say(c, "250 OK");
            } else if (verb == "DATA") {
                Say(c, "354 End data with <CR><LF>.<CR><LF>");
                // The sender doubles a dot at the start of a line, so ".end" arrives as "..end"
                // and loses one dot here, while a lone "." ends the data.
                while (ReadLine(c, buffer, line) && line != ".")
                    mail.Data += (line.rfind("..", 0) == 0 ? line.substr(1) : line) + "\r\n";
                {
                    // The mail is stored before the reply goes out, so a client that has seen the
                    // 250 finds it in Mails(). The block releases the lock before sending.
                    std::lock_guard<std::mutex> g(m_);
                    mails_.push_back(mail);
                }
                Say(c, "250 OK queued");
            } else if (verb == "QUIT") {
                Say(c, "221 Bye");
                return;
            } else {
                // Other commands are simply accepted.
                Say(c, "250 OK");
            }
        }
    }

    void Run() {
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            // The short wait makes the loop look at stop_ about every 20 milliseconds while no
            // client comes.
            if (poll(&p, 1, 20) != 1) continue;
            int c = accept(fd_, nullptr, nullptr);
            if (c < 0) continue;
            // Served on this same thread; further clients wait in the listen queue meanwhile.
            Session(c);
            close(c);
        }
    }

    int fd_ = -1;
    uint16_t port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<bool> refuse_{false};
    // Started in the constructor's body, when the members declared after it exist too, and joined
    // before any of them is destroyed.
    std::thread thread_;
    // Guards mails_; mutable so that the const Mails() can lock it.
    mutable std::mutex m_;
    std::vector<ReceivedMail> mails_;
};

// One part of a message (or the message's own headers): header names in
// lower case, the body decoded from base64 when the part says so.
struct MimePart {
    // A header that occurs twice keeps its last value.
    std::map<std::string, std::string> Headers;
    std::string Body;
};

// Collects six bits for each character and gives out a byte once eight are there. For "cg==" that
// is 28 and 32, together 12 bits: the upper eight are 114, "r", and the four left over are
// dropped. Line breaks and "=" are skipped.
inline std::string DecodeBase64(const std::string& text) {
    std::string out;
    unsigned buffer = 0;
    int bits = 0;
    for (char ch : text) {
        int v;
        if (ch >= 'A' && ch <= 'Z')
            v = ch - 'A';
        else if (ch >= 'a' && ch <= 'z')
            v = ch - 'a' + 26;
        else if (ch >= '0' && ch <= '9')
            v = ch - '0' + 52;
        else if (ch == '+')
            v = 62;
        else if (ch == '/')
            v = 63;
        else
            continue;
        // Old bits pushed out at the top do no harm, since only the lowest 12 or fewer are still
        // needed.
        buffer = (buffer << 6) | static_cast<unsigned>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((buffer >> bits) & 0xFF);
        }
    }
    return out;
}

inline MimePart ReadPart(const std::string& text) {
    MimePart part;
    // The first blank line parts headers from body; without one the whole text is taken as headers
    // and the body is empty.
    size_t end = text.find("\r\n\r\n");
    std::string head = text.substr(0, end);
    part.Body = end == std::string::npos ? "" : text.substr(end + 4);
    size_t at = 0;
    while (at < head.size()) {
        size_t eol = head.find("\r\n", at);
        std::string line = head.substr(at, eol == std::string::npos ? eol : eol - at);
        at = eol == std::string::npos ? head.size() : eol + 2;
        size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::string name = line.substr(0, colon);
        for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        // The comparison adds 1 when a blank follows the colon, so "To: a" and "To:a" both give
        // "a".
        part.Headers[name] =
            line.substr(colon + 1 + (line.size() > colon + 1 && line[colon + 1] == ' '));
    }
    auto cte = part.Headers.find("content-transfer-encoding");
    // A multipart message has no such header at its top, so its body stays raw for ReadMime to
    // split.
    if (cte != part.Headers.end() && cte->second == "base64") part.Body = DecodeBase64(part.Body);
    return part;
}

// The message's own headers first, then each part of a multipart body.
inline std::vector<MimePart> ReadMime(const std::string& message) {
    std::vector<MimePart> parts{ReadPart(message)};
    const std::string type = parts[0].Headers["content-type"];
    size_t b = type.find("boundary=\"");
    if (b == std::string::npos) return parts;
    // 10 is the length of boundary=" including the quote. In the body each boundary line carries
    // two more dashes in front.
    const std::string boundary = "--" + type.substr(b + 10, type.find('"', b + 10) - b - 10);
    const std::string body = parts[0].Body;  // a copy: parts grows below
    size_t at = body.find(boundary);
    while (at != std::string::npos) {
        size_t start = at + boundary.size();
        // Two dashes after the boundary mark the end of the message.
        if (body.compare(start, 2, "--") == 0) break;
        start += 2;  // CRLF after the boundary line
        // The line break before a boundary belongs to the boundary, not to the part, so it is
        // searched for along with it and left out of the part.
        size_t next = body.find("\r\n" + boundary, start);
        if (next == std::string::npos) break;
        parts.push_back(ReadPart(body.substr(start, next - start)));
        // Steps over that line break, so at stands on the dashes of the next boundary.
        at = next + 2;
    }
    return parts;
}

}  // namespace mail::testing
