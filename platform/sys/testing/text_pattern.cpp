/*
 * Matches patterns by trying one position after another. FindAllPatterns repeats FindPattern,
 * which tries MatchPatternAt at successive starts, and that hands the work to MatchAt, where text
 * and pattern advance together. A hole takes as many fitting characters as it can and never gives
 * one back, so {n}5 cannot match 125.
 */
#include "platform/sys/testing/text_pattern.h"

#include <cctype>

namespace sys::testing {

namespace {

bool IsNumberChar(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+';
}

// Matches the whole pattern at `at`; the end of the match, or npos.
std::size_t MatchAt(const std::string& text, const std::string& pattern, std::size_t at,
                    std::vector<std::string>& numbers) {
    std::size_t t = at;
    for (std::size_t p = 0; p < pattern.size();) {
        // compare stops at the pattern's end, so an unfinished hole such as {n is read as literal
        // text.
        if (pattern.compare(p, 3, "{n}") == 0 || pattern.compare(p, 3, "{s}") == 0) {
            const bool number = pattern[p + 1] == 'n';
            std::size_t e = t;
            while (e < text.size() &&
                   (number ? IsNumberChar(text[e])
                           : std::isspace(static_cast<unsigned char>(text[e])) != 0))
                ++e;
            if (e == t) return std::string::npos;
            if (number) numbers.push_back(text.substr(t, e - t));
            t = e;
            p += 3;
        } else {
            if (t >= text.size() || text[t] != pattern[p]) return std::string::npos;
            ++t;
            ++p;
        }
    }
    return t;
}

}  // namespace

PatternMatch MatchPatternAt(const std::string& text, const std::string& pattern, std::size_t at) {
    PatternMatch m;
    const std::size_t end = MatchAt(text, pattern, at, m.numbers);
    // Returns a fresh match, dropping numbers captured before the mismatch.
    if (end == std::string::npos) return {};
    m.begin = at;
    m.end = end;
    return m;
}

PatternMatch FindPattern(const std::string& text, const std::string& pattern, std::size_t from) {
    for (std::size_t at = from; at <= text.size(); ++at)
        if (PatternMatch m = MatchPatternAt(text, pattern, at)) return m;
    return {};
}

std::vector<PatternMatch> FindAllPatterns(const std::string& text, const std::string& pattern) {
    std::vector<PatternMatch> all;
    for (PatternMatch m = FindPattern(text, pattern); m; m = FindPattern(text, pattern, m.end)) {
        all.push_back(m);
        // An empty pattern matches without moving on, so searching again from m.end would find the
        // same place for ever.
        if (m.end == m.begin) break;
    }
    return all;
}

}  // namespace sys::testing
