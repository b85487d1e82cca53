// Text functions with the semantics of the language the system was designed
// in: 1-based positions, Mid/InStr/Left/Right, trimming of blanks, case, and
// comparisons with or without case. Texts are UTF-8; lengths and positions
// count characters (code points), so "½" is one character. Used everywhere.
#pragma once

#include <climits>
#include <string>
#include <string_view>
#include <vector>

namespace basic {

enum CompareMethod { vbBinaryCompare = 0, vbTextCompare = 1 };

inline constexpr long kToEnd = LONG_MAX;

// Number of characters.
long Len(std::string_view s);

// Characters from 1-based `start`, at most `length` of them. Start < 1 or a
// negative length raise RuntimeError 5; a start past the end gives "".
std::string Mid(std::string_view s, long start, long length = kToEnd);
// First / last n characters (all when n exceeds the length); n < 0: error 5.
std::string Left(std::string_view s, long n);
std::string Right(std::string_view s, long n);

// 1-based position of `find` in `s` from `start`, or 0. Start < 1: error 5.
// An empty `find` gives start (0 when start is past the end of s).
long InStr(long start, std::string_view s, std::string_view find,
           CompareMethod compare = vbBinaryCompare);
long InStr(std::string_view s, std::string_view find);
// Last position of `find` ending at or before `start` (-1 = the whole text).
long InStrRev(std::string_view s, std::string_view find, long start = -1,
              CompareMethod compare = vbBinaryCompare);

// Blanks (spaces only, not tabs) off either end.
std::string Trim(std::string_view s);
// The same as a view into `s`, for a caller that only shows or compares:
// here, so that a comparison costs neither a call nor a copy.
constexpr std::string_view TrimmedView(std::string_view s) {
    const size_t b = s.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}
constexpr std::string_view TrimmedView(const char* s) { return TrimmedView(std::string_view(s)); }
// A temporary's view would outlive it.
std::string_view TrimmedView(std::string&&) = delete;
// The same, trimming the text in place (no copy of a text read once).
std::string Trim(std::string&& s);
inline std::string Trim(const char* s) { return Trim(std::string_view(s)); }
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);

// A text file's UTF-8 byte-order mark, which editors put before the first
// line.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
// `text` without a leading byte-order mark.
std::string_view WithoutByteOrderMark(std::string_view text);

// Upper / lower case of ASCII and Latin-1 letters.
std::string UCase(std::string_view s);
std::string LCase(std::string_view s);

// Every (at most `count`, -1 = all) occurrence of find replaced; as in the
// language, the result starts at `start` (the part before it is dropped).
std::string Replace(std::string_view s, std::string_view find, std::string_view with,
                    long start = 1, long count = -1, CompareMethod compare = vbBinaryCompare);

// Pieces between delimiters; an empty text gives no pieces; `limit` -1 = all.
std::vector<std::string> Split(std::string_view s, std::string_view delimiter = " ",
                               long limit = -1, CompareMethod compare = vbBinaryCompare);
std::string Join(const std::vector<std::string>& parts, std::string_view delimiter = " ");

std::string Space(long n);
// n copies of the character of a Windows-1252 code (codes above 255 wrap
// by Mod 256) / of the first character of the text; RuntimeError 5 for an
// empty text or a negative count or code.
std::string String(long n, int charCode);
std::string String(long n, std::string_view character);

// -1, 0 or 1; text compare ignores case.
int StrComp(std::string_view a, std::string_view b, CompareMethod compare = vbBinaryCompare);
bool EqualsNoCase(std::string_view a, std::string_view b);

// Character of a Windows-1252 code 0-255 as UTF-8 (Chr(176) = "°"), and the
// code of the first character (63 "?" for one outside Windows-1252);
// RuntimeError 5 for a bad code or an empty text.
std::string Chr(int code);
int Asc(std::string_view s);
// Unicode code points.
std::string ChrW(long codePoint);
long AscW(std::string_view s);

}  // namespace basic
