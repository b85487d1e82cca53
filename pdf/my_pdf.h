// myPDF: the PDF writer of all six programs. One object writes one PDF 1.6
// file directly as text: pages, the standard fonts with their metrics, text
// and cells, lines and shapes, JPEG pictures, links, bookmarks (heavy-glass
// programs), document information and viewer settings. Hubara's print
// preview and the heavy-glass cut-sheet viewers save their page pictures
// through it.
//
// Call order: create; set the document information, PDFFileName and the
// page set-up; PDFBeginDoc; per page the drawing, PDFEndPage, and PDFNewPage
// when another page follows; PDFEndDoc. Positions are in the document unit
// (PDFSetUnit) from the top left corner of the page.
//
// Rejected setter values are reported through the message sink (a message
// box of the forms host once plugged in; stderr until then) and replaced by
// the stated fallback. Errors of file, font and drawing operations are thrown
// as basic::RuntimeError.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pdf/metric_file.h"

namespace pdf {
class OutputFile;
}

class myPDF {
  public:
    // The writer's name and version, the tail of every message title.
    static constexpr const char* kVersion = "myPDF 1.6";

    // Hubara's writer has no bookmarks; the heavy-glass programs' has them.
    enum class Variant { HeavyGlass, Hubara };

    // A colour as red, green and blue, each 0 to 255.
    struct RgbColor {
        int red = 0;
        int green = 0;
        int blue = 0;
    };

    // What a message is: a refused value or file (shown with the error
    // icon), or the notice that the file was generated.
    enum class MessageKind { Refusal, Notice };
    // Receives every message the writer shows: its text, title and kind.
    using MessageSink =
        std::function<void(const std::string& text, const std::string& title, MessageKind kind)>;
    // Replaces the sink of all writers; an empty function restores the default
    // (the message on stderr).
    static void SetMessageSink(MessageSink sink);

    // The folder whose ".afm" files a new writer lists (the program folder's
    // "Fonts" folder, set by the program at start-up). Unset, or when the
    // folder does not exist, a new writer uses the metrics compiled in.
    static void SetDefaultMetricsFolder(const std::string& folder);
    static std::string DefaultMetricsFolder();

    explicit myPDF(Variant variant = Variant::HeavyGlass);
    ~myPDF();
    myPDF(const myPDF&) = delete;
    myPDF& operator=(const myPDF&) = delete;

    // --- Document and file structure ---
    void PDFInit();
    void PDFFileName(const std::string& str_FileName);
    std::string PDFGetFileName() const;
    void PDFBeginDoc();
    void PDFEndDoc();

    // --- Pages ---
    void PDFSetUnit(int32_t unit);
    std::string PDFGetUnit() const;
    void PDFOrientation(int32_t orientation);
    void PDFFormatPage(int32_t format);                     // a format code
    void PDFFormatPage(const std::vector<double>& format);  // width, height in points
    void PDFFormatPage(std::string_view format);            // anything else: refused
    int16_t PDFPageNumber() const;
    int16_t PDFNbPage() const;
    void PDFPageHeight(double pageHeight);
    double PDFGetPageHeight();
    void PDFPageWidth(double pageWidth);
    double PDFGetPageWidth();
    void PDFSetLeftMargin(double left);
    double PDFGetLeftMargin() const;
    void PDFSetRightMargin(double right);
    double PDFGetRightMargin() const;
    void PDFSetTopMargin(double top);
    double PDFGetTopMargin() const;
    void PDFSetBottomMargin(double bottom);
    double PDFGetBottomMargin() const;
    void PDFSetMargins(int16_t left, int16_t top, int16_t right, int16_t bottom);
    int16_t PDFGetX() const;
    int16_t PDFGetY() const;
    void PDFEndPage();
    void PDFNewPage();

    // --- Fonts and metrics ---
    void PDFPathConfiguration(const std::string& sPathConfig);
    // Font code 0 Helvetica, 1 Courier, 2 Times, 3 Symbol, 4 ZapfDingbats;
    // style digits 1 italic, 2 bold, 3 underline.
    void PDFSetFont(int32_t fontCode, int16_t in_FontSize, int32_t style);
    double PDFTextHeight() const;
    double PDFGetStringWidth(const std::string& str_Txt, const std::string& str_FName,
                             int16_t in_FSize);
    void PDFLoadAfm(const std::string& sPathAFM);

    // --- Text and cells ---
    void PDFSetCellMargin(double cellMargin);
    double PDFGetCellMargin() const;
    void PDFSetAlignement(int32_t alignment);  // 0 centre, 1 left, 2 right, 3 justified
    std::string PDFGetAlignement() const;
    void PDFSetRotation(double pAngle);
    void PDFTextOut(const std::string& str_Text, double X, double Y);
    void PDFSetBorder(int32_t border);
    void PDFSetFill(bool bFill);
    void PDFCell(const std::string& str_Text, double X, double Y, double w, double h,
                 const std::string& URLLink = "");

    // --- Lines, shapes and colours ---
    void PDFSetLineStyle(int32_t pLineStyle);  // 0 solid, 1 dashed, 2 dash-dot, 3 dash-dot-dot
    void PDFSetLineWidth(double pLineWidth);
    void PDFSetDrawMode(int32_t pDrawMode);  // 0 outline, 1 fill, 2 fill and outline
    void PDFDrawEllipse(double X, double Y, double rx, double ry, const std::string& URLLink = "");
    // The corners as x1, y1, x2, y2, ...
    void PDFDrawPolygon(const std::vector<double>& pParam);
    void PDFDrawLineHor(double X, double Y, double w);
    void PDFDrawLineVer(double X, double Y, double h);
    void PDFDrawLine(double x1, double y1, double x2, double y2);
    void PDFDrawRectangle(double X, double Y, double w, double h, const std::string& URLLink = "");
    // A colour is given as red, green, blue; as a text "#RRGGBB"; or as a
    // number with red in the low byte (255 red, 65280 green, 16711680 blue).
    void PDFSetTextColor(const RgbColor& color);
    void PDFSetTextColor(std::string_view color);
    void PDFSetTextColor(double color);
    std::string PDFGetTextColor() const;  // the colour operator, as "1.000 0.000 0.000 rg"
    void PDFSetLineColor(const RgbColor& color);
    void PDFSetLineColor(std::string_view color);
    void PDFSetLineColor(double color);
    std::string PDFGetLineColor() const;
    void PDFSetDrawColor(const RgbColor& color);
    void PDFSetDrawColor(std::string_view color);
    void PDFSetDrawColor(double color);
    std::string PDFGetDrawColor() const;

    // --- JPEG images ---
    // Where the pictures' bytes come from before the files are read: the
    // bytes of the file at a path, or null to read it. Unset, files are read.
    using PictureBytes = std::function<std::shared_ptr<const std::string>(const std::string& path)>;
    void SetPictureBytes(PictureBytes source) { pictureBytes_ = std::move(source); }
    double PDFImageWidth(const std::string& pFileName);
    double PDFImageHeight(const std::string& pFileName);
    void PDFImage(const std::string& pFileName, double X, double Y, double w, double h,
                  const std::string& URLLink = "");

    // --- Links, outlines, document information and viewer settings ---
    void PDFSetViewerPreferences(int32_t pViewerPref);
    void PDFWatermark(const std::string& sWatermark);
    void PDFSetZoomMode(int32_t pZoomMode);
    std::optional<int32_t> PDFGetZoomMode() const;
    void PDFUseThumbs(bool boThumbs);
    void PDFUseOutlines(bool boOutlines);
    void PDFSetLayoutMode(int32_t pLayoutMode);
    std::optional<int32_t> PDFGetLayoutMode() const;
    void PDFProducer(const std::string& str_Producer);
    void PDFSubject(const std::string& str_Subject);
    void PDFKeywords(const std::string& str_Keywords);
    void PDFCreator(const std::string& str_Creator);
    void PDFAuthor(const std::string& str_Author);
    void PDFTitle(const std::string& str_Title);
    void PDFConfirm(bool boConfirm);
    void PDFView(bool boView);
    void PDFLink(double X, double Y, const std::string& str_Text, const std::string& str_Link);
    // Heavy-glass writer only; Hubara's raises error 438.
    void PDFSetBookmark(const std::string& str_Text, int16_t iLevel, double Y);

  private:
    struct FormatSlot {
        double width = 0;
        double height = 0;
        char orientation = 'p';
    };
    struct ImageInfo {
        int32_t width = 0;
        int32_t height = 0;
        std::string colorSpace;
        int bitsPerComponent = 8;
        std::string filter;
        std::shared_ptr<const std::string> data;
        std::string resolutionUnit;
        int64_t fileSize = 0;
    };
    struct LinkArea {
        double x = 0;
        double y = 0;
        double width = 0;
        double height = 0;
        std::string target;
    };
    struct Bookmark {
        std::string text;
        int level = 0;
        double y = 0;
        int page = 0;
        int parent = -1;
        int prev = -1;
        int next = -1;
        int first = -1;
        int last = -1;
    };
    enum class LinkKind { None, Image, Rectangle, Ellipse };
    // A box in the document unit from its top left corner.
    struct Box {
        double x = 0, y = 0, w = 0, h = 0;
    };
    enum class ColorTarget { Text, Draw, Line };

    // File writing (my_pdf.cpp)
    pdf::OutputFile& Out();
    void WriteObject(const std::string& text, int number, size_t objectLineAt = 0);
    void BeginContentStream();
    void WriteInfo();
    void CloseLastPage();
    void WritePagesRoot();
    void WriteResources();
    void WriteCatalog();
    void WriteXrefAndTrailer();
    void AppendLine(std::string_view line);
    double PageH();

    // Pages (pages.cpp)
    void ExtendFormatTable();
    FormatSlot& CurrentSlot();
    void WritePage(int page);

    // Fonts (fonts.cpp)
    void LoadBuiltinMetrics();
    const pdf::FontMetrics& Metrics(const std::string& fontName);
    const std::vector<int>& WidthTable(const std::string& fontName) {
        return Metrics(fontName).widths;
    }
    double WidthPoints(const std::string& winAnsi, const std::string& fontName, double size);
    double CurrentWidth(const std::string& winAnsi);
    int FontNumber() const;
    double EffectiveSize() const;
    void WriteFonts();

    // Text (text.cpp)
    void TextOut(const std::string& winAnsi, double X, double Y);
    std::string UnderlineRect(const std::string& winAnsi, double x, double y, bool cellForm);
    void CellLine(const std::string& winAnsi, double x, double y, double w, double h,
                  const std::string& border);

    // Shapes and colours (shapes.cpp)
    void SetColor(ColorTarget target, const RgbColor& c);
    void RejectColor(ColorTarget target, const std::string& value);
    void WriteColorLines();
    std::string DashPattern(int32_t style);

    // Images (images.cpp)
    bool CheckImageName(const std::string& path);
    std::optional<ImageInfo> ReadJpeg(const std::string& path);
    void WriteImage(int index);

    // Links and outlines (links.cpp)
    // A link over the object just drawn in `box`; its (empty) text at (X, Y).
    void AttachLink(const std::string& link, LinkKind kind, double X, double Y, const Box& box);
    void AddLinkArea(double x, double y, double w, double h, const std::string& target);
    std::string AnnotationLine(int page) const;
    void WriteOutlines();
    void DrawWatermark();

    static void Message(const std::string& text, const std::string& title,
                        MessageKind kind = MessageKind::Refusal);

    Variant variant_;

    // File and writing
    std::string fileName_;
    std::string folder_;
    std::string fullPath_;
    std::string openFailure_;  // why the file could not be created
    std::unique_ptr<pdf::OutputFile> out_;
    int objectCounter_ = 0;
    std::vector<int64_t> offsets_;  // object i at offsets_[i - 1]; the xref after the last
    std::string objectBuffer_;      // the head of the open content object
    std::string page_;              // the operators of the open page

    // Pages
    int pageNumber_ = 0;
    std::vector<FormatSlot> slots_;
    int currentSlot_ = 1;
    int pageTableEntries_ = 0;
    std::vector<int> pageObjects_;  // page object number of page k at k - 1
    double k_ = 0;
    double lMargin_ = 0, tMargin_ = 0, rMargin_ = 0, bMargin_ = 0;
    double cMargin_ = 0;
    double x_ = 0, y_ = 0;

    // Shared objects
    std::vector<ImageInfo> images_;
    PictureBytes pictureBytes_;
    std::vector<int> fontObjects_;
    int pagesRoot_ = 0, resources_ = 0, catalog_ = 0, outlineRoot_ = 0;
    std::map<int, std::vector<LinkArea>> links_;  // by page number
    int pageLinks_ = 0;
    std::vector<Bookmark> bookmarks_;

    // Fonts and metrics
    std::vector<std::string> metricFiles_;
    std::string metricsFolder_;
    bool builtinMetrics_ = false;
    std::map<std::string, pdf::FontMetrics> widthCache_;

    // Document information and viewer settings
    std::string title_, author_, subject_, keywords_, creator_, producer_;
    std::optional<int32_t> zoomMode_, layoutMode_;
    bool useThumbs_ = false, useOutlines_ = false, confirm_ = false, view_ = false;
    int32_t viewerPreferences_ = 0;
    bool viewerPreferencesSet_ = false;
    std::string watermark_;
    bool watermarkSet_ = false;

    // Drawing state
    std::string fontName_;
    int16_t fontSize_ = 0;
    bool italic_ = false, bold_ = false, underline_ = false;
    std::string textColor_, drawColor_, lineColor_;
    double lineWidth_ = 0;
    std::string lineStyle_;
    std::string drawMode_;
    std::string border_;
    std::string alignment_;
    bool fill_ = false;
    double wordSpacing_ = 0;
    double rotation_ = 0;
    double lastCellX_ = 0, lastCellY_ = 0;
    LinkKind linkKind_ = LinkKind::None;
    Box linkBox_;  // the object a link is being attached to
};
