// Finding a shape in generated text (PDF operators, tool output) without
// std::regex, which costs seconds of compile time per test file. A pattern is
// literal text with two holes: "{n}" matches a number (digits, '.', '-', '+')
// and "{s}" a run of white space. Every "{n}" is captured.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace sys::testing {

struct PatternMatch {
    std::size_t begin = std::string::npos;
    std::size_t end = std::string::npos;
    std::vector<std::string> numbers;  // the text of each "{n}", in order

    explicit operator bool() const { return begin != std::string::npos; }
    double Number(std::size_t i) const { return std::stod(numbers.at(i)); }
    std::string Text(const std::string& in) const { return in.substr(begin, end - begin); }
};

// The match that starts exactly at `at`; false when the text there differs.
PatternMatch MatchPatternAt(const std::string& text, const std::string& pattern, std::size_t at);
// The first match at or after `from`; an empty match (false) when none.
PatternMatch FindPattern(const std::string& text, const std::string& pattern, std::size_t from = 0);
// Every match, each search going on after the previous match.
std::vector<PatternMatch> FindAllPatterns(const std::string& text, const std::string& pattern);

}  // namespace sys::testing
