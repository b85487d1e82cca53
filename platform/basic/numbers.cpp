/*
 * Converts between doubles, narrower number types and text. CInt, CLng and Round share one
 * half-to-even routine. CDbl, IsNumeric and DecimalValue share a strict parser, while Val has a
 * lenient one of its own; both build a normalized string for the same conversion and use the same
 * radix reader. From the strict parser, false means the text is no number, and a RuntimeError
 * means it is a number out of range, which IsNumeric still reports as true.
 */
#include "platform/basic/numbers.h"

#include <cctype>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/basic/error.h"

namespace basic {

namespace {

// Half to even without depending on the floating-point rounding mode.
double HalfEven(double v) {
    if (!std::isfinite(v) || std::fabs(v) >= 4503599627370496.0) return v;  // 2^52: whole
    double f = std::floor(v);
    double diff = v - f;  // exact below 2^52
    if (diff > 0.5) return f + 1;
    if (diff < 0.5) return f;
    // At an exact half the even neighbour wins: 2.5 has floor 2 and gives 2; -2.5 has floor -3,
    // which is odd, and gives -2.
    return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A "." and the digits after it, appended to `norm`, counted in `digits`.
void ReadFraction(std::string_view s, size_t& i, std::string& norm, size_t& digits) {
    if (i >= s.size() || s[i] != '.') return;
    norm += '.';
    ++i;
    while (i < s.size() && IsDigit(s[i])) {
        norm += s[i++];
        ++digits;
    }
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The text must be normalized: no leading "+", which from_chars does not accept, and a lower-case
// "e", which the range test below searches for.
double ToDouble(const std::string& text) {
    double out = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (ec == std::errc::result_out_of_range) {
        // Underflow reads as 0; overflow is the language's Overflow.
        size_t e = text.find('e');
        if (e != std::string::npos && e + 1 < text.size() && text[e + 1] == '-') return 0;
        RaiseError(kOverflow);
    }
    (void)ptr;
    return out;
}

// "&H1F" / "&O17" after the '&' has been seen: the value as the language's
// Integer when it fits in 16 bits' worth of digits, else its Long.
bool ReadRadix(std::string_view digits, int radix, double& out) {
    if (digits.empty()) return false;
    unsigned long long v = 0;
    for (char c : digits) {
        int d = HexDigit(c);
        if (d < 0 || d >= radix) return false;
        v = v * radix + d;
        // Checked after each digit, so v cannot wrap however long the text is.
        if (v > 0xFFFFFFFFull) RaiseError(kOverflow);
    }
    if (v <= 0xFFFF) {
        // The unsigned type of the same width turns the top bit into the sign: "&HFFFF" is -1,
        // while "&H10000" is 65536. The value picks the width, so leading zeros change nothing.
        out = static_cast<int16_t>(static_cast<uint16_t>(v));
    } else {
        out = static_cast<int32_t>(static_cast<uint32_t>(v));
    }
    return true;
}

// The whole text as a number by the IsNumeric rules.
bool ParseNumeric(std::string_view text, double& out) {
    size_t b = 0, e = text.size();
    while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
    while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
    std::string_view s = text.substr(b, e - b);
    if (s.empty()) return false;
    if (s[0] == '&') {
        if (s.size() < 2) return false;
        char k = s[1];
        if (k == 'H' || k == 'h') return ReadRadix(s.substr(2), 16, out);
        if (k == 'O' || k == 'o') return ReadRadix(s.substr(2), 8, out);
        return false;
    }
    size_t i = 0;
    std::string norm;
    // The "$" may stand on either side of the sign, but once: "$-5" and "-$5" both read as -5.
    bool dollar = s[i] == '$';
    if (dollar) ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') norm += '-';
        ++i;
    }
    if (!dollar && i < s.size() && s[i] == '$') ++i;
    size_t digits = 0;
    // After the first digit commas are dropped wherever they stand, so "1,2,3" is 123, but ",5" is
    // no number.
    while (i < s.size() && (IsDigit(s[i]) || (s[i] == ',' && digits > 0))) {
        if (s[i] != ',') {
            norm += s[i];
            ++digits;
        }
        ++i;
    }
    ReadFraction(s, i, norm, digits);
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        norm += 'e';
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) norm += s[i++];
        size_t expDigits = 0;
        while (i < s.size() && IsDigit(s[i])) {
            norm += s[i++];
            ++expDigits;
        }
        if (expDigits == 0) return false;
    }
    if (i != s.size()) return false;
    out = ToDouble(norm);
    return true;
}

// Rounding to the given digits hides binary noise: 0.1 + 0.2 at 15 digits shows as "0.3".
std::string Shortest(double value, int digits) {
    if (value == 0) return "0";  // also -0
    // What "%.*G" writes: "%.*g" in capitals ("E", "INF", "NAN").
    std::string text = GeneralText(value, digits);
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

int16_t CInt(double value) {
    double r = HalfEven(value);
    // The negated range also catches NaN, which fails both comparisons and would otherwise reach
    // the cast. CLng does the same.
    if (!(r >= -32768.0 && r <= 32767.0)) RaiseError(kOverflow);
    return static_cast<int16_t>(r);
}

int32_t CLng(double value) {
    double r = HalfEven(value);
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) RaiseError(kOverflow);
    return static_cast<int32_t>(r);
}

int16_t CInt(std::string_view text) { return CInt(CDbl(text)); }
int32_t CLng(std::string_view text) { return CLng(CDbl(text)); }

double Round(double value, int decimals) {
    if (decimals < 0) RaiseError(kInvalidCall);
    if (decimals == 0) return HalfEven(value);
    // Powers of ten above 10^22 are not exact in a double, so the value comes back unchanged.
    if (decimals > 22) return value;
    double scale = std::pow(10.0, decimals);
    double scaled = value * scale;
    // From 2^52 on the scaled value has no fraction left to round, and returning the input avoids
    // the error of dividing back.
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 4503599627370496.0) return value;
    // Round(0.125, 2) scales to 12.5 and gives 0.12, where Format with "0.00" gives "0.13".
    return HalfEven(scaled) / scale;
}

int16_t ToInteger(long long value) {
    // The test has to precede the narrowing, which would turn 40000 into -25536.
    if (value < -32768 || value > 32767) RaiseError(kOverflow);
    return static_cast<int16_t>(value);
}

int32_t ToLong(long long value) {
    if (value < std::numeric_limits<int32_t>::min() ||
        value > std::numeric_limits<int32_t>::max()) {
        RaiseError(kOverflow);
    }
    return static_cast<int32_t>(value);
}

double Int(double value) { return std::floor(value); }
double Fix(double value) { return std::trunc(value); }

float CSng(double value) {
    // An infinity or NaN passes through; the error is for finite values that become infinite as a
    // float.
    if (std::isfinite(value) && std::fabs(value) > FLT_MAX) {
        // Values just above FLT_MAX still round to it.
        if (std::isinf(static_cast<float>(value))) RaiseError(kOverflow);
    }
    return static_cast<float>(value);
}

double Val(std::string_view text) {
    // Blanks are dropped wherever they stand, as the language does.
    std::string s;
    s.reserve(text.size());
    for (char c : text) {
        if (!IsBlank(c)) s += c;
    }
    size_t i = 0;
    if (!s.empty() && s[0] == '&') {
        if (s.size() < 2) return 0;
        int radix = 0;
        if (s[1] == 'H' || s[1] == 'h') radix = 16;
        if (s[1] == 'O' || s[1] == 'o') radix = 8;
        if (radix == 0) return 0;
        size_t start = 2;
        size_t end = start;
        while (end < s.size() && HexDigit(s[end]) >= 0 && HexDigit(s[end]) < radix) ++end;
        double out = 0;
        // The run holds valid digits only, so false means it is empty, as in "&HG". Digits beyond
        // 32 bits still raise Overflow.
        if (!ReadRadix(std::string_view(s).substr(start, end - start), radix, out)) return 0;
        return out;
    }
    std::string norm;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') norm += '-';
        ++i;
    }
    size_t digits = 0;
    // Commas end the number here, so Val("1,234") is 1 where CDbl gives 1234.
    while (i < s.size() && IsDigit(s[i])) {
        norm += s[i++];
        ++digits;
    }
    ReadFraction(s, i, norm, digits);
    if (digits == 0) return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        size_t j = i + 1;
        // The exponent is collected apart and joined only if it has digits, so "3 ea" stays 3.
        // With the blanks gone, "5 D2" reads as 500.
        std::string exp = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) exp += s[j++];
        size_t expDigits = 0;
        while (j < s.size() && IsDigit(s[j])) {
            exp += s[j++];
            ++expDigits;
        }
        if (expDigits > 0) norm += exp;
    }
    return ToDouble(norm);
}

bool IsNumeric(std::string_view text) {
    double ignored = 0;
    try {
        return ParseNumeric(text, ignored);
    } catch (const RuntimeError&) {
        return true;  // a number, only too large
    }
}

double CDbl(std::string_view text) {
    double out = 0;
    if (!ParseNumeric(text, out)) RaiseError(kTypeMismatch);
    return out;
}

std::optional<double> DecimalValue(std::string_view text) {
    double out = 0;
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos || text[first] == '&') return std::nullopt;
    try {
        if (!ParseNumeric(text, out) || !std::isfinite(out)) return std::nullopt;
    } catch (const RuntimeError&) {
        // Text such as "1e999" ends here, though IsNumeric calls it a number.
        return std::nullopt;
    }
    return out;
}

std::string GeneralText(double value, int digits) {
    // With 30 digits, the sign, point and an exponent such as "e-308" bring the longest text to 37
    // characters.
    char buf[48];
    const auto end =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, digits);
    return std::string(buf, end.ptr);
}

std::string Str(double value) { return Shortest(value, 15); }
// The float widens to double first, so 15 digits would show 0.1 as "0.100000001490116"; 7 digits
// give "0.1".
std::string StrSingle(float value) { return Shortest(value, 7); }

}  // namespace basic
