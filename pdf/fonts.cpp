// myPDF fonts: the metric file list, font selection, the width of a text
// from its font's metric file, and the font objects.
#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "pdf/builtin_metrics.h"
#include "pdf/metric_file.h"
#include "pdf/my_pdf.h"
#include "pdf/pdf_format.h"
#include "pdf/win_ansi.h"
#include "platform/basic/error.h"
#include "platform/basic/text.h"

namespace fs = std::filesystem;

namespace {

// Listed as the folder lists them: by name, letter case aside.
void SortNames(std::vector<std::string>& names) {
    // Names equal apart from case fall back to a byte comparison, so the order does not depend on
    // how the folder happened to list them. FontNumber counts positions in this order.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        std::string la = basic::LCase(a), lb = basic::LCase(b);
        return la != lb ? la < lb : a < b;
    });
}

// A PDF name: characters outside the printable range or PDF delimiters as #xx.
std::string PdfName(const std::string& name) {
    static const std::string kDelimiters = "()<>[]{}/%#";
    std::string out;
    for (char ch : name) {
        // Where char is signed, a byte above 0x7F would be negative and give a wrong index into
        // the hex digits.
        auto c = static_cast<unsigned char>(ch);
        // '#' is itself among the delimiters, so a literal one cannot be mistaken for an escape. A
        // space, 0x20, becomes "#20".
        if (c < 0x21 || c > 0x7E || kDelimiters.find(ch) != std::string::npos) {
            const char* hex = "0123456789ABCDEF";
            out += '#';
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += ch;
        }
    }
    return out;
}

// `text` is left alone when the file cannot be opened. An empty file counts as read and gives
// empty text.
bool ReadWhole(const fs::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

// The metric files of a folder, sorted, as it was last listed while its
// identity and times stand: every PDF names them all, and an entry made,
// removed or renamed changes the folder's times. A folder changed less than
// kSettle ago could change again within one tick of its times, and one with
// a link in it could change where the link points: both are listed again.
class MetricFolders {
  public:
    static MetricFolders& Get() {
        static MetricFolders* folders = new MetricFolders;  // PDFs may be written at exit
        return *folders;
    }

    std::vector<std::string> Names(const std::string& folder) {
        struct stat st {};
        // The stamp is taken before the folder is listed. A change during the listing then leaves
        // the older stamp on it, and the next call sees the difference and lists again.
        const bool stamped = ::stat(folder.c_str(), &st) == 0;
        const Stamp stamp = StampOf(st);
        {
            // The lock covers the lookup and, further down, the store, but not the listing between
            // them, so a slow folder does not hold up other threads. Two threads may list the same
            // folder at once; the later result stays.
            std::lock_guard<std::mutex> hold(mutex_);
            auto kept = kept_.find(folder);
            if (stamped && kept != kept_.end() && kept->second.stamp == stamp)
                return kept->second.names;
        }
        std::error_code ec;
        fs::directory_iterator it(folder, ec);
        if (ec) throw basic::RuntimeError(76, "Path not found");
        std::vector<std::string> found;
        bool linked = false;
        for (const fs::directory_entry& entry : it) {
            std::error_code fileEc;
            // Tested before the filters below, so a link of any name keeps the listing from being
            // stored.
            linked = linked || entry.is_symlink(fileEc);
            if (!entry.is_regular_file(fileEc)) continue;
            std::string name = entry.path().filename().string();
            if (basic::LCase(name).find(".afm") == std::string::npos) continue;
            // The name contains ".afm", so it has at least four characters and the subtraction
            // cannot wrap. "Helvetica.afm" gives "Helvetica".
            found.push_back(name.substr(0, name.size() - 4));
        }
        SortNames(found);
        std::lock_guard<std::mutex> hold(mutex_);
        if (stamped && !linked && Settled(stamp)) {
            // Bounds the memory: with eight folders held, all are dropped and listed again when
            // next asked for.
            if (kept_.size() >= 8) kept_.clear();
            kept_[folder] = {stamp, found};
        } else {
            kept_.erase(folder);
        }
        return found;
    }

  private:
    static constexpr long kSettle = 2;  // seconds

    // Device and inode tell a folder from another one later put at the same path, even if the
    // times agree.
    struct Stamp {
        dev_t dev = 0;
        ino_t ino = 0;
        timespec mtime{}, ctime{};
        bool operator==(const Stamp& o) const {
            return dev == o.dev && ino == o.ino && mtime.tv_sec == o.mtime.tv_sec &&
                   mtime.tv_nsec == o.mtime.tv_nsec && ctime.tv_sec == o.ctime.tv_sec &&
                   ctime.tv_nsec == o.ctime.tv_nsec;
        }
    };
    struct Listing {
        Stamp stamp;
        std::vector<std::string> names;
    };

    static Stamp StampOf(const struct stat& st) {
        return {st.st_dev, st.st_ino, st.st_mtim, st.st_ctim};
    }

    // Times in the future (another machine's clock) never settle.
    static bool Settled(const Stamp& s) {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        // Works in whole seconds and strictly: a change at second 100 is unsettled at 102 and
        // settled at 103.
        return s.mtime.tv_sec + kSettle < now.tv_sec && s.ctime.tv_sec + kSettle < now.tv_sec;
    }

    std::mutex mutex_;
    std::map<std::string, Listing> kept_;
};

}  // namespace

// Sorted the same way as a folder's names, so font numbers follow one rule for both sources.
void myPDF::LoadBuiltinMetrics() {
    metricFiles_.clear();
    for (const pdf::BuiltinMetricFile& f : pdf::BuiltinMetricFiles()) {
        metricFiles_.emplace_back(f.name);
    }
    SortNames(metricFiles_);
    metricsFolder_.clear();
    builtinMetrics_ = true;
    widthCache_.clear();
}

// Changes where metrics are read, not the list of names, so font numbers stay as they were. An
// empty path selects the built-in metrics.
void myPDF::PDFPathConfiguration(const std::string& sPathConfig) {
    metricsFolder_ = sPathConfig;
    builtinMetrics_ = sPathConfig.empty();
    widthCache_.clear();
}

void myPDF::PDFLoadAfm(const std::string& sPathAFM) {
    // Runs before a member is touched: if the folder cannot be listed, or holds no metric files,
    // the fonts in use stay.
    std::vector<std::string> found = MetricFolders::Get().Names(sPathAFM);
    if (found.empty()) return;
    metricFiles_ = std::move(found);
    metricsFolder_ = sPathAFM;
    builtinMetrics_ = false;
    widthCache_.clear();
}

void myPDF::PDFSetFont(int32_t fontCode, int16_t in_FontSize, int32_t style) {
    italic_ = false;
    bold_ = false;
    std::string family;
    switch (fontCode) {
        case 0:
            family = "Helvetica";
            break;
        case 1:
            family = "Courier";
            break;
        case 2:
            family = "Times";
            break;
        case 3:
            family = "Symbol";
            break;
        case 4:
            family = "ZapfDingbats";
            break;
        // Returns before the style is read, so an unknown code gives plain Times-Roman in the
        // requested size.
        default:
            Message("Font name set incorrectly : " + std::to_string(fontCode) + "." +
                        pdf::kMessageLineBreak + "Font set to Times New Roman.",
                    std::string("Font name - ") + kVersion);
            fontName_ = "Times-Roman";
            fontSize_ = in_FontSize;
            return;
    }
    // The style is read digit by digit: 1 is italic, 2 bold, 3 underline. Both 12 and 21 give bold
    // italic, and 0 gives none.
    const std::string digits = std::to_string(style);
    italic_ = digits.find('1') != std::string::npos;
    bold_ = digits.find('2') != std::string::npos;
    if (digits.find('3') != std::string::npos) underline_ = true;

    // Times says "Italic" where the other families say "Oblique", and its plain face is
    // "Times-Roman". The result must equal a metric file's name, as Metrics and FontNumber look it
    // up.
    if (family == "Times") {
        fontName_ = bold_ && italic_ ? "Times-BoldItalic"
                    : bold_          ? "Times-Bold"
                    : italic_        ? "Times-Italic"
                                     : "Times-Roman";
    } else {
        fontName_ = bold_ && italic_ ? family + "-BoldOblique"
                    : bold_          ? family + "-Bold"
                    : italic_        ? family + "-Oblique"
                                     : family;
    }
    fontSize_ = in_FontSize;
}

double myPDF::PDFTextHeight() const { return fontSize_ * k_; }

double myPDF::PDFGetStringWidth(const std::string& str_Txt, const std::string& str_FName,
                                int16_t in_FSize) {
    // Converted first because widths are looked up by WinAnsi byte. An empty font name means the
    // current font.
    return WidthPoints(pdf::ToWinAnsi(str_Txt), str_FName.empty() ? fontName_ : str_FName,
                       in_FSize);
}

const pdf::FontMetrics& myPDF::Metrics(const std::string& fontName) {
    // The line break stands in for a folder, which keeps built-in tables apart from those read
    // from disk.
    const std::string key = (builtinMetrics_ ? std::string("\n") : metricsFolder_) + "|" + fontName;
    auto cached = widthCache_.find(key);
    if (cached != widthCache_.end()) return cached->second;

    std::string text;
    bool found = false;
    if (builtinMetrics_) {
        for (const pdf::BuiltinMetricFile& f : pdf::BuiltinMetricFiles()) {
            if (f.name == fontName) {
                text = f.text;
                found = true;
                break;
            }
        }
    } else {
        fs::path file = fs::path(metricsFolder_) / (fontName + ".afm");
        // The exact name is tried first; the folder is searched just when that fails.
        found = ReadWhole(file, text);
        if (!found) {
            // Names of the folder are matched without regard to case.
            std::error_code ec;
            const std::string wanted = basic::LCase(fontName + ".afm");
            for (fs::directory_iterator it(metricsFolder_, ec), end; !ec && it != end;
                 it.increment(ec)) {
                if (basic::LCase(it->path().filename().string()) == wanted) {
                    found = ReadWhole(it->path(), text);
                    break;
                }
            }
        }
    }
    // Thrown before anything is cached, so a later call looks for the file again.
    if (!found) throw basic::RuntimeError(53, "File not found");
    // The reference points into the cache and ends when widthCache_ is cleared, as happens on a
    // change of metrics source.
    return widthCache_.emplace(key, pdf::ParseMetricFile(text)).first->second;
}

double myPDF::WidthPoints(const std::string& winAnsi, const std::string& fontName, double size) {
    const std::vector<int>& widths = WidthTable(fontName);
    long long sum = 0;
    for (char c : winAnsi) sum += widths[static_cast<unsigned char>(c)];
    // Widths are in thousandths of the font size: a sum of 1500 at size 12 gives 18 points.
    // Summing whole numbers puts the rounding in this one step.
    return static_cast<double>(sum) * size / 1000.0;
}

double myPDF::CurrentWidth(const std::string& winAnsi) {
    return WidthPoints(winAnsi, fontName_, EffectiveSize());
}

// Counts from 1 to match the /F names in WriteFonts: the third metric file is 3. With no font
// chosen it gives 1, and 0 for a font not in the list.
int myPDF::FontNumber() const {
    if (fontName_.empty()) return 1;
    if (metricFiles_.empty()) throw basic::RuntimeError(9, "Subscript out of range");
    auto it = std::find(metricFiles_.begin(), metricFiles_.end(), fontName_);
    return it == metricFiles_.end() ? 0 : static_cast<int>(it - metricFiles_.begin()) + 1;
}

double myPDF::EffectiveSize() const { return fontSize_ == 0 ? 10 : fontSize_; }

// Writes an object for each metric file, whether or not the text uses it. The /F number comes from
// the list position, not the object number, so the list must not change once FontNumber's results
// are in use.
void myPDF::WriteFonts() {
    for (size_t i = 0; i < metricFiles_.size(); ++i) {
        const int o = ++objectCounter_;
        // Symbol and ZapfDingbats are read in their own encoding: under
        // WinAnsi names a viewer finds none of their glyphs.
        const std::string& name = metricFiles_[i];
        const bool symbolic = name == "Symbol" || name == "ZapfDingbats";
        const std::string text =
            std::to_string(o) + " 0 obj\r\n<< /Type /Font\r\n" + "/Subtype /Type1\r\n/Name /F" +
            std::to_string(i + 1) + "\r\n/BaseFont /" + PdfName(name) + "\r\n" +
            (symbolic ? "" : "/Encoding /WinAnsiEncoding\r\n") + ">>\r\nendobj\r\n";
        // Kept in the order of metricFiles_, so entry i is the object of /F(i + 1).
        fontObjects_.push_back(o);
        WriteObject(text, o);
    }
}
