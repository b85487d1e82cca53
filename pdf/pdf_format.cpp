// Number and string texts of the PDF writer.
#include "pdf/pdf_format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/basic/error.h"

namespace pdf {

std::string Fixed(double value, int decimals) {
    if (!std::isfinite(value)) value = 0;
    // 15 significant digits: d.dddddddddddddde+XX
    char buf[64];
    // Rounding works on the decimal digits, not on a scaled double, so binary error below the 15th
    // digit has no say. With 1.005 and 2 decimals the digits are 100500000000000, the exponent is
    // 0 and keep is 3; the fourth digit is 5, so 100 becomes 101 and the text "1.01".
    auto res =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
    std::string sci(buf, res.ptr);
    size_t e = sci.find('e');
    std::string digits = sci.substr(0, 1) + sci.substr(2, e - 2);  // 15 digits
    int exponent = std::atoi(sci.c_str() + e + 1);
    // Keep the digits whose place is at least 10^-decimals.
    int keep = exponent + decimals + 1;
    std::string scaled;  // |value| * 10^decimals, rounded, as digits
    // At keep 0 the first digit lies one place below the last decimal and can still round up:
    // 0.007 with 2 decimals gives "1", later padded to "0.01". Below that the result is zero.
    if (keep <= 0) {
        scaled = (keep == 0 && digits[0] >= '5') ? "1" : "0";
    } else if (keep >= static_cast<int>(digits.size())) {
        scaled = digits + std::string(keep - digits.size(), '0');
    } else {
        scaled = digits.substr(0, keep);
        if (digits[keep] >= '5') {
            int i = keep - 1;
            while (i >= 0 && scaled[i] == '9') scaled[i--] = '0';
            // The kept digits were all nines, so the carry adds a digit: 9.999 with 2 decimals
            // goes from 999 to 1000, "10.00".
            if (i < 0) {
                scaled.insert(scaled.begin(), '1');
            } else {
                ++scaled[i];
            }
        }
    }
    size_t nz = scaled.find_first_not_of('0');
    bool zero = nz == std::string::npos;
    if (!zero) scaled = scaled.substr(nz);
    // Leaves at least one digit before the point: "5" with 2 decimals becomes "005", then "0.05".
    if (static_cast<int>(scaled.size()) <= decimals) {
        scaled = std::string(decimals + 1 - scaled.size(), '0') + scaled;
    }
    std::string out;
    if (value < 0 && !zero) out = "-";
    out += scaled.substr(0, scaled.size() - decimals);
    if (decimals > 0) out += "." + scaled.substr(scaled.size() - decimals);
    return out;
}

std::string Plain(double value) {
    if (!std::isfinite(value)) return "0";
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    std::string s(buf, res.ptr);
    if (s.find('e') == std::string::npos) return s;
    // The general form turned to an exponent, so the value is written again with 10 decimals;
    // 0.00001 comes back as "0.00001", and anything that rounds away at 10 decimals ends as "0".
    res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 10);
    s.assign(buf, res.ptr);
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    if (s == "-0" || s.empty()) s = "0";
    return s;
}

double RoundEven(double value) { return std::nearbyint(value); }

int16_t ToInteger16(double value) {
    double r = RoundEven(value);
    // The negated test also catches NaN. It looks at the rounded value: 32767.5 goes to 32768 and
    // fails, -32768.5 goes to -32768 and passes.
    if (!(r >= -32768 && r <= 32767)) throw basic::RuntimeError(6, "Overflow");
    return static_cast<int16_t>(r);
}

std::string Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 8);
    for (char c : text) {
        if (c == '\\' || c == '(' || c == ')') out.push_back('\\');
        out.push_back(c);
    }
    return out;
}

}  // namespace pdf
