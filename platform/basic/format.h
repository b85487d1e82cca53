// Format with the digit-placeholder patterns and date patterns of the
// language the system was designed in. Used for prices, sizes and dates in
// cut sheets, part lists, file names and the PDF writer.
#pragma once

#include <string>
#include <string_view>

#include "platform/basic/dates.h"

namespace basic {

// Number patterns: "0" forces a digit, "#" shows one only when significant,
// "." places the decimal point, "," anywhere among the integer placeholders
// groups thousands, "%" multiplies by 100; any other character is literal
// (a "\" escapes the next one, "..." quotes text). The value is rounded half
// away from zero to the pattern's decimals, from its 15-digit decimal text,
// so Format(2.675, "0.00") is "2.68" and Format(0.125, "0.00") "0.13".
// Integer digits beyond the placeholders are all shown. With only "#"
// before the point a value under 1 has no leading zero ("#.00" of 0.5 is
// ".50", "##" of 0 is ""). A minus sign leads a negative value that does not round
// to zero. ";" separates positive;negative;zero sections. An empty pattern
// gives Str(value). Exponent patterns (E+00) are not supported.
std::string Format(double value, std::string_view pattern);

// Date patterns: d dd ddd dddd, m mm mmm mmmm (minutes after h or before s),
// yy yyyy, h hh, n nn, s ss, AM/PM, am/pm, "/" ":" "-" and other literals.
// "mm/dd/yyyy", "mm/dd/yy", "yyyymmdd", "hh:nn:ss".
std::string FormatDate(Date d, std::string_view pattern);

// The language's own text of a date: "m/d/yyyy", with " h:nn:ss AM" when
// it has a time of day (a time alone gives only the time).
std::string DateStr(Date d);

}  // namespace basic
