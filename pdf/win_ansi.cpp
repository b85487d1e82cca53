// Windows-1252 conversion for the PDF writer.
#include "pdf/win_ansi.h"

#include <cstdint>

namespace pdf {

namespace {

// Codes 128 to 159, which differ from Latin-1.
constexpr char32_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// What an invalid UTF-8 byte reads as.
constexpr char32_t kReplacement = 0xFFFD;

// ASCII and U+00A0 to U+00FF keep their number; the rest is searched in kHigh, where the index
// plus 0x80 is the code. U+2122 sits at index 25 and gives 0x99. Anything not found, U+FFFD
// included, ends as a question mark.
char FromUnicode(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    for (int i = 0; i < 32; ++i) {
        if (kHigh[i] != 0 && kHigh[i] == cp) return static_cast<char>(0x80 + i);
    }
    return '?';
}

}  // namespace

char32_t WinAnsiToUnicode(unsigned char code) {
    if (code >= 0x80 && code < 0xA0) return kHigh[code - 0x80];
    return code;
}

// The lead byte gives the number of continuation bytes and the top bits, and each continuation
// byte adds six more. E2 82 AC starts as 2, becomes 0x82, then 0x20AC, the euro sign.
std::u32string DecodeUtf8(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        auto b = static_cast<unsigned char>(utf8[i]);
        int extra = 0;
        char32_t cp = 0;
        if (b < 0x80) {
            out.push_back(b);
            ++i;
            continue;
        } else if ((b & 0xE0) == 0xC0) {
            extra = 1;
            cp = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2;
            cp = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3;
            cp = b & 0x07;
        } else {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // The last continuation byte must lie inside the text, otherwise the loop below would read
        // past its end.
        bool ok = i + static_cast<size_t>(extra) < utf8.size();
        for (int j = 1; ok && j <= extra; ++j) {
            auto c = static_cast<unsigned char>(utf8[i + j]);
            if ((c & 0xC0) != 0x80) {
                ok = false;
            } else {
                cp = (cp << 6) | (c & 0x3F);
            }
        }
        if (!ok || cp > 0x10FFFF) {
            out.push_back(kReplacement);
            // Only the lead byte is skipped, so the bytes after it are tried again as starts of
            // their own. A text ending in E2 82 gives two U+FFFD.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

std::string ToWinAnsi(std::string_view utf8) {
    std::string out;
    for (char32_t cp : DecodeUtf8(utf8)) out.push_back(FromUnicode(cp));
    return out;
}

std::string ToUtf16WithBom(std::string_view utf8) {
    std::string out = "\xFE\xFF";
    auto unit = [&](char32_t u) {
        out.push_back(static_cast<char>(u >> 8));
        out.push_back(static_cast<char>(u & 0xFF));
    };
    for (char32_t cp : DecodeUtf8(utf8)) {
        if (cp >= 0x10000) {
            // Code points from U+10000 up are split into two units of ten bits each: U+1F600
            // leaves 0xF600, which gives D83D and DE00.
            cp -= 0x10000;
            unit(0xD800 + (cp >> 10));
            unit(0xDC00 + (cp & 0x3FF));
        } else {
            unit(cp);
        }
    }
    return out;
}

}  // namespace pdf
