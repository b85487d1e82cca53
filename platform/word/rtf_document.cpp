// RTF writer for "Save as Word": see rtf_document.h.
#include "platform/word/rtf_document.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/sys/file_lock.h"

namespace word {

namespace {

constexpr double kTwipsPerPoint = 20;

// Rounds to the nearest twip, so 54.5 points become 1090.
long Twips(double points) { return std::lround(points * kTwipsPerPoint); }

// The caller must have checked that at + 1 is inside d.
int Be16(const std::vector<std::uint8_t>& d, std::size_t at) { return (d[at] << 8) | d[at + 1]; }

bool IsFrameMarker(std::uint8_t m) {
    // SOF0..SOF15 except DHT (C4), JPG (C8) and DAC (CC).
    return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
}

// Appends a UTF-8 text as RTF, escaping control words and non-ASCII.
void AppendEscaped(std::string& out, const std::string& text) {
    std::size_t i = 0;
    while (i < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        char32_t cp = c;
        std::size_t len = 1;
        if (c >= 0xF0 && i + 3 < text.size()) {
            cp = ((c & 0x07) << 18) | ((text[i + 1] & 0x3F) << 12) | ((text[i + 2] & 0x3F) << 6) |
                 (text[i + 3] & 0x3F);
            len = 4;
        } else if (c >= 0xE0 && i + 2 < text.size()) {
            cp = ((c & 0x0F) << 12) | ((text[i + 1] & 0x3F) << 6) | (text[i + 2] & 0x3F);
            len = 3;
        } else if (c >= 0xC0 && i + 1 < text.size()) {
            cp = ((c & 0x1F) << 6) | (text[i + 1] & 0x3F);
            len = 2;
        } else if (c >= 0x80) {
            cp = 0xFFFD;  // stray byte of a broken sequence
        }
        // Advancing before the branches lets the carriage-return case look at the byte that
        // follows.
        i += len;
        if (cp == '\\' || cp == '{' || cp == '}') {
            out += '\\';
            out += static_cast<char>(cp);
        } else if (cp == '\t') {
            // The space ends the control word and is swallowed by the reader, so it does not show
            // as text.
            out += "\\tab ";
        } else if (cp == '\n') {
            out += "\\par\n";
        } else if (cp == '\r') {
            // A CR LF pair counts as one line break, not two.
            if (i < text.size() && text[i] == '\n') ++i;
            out += "\\par\n";
        } else if (cp < 0x20) {
            // other control characters have no place in a paragraph
        } else if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else {
            auto unit = [&out](unsigned u) {
                out += "\\u" + std::to_string(static_cast<std::int16_t>(u)) + "?";
            };
            // Characters above U+FFFF go out as a surrogate pair. U+1F600 gives v = 0xF600, then
            // 0xD83D and 0xDE00, written as -10179 and -8704.
            if (cp > 0xFFFF) {
                char32_t v = cp - 0x10000;
                unit(0xD800 + (v >> 10));
                unit(0xDC00 + (v & 0x3FF));
            } else {
                unit(cp);
            }
        }
    }
}

// Reads errno, so call it right after the failed operation, before another call can change it.
std::string ErrnoText(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

}  // namespace

// Walks the marker segments after the start marker until the first frame header. Results gather in
// a local copy, so info is untouched when the answer is false.
bool ReadJpegInfo(const std::vector<std::uint8_t>& d, JpegInfo& info) {
    if (d.size() < 4 || d[0] != 0xFF || d[1] != 0xD8) return false;
    JpegInfo found;
    std::size_t at = 2;
    // Four bytes are the marker and its length field, the least that the reads below need.
    while (at + 4 <= d.size()) {
        if (d[at] != 0xFF) return false;
        std::uint8_t marker = d[at + 1];
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        // These markers stand alone with no length field, so only their two bytes are skipped.
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return false;  // no frame header before the data
        // The length counts its own two bytes but not the marker. Below 2 it is invalid, and at +
        // 2 + len is where the next segment starts.
        int len = Be16(d, at + 2);
        if (len < 2 || at + 2 + len > d.size()) return false;
        std::size_t seg = at + 4;
        // Five bytes are compared so that the NUL after JFIF counts too. A length of 16 leaves 14
        // payload bytes, enough for the density fields that end at seg + 11.
        if (marker == 0xE0 && len >= 16 && std::memcmp(&d[seg], "JFIF", 5) == 0) {
            int units = d[seg + 7];
            int xd = Be16(d, seg + 8);
            int yd = Be16(d, seg + 10);
            // Unit 1 is dots per inch and unit 2 dots per centimetre, so 100 per centimetre
            // becomes 254 dpi. Any other unit, or a zero density, leaves the default of 96.
            if (xd > 0 && yd > 0 && (units == 1 || units == 2)) {
                double f = units == 2 ? 2.54 : 1.0;
                found.DpiX = xd * f;
                found.DpiY = yd * f;
            }
        } else if (IsFrameMarker(marker)) {
            // Seven bytes cover the length, the sample precision at seg, and the two-byte height
            // and width that follow.
            if (len < 7) return false;
            found.Height = Be16(d, seg + 1);
            found.Width = Be16(d, seg + 3);
            // A zero size is refused here because AddJpeg divides by the width and height it
            // derives from these numbers.
            if (found.Width <= 0 || found.Height <= 0) return false;
            info = found;
            return true;
        }
        at += 2 + len;
    }
    return false;
}

// Replaces whatever data held. An empty file is read successfully as no bytes, and ReadJpegInfo
// then refuses it.
bool ReadFileBytes(const std::string& path, std::vector<std::uint8_t>& data, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = ErrnoText("Cannot open", path);
        return false;
    }
    data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = ErrnoText("Cannot read", path);
        return false;
    }
    return true;
}

bool Document::AddJpeg(const std::vector<std::uint8_t>& data, std::string& error) {
    JpegInfo info;
    if (!ReadJpegInfo(data, info)) {
        error = "Not a JPEG picture";
        return false;
    }
    // Natural size in twips, shrunk (never enlarged) to the space inside the margins.
    double w = info.Width * 1440.0 / info.DpiX;
    double h = info.Height * 1440.0 / info.DpiY;
    double roomW = (setup_.PageWidth - setup_.LeftMargin - setup_.RightMargin) * kTwipsPerPoint;
    double roomH = (setup_.PageHeight - setup_.TopMargin - setup_.BottomMargin) * kTwipsPerPoint;
    double scale = 1.0;
    // One factor for both sides keeps the proportions. A 768 x 1018 picture at 96 dpi is 11520 x
    // 15270 twips; with 11040 x 14640 available the factors are 0.9583 and 0.9587, and the smaller
    // wins. When the margins leave no space the picture keeps its natural size.
    if (roomW > 0 && roomH > 0) scale = std::min({1.0, roomW / w, roomH / h});
    // Rounding down keeps the picture from outgrowing the space by a twip, and the minimum of 1
    // keeps a very thin picture from getting a zero goal size.
    long goalW = std::max(1L, static_cast<long>(std::floor(w * scale)));
    long goalH = std::max(1L, static_cast<long>(std::floor(h * scale)));

    static const char* kHex = "0123456789abcdef";
    std::string& o = body_;
    o += "{\\pict\\jpegblip\\picw" + std::to_string(info.Width) + "\\pich" +
         std::to_string(info.Height) + "\\picwgoal" + std::to_string(goalW) + "\\pichgoal" +
         std::to_string(goalH) + "\n";
    // Room for two hex digits per byte, a line break after every 64 bytes and the closing brace.
    o.reserve(o.size() + data.size() * 2 + data.size() / 64 + 4);
    for (std::size_t i = 0; i < data.size(); ++i) {
        o += kHex[data[i] >> 4];
        o += kHex[data[i] & 0x0F];
        if (i % 64 == 63) o += '\n';
    }
    o += "}\n";
    ++pictures_;
    return true;
}

bool Document::AddPicture(const std::string& jpegPath, std::string& error) {
    std::vector<std::uint8_t> data;
    if (!ReadFileBytes(jpegPath, data, error)) return false;
    if (!AddJpeg(data, error)) {
        // Only this branch adds the path, since the messages of ReadFileBytes already contain it.
        error += ": " + jpegPath;
        return false;
    }
    return true;
}

void Document::AddParagraph(const std::string& text) {
    AppendEscaped(body_, text);
    body_ += "\\par\n";
}

void Document::InsertPageBreak() { body_ += "\\page\n"; }

std::string Document::ToRtf() const {
    const PageSetup& s = setup_;
    std::string out;
    out.reserve(body_.size() + 512);
    out += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n";
    out += "{\\fonttbl{\\f0\\fmodern\\fcharset0 Courier New;}}\n";
    out += "\\paperw" + std::to_string(Twips(s.PageWidth)) + "\\paperh" +
           std::to_string(Twips(s.PageHeight)) + "\\margl" + std::to_string(Twips(s.LeftMargin)) +
           "\\margr" + std::to_string(Twips(s.RightMargin)) + "\\margt" +
           std::to_string(Twips(s.TopMargin)) + "\\margb" + std::to_string(Twips(s.BottomMargin)) +
           "\\viewkind1\n";
    // The page size and margins are repeated as properties of the section, from the same setup
    // values, so both sets must be changed together.
    out += "\\sectd\\pgwsxn" + std::to_string(Twips(s.PageWidth)) + "\\pghsxn" +
           std::to_string(Twips(s.PageHeight)) + "\\marglsxn" +
           std::to_string(Twips(s.LeftMargin)) + "\\margrsxn" +
           std::to_string(Twips(s.RightMargin)) + "\\margtsxn" +
           std::to_string(Twips(s.TopMargin)) + "\\margbsxn" +
           std::to_string(Twips(s.BottomMargin)) + "\n";
    // \fs counts half-points, so 20 is 10-point text. Zero spacing before and after keeps
    // paragraphs from taking extra height.
    out += "\\pard\\plain\\sb0\\sa0\\f0\\fs20\n";
    // The last paragraph is left open: a closing \par after a full-page
    // picture would add an empty page.
    out += body_;
    out += "}\n";
    return out;
}

bool SaveDocument(const std::string& path, const Document& doc, std::string& error) {
    if (path.empty()) {
        error = "No file name given";
        return false;
    }
    // The one atomic writer: a failed save (a full disk) leaves the old
    // document whole, and its temporary name is one that is cleared after a
    // killed run.
    std::string why;
    if (sys::WriteFileAtomic(path, doc.ToRtf(), &why)) return true;
    error = "Cannot write " + path + ": " + why;
    return false;
}

// Builds the whole document in memory before anything is written, so a bad picture on a later page
// returns while the file under path is still untouched.
bool SaveDocument(const std::string& path, const std::vector<std::string>& pagePictures,
                  const PageSetup& setup, std::string& error) {
    Document doc;
    doc.Setup() = setup;
    for (std::size_t i = 0; i < pagePictures.size(); ++i) {
        // Breaks go between pages only: three pictures get two, and no blank page precedes the
        // first.
        if (i > 0) doc.InsertPageBreak();
        if (pagePictures[i].empty()) {
            error = "Page " + std::to_string(i + 1) + " has no picture";
            return false;
        }
        if (!doc.AddPicture(pagePictures[i], error)) return false;
    }
    return SaveDocument(path, doc, error);
}

}  // namespace word
