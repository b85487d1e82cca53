/*
 * Builds the text of one multipart mail message, held wholly in memory. MimeMessage drives the
 * work: it checks the addresses, writes the headers, then appends the body and the attachments as
 * base64 between boundary lines. The helpers before it each handle one kind of text and keep line
 * breaks typed by a user out of the header lines. A bad address, an empty recipient list or an
 * unreadable file ends the build with a basic::RuntimeError, so no partial message is returned.
 * SplitAddresses stands apart: it only cuts typed text and leaves the checking to MimeMessage.
 */
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "platform/basic/error.h"
#include "platform/mail/mail.h"

namespace mail {

namespace {

constexpr const char* kCrLf = "\r\n";

// Packs three bytes into 24 bits and writes them as four characters, with "=" for bytes missing at
// the end: the single byte "r" gives "cg==". A non-empty result ends with a line break, which lets
// MimeMessage put a boundary line straight after it.
std::string Base64(const std::string& data) {
    static const char* table = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t column = 0;
    for (size_t i = 0; i < data.size(); i += 3) {
        // Without the cast a byte from 0x80 up could be a negative char, and its sign bits would
        // overwrite the neighbouring bytes in n.
        unsigned n = static_cast<unsigned char>(data[i]) << 16;
        if (i + 1 < data.size()) n |= static_cast<unsigned char>(data[i + 1]) << 8;
        if (i + 2 < data.size()) n |= static_cast<unsigned char>(data[i + 2]);
        out += table[(n >> 18) & 63];
        out += table[(n >> 12) & 63];
        out += i + 1 < data.size() ? table[(n >> 6) & 63] : '=';
        out += i + 2 < data.size() ? table[n & 63] : '=';
        // 19 groups of four fill a line, so one line carries 57 bytes.
        if ((column += 4) == 76) {
            out += kCrLf;
            column = 0;
        }
    }
    // Closes a last line that is not full; a full one already got its break in the loop.
    if (column) out += kCrLf;
    return out;
}

// Line breaks of any kind as CRLF.
std::string CrLfLines(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += kCrLf;
            // The "\n" of a "\r\n" pair is skipped, so the pair counts as one break, while
            // "\n\r\n" stays two.
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else if (text[i] == '\n') {
            out += kCrLf;
        } else {
            out += text[i];
        }
    }
    return out;
}

// A header text: control characters (line breaks first of all) become
// blanks, and anything outside printable ASCII is sent as one encoded word.
std::string HeaderText(const std::string& text) {
    std::string plain;
    bool ascii = true;
    for (unsigned char c : text) {
        // Replaced before the text is encoded, so the encoded form holds no line break either;
        // "\r\n" turns into two blanks.
        if (c < 32 || c == 127) c = ' ';
        if (c >= 128) ascii = false;
        plain += static_cast<char>(c);
    }
    if (ascii) return plain;
    std::string b64 = Base64(plain);
    std::string joined;
    // Base64 ends even a short text with CRLF, which inside a header would end the field.
    for (char c : b64)
        if (c != '\r' && c != '\n') joined += c;
    return "=?UTF-8?B?" + joined + "?=";
}

// One address: no blanks, brackets, line breaks or quotes, one "@" with
// text on both sides.
const std::string& CheckedAddress(const std::string& address, const char* role) {
    // The address is returned by reference to the caller's string, so checks can stand inside the
    // expression that builds a header.
    size_t at = address.find('@');
    bool ok = at != std::string::npos && at > 0 && at + 1 < address.size() &&
              address.find('@', at + 1) == std::string::npos;
    for (unsigned char c : address)
        if (c <= 32 || c == 127 || c == '<' || c == '>' || c == '"' || c == ',' || c == ';')
            ok = false;
    if (!ok)
        throw basic::RuntimeError(
            5, std::string("Not a valid e-mail address for ") + role + ": \"" + address + "\"");
    return address;
}

std::string ContentType(const std::filesystem::path& path) {
    std::string ext = path.extension().string();
    // Lower-cased so that ".PDF" is typed like ".pdf"; an unknown or absent extension falls
    // through to plain binary data.
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext == ".pdf") return "application/pdf";
    if (ext == ".xml") return "application/xml";
    if (ext == ".txt") return "text/plain";
    if (ext == ".jpg" || ext == ".jpeg") return "image/jpeg";
    return "application/octet-stream";
}

std::string ReadAttachment(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream data;
    if (in) data << in.rdbuf();
    // The test looks at the input stream, not at data: copying an empty file sets the fail bit of
    // data only, so an empty file is still attached.
    if (!in || in.bad()) throw basic::RuntimeError(53, "File not found: " + path);
    return data.str();
}

std::string DateHeader() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char text[64];
    // %z writes the offset from UTC as +hhmm, which fits the local time that localtime_r filled
    // in.
    std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S %z", &tm);
    return text;
}

std::string RandomHex(int digits) {
    // Seeded once and kept between calls, so the boundary and the Message-ID come from one running
    // sequence.
    static std::mt19937_64 random(std::random_device{}());
    static const char* hex = "0123456789abcdef";
    std::string s;
    for (int i = 0; i < digits; ++i) s += hex[random() & 15];
    return s;
}

}  // namespace

std::vector<std::string> SplitAddresses(const std::string& text) {
    std::vector<std::string> out;
    std::string current;
    auto flush = [&] {
        // An entry of blanks alone has no first character to find and is dropped, which also
        // covers ";;".
        size_t b = current.find_first_not_of(" \t");
        size_t e = current.find_last_not_of(" \t");
        if (b != std::string::npos) out.push_back(current.substr(b, e - b + 1));
        current.clear();
    };
    for (char c : text) {
        if (c == ',' || c == ';')
            flush();
        else
            current += c;
    }
    // The last address has no separator after it, so it is taken here.
    flush();
    return out;
}

std::string MimeMessage(const MailItem& item) {
    std::string to;
    for (const std::string& r : item.To) to += (to.empty() ? "" : ", ") + CheckedAddress(r, "To");
    if (item.To.empty()) throw basic::RuntimeError(5, "The message has no recipient");
    // Base64 text has neither "-" nor "_", so no encoded line can be mistaken for a boundary line.
    const std::string boundary = "=_quorvex_" + RandomHex(24);

    std::string m;
    if (!item.From.empty()) m += "From: " + CheckedAddress(item.From, "From") + kCrLf;
    m += "To: " + to + kCrLf;
    m += "Subject: " + HeaderText(item.Subject) + kCrLf;
    m += "Date: " + DateHeader() + kCrLf;
    m += "Message-ID: <" + RandomHex(32) + "@quorvex>" + kCrLf;
    // The literal is made a std::string because two char pointers cannot be added.
    m += std::string("MIME-Version: 1.0") + kCrLf;
    // The second line break makes the blank line that ends the headers.
    m += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"" + kCrLf + kCrLf;
    m += "--" + boundary + kCrLf;
    m += std::string("Content-Type: text/plain; charset=utf-8") + kCrLf;
    m += std::string("Content-Transfer-Encoding: base64") + kCrLf + kCrLf;
    // As base64 the body needs no care for long lines, non-ASCII bytes or lines starting with a
    // dot.
    m += Base64(CrLfLines(item.Body));
    for (const std::string& path : item.Attachments) {
        const std::string data = ReadAttachment(path);
        std::string name = std::filesystem::path(path).filename().string();
        // The name goes between quotes in two headers, so a quote, backslash or control character
        // would end or distort the value.
        for (char& c : name)
            if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 32) c = '_';
        m += "--" + boundary + kCrLf;
        m += "Content-Type: " + ContentType(path) + "; name=\"" + name + "\"" + kCrLf;
        m += std::string("Content-Transfer-Encoding: base64") + kCrLf;
        m += "Content-Disposition: attachment; filename=\"" + name + "\"" + kCrLf + kCrLf;
        m += Base64(data);
    }
    m += "--" + boundary + "--" + kCrLf;
    return m;
}

}  // namespace mail
