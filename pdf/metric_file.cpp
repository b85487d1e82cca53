// Font-metric file reading for the PDF writer.
#include "pdf/metric_file.h"

#include <charconv>
#include <string>

#include "pdf/pdf_format.h"

namespace pdf {

namespace {

// Turns the text of a font-metric file into a table of 256 widths and the height range of the
// glyphs. ParseMetricFile gets the widths from ParseMetricWidths and then searches the same text
// for the bounding box. The helpers work on views into the caller's text, so that text must stay
// alive during the call. Lines that do not fit the pattern are skipped without an error.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// The second blank-separated word, or an empty text.
std::string_view SecondWord(std::string_view s) {
    s = Trim(s);
    size_t blank = s.find(' ');
    if (blank == std::string_view::npos) return {};
    s.remove_prefix(blank + 1);
    // When no further blank follows, find gives npos and substr takes all that is left.
    return s.substr(0, s.find(' '));
}

// Gives 0 for a word that does not start with a number. from_chars ignores the locale, so the
// decimal sign is always a point.
double Number(std::string_view word) {
    double v = 0;
    std::from_chars(word.data(), word.data() + word.size(), v);
    return v;
}

}  // namespace

std::vector<int> ParseMetricWidths(std::string_view text) {
    std::vector<int> widths(256, 0);
    bool started = false;
    int lowest = -1;
    int highest = -1;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        // The last line may lack a line break; pos then moves past the end and the loop stops.
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

        if (!started) {
            started = line.find("StartCharMetrics") != std::string_view::npos;
            continue;
        }
        if (line.find("-1 ;") != std::string_view::npos ||
            line.find("EndCharMetrics") != std::string_view::npos) {
            break;
        }
        size_t semi = line.find(';');
        if (semi == std::string_view::npos) continue;
        std::string_view rest = line.substr(semi + 1);
        std::string_view codeWord = SecondWord(line.substr(0, semi));
        std::string_view widthWord = SecondWord(rest.substr(0, rest.find(';')));
        if (codeWord.empty() || widthWord.empty()) continue;
        const int code = static_cast<int>(Number(codeWord));
        if (lowest < 0) lowest = code;
        highest = code;
        // Codes outside 1 to 255 get no width, but they have already counted for lowest and
        // highest.
        if (code >= 1 && code <= 255) widths[code] = static_cast<int>(RoundEven(Number(widthWord)));
    }
    // With no code read, lowest is still -1 and the whole table becomes 0.
    for (int c = 0; c < 256; ++c) {
        if (c < lowest || c > highest || lowest < 0) widths[c] = 0;
    }
    return widths;
}

FontMetrics ParseMetricFile(std::string_view text) {
    FontMetrics m;
    m.widths = ParseMetricWidths(text);
    size_t at = text.find("FontBBox ");
    // The word counts only at the start of a line; testing at == 0 first avoids reading before the
    // text.
    if (at != std::string_view::npos && (at == 0 || text[at - 1] == '\n')) {
        // 9 is the length of "FontBBox ". Without a line break the computed length is huge, and
        // substr cuts it to the end of the text.
        std::string_view line = text.substr(at + 9, text.find('\n', at) - at - 9);
        int box[4] = {0, 0, 0, 0};
        int found = 0;
        while (found < 4) {
            line = Trim(line);
            auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), box[found]);
            if (ec != std::errc()) break;
            line.remove_prefix(static_cast<size_t>(end - line.data()));
            ++found;
        }
        // The order is left, bottom, right, top: "-10 -200 900 800" gives bottom -200 and top 800.
        // An incomplete or upside-down box leaves the defaults in place.
        if (found == 4 && box[1] < box[3]) {
            m.bottom = box[1];
            m.top = box[3];
        }
    }
    return m;
}

}  // namespace pdf
