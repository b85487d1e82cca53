#include "main/library/layout_drawings.h"

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "main/library/cut_sheet_text.h"
#include "main/library/dimensions.h"
#include "main/state/shared_variables.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/basic/text_file.h"
#include "platform/db/file_stamp.h"
#include "platform/forms/host.h"
#include "platform/sys/file_lock.h"
#include "platform/sys/paths.h"

namespace hubara::SharedControls {

namespace {

constexpr const char* kMarkers[9] = {"***DR***", "***I1***", "***I2***", "***I3***", "***I4***",
                                     "***R1***", "***R2***", "***Z1***", "***Z2***"};

// Items of the sketch file: an item ends at a comma or the end of a line,
// leading blanks are dropped, and a quoted item keeps blanks and commas.
class ItemReader {
  public:
    explicit ItemReader(std::string_view text) : text_(text) {}

    bool Next(std::string& item) {
        item.clear();
        while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
        if (pos_ >= text_.size()) return false;
        if (text_[pos_] == '"') {
            const size_t close = text_.find('"', pos_ + 1);
            const size_t end = close == std::string::npos ? text_.size() : close;
            item = std::string(text_.substr(pos_ + 1, end - pos_ - 1));
            pos_ = end == text_.size() ? end : end + 1;
        }
        while (pos_ < text_.size() && text_[pos_] != ',' && !LineEnd(text_[pos_]))
            item += text_[pos_++];
        SkipSeparator();
        return true;
    }

  private:
    static bool LineEnd(char c) { return c == '\r' || c == '\n'; }
    void SkipSeparator() {
        if (pos_ >= text_.size()) return;
        if (text_[pos_] == ',') {
            ++pos_;
            return;
        }
        if (text_[pos_] == '\r') ++pos_;
        if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    }

    std::string_view text_;
    size_t pos_ = 0;
};

}  // namespace

std::string LayoutField(double inches) {
    const std::string s = inches == 0 ? std::string() : FormatDimension(inches);
    const std::string padded = basic::Space(4) + s + basic::Space(4);
    const long start = basic::CLng(basic::Len(s) / 2.0 + 1);
    return basic::Mid(padded, start, 8);
}

void FormatLayoutDimensions() {
    UnitState& u = Unit();
    u.UnitHeightText = LayoutField(u.UnitHeight);
    const double values[9] = {u.DoorWidth, u.Inline1, u.Inline2, u.Inline3, u.Inline4,
                              u.Return1,   u.Return2, u.Rise1,   u.Rise2};
    for (size_t i = 0; i < 9; ++i) u.LayoutMarkTexts[i] = LayoutField(values[i]);
}

std::string ReplaceLayoutMarkers(std::string line) {
    const UnitState& u = Unit();
    for (size_t i = 0; i < 9; ++i) line = basic::Replace(line, kMarkers[i], u.LayoutMarkTexts[i]);
    AddIndentedText(line, 18, true);
    return line;
}

namespace {

// Drawing.dat as last read and found sound, with the sketches taken from it
// so far: while the file stands as it was (its stamp settled), each sheet
// takes its sketch from here, not from a read and scan of the whole file.
struct KeptSketches {
    std::string path;
    db::FileStamp stamp;
    std::string text;
    std::map<std::string, std::vector<std::string>, std::less<>> sketches;
};

std::optional<KeptSketches>& Kept() {
    static std::optional<KeptSketches> kept;
    return kept;
}

std::vector<std::string> SketchIn(const std::string& text, const std::string& layoutKey) {
    std::vector<std::string> lines;
    ItemReader reader(text);
    std::string item;
    bool inSketch = false;
    while (reader.Next(item)) {
        if (!inSketch) {
            inSketch = item == layoutKey;
            continue;
        }
        if (item == "END") break;
        lines.push_back(item);
    }
    return lines;
}

// The sound text of Drawing.dat, or none when it was told why there is none.
KeptSketches* SketchFile() {
    const std::string path = sys::ResolvePath("Drawing.dat");
    std::optional<KeptSketches>& kept = Kept();
    const std::optional<db::FileStamp> before = db::FileStamp::Of(path);
    if (kept && before && kept->path == path && kept->stamp == *before) return &*kept;
    kept.reset();
    std::string text;
    if (!sys::ReadWholeFile(path, &text)) {
        forms::MsgBox("The layout sketches could not be read from " + path +
                          ". The cut sheet is shown without its layout sketch.",
                      forms::vbExclamation, "Layout Drawing");
        return nullptr;
    }
    if (const std::string why = basic::EncodingRefusal(text); !why.empty()) {
        forms::MsgBox("The layout sketches file " + path + " " + why +
                          ". The cut sheet is shown without its layout sketch.",
                      forms::vbExclamation, "Layout Drawing");
        return nullptr;
    }
    // An editor's marks are no sketch line, nor a sketch's key.
    text = basic::WithoutByteOrderMarks(text);
    if (text.find_first_not_of("\r\n ") == std::string::npos) {
        forms::MsgBox("The layout sketches file " + path +
                          " is empty. The cut sheet is shown without its layout sketch.",
                      forms::vbExclamation, "Layout Drawing");
        return nullptr;
    }
    // A stamp stands for the bytes only once its tick has passed and the
    // file stood through the read.
    static KeptSketches unkept;
    const std::optional<db::FileStamp> after = db::FileStamp::Of(path);
    if (before && before->Settled() && after == before) {
        kept = KeptSketches{path, *before, std::move(text), {}};
        return &*kept;
    }
    unkept = KeptSketches{path, {}, std::move(text), {}};
    return &unkept;
}

}  // namespace

void AddLayoutDrawing(const std::string& layoutKey) {
    KeptSketches* file = SketchFile();
    if (!file) return;
    auto& sketches = file->sketches;
    auto found = sketches.find(layoutKey);
    if (found == sketches.end())
        found = sketches.emplace(layoutKey, SketchIn(file->text, layoutKey)).first;
    for (const std::string& line : found->second) ReplaceLayoutMarkers(line);
}

}  // namespace hubara::SharedControls
