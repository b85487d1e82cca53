/*
 * Provides BASIC-style text functions on UTF-8 strings, with positions that start at 1 and count
 * characters. The public functions check their arguments first, raising kInvalidCall on bad ones,
 * then turn character positions into byte offsets with Advance, work on bytes, and turn offsets
 * back with CharsBefore. Comparisons that ignore case search folded copies but cut from the
 * original text, which works only while folding keeps each byte in its place. Apart from a
 * constant code table there is no shared state.
 */
#include "platform/basic/text.h"

#include "platform/basic/error.h"

namespace basic {

namespace {

// UTF-8 bytes after the first of a character have the form 10xxxxxx, so any other byte starts a
// character.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Byte offset of the character `chars` characters after byte offset `from`
// (s.size() when the text ends first).
size_t Advance(std::string_view s, size_t from, long chars) {
    // Each round steps over one lead byte and the continuation bytes behind it. In "½x" (C2 BD 78)
    // one character from 0 ends at offset 2. A count of zero or less returns `from` unchanged.
    size_t i = from;
    while (chars > 0 && i < s.size()) {
        ++i;
        while (i < s.size() && IsContinuation(static_cast<unsigned char>(s[i]))) ++i;
        --chars;
    }
    return i;
}

// Characters in the bytes [0, bytes).
long CharsBefore(std::string_view s, size_t bytes) {
    // Counting the bytes that start a character is enough: before offset 5 of "36½ in" lie five
    // bytes but four characters.
    long n = 0;
    for (size_t i = 0; i < bytes && i < s.size(); ++i) {
        if (!IsContinuation(static_cast<unsigned char>(s[i]))) ++n;
    }
    return n;
}

// Case folding that keeps byte lengths (ASCII and Latin-1 letters), so byte
// offsets found in folded copies hold in the originals.
std::string Fold(std::string_view s) { return LCase(s); }

// The size of the code point picks one to four bytes, each continuation byte carrying six bits:
// 0x2248 becomes E2 89 88. Callers must keep the value within 0x10FFFF.
void AppendUtf8(std::string& out, unsigned long cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// First code point of a non-empty text (a stray byte stands for itself).
unsigned long FirstCodePoint(std::string_view s) {
    // char may be signed, and then bytes from 0x80 up would compare as negative numbers.
    auto b = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char c = b(0);
    // The lead byte tells how many continuation bytes follow. A text that ends too early gives the
    // lead byte itself.
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    if (extra == 0 || s.size() <= static_cast<size_t>(extra)) return c;
    // The mask drops the length marker: 0x1F, 0x0F or 0x07 for one, two or three further bytes.
    // For "½" (C2 BD) that leaves 2, and 2 << 6 | 0x3D is 0xBD.
    unsigned long cp = c & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        if (!IsContinuation(b(i))) return c;
        cp = (cp << 6) | (b(i) & 0x3F);
    }
    return cp;
}

// Windows-1252 codes 0x80-0x9F; the five unassigned ones keep their value.
constexpr unsigned short kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// A start past the end gives an empty view; Replace has already refused a start below 1.
std::string_view Rest(std::string_view s, long start) { return s.substr(Advance(s, 0, start - 1)); }

}  // namespace

long Len(std::string_view s) { return CharsBefore(s, s.size()); }

std::string Mid(std::string_view s, long start, long length) {
    if (start < 1 || length < 0) RaiseError(kInvalidCall);
    size_t b = Advance(s, 0, start - 1);
    // The end is counted on from the start offset, so `length` also means characters. Mid("36½
    // in", 3, 1) takes bytes 2 to 4, and a length too large stops at the end of the text.
    size_t e = Advance(s, b, length);
    return std::string(s.substr(b, e - b));
}

std::string Left(std::string_view s, long n) {
    if (n < 0) RaiseError(kInvalidCall);
    return std::string(s.substr(0, Advance(s, 0, n)));
}

std::string Right(std::string_view s, long n) {
    if (n < 0) RaiseError(kInvalidCall);
    long len = Len(s);
    if (n >= len) return std::string(s);
    // Characters can only be counted from the front, so the leading len - n are skipped: for "a°b"
    // and 2 that is one character.
    return std::string(s.substr(Advance(s, 0, len - n)));
}

long InStr(long start, std::string_view s, std::string_view find, CompareMethod compare) {
    if (start < 1) RaiseError(kInvalidCall);
    // The order of these checks decides the edge cases: an empty text or a start past the end
    // gives 0 even when `find` is empty as well.
    if (s.empty()) return 0;
    long len = Len(s);
    if (start > len) return 0;
    if (find.empty()) return start;
    size_t from = Advance(s, 0, start - 1);
    size_t pos;
    if (compare == vbTextCompare) {
        // `from` was measured in `s` and `pos` is used on `s` again, which relies on folding
        // leaving byte offsets unchanged.
        pos = Fold(s).find(Fold(find), from);
    } else {
        pos = s.find(find, from);
    }
    return pos == std::string_view::npos ? 0 : CharsBefore(s, pos) + 1;
}

long InStr(std::string_view s, std::string_view find) { return InStr(1, s, find); }

long InStrRev(std::string_view s, std::string_view find, long start, CompareMethod compare) {
    if (start == 0 || start < -1) RaiseError(kInvalidCall);
    long len = Len(s);
    // -1 stands for the end of the text.
    if (start == -1) start = len;
    if (start > len) return 0;
    if (find.empty()) return start;
    // The match must lie within the first `start` characters.
    size_t limit = Advance(s, 0, start);
    // Without this check the unsigned subtraction below would wrap round to a huge offset.
    if (find.size() > limit) return 0;
    // These strings are declared outside the branch because `hay` and `needle` only point into
    // them and are used after it.
    std::string folded, foldedFind;
    std::string_view hay = s, needle = find;
    if (compare == vbTextCompare) {
        folded = Fold(s);
        foldedFind = Fold(find);
        hay = folded;
        needle = foldedFind;
    }
    // rfind takes the last offset where a match may begin. For "abcabc", "abc" and start 5 that is
    // 5 - 3 = 2, so the match at offset 3 is ruled out.
    size_t pos = hay.rfind(needle, limit - needle.size());
    return pos == std::string_view::npos ? 0 : CharsBefore(s, pos) + 1;
}

std::string LTrim(std::string_view s) {
    size_t b = s.find_first_not_of(' ');
    return b == std::string_view::npos ? std::string() : std::string(s.substr(b));
}

std::string RTrim(std::string_view s) {
    size_t e = s.find_last_not_of(' ');
    return e == std::string_view::npos ? std::string() : std::string(s.substr(0, e + 1));
}

std::string Trim(std::string_view s) { return std::string(TrimmedView(s)); }

std::string Trim(std::string&& s) {
    // With no blank at either end the string is handed on without copying its characters.
    if (s.empty() || (s.front() != ' ' && s.back() != ' ')) return std::move(s);
    const std::string_view kept = TrimmedView(s);
    // Returning here means the pointer subtraction below only deals with a view that lies inside
    // `s`.
    if (kept.empty()) return std::string();
    const auto b = static_cast<size_t>(kept.data() - s.data());
    // The tail goes first, while `b` still fits the string. "  a b  " has b = 2 and three kept
    // characters, so it is cut at 5 and then loses its first 2. `kept` must not be used after
    // this.
    s.erase(b + kept.size());
    s.erase(0, b);
    return std::move(s);
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    // The result is a view into the caller's text, so that text must outlive it.
    if (text.starts_with(kUtf8ByteOrderMark)) text.remove_prefix(kUtf8ByteOrderMark.size());
    return text;
}

std::string UCase(std::string_view s) {
    std::string out(s);
    for (size_t i = 0; i < out.size(); ++i) {
        unsigned char c = out[i];
        if (c >= 'a' && c <= 'z') {
            out[i] = static_cast<char>(c - 32);
        } else if (c == 0xC3 && i + 1 < out.size()) {
            // Latin-1 letters are C3 plus a second byte, and the small letter lies 0x20 above its
            // capital: é (C3 A9) becomes É (C3 89). B7 is the division sign and has no capital. ÿ
            // (BF) is left alone because its capital lies outside this block.
            unsigned char d = out[i + 1];
            if (d >= 0xA0 && d <= 0xBE && d != 0xB7) out[i + 1] = static_cast<char>(d - 0x20);
            ++i;
        }
    }
    return out;
}

std::string LCase(std::string_view s) {
    std::string out(s);
    for (size_t i = 0; i < out.size(); ++i) {
        unsigned char c = out[i];
        if (c >= 'A' && c <= 'Z') {
            out[i] = static_cast<char>(c + 32);
        } else if (c == 0xC3 && i + 1 < out.size()) {
            // This mirrors UCase: 80 to 9E are the capitals, except 97, the multiplication sign.
            // 9F is ß, which is already small.
            unsigned char d = out[i + 1];
            if (d >= 0x80 && d <= 0x9E && d != 0x97) out[i + 1] = static_cast<char>(d + 0x20);
            ++i;
        }
    }
    return out;
}

std::string Replace(std::string_view s, std::string_view find, std::string_view with, long start,
                    long count, CompareMethod compare) {
    if (start < 1 || count < -1) RaiseError(kInvalidCall);
    // The result starts at `start`; the text before it is not returned.
    std::string_view rest = Rest(s, start);
    // An empty `find` would match at the same place over and over without moving on.
    if (find.empty() || count == 0) return std::string(rest);
    std::string folded, foldedFind;
    std::string_view hay = rest, needle = find;
    if (compare == vbTextCompare) {
        folded = Fold(rest);
        foldedFind = Fold(find);
        hay = folded;
        needle = foldedFind;
    }
    std::string out;
    size_t at = 0;
    long done = 0;
    while (count == -1 || done < count) {
        size_t pos = hay.find(needle, at);
        if (pos == std::string_view::npos) break;
        // Copying from `rest`, not from the folded `hay`, keeps the original case of the text
        // between matches.
        out.append(rest.substr(at, pos - at));
        out.append(with);
        // The search goes on behind the match in the source, so text put in by `with` is not
        // searched again.
        at = pos + needle.size();
        ++done;
    }
    out.append(rest.substr(at));
    return out;
}

std::vector<std::string> Split(std::string_view s, std::string_view delimiter, long limit,
                               CompareMethod compare) {
    if (limit < -1) RaiseError(kInvalidCall);
    std::vector<std::string> parts;
    if (s.empty() || limit == 0) return parts;
    if (delimiter.empty()) return {std::string(s)};
    std::string folded, foldedDelim;
    std::string_view hay = s, needle = delimiter;
    if (compare == vbTextCompare) {
        folded = Fold(s);
        foldedDelim = Fold(delimiter);
        hay = folded;
        needle = foldedDelim;
    }
    size_t at = 0;
    // One part is held back for the remainder: with limit 2 "a b c" is cut once, into "a" and "b
    // c", and with limit 1 not at all.
    while (limit == -1 || static_cast<long>(parts.size()) < limit - 1) {
        size_t pos = hay.find(needle, at);
        if (pos == std::string_view::npos) break;
        parts.emplace_back(s.substr(at, pos - at));
        at = pos + needle.size();
    }
    // The remainder is added even when empty, so a delimiter at the end yields an empty last part.
    parts.emplace_back(s.substr(at));
    return parts;
}

std::string Join(const std::vector<std::string>& parts, std::string_view delimiter) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out.append(delimiter);
        out.append(parts[i]);
    }
    return out;
}

std::string Space(long n) {
    if (n < 0) RaiseError(kInvalidCall);
    return std::string(static_cast<size_t>(n), ' ');
}

std::string String(long n, int charCode) {
    if (n < 0 || charCode < 0) RaiseError(kInvalidCall);
    // Codes above 255 wrap round, so 298 gives the same character as 42 and Chr does not refuse
    // it.
    std::string one = Chr(charCode % 256);
    std::string out;
    // One character may take several bytes, so the space is reckoned from its byte length.
    out.reserve(one.size() * n);
    for (long i = 0; i < n; ++i) out += one;
    return out;
}

std::string String(long n, std::string_view character) {
    if (n < 0 || character.empty()) RaiseError(kInvalidCall);
    std::string_view one = character.substr(0, Advance(character, 0, 1));
    std::string out;
    out.reserve(one.size() * n);
    for (long i = 0; i < n; ++i) out += one;
    return out;
}

int StrComp(std::string_view a, std::string_view b, CompareMethod compare) {
    int r;
    if (compare == vbTextCompare) {
        r = Fold(a).compare(Fold(b));
    } else {
        r = a.compare(b);
    }
    // compare promises only the sign of its result, while callers get exactly -1, 0 or 1.
    return r < 0 ? -1 : r > 0 ? 1 : 0;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    // Folding keeps byte lengths, so texts of different size cannot be equal and the folded copies
    // are spared.
    return a.size() == b.size() && StrComp(a, b, vbTextCompare) == 0;
}

std::string Chr(int code) {
    if (code < 0 || code > 255) RaiseError(kInvalidCall);
    std::string out;
    // Codes 0x80 to 0x9F go through the table, so 128 becomes 0x20AC, the euro sign. The other
    // codes equal their code points.
    AppendUtf8(out, code >= 0x80 && code < 0xA0 ? kCp1252High[code - 0x80] : code);
    return out;
}

int Asc(std::string_view s) {
    if (s.empty()) RaiseError(kInvalidCall);
    unsigned long cp = FirstCodePoint(s);
    // These ranges are the same in Windows-1252 and Unicode; the rest is looked up backwards in
    // the table Chr uses, where the euro sign at index 0 gives 0x80.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (int i = 0; i < 32; ++i) {
        if (kCp1252High[i] == cp) return 0x80 + i;
    }
    return '?';
}

std::string ChrW(long codePoint) {
    if (codePoint < -32768 || codePoint > 0x10FFFF) RaiseError(kInvalidCall);
    // Negative values are 16-bit codes read as signed, so -1 stands for 65535. AscW gives such a
    // character back as the positive number.
    if (codePoint < 0) codePoint += 65536;
    std::string out;
    AppendUtf8(out, static_cast<unsigned long>(codePoint));
    return out;
}

long AscW(std::string_view s) {
    if (s.empty()) RaiseError(kInvalidCall);
    return static_cast<long>(FirstCodePoint(s));
}

}  // namespace basic
