// What the first bytes of a text file a dealer edits tell: the byte-order
// marks editors put before its first line, and a file written in another
// encoding than the UTF-8 the readers take. Used by the readers of the
// layout sketches and of the glass price files.
#pragma once

#include <string>
#include <string_view>

namespace basic {

// `text` without the UTF-8 byte-order marks it begins with, however many:
// an editor that adds one to a file that has one keeps both, and a mark is
// never part of the text.
std::string_view WithoutByteOrderMarks(std::string_view text);

// Why `text` cannot be read as the UTF-8 text the readers take, to follow
// a file's name: "is written in another encoding (UTF-16), not in UTF-8",
// the encoding named by its byte-order mark (UTF-16 or UTF-32, after any
// UTF-8 marks) or, without a mark, UTF-16 by the zero byte beside each of
// its first characters; without the name for other zero bytes, which no
// text holds. Empty for a text the readers can take.
std::string EncodingRefusal(std::string_view text);

}  // namespace basic
