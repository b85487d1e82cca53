// myPDF: state, life cycle and the file structure (header, information
// dictionary, content and length objects, page tree root, resources,
// catalog, cross-reference table and trailer).
#include "pdf/my_pdf.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <iostream>

#include "pdf/output_file.h"
#include "pdf/pdf_format.h"
#include "pdf/win_ansi.h"
#include "platform/basic/error.h"
#include "platform/sys/processes.h"
#include "platform/sys/temp_files.h"

using pdf::Escape;
using pdf::Fixed;

namespace {

// Runs the life of a document and writes the structure of the PDF file. The constructor sets the
// defaults through PDFInit, PDFFileName opens the output, PDFBeginDoc writes the header and
// information object, and PDFEndDoc writes what remains. Page text gathers in page_,
// objectCounter_ gives out object numbers, and WriteObject records in offsets_ where each object
// starts, for the cross-reference table. Some references name objects that are written later, so
// the order of the calls in PDFEndDoc must match the computed numbers. The message sink and the
// default metrics folder are shared by all myPDF objects.
myPDF::MessageSink& Sink() {
    static myPDF::MessageSink sink;
    return sink;
}

// Made on first use, so it is ready even when it is called while other static objects are still
// being set up.
std::string& DefaultFolder() {
    static std::string folder;
    return folder;
}

// Ends each line with two bytes, CR and LF; the byte offset given in WritePagesRoot depends on
// that.
std::string Lines(std::initializer_list<std::string> lines) {
    std::string out;
    for (const std::string& l : lines) {
        out += l;
        out += "\r\n";
    }
    return out;
}

std::string N(long long v) { return std::to_string(v); }

// The information value as a string literal: plain ASCII as it stands, any
// other text as UTF-16, which viewers read whatever their code page. Line
// breaks inside it are escaped, as a reader would change them.
std::string InfoValue(const std::string& utf8) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed and would pass
    // as ASCII.
    const bool ascii = std::all_of(utf8.begin(), utf8.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii) return Escape(utf8);
    std::string out;
    // UTF-16 text can contain these bytes inside ordinary letters: U+010D holds the byte 0D. They
    // are replaced after Escape has run, so Escape never sees the backslashes added here.
    for (char c : Escape(pdf::ToUtf16WithBom(utf8))) {
        if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

void myPDF::SetMessageSink(MessageSink sink) { Sink() = std::move(sink); }

void myPDF::SetDefaultMetricsFolder(const std::string& folder) { DefaultFolder() = folder; }

std::string myPDF::DefaultMetricsFolder() { return DefaultFolder(); }

void myPDF::Message(const std::string& text, const std::string& title, MessageKind kind) {
    if (Sink()) {
        Sink()(text, title, kind);
    } else {
        std::cerr << title << ": " << text << "\n";
    }
}

myPDF::myPDF(Variant variant) : variant_(variant) { PDFInit(); }

myPDF::~myPDF() = default;

// Puts the object back to its starting state. The open output, the watermark and the zoom and
// layout settings are left alone.
void myPDF::PDFInit() {
    // Metrics: the folder set, else the program's metrics folder; the
    // compiled-in metrics when neither names an existing folder.
    std::string folder = builtinMetrics_ ? std::string() : metricsFolder_;
    if (folder.empty()) folder = DefaultMetricsFolder();
    // Cached widths belong to the metrics loaded before, so they go before new ones are loaded.
    metricFiles_.clear();
    widthCache_.clear();
    std::error_code ec;
    // The form with an error code returns false for a folder that cannot be examined, where the
    // other form would throw.
    if (folder.empty() || !std::filesystem::is_directory(folder, ec)) {
        LoadBuiltinMetrics();
    } else {
        // Remembered so that a later PDFInit loads the same folder, even if the default folder has
        // changed since.
        metricsFolder_ = folder;
        builtinMetrics_ = false;
        PDFLoadAfm(folder);
    }

    offsets_.clear();
    objectCounter_ = 0;
    objectBuffer_.clear();
    page_.clear();
    images_.clear();
    fontObjects_.clear();
    links_.clear();
    pageLinks_ = 0;
    bookmarks_.clear();
    pageObjects_.clear();
    pageTableEntries_ = 0;
    pageNumber_ = 0;
    pagesRoot_ = resources_ = catalog_ = outlineRoot_ = 0;
    underline_ = italic_ = bold_ = false;

    // Points per centimetre: 72 points to the inch divided by 2.54 is about 28.35, so the margins
    // below come to about one centimetre.
    k_ = 72.0 / 2.54;
    lMargin_ = tMargin_ = rMargin_ = bMargin_ = pdf::RoundEven(28.35 / k_);
    cMargin_ = pdf::RoundEven(k_ * lMargin_ / 10);
    lineWidth_ = 0.567;
    x_ = lMargin_;
    y_ = tMargin_;

    lineColor_ = "0 G";
    drawColor_ = "0 g";
    textColor_ = "0 g";

    // One portrait page format in points, 21 by 29.7 cm; currentSlot_ counts from 1.
    slots_.assign(1, FormatSlot{595.28, 841.89, 'p'});
    currentSlot_ = 1;

    producer_.clear();
    author_.clear();
    creator_.clear();
    keywords_.clear();
    subject_.clear();
}

// Opens the output at once. A failure is not thrown here but kept in openFailure_, and Out raises
// it at the first attempt to write.
void myPDF::PDFFileName(const std::string& str_FileName) {
    fileName_ = str_FileName;
    openFailure_.clear();
    if (str_FileName.empty()) return;
    // Both separators: paths come as the system writes them or as Linux does.
    size_t cut = str_FileName.find_last_of("\\/");
    std::string name = cut == std::string::npos ? str_FileName : str_FileName.substr(cut + 1);
    // The folder keeps its closing separator, so the name can simply be appended: "docs\sub\a.pdf"
    // gives "docs/sub/" and "a.pdf".
    folder_ = cut == std::string::npos ? std::string() : str_FileName.substr(0, cut + 1);
    for (char& c : folder_) {
        if (c == '\\') c = '/';
    }
    fullPath_ = folder_ + name;

    // The earlier output is released before the new file is created, so this object never holds
    // two at once.
    out_.reset();
    std::string temp;
    int fd = pdf::CreateWithRetry(
        fullPath_, [&](const std::string& path) { return pdf::CreateForWriting(path, &temp); });
    if (fd >= 0)
        out_ = std::make_unique<pdf::OutputFile>(fd, temp, fullPath_);
    else
        openFailure_ = fullPath_ + " cannot be written: " + sys::WhyNotMade(fullPath_, errno);
}

std::string myPDF::PDFGetFileName() const { return fileName_; }

// Needs an output opened by PDFFileName, otherwise Out throws. Bookmarks are not cleared here,
// because they may be set before this call and then belong to page 1.
void myPDF::PDFBeginDoc() {
    pageNumber_ = 1;
    images_.clear();
    objectCounter_ = 0;
    offsets_.clear();
    pageObjects_.clear();
    fontObjects_.clear();
    links_.clear();
    pageLinks_ = 0;
    pageTableEntries_ = 1;
    outlineRoot_ = 0;
    objectBuffer_.clear();

    Out().Write("%PDF-1.6\r\n");
    WriteInfo();
    BeginContentStream();
}

void myPDF::PDFEndDoc() {
    // Comes first because the watermark is drawn on the last page, whose text CloseLastPage writes
    // out.
    DrawWatermark();
    CloseLastPage();
    WriteFonts();

    const int pages = pageNumber_;
    const int images = static_cast<int>(images_.size());
    // These numbers are fixed before the objects exist. With the counter at 10 and 2 pictures, the
    // page root is 11, the resources 12, the pictures 13 and 14 and the first page 15. The calls
    // below must create them in just this order, with one number for each page.
    pagesRoot_ = objectCounter_ + 1;
    resources_ = pagesRoot_ + 1;
    WritePagesRoot();
    WriteResources();
    for (int i = 1; i <= images; ++i) WriteImage(i);
    for (int page = 1; page <= pages; ++page) WritePage(page);
    // Comes before the catalog, which needs the number of the outline root. For other variants or
    // an empty list outlineRoot_ stays 0.
    if (variant_ == Variant::HeavyGlass && !bookmarks_.empty()) WriteOutlines();
    WriteCatalog();
    WriteXrefAndTrailer();
    Out().Write("%%EOF\r\n");
    // The file is closed before the desktop is asked to open it. Once out_ is released, another
    // document needs a new PDFFileName call first.
    Out().Close();
    out_.reset();
    pageTableEntries_ = pages;

    if (confirm_) {
        Message("PDF file generated.", std::string("Generated PDF file - ") + kVersion,
                MessageKind::Notice);
    }
    if (view_) sys::OpenWithDesktop(fullPath_);
}

// --- Writing ---

pdf::OutputFile& myPDF::Out() {
    // As writing to a stream that was never opened, told with why it was not.
    if (!out_)
        throw basic::RuntimeError(91, openFailure_.empty()
                                          ? "Object variable or With block variable not set"
                                          : openFailure_);
    return *out_;
}

// objectLineAt is the number of bytes in the text before its "n 0 obj" line, because the table
// must point at that line and not at a comment ahead of it. The list grows on demand, and object n
// is kept at index n - 1.
void myPDF::WriteObject(const std::string& text, int number, size_t objectLineAt) {
    pdf::OutputFile& out = Out();
    if (static_cast<int>(offsets_.size()) < number) offsets_.resize(number);
    offsets_[number - 1] = out.Bytes() + static_cast<int64_t>(objectLineAt);
    out.Write(text, "\r\n");
}

void myPDF::AppendLine(std::string_view line) {
    page_.append(line);
    page_.append("\r\n");
}

double myPDF::PageH() { return CurrentSlot().height; }

void myPDF::WriteInfo() {
    // The information object is always number 1, and the trailer refers to it by that fixed
    // number.
    objectCounter_ = 1;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char date[32];
    std::strftime(date, sizeof date, "%Y%m%d%H%M%S", &local);
    WriteObject(
        Lines({"1 0 obj", "<<", "/Producer (" + InfoValue(producer_) + ")",
               "/Author (" + InfoValue(author_) + ")",
               "/CreationDate (D:" + std::string(date) + ")",
               "/Creator (" + InfoValue(creator_) + ")", "/Keywords (" + InfoValue(keywords_) + ")",
               "/Subject (" + InfoValue(subject_) + ")", "/Title (" + InfoValue(title_) + ")",
               "/ModDate ()", ">>", "endobj"}),
        1);
}

// The length of the stream is not known yet, so /Length refers to the next object, n + 1. No other
// object may take a number before CloseLastPage writes that one.
void myPDF::BeginContentStream() {
    int n = ++objectCounter_;
    objectBuffer_ = Lines({N(n) + " 0 obj", "<< /Length " + N(n + 1) + " 0 R", " >>", "stream"});
}

void myPDF::CloseLastPage() {
    // The counter still stands at the number BeginContentStream took, so it names the stream
    // object.
    int n = objectCounter_;
    WriteObject(objectBuffer_ + page_ + Lines({"endstream", "endobj"}), n);
    int m = ++objectCounter_;
    // Only page_ is counted: the dictionary and the "stream" line in objectBuffer_ are not part of
    // the data, while the line ends inside page_ are.
    WriteObject(Lines({N(m) + " 0 obj", N(static_cast<long long>(page_.size())), "endobj"}), m);
    objectBuffer_.clear();
}

void myPDF::WritePagesRoot() {
    const int pages = pageNumber_;
    const int images = static_cast<int>(images_.size());
    // Each page needs a format slot, so a page count beyond the slots stops here before the root
    // is written.
    if (static_cast<int>(slots_.size()) < pages) {
        throw basic::RuntimeError(9, "Subscript out of range");
    }
    int p = ++objectCounter_;
    std::string text = Lines({"%DEBUT_OBJ/%", N(p) + " 0 obj", "<< /Type /Pages", "/Kids ["});
    // The pages follow the resources and all the pictures, hence the sum; PDFEndDoc keeps to this
    // order.
    for (int k = 1; k <= pages; ++k) text += Lines({N(resources_ + images + k) + " 0 R"});
    text += Lines({"]", "/Count " + N(pages), ">>", "endobj"});
    // The object line comes after "%DEBUT_OBJ/%", which is 12 characters plus CR and LF, so 14
    // bytes.
    WriteObject(text, p, 14);
}

void myPDF::WriteResources() {
    int r = ++objectCounter_;
    std::string text =
        Lines({N(r) + " 0 obj", "<< /ProcSet [ /PDF /Text /ImageC]", "/XObject << "});
    // Picture i becomes object r + i, although none of the pictures has been written yet.
    for (size_t i = 1; i <= images_.size(); ++i) {
        text += Lines({"/ImgJPEG" + N(static_cast<long long>(i)) + " " +
                       N(r + static_cast<long long>(i)) + " 0 R"});
    }
    text += Lines({">>", "/Font << "});
    // Fonts are named by the numbers stored in fontObjects_, so WriteFonts has to run before this.
    for (size_t i = 1; i <= fontObjects_.size(); ++i) {
        text +=
            Lines({"/F" + N(static_cast<long long>(i)) + " " + N(fontObjects_[i - 1]) + " 0 R "});
    }
    text += Lines({">>", ">>", "endobj"});
    WriteObject(text, r);
}

void myPDF::WriteCatalog() {
    int c = ++objectCounter_;
    const int firstPage = resources_ + static_cast<int>(images_.size()) + 1;
    std::string text =
        Lines({N(c) + " 0 obj", "<<", "/Type /Catalog", "/Pages " + N(pagesRoot_) + " 0 R"});

    const std::string page = N(firstPage) + " 0 R";
    // An unset zoom counts as 0 and fits the whole page in the window.
    int zoom = zoomMode_.value_or(0);
    if (zoom == 0) {
        text += Lines({"/OpenAction [" + page + " /Fit]"});
    } else if (zoom == 1) {
        text += Lines({"/OpenAction [" + page + " /FitH null]"});
    } else if (zoom == 2) {
        text += Lines({"/OpenAction [" + page + " /XYZ null null 1]"});
    } else {
        text += Lines({"/OpenAction [" + page + " /XYZ null null " + Fixed(zoom / 100.0, 2) + "]"});
    }

    switch (layoutMode_.value_or(0)) {
        case 0:
            text += Lines({"/PageLayout /SinglePage"});
            break;
        case 1:
            text += Lines({"/PageLayout /OneColumn"});
            break;
        case 2:
            text += Lines({"/PageLayout /TwoColumnLeft"});
            break;
        default:
            break;
    }

    // One /PageMode only: with both on, the outline one (which readers would
    // take from two entries anyway) keeps the dictionary valid.
    if (useThumbs_ && !useOutlines_) text += Lines({"/PageMode /UseThumbs"});
    if (useOutlines_) {
        // Left out when no outline was written, as 0 is not the number of a usable object.
        if (outlineRoot_ != 0) text += Lines({"/Outlines " + N(outlineRoot_) + " 0 R"});
        text += Lines({"/PageMode /UseOutlines"});
    }

    if (viewerPreferencesSet_) {
        // Each decimal digit is a switch of its own: 125 hides the toolbar and the menu bar and
        // centres the window. The order of the digits and repeated digits make no difference.
        const std::string digits = std::to_string(viewerPreferences_);
        text += Lines({"/ViewerPreferences<<"});
        const std::pair<char, const char*> prefs[] = {
            {'2', "/HideMenubar true"},  {'1', "/HideToolbar true"},
            {'3', "/HideWindowUI true"}, {'6', "/DisplayDocTitle true"},
            {'5', "/CenterWindow true"}, {'4', "/FitWindow true"}};
        for (const auto& [digit, line] : prefs) {
            if (digits.find(digit) != std::string::npos) text += Lines({line});
        }
        text += Lines({">>"});
    }
    text += Lines({">>", "endobj"});
    // Kept for the /Root entry of the trailer, which is written after this.
    catalog_ = c;
    WriteObject(text, c);
}

void myPDF::WriteXrefAndTrailer() {
    const int last = objectCounter_;
    // One extra entry holds the position of the table itself, which "startxref" needs. With 20
    // objects the table has 21 lines, counting the free entry 0, and /Size is 21.
    offsets_.resize(last + 1);
    offsets_[last] = Out().Bytes();
    std::string text = Lines({"xref", "0 " + N(last + 1), "0000000000 65535 f"});
    for (int i = 1; i <= last; ++i) {
        std::string off = N(offsets_[i - 1]);
        // Readers expect each entry to be exactly 20 bytes: ten digits, " 00000 n" and the line
        // end. An offset of 1234 is therefore written as 0000001234.
        if (off.size() < 10) off.insert(0, 10 - off.size(), '0');
        text += Lines({off + " 00000 n"});
    }
    text += Lines({"trailer", "<< /Size " + N(last + 1), "/Root " + N(catalog_) + " 0 R",
                   "/Info 1 0 R", ">>", "startxref", N(offsets_[last])});
    Out().Write(text, "\r\n");
}
