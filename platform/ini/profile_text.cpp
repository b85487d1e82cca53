/*
 * Splits settings text into lines once, on construction, and joins them again in Text; lookups and
 * changes in between work on the line vector. FindSection locates a header and the end of its
 * section, and FindKey then searches between these two, so Get, Set and the removals start from
 * the same pair of calls. The line numbers hold until lines are inserted or erased. Nothing here
 * reads, locks or writes a file.
 */
#include "platform/ini/profile_text.h"

#include "platform/basic/text.h"

namespace modINI {
namespace {

bool IsComment(std::string_view trimmed) {
    return !trimmed.empty() && (trimmed[0] == ';' || trimmed[0] == '#');
}

// The section name of a header line ("[name]"), or nothing.
std::optional<std::string> HeaderName(const std::string& line) {
    // "[ a ] x" gives "a"; without a "]" the rest of the line is the name, so "[abc" gives "abc".
    std::string t = TrimBlanks(line);
    if (t.empty() || t[0] != '[') return std::nullopt;
    size_t close = t.find(']');
    return TrimBlanks(
        std::string_view(t).substr(1, close == std::string::npos ? std::string::npos : close - 1));
}

}  // namespace

std::string TrimBlanks(std::string_view s) {
    size_t b = s.find_first_not_of(" \t");
    if (b == std::string_view::npos) return "";
    size_t e = s.find_last_not_of(" \t");
    return std::string(s.substr(b, e - b + 1));
}

ProfileText::ProfileText(std::string_view text) {
    // The mark must go before splitting, or a header on the first line would not begin with "["
    // and its section would not be found.
    const std::string_view body = basic::WithoutByteOrderMark(text);
    bom_ = body.size() != text.size();
    text = body;
    size_t first = text.find('\n');
    // The first line end decides for the whole text: mixed ends come out alike from Text.
    if (first != std::string_view::npos && first > 0 && text[first - 1] == '\r') eol_ = "\r\n";
    size_t start = 0;
    while (start < text.size()) {
        size_t nl = text.find('\n', start);
        std::string_view line = text.substr(start, nl == std::string_view::npos ? nl : nl - start);
        // CR CR LF as well: an editor shows it as one line end.
        while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines_.emplace_back(line);
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
}

// `end` is set only on a match, so callers must test for -1 before using it. For "[a]", "x=1",
// "[b]", section "a" gives 0 with end 2.
long ProfileText::FindSection(std::string_view section, size_t* end) const {
    const std::string wanted = TrimBlanks(section);
    for (size_t i = 0; i < lines_.size(); ++i) {
        auto name = HeaderName(lines_[i]);
        if (!name || !basic::EqualsNoCase(*name, wanted)) continue;
        size_t j = i + 1;
        while (j < lines_.size() && !HeaderName(lines_[j])) ++j;
        *end = j;
        return static_cast<long>(i);
    }
    return -1;
}

long ProfileText::FindKey(long header, size_t end, std::string_view key) const {
    const std::string wanted = TrimBlanks(key);
    for (size_t i = static_cast<size_t>(header) + 1; i < end; ++i) {
        std::string t = TrimBlanks(lines_[i]);
        size_t eq = t.find('=');
        if (IsComment(t) || eq == std::string::npos) continue;
        if (basic::EqualsNoCase(TrimBlanks(std::string_view(t).substr(0, eq)), wanted))
            return static_cast<long>(i);
    }
    return -1;
}

std::optional<std::string> ProfileText::Get(std::string_view section, std::string_view key) const {
    size_t end;
    long header = FindSection(section, &end);
    if (header < 0) return std::nullopt;
    long line = FindKey(header, end, key);
    if (line < 0) return std::nullopt;
    const std::string& text = lines_[static_cast<size_t>(line)];
    // FindKey has made sure of an "=". The first one splits the line, so "k=a=b" reads as "a=b".
    return TrimBlanks(std::string_view(text).substr(text.find('=') + 1));
}

void ProfileText::Set(std::string_view section, std::string_view key, std::string_view value) {
    size_t end;
    long header = FindSection(section, &end);
    if (header < 0) {
        // A blank line sets the new section off, unless the text is empty or ends in a blank line
        // already.
        if (!lines_.empty() && !TrimBlanks(lines_.back()).empty()) lines_.emplace_back();
        lines_.push_back("[" + TrimBlanks(section) + "]");
        lines_.push_back(TrimBlanks(key) + "=" + std::string(value));
        return;
    }
    long line = FindKey(header, end, key);
    if (line >= 0) {
        // The key keeps the spelling it has in the file.
        std::string& text = lines_[static_cast<size_t>(line)];
        text =
            TrimBlanks(std::string_view(text).substr(0, text.find('='))) + "=" + std::string(value);
        return;
    }
    // Steps back over the section's trailing blank lines, so the new key joins the others and the
    // gap before the next header stays. The header itself is never passed.
    size_t at = end;
    while (at > static_cast<size_t>(header) + 1 && TrimBlanks(lines_[at - 1]).empty()) --at;
    lines_.insert(lines_.begin() + static_cast<long>(at),
                  TrimBlanks(key) + "=" + std::string(value));
}

void ProfileText::RemoveKey(std::string_view section, std::string_view key) {
    size_t end;
    long header = FindSection(section, &end);
    if (header < 0) return;
    long line = FindKey(header, end, key);
    if (line >= 0) lines_.erase(lines_.begin() + line);
}

void ProfileText::RemoveSection(std::string_view section) {
    size_t end;
    long header = FindSection(section, &end);
    if (header < 0) return;
    lines_.erase(lines_.begin() + header, lines_.begin() + static_cast<long>(end));
}

void ProfileText::RemoveSectionExcept(std::string_view section,
                                      const std::function<bool(std::string_view key)>& keep) {
    size_t end;
    long header = FindSection(section, &end);
    if (header < 0) return;
    std::vector<std::string> kept;
    for (size_t i = static_cast<size_t>(header) + 1; i < end; ++i) {
        const std::string t = TrimBlanks(lines_[i]);
        const size_t eq = t.find('=');
        if (!IsComment(t) && eq != std::string::npos &&
            keep(TrimBlanks(std::string_view(t).substr(0, eq))))
            kept.push_back(lines_[i]);
    }
    // With nothing kept, the erased range starts at the header itself, otherwise one line below
    // it. The position is worked out again for the insert because erasing invalidates `first`.
    const auto first = lines_.begin() + header + (kept.empty() ? 0 : 1);
    lines_.erase(first, lines_.begin() + static_cast<long>(end));
    lines_.insert(lines_.begin() + header + (kept.empty() ? 0 : 1), kept.begin(), kept.end());
}

std::string ProfileText::Text() const {
    std::string out = bom_ ? std::string(basic::kUtf8ByteOrderMark) : std::string();
    // The last line gets a line end too, even if the text read had none there.
    for (const std::string& line : lines_) out += line + eol_;
    return out;
}

}  // namespace modINI
