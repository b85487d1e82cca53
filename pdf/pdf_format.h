// Number and string texts as myPDF writes them into a file: fixed decimals
// with "." whatever the locale, plain decimal numbers, whole-number rounding
// of the language the system was designed in, and escaped string literals.
// Used by the pdf library and its tests.
#pragma once

#include <string>
#include <string_view>

namespace pdf {

// The line break inside the texts of the writer's messages.
inline constexpr const char* kMessageLineBreak = "\n";

// The value with exactly `decimals` decimals, rounded half away from zero
// from its 15-digit decimal text (1.005 gives "1.01", -0.001 gives "0.00").
std::string Fixed(double value, int decimals);

// The shortest plain decimal text, at most 15 significant digits, never in
// exponent form: 612, 595.28, -0.5.
std::string Plain(double value);

// The nearest whole number, a half to the even one (2.5 gives 2, 3.5 gives 4).
double RoundEven(double value);

// A whole number stored into a 16-bit integer: halves to even, error 6
// "Overflow" outside -32768..32767.
int16_t ToInteger16(double value);

// A backslash before every backslash and parenthesis.
std::string Escape(std::string_view text);

}  // namespace pdf
