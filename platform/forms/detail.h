// Helpers of the forms layer's own sources: name comparison without case,
// property texts, character positions in UTF-8 texts, and the errors the
// controls raise. Not for use outside platform/forms and platform/qt.
#pragma once

#include <string>
#include <string_view>

namespace forms::detail {

// A number as the language prints it ("36", "36.5").
std::string Num(double v);
// Property value texts: "True"/"False"/"-1"/"1"/"0" for booleans.
bool ParseBool(std::string_view v);
double ParseNum(std::string_view v);
// UTF-8: number of characters, and the byte offset of character n.
long CharCount(std::string_view s);
size_t ByteOffset(std::string_view s, long chars);
std::string Utf8(int codePoint);

[[noreturn]] void Raise(long number);
[[noreturn]] void Raise(long number, const std::string& description);
[[noreturn]] void NoProperty();  // 438

}  // namespace forms::detail
