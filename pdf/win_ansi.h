// The Windows-1252 ("WinAnsi") code page: PDF text written by myPDF is 8-bit
// text in this code page, and the font-metric generator (pdf/tools) measures
// its codes. Used by myPDF and the generator.
#pragma once

#include <string>
#include <string_view>

namespace pdf {

// Unicode code point of a Windows-1252 code; 0 for the five unused codes
// (129, 141, 143, 144, 157).
char32_t WinAnsiToUnicode(unsigned char code);

// UTF-8 text as Windows-1252 bytes. A character outside the code page, and a
// byte that does not belong to a valid UTF-8 sequence, becomes "?".
std::string ToWinAnsi(std::string_view utf8);

}  // namespace pdf
