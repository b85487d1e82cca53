// Numbers with the semantics of the language the system was designed in:
// CInt/CLng/Round halve to even, 16-bit Integer range errors, Val, IsNumeric,
// CDbl and the shortest number text. Used by every layer that reads or shows
// a number.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace basic {

using Integer = int16_t;
using Long = int32_t;
using Single = float;

// Nearest whole number, a half to the even one; RuntimeError 6 "Overflow"
// outside the type's range (CInt(32767.5) overflows, CInt(-32768.5) is -32768).
int16_t CInt(double value);
int32_t CLng(double value);
// The text read as a number first (CDbl), RuntimeError 13 when it is none.
int16_t CInt(std::string_view text);
int32_t CLng(std::string_view text);

// Round to `decimals` places, a half to the even digit. The value is scaled
// by 10^decimals in double arithmetic first, so Round(2.675, 2) is 2.68
// (2.675 * 100 is exactly 267.5 as a double) and Round(2.665, 2) is 2.66.
// Negative decimals raise RuntimeError 5.
double Round(double value, int decimals = 0);

// Whole-number values stored into an Integer / Long: RuntimeError 6 when out
// of range. Use CInt/CLng for fractional values.
int16_t ToInteger(long long value);
int32_t ToLong(long long value);

// Int rounds down (Int(-2.5) = -3), Fix towards zero (Fix(-2.5) = -2).
double Int(double value);
double Fix(double value);

// Single precision: rounds to float; RuntimeError 6 beyond its range.
float CSng(double value);

// Leading number of the text: blanks, tabs and line feeds are skipped
// anywhere, reading stops at the first other character that cannot continue
// the number (Val("12abc") = 12, Val(" 3.5 in") = 3.5, Val("") = 0).
// "&H"/"&O" read hexadecimal/octal, 16-bit when it fits in 4 hex digits.
double Val(std::string_view text);

// True when the whole text (blanks around it allowed) is a number: sign,
// digits with "," grouping, one ".", exponent E/D, a leading "$", or &H/&O.
bool IsNumeric(std::string_view text);

// The text as a number by the IsNumeric rules; RuntimeError 13
// "Type mismatch" otherwise (empty text included).
double CDbl(std::string_view text);

// A number a person typed in decimals: the text by the IsNumeric rules but
// for the &H/&O forms, which no entry box means ("&H1E" is no 30). Nothing
// for any other text or one beyond a Double's range (ten thousand digits).
std::optional<double> DecimalValue(std::string_view text);

// Shortest text of a number as the language's implicit conversion writes it:
// at most 15 significant digits, no trailing zeros, no leading blank
// ("36.5", "0.25", "36", "-0.5"; 1E+15 and 1E-05 in exponent form).
std::string Str(double value);
inline std::string CStr(double value) { return Str(value); }
// The same for a Single: at most 7 significant digits.
std::string StrSingle(float value);
// What printf's "%.*g" writes of the value (C locale, `digits` significant
// digits, at most 30), without printf's machinery.
std::string GeneralText(double value, int digits);

}  // namespace basic
