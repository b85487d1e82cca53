/*
 * Judges a text's encoding from its bytes, after any leading UTF-8 marks, and words a foreign one
 * as a phrase to follow the file's name.
 */
#include "platform/basic/text_file.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "platform/basic/text.h"

namespace basic {

std::string_view WithoutByteOrderMarks(std::string_view text) {
    while (text.starts_with(kUtf8ByteOrderMark)) text.remove_prefix(kUtf8ByteOrderMark.size());
    return text;
}

namespace {

std::string_view EncodingOf(std::string_view text) {
    using namespace std::string_view_literals;
    // Tested before UTF-16, because the UTF-32 mark FF FE 00 00 begins with the UTF-16 mark FF FE.
    // The sv suffix keeps the zero bytes in the literals.
    if (text.starts_with("\xFF\xFE\0\0"sv) || text.starts_with("\0\0\xFE\xFF"sv)) return "UTF-32";
    if (text.starts_with("\xFF\xFE"sv) || text.starts_with("\xFE\xFF"sv)) return "UTF-16";
    if (text.find('\0') == std::string_view::npos) return {};
    // Latin text in UTF-16 has a zero byte beside each letter.
    const std::string_view start =
        text.substr(0, std::min<std::size_t>(text.size() & ~std::size_t{1}, 64));
    // Only whole pairs are read: a size of 7 is cut to 6, so start[i + 1] stays in range. A single
    // zero byte leaves no pair and gives "?".
    bool even = !start.empty(), odd = !start.empty();
    for (std::size_t i = 0; i < start.size(); i += 2) {
        even = even && start[i] == '\0' && start[i + 1] != '\0';
        odd = odd && start[i + 1] == '\0' && start[i] != '\0';
    }
    return even || odd ? "UTF-16" : "?";
}

}  // namespace

std::string EncodingRefusal(std::string_view text) {
    const std::string_view name = EncodingOf(WithoutByteOrderMarks(text));
    if (name.empty()) return {};
    return "is written in another encoding" +
           (name == "?" ? std::string() : " (" + std::string(name) + ")") + ", not in UTF-8";
}

}  // namespace basic
