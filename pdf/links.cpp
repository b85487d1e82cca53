// myPDF document-wide settings: document information, opening zoom, page
// layout and modes, viewer preferences, the watermark, links (URI
// annotations) and bookmarks with their outline tree.
#include <cmath>

#include "pdf/my_pdf.h"
#include "pdf/pdf_format.h"
#include "pdf/win_ansi.h"
#include "platform/basic/error.h"

using pdf::Fixed;

// Holds the document-wide settings and builds links, bookmarks and the watermark. The plain
// setters only store values that are read when the file is written; the information texts must be
// set before PDFBeginDoc, which writes them out. Links are gathered per page as LinkArea records,
// which AnnotationLine turns into an /Annots entry, and AttachLink passes the box of an object to
// PDFLink through linkKind_ and linkBox_. Bookmarks stay a flat list with levels until
// WriteOutlines links them into a tree near the end of the file.
void myPDF::PDFSetViewerPreferences(int32_t pViewerPref) {
    viewerPreferences_ = pViewerPref;
    // The flag tells a value of 0 from no value: with 0, WriteCatalog still writes the preferences
    // dictionary, but without entries.
    viewerPreferencesSet_ = true;
}

void myPDF::PDFWatermark(const std::string& sWatermark) {
    watermark_ = sWatermark;
    // The flag and not the text decides whether DrawWatermark runs, so an empty text still counts
    // as set.
    watermarkSet_ = true;
}

// WriteCatalog treats 0, 1 and 2 as fixed opening views and other values as a percentage, so 150
// becomes the zoom factor 1.50.
void myPDF::PDFSetZoomMode(int32_t pZoomMode) { zoomMode_ = pZoomMode; }
std::optional<int32_t> myPDF::PDFGetZoomMode() const { return zoomMode_; }
void myPDF::PDFUseThumbs(bool boThumbs) { useThumbs_ = boThumbs; }
void myPDF::PDFUseOutlines(bool boOutlines) { useOutlines_ = boOutlines; }

// A value outside 0 to 3 is reported and replaced by 0 instead of stopping the document. 3 is
// accepted and makes WriteCatalog write no /PageLayout entry.
void myPDF::PDFSetLayoutMode(int32_t pLayoutMode) {
    if (pLayoutMode < 0 || pLayoutMode > 3) {
        Message("Layout incorrect : " + std::to_string(pLayoutMode) + "." + pdf::kMessageLineBreak +
                    "Layout will be set to simple single page.",
                std::string("Layout Mode - ") + kVersion);
        pLayoutMode = 0;
    }
    layoutMode_ = pLayoutMode;
}

std::optional<int32_t> myPDF::PDFGetLayoutMode() const { return layoutMode_; }

void myPDF::PDFProducer(const std::string& str_Producer) { producer_ = str_Producer; }
void myPDF::PDFSubject(const std::string& str_Subject) { subject_ = str_Subject; }
void myPDF::PDFKeywords(const std::string& str_Keywords) { keywords_ = str_Keywords; }
void myPDF::PDFCreator(const std::string& str_Creator) { creator_ = str_Creator; }
void myPDF::PDFAuthor(const std::string& str_Author) { author_ = str_Author; }
void myPDF::PDFTitle(const std::string& str_Title) { title_ = str_Title; }
void myPDF::PDFConfirm(bool boConfirm) { confirm_ = boConfirm; }
void myPDF::PDFView(bool boView) { view_ = boView; }

// --- Links ---

void myPDF::PDFLink(double X, double Y, const std::string& str_Text, const std::string& str_Link) {
    const std::string text = pdf::ToWinAnsi(str_Text);
    // Kept in a local because linkKind_ is reset further down, while the choice of the link area
    // still depends on it. linkBox_ is not reset and is read there too.
    const LinkKind kind = linkKind_;
    AppendLine("%DEBUT_LINK/%");
    underline_ = true;
    if (kind == LinkKind::Image) PDFSetTextColor(16711680.0);
    // Over an object the link shows no text of its own.
    const std::string shown = kind == LinkKind::None ? text : std::string();
    // A zero coordinate stands for the current cursor position.
    if (X == 0) X = x_;
    if (Y == 0) Y = y_;
    TextOut(shown, X, Y);
    linkKind_ = LinkKind::None;
    underline_ = false;
    // Without a separate target the text itself is the address; AttachLink relies on this. The
    // unconverted str_Text is used, as AnnotationLine does the conversion itself.
    const std::string& target = str_Link.empty() ? str_Text : str_Link;
    const double H = PageH();
    if (kind == LinkKind::None) {
        // From the baseline down and up to the font's lowest and highest point.
        const double size = EffectiveSize();
        const pdf::FontMetrics& font = Metrics(fontName_);
        // Font heights are in thousandths of the size. With top 1000, bottom -250 and size 12, the
        // area starts 12 points above the baseline and is 15 high, so it ends 3 points below it.
        AddLinkArea((X + lMargin_) * k_, H - Y * k_ + font.top * size / 1000, CurrentWidth(text),
                    (font.top - font.bottom) * size / 1000, target);
    } else {
        AddLinkArea(linkBox_.x * k_, H - linkBox_.y * k_, linkBox_.w * k_, linkBox_.h * k_, target);
    }
    AppendLine("%FIN_LINK/%");
}

void myPDF::AttachLink(const std::string& link, LinkKind kind, double X, double Y, const Box& box) {
    // The kind is remembered only for a link, so that a later direct link
    // is not taken for one over this object.
    if (link.empty()) return;
    linkKind_ = kind;
    linkBox_ = box;
    // The link goes in as the text with an empty target. Because linkKind_ is set first, PDFLink
    // shows no text for a kind other than None and uses linkBox_ as the area.
    PDFLink(X, Y, link, "");
}

// x and y are the upper left corner in points, with y counted from the bottom of the page.
void myPDF::AddLinkArea(double x, double y, double w, double h, const std::string& target) {
    ++pageLinks_;
    links_[pageNumber_].push_back(LinkArea{x, y, w, h, target});
}

// Gives an empty text for a page without links, so that such a page gets no /Annots entry at all.
std::string myPDF::AnnotationLine(int page) const {
    auto it = links_.find(page);
    if (it == links_.end() || it->second.empty()) return "";
    std::string line = "/Annots [";
    for (const LinkArea& a : it->second) {
        // The stored corner is the upper one, so the height is subtracted: y = 700 with height 15
        // spans 700 down to 685.
        line += "<</Type /Annot /Subtype /Link /Rect [" + pdf::Plain(a.x) + " " + pdf::Plain(a.y) +
                " " + pdf::Plain(a.x + a.width) + " " + pdf::Plain(a.y - a.height) +
                "] /Border [0 0 0] ";
        if (!a.target.empty()) {
            line += "/A <</S /URI /URI (" + pdf::Escape(pdf::ToWinAnsi(a.target)) + ")>>>>";
        } else {
            line += ">>";
        }
        line += "\r\n";
    }
    line += "]\r\n";
    return line;
}

// --- Bookmarks ---

void myPDF::PDFSetBookmark(const std::string& str_Text, int16_t iLevel, double Y) {
    if (variant_ == Variant::Hubara) {
        throw basic::RuntimeError(438, "Object doesn't support this property or method");
    }
    // WriteOutlines uses the level as an index, so a negative one must not get into the list.
    if (iLevel < 0) throw basic::RuntimeError(5, "Invalid procedure call or argument");
    Bookmark b;
    b.text = str_Text;
    b.level = iLevel;
    // -1 means not given and takes the cursor; 0 stays usable for the top of the page.
    b.y = Y == -1 ? y_ : Y;
    b.page = pageNumber_ < 1 ? 1 : pageNumber_;  // before PDFBeginDoc: the first page
    bookmarks_.push_back(b);
}

// Works in two passes: the first links the items by their list index, the second writes them, so
// that an item can refer to one that follows it. The list must not be empty, because the outline
// root names item 0 as its first.
void myPDF::WriteOutlines() {
    const int nb = static_cast<int>(bookmarks_.size());
    const int root = -2;  // parent index of the top-level items
    // last[l] is the latest item at level l, or -1. For the levels 0, 1, 1, 0, item 0 gets first
    // 1, last 2 and next 3, and items 1 and 2 point at each other.
    std::vector<int> last;
    int lv = 0;
    for (int i = 0; i < nb; ++i) {
        Bookmark& b = bookmarks_[i];
        const int l = b.level;
        // Skipped levels are filled with -1, so an item with no bookmark one level above it is
        // given the root as its parent.
        if (static_cast<int>(last.size()) <= l) last.resize(l + 1, -1);
        if (l > 0) {
            b.parent = last[l - 1] >= 0 ? last[l - 1] : root;
            if (b.parent >= 0) {
                bookmarks_[b.parent].last = i;
                // Set only on a step to a deeper level, so that a following sibling does not
                // replace the first child.
                if (l > lv) bookmarks_[b.parent].first = i;
            }
        } else {
            b.parent = root;
        }
        if (l <= lv && i > 0 && last[l] >= 0) {
            b.prev = last[l];
            bookmarks_[last[l]].next = i;
        }
        last[l] = i;
        lv = l;
    }

    const int n = objectCounter_;
    // Numbers are fixed in advance because every item names its parent: with n = 20 and 3
    // bookmarks the items are 21 to 23 and the root is 24. Nothing else may take a number until
    // the root is written.
    const int rootObject = n + 1 + nb;
    auto object = [&](int index) { return std::to_string(n + 1 + index) + " 0 R"; };
    int lastTop = 0;
    for (int i = 0; i < nb; ++i) {
        const Bookmark& b = bookmarks_[i];
        if (b.parent == root) lastTop = i;
        const int o = ++objectCounter_;
        std::string text =
            std::to_string(o) + " 0 obj\r\n<</Title (" + pdf::Escape(pdf::ToWinAnsi(b.text)) +
            ")\r\n/Parent " +
            (b.parent == root ? std::to_string(rootObject) + " 0 R" : object(b.parent)) + "\r\n";
        if (b.prev >= 0) text += "/Prev " + object(b.prev) + "\r\n";
        if (b.next >= 0) text += "/Next " + object(b.next) + "\r\n";
        if (b.first >= 0) text += "/First " + object(b.first) + "\r\n";
        if (b.last >= 0) text += "/Last " + object(b.last) + "\r\n";
        const double pageHeight = slots_[b.page - 1].height;
        // y counts down from the top of the page, while /XYZ counts up from the bottom.
        text += "/Dest [" + std::to_string(pageObjects_[b.page - 1]) + " 0 R /XYZ 0 " +
                Fixed(pageHeight - b.y * k_, 2) + " null]\r\n/Count 0>>\r\nendobj\r\n";
        WriteObject(text, o);
    }
    const int o = ++objectCounter_;
    WriteObject(std::to_string(o) + " 0 obj\r\n<</Type /Outlines /First " + object(0) +
                    "\r\n/Last " + object(lastTop) + ">>\r\nendobj\r\n",
                o);
    // A value other than 0 tells WriteCatalog that there is an outline to refer to, so the catalog
    // has to come later.
    outlineRoot_ = o;
}

// --- Watermark ---

void myPDF::DrawWatermark() {
    if (!watermarkSet_) return;
    PDFSetFont(0, 50, 2);
    PDFSetTextColor(RgbColor{255, 192, 203});
    const std::string text = pdf::ToWinAnsi(watermark_);
    // The width is measured at 50 to match the font size set above.
    const double w = WidthPoints(text, fontName_, 50);
    // Sine and cosine of 45 taken in radians, as the page has always had it.
    const double y = (PageH() + w * std::sin(45.0)) / 2.15;
    const double x = (CurrentSlot().width - w * std::cos(45.0)) / 2.75;
    // The rotation is switched on for this one text and put back to 0, so it does not carry over
    // to later text.
    rotation_ = 45;
    TextOut(text, x, y);
    rotation_ = 0;
}
