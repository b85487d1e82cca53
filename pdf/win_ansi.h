// Text encodings of myPDF: the Windows-1252 ("WinAnsi") code page of the
// text it draws, and UTF-16 for document information outside ASCII.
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

// The characters of UTF-8 text; a byte that does not belong to a valid
// sequence reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view utf8);

// UTF-8 text as UTF-16, big-endian, after its byte-order mark (FE FF): the
// form of a PDF text string that holds any character.
std::string ToUtf16WithBom(std::string_view utf8);

}  // namespace pdf
