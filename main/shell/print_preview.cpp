#include "main/shell/print_preview.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <functional>
#include <system_error>
#include <thread>
#include <vector>

#include "main/forms/names.h"
#include "main/library/unit_file.h"
#include "main/pricing/glass_piece.h"
#include "main/shell/pdf_word_output.h"
#include "main/state/settings.h"
#include "main/state/shared_variables.h"
#include "platform/basic/dates.h"
#include "platform/basic/error.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/draw/picture.h"
#include "platform/draw/save_page_jpeg.h"
#include "platform/forms/host.h"
#include "platform/forms/layout.h"
#include "platform/forms/program.h"
#include "platform/ini/ini.h"
#include "platform/print/printer.h"
#include "platform/sys/paths.h"
#include "platform/sys/program_folder.h"
#include "suite/cut_sheet_logo.h"
#include "suite/output_path.h"
#include "suite/printer_choice.h"

namespace hubara {

using PreviewOutput::CutSheetPdfPath;
using PreviewOutput::CutSheetsPath;
using PreviewOutput::ProgramPath;
using PreviewOutput::SettingsPath;

namespace {

frmRTF*& DefaultInstance() {
    static frmRTF* instance = nullptr;
    return instance;
}

frmRTF*& LoadedInstance() {
    static frmRTF* instance = nullptr;
    return instance;
}

constexpr modINI::Setting kHideLogo{modINI::kCustomer, "HideLogo", "0"};

std::string Number(long n) { return std::to_string(n); }

constexpr const char* kTitle = "Print Preview";

// Where the logo stands on a page, in twips: its right edge and its top.
constexpr double kLogoRight = 10040;
constexpr double kLogoTop = 550;

std::string SketchClearOfLogo(draw::Picture& page, const std::string& body,
                              const draw::Picture* logo);

}  // namespace

PreviewSteps& PreviewHooks() {
    static PreviewSteps steps;
    return steps;
}

void WritePreviewUnitXml(const std::string& name) {
    UnitDBase::WriteUnitXml(name, LoadedPreviewModified());
}

void SleepMilliseconds(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

PicForm::PicForm() : Form("PicForm", "Form1") {}

void frmRTF::PrepareFirstSheet() { draw::PrepareFont({"Courier New", 10}); }

frmRTF::frmRTF() : Form("frmRTF", "Print Preview") {
    Move(0, 0, 12900, 10800);
    Box.SetVisible(false);
    Box.SetMultiLine(true);
    Box.SetFontName("Courier New");
    Box.SetFontSize(10);
    cmbPage.SetStyle(forms::ComboStyle::DropdownList);
    cmbMyPrinters.SetStyle(forms::ComboStyle::DropdownList);
    HScroll1.SetOrientation(forms::Orientation::Horizontal);
    Document.SetBorderStyle(1);
    Document.Canvas().SetFontName("Courier New");
    Document.Canvas().SetFontSize(10);
    cmdSetOrder.SetVisible(false);
    cmdSO.SetVisible(false);
    mnuPrint.SetVisible(false);

    Box.Change = [this] { Box_Change(); };
    cmbPage.Click = [this] { cmbPage_Click(); };
    cmbMyPrinters.Click = [this] { cmbMyPrinters_Click(); };
    HScroll1.Change = HScroll1.Scroll = [this] { HScroll1_Change(); };
    VScroll1.Change = VScroll1.Scroll = [this] { VScroll1_Change(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    mnuPrintOne.Click = [this] { mnuPrintOne_Click(); };
    cmdModify.Click = [this] { cmdModify_Click(); };
    cmdDone.Click = [this] { cmdDone_Click(); };
    Close.Click = [this] { Close_Click(); };
    mnuPDFSave.Click = [this] { mnuPDFSave_Click(); };
    SaveCSw.Click = [this] { SaveCSw_Click(); };
    mnuExport.Click = [this] { mnuExport_Click(); };
    SendE.Click = [this] { modOutlook::SendE_Click(*this); };
    cmdDelete.Click = [this] { modOutlook::cmdDelete_Click(*this); };
    mnuOutlook.Click = [this] { modOutlook::mnuOutlook_Click(*this); };
    mnuReturnAddress.Click = [this] { modOutlook::mnuReturnAddress_Click(*this); };
    cmdSubmit.Click = [this] { PreviewOrders::cmdSubmit_Click(*this); };
    check_KD.MouseDown = [this](int, int, double, double) {
        PreviewOrders::check_KD_MouseDown(*this);
    };
    Confirm.Click = [this] { PreviewOrders::Confirm_Click(*this); };
    mnuDXF.Click = [this] { PreviewOrders::mnuDXF_Click(*this); };

    frmRTF*& def = DefaultInstance();
    if (!def || def->IsUnloaded()) def = this;
}

frmRTF::~frmRTF() {
    if (DefaultInstance() == this) DefaultInstance() = nullptr;
    if (LoadedInstance() == this) LoadedInstance() = nullptr;
}

// ---- load, activation, layout ------------------------------------------------

void frmRTF::Form_Load() {
    LoadedInstance() = this;
    modified_ = false;
    editing_ = false;
}

void frmRTF::Form_Activate() {
    UnitState& u = Unit();
    const PreviewSteps& steps = PreviewHooks();
    // The settings file is looked at once for the whole activation.
    const ::modINI::ReadScope settings;

    FillPrinterList();

    try {
        check_KD.SetValue(basic::CInt(basic::Val(modINI::Read(modINI::kOrderKD, SettingsPath()))));
    } catch (const basic::RuntimeError&) {
        check_KD.SetValue(forms::vbUnchecked);
    }
    check_KD.SetVisible(!u.InHouse);

    steps.ReadOutlookOption();
    mnuOutlook.SetChecked(u.UseOutlook);
    mnuOutlook.SetEnabled(!u.InHouse);
    modOutlook::FillAddressList();

    const std::shared_ptr<const draw::Picture> logo = PageLogo();
    BuildTextPages(logo.get());
    BuildGlassPages(logo.get());
    ShowFirstPage();

    steps.WriteDxfXml(*this);
    WriteFactoryFiles();

    if (!u.QuoteNumber.empty()) steps.WriteUnitXml(u.QuoteNumber);
    if (!u.OrderNumber.empty()) steps.WriteUnitXml(u.OrderNumber);

    Confirm.SetVisible(u.InHouse && !u.OrderNumber.empty());
    Command2.SetVisible(!u.InHouse);
    // The read started above has mostly finished by now.
    printers_.ShowWhenReady();
}

void frmRTF::Form_Resize() {
    // The page stands under the rows of commands (at least 900 down, more
    // where the font makes them taller) and ends on the horizontal scroll bar.
    const double band =
        forms::Layout::BelowControls(*this, {&picture1, &VScroll1, &HScroll1, &Box}, 900);
    const double insideW = ScaleWidth();
    const double insideH = ScaleHeight();
    if (insideH > band + 255) {
        picture1.Move(0, band, insideW - 255, insideH - band - 255);
        VScroll1.Move(insideW - 255, band, VScroll1.Width(), insideH - band - 255);
        HScroll1.Move(0, insideH - 255, insideW - 255, HScroll1.Height());
    }
    Document.SetBorderStyle(1);
    Document.SetLeft((picture1.Width() - Document.Width()) / 2);

    const int vMax =
        static_cast<int>(std::fabs(basic::Round(Document.Height() - picture1.Height() + 500)));
    const double wider = Document.Width() - picture1.Width();
    const int hMax = wider > 0 ? static_cast<int>(basic::Round(wider)) : 0;
    VScroll1.SetMax(vMax);
    HScroll1.SetMax(hMax);
    // A fifth, rounded as the language rounds into an Integer property.
    if (vMax > 0) {
        VScroll1.SetLargeChange(vMax);
        VScroll1.SetSmallChange(static_cast<int>(basic::Round(vMax / 5.0)));
    }
    if (hMax > 0) {
        HScroll1.SetLargeChange(hMax);
        HScroll1.SetSmallChange(static_cast<int>(basic::Round(hMax / 5.0)));
    }
    if (insideH > 1200 && insideW > 500) Box.Move(100, 0, insideW - 100, insideH - 100);
}

void frmRTF::HScroll1_Change() { Document.SetLeft(-HScroll1.Value()); }

void frmRTF::VScroll1_Change() { Document.SetTop(-VScroll1.Value()); }

// ---- page pictures ---------------------------------------------------------

std::string frmRTF::PadLeft(const std::string& text, const std::string& fill, long length) {
    return basic::Right(basic::String(length, fill) + text, length);
}

void frmRTF::ListPictureFolder() {
    pictureFolder_ = CutSheetsPath("");
    pictureFolderNames_.clear();
    std::error_code ec;
    for (std::filesystem::directory_iterator it(pictureFolder_, ec), end; !ec && it != end;
         it.increment(ec))
        pictureFolderNames_.push_back(it->path().filename().string());
}

std::string frmRTF::NewPicturePath() {
    if (pictureFolder_.empty()) ListPictureFolder();
    // The name comes from the clock (1/512 s); pages saved within one tick
    // take the next free number. A name is taken when a file of it exists
    // in any case, as the folder listed at the start of the build has it.
    long n = static_cast<long>(basic::CLng(basic::Timer() * 512));
    for (int tries = 0; tries < 0x1000000; ++tries) {
        const std::string name = suite::PagePictureName(Unit().UserName, kPictureWord, n);
        std::string path = pictureFolder_ + name;
        bool used = sys::PathExists(path);
        for (const std::string& entry : pictureFolderNames_)
            used = used || basic::EqualsNoCase(entry, name);
        for (const std::string& p : pages_) used = used || p == path;
        if (!used) return path;
        n = (n + 1) & 0xFFFFFF;
    }
    throw basic::RuntimeError(75, "Path/File access error");
}

draw::Picture& frmRTF::Page() { return Document.Canvas(); }

void frmRTF::NewPage(double heightTwips) {
    draw::ExpectPageSave();
    firstPage_.MoveAside(Page());
    Document.SetWidth(kPageWidth);
    Document.SetHeight(heightTwips);
    draw::Picture& pic = Page();
    pic.SetScaleMode(draw::ScaleMode::Twips);
    pic.Cls();
    pic.SetFontName("Courier New");
    pic.SetFontSize(10);
    pic.SetFontBold(false);
}

bool frmRTF::SaveAsNextPage() {
    // The folder as this build found it (each look-up lists the program
    // folder); the page's own name once it is drawn.
    std::string path = pictureFolder_.empty() ? CutSheetsPath("") : pictureFolder_;
    if (!files_.WritePage(path, [&] {
            path = NewPicturePath();
            draw::SavePageAsJpeg(Page(), path, true);
        }))
        return false;
    pages_.push_back(path);
    return true;
}

bool frmRTF::RefuseIncomplete() const {
    // Modify deletes the pictures until Done draws the edited text again.
    if (editing_) {
        forms::MsgBox(
            "The cut sheet is being modified. Choose Done before it is printed, saved "
            "or sent.",
            forms::vbExclamation, kTitle);
        return true;
    }
    return files_.RefuseIncomplete();
}

void frmRTF::DeletePagePictures() {
    // In page order, with no pause: each picture's file was closed once
    // written, so no handle holds it.
    for (const std::string& path : pages_) {
        draw::ForgetSavedPage(path);
        std::error_code ec;
        std::filesystem::remove(path, ec);
    }
    pages_.clear();
    firstPage_.Forget();
}

std::shared_ptr<const draw::Picture> frmRTF::LoadPagePicture(int pageNumber) const {
    if (pageNumber < 1 || pageNumber > static_cast<int>(pages_.size())) return nullptr;
    const std::string& path = pages_[static_cast<size_t>(pageNumber - 1)];
    try {
        // The bytes this preview wrote, while the file is as it wrote it.
        if (const std::shared_ptr<const std::string> kept = draw::SavedPageBytes(path))
            return draw::Picture::FromBytes(*kept);
        return draw::Picture::Load(path);
    } catch (const basic::RuntimeError&) {
        return nullptr;
    }
}

namespace {

// The end of the writer's marker of a page that more pages follow, at or
// after s: "Page i" at the start of a line, then "~" and a line break; never
// the same words inside a line a dealer typed. npos when there is none.
size_t PageBreakEnd(const std::string& text, int i, size_t s) {
    const std::string marker = "Page " + Number(i);
    for (size_t at = text.find(marker, s); at != std::string::npos;
         at = text.find(marker, at + 1)) {
        const size_t end = at + marker.size();
        if ((at == 0 || text[at - 1] == '\n') && text.compare(end, 3, "~\r\n") == 0) return end;
    }
    return std::string::npos;
}

}  // namespace

int frmRTF::CountTextPages(const std::string& text) {
    return static_cast<int>(SplitTextPages(text).size());
}

std::vector<std::string> frmRTF::SplitTextPages(const std::string& text) {
    std::vector<std::string> pages;
    // Without the leading empty line of page 1, and the "~" and line break
    // after the marker of the page before.
    auto body = [&](size_t from, size_t to) {
        return to - from > 2 ? text.substr(from + 2, to - from - 2) : std::string();
    };
    size_t s = 0;
    for (int i = 1;; ++i) {
        const size_t end = PageBreakEnd(text, i, s);
        if (end == std::string::npos) break;
        pages.push_back(body(s, end));
        s = end;
    }
    // The last page runs to the end of the text, its own marker included,
    // so an edit after the marker or a marker deleted loses no line.
    std::string last = body(s, text.size());
    if (last.find_first_not_of("\r\n") != std::string::npos) pages.push_back(std::move(last));
    return pages;
}

void frmRTF::BuildTextPages(const draw::Picture* logo) {
    // A rebuild replaces the pictures of the previous build.
    DeletePagePictures();
    cmbPage.Clear();
    files_.Reset();
    const std::vector<std::string> bodies = SplitTextPages(Box.Text());
    textPageCount_ = static_cast<int>(bodies.size());
    pictureFolder_.clear();
    for (int i = 1; i <= textPageCount_; ++i) {
        NewPage(kTextPageHeight);
        cmbPage.AddItem(Number(i));
        PaintLogo(logo);
        draw::Picture& pic = Page();
        std::string text = bodies[static_cast<size_t>(i - 1)];
        if (i == 1) {
            text = SketchClearOfLogo(pic, text, logo);
            PaintPlanPicture(text, logo);
        }
        pic.DrawText(text, 10, 10, 10 + pic.PixelWidth(), 10 + pic.PixelHeight(),
                     draw::DT_WORDBREAK | draw::DT_NOPREFIX);
        if (Unit().InHouse && !Unit().OrderNumber.empty()) PaintOrderStamp();
        if (!SaveAsNextPage()) return;
        // The page shown first, kept as drawn: showing it needs no decode.
        if (i == 1) firstPage_.Drawn();
        Label3.SetCaption("of " + Number(textPageCount_));
    }
}

void frmRTF::BuildGlassPages(const draw::Picture* logo) {
    if (!PagesComplete()) return;
    UnitState& u = Unit();
    const bool factoryCopies = u.InHouse && u.AllocationNumber != 0;
    const std::string n = Number(u.AllocationNumber);
    int p = textPageCount_;
    // A copy: a lite's drawing code may touch the list.
    const std::vector<std::shared_ptr<GlassPiece>> pieces = u.GlassPieces;
    pictureFolder_.clear();
    for (size_t idx = 0; idx < pieces.size(); ++idx) {
        const std::shared_ptr<GlassPiece>& lite = pieces[idx];
        if (!lite) break;
        if (lite->Monolithic() && !lite->NotchedPanel()) continue;

        NewPage(kGlassPageHeight);
        ++p;
        cmbPage.AddItem(Number(p));
        PaintLogo(logo);
        draw::Picture& pic = Page();
        {
            PicForm scratch;
            std::shared_ptr<draw::Picture> drawing = lite->DrawPanel(scratch.Doc2, scratch.Label7);
            if (drawing) pic.PaintPicture(*drawing, 1500, 3800);
        }

        pic.SetCurrentX(0);
        pic.SetCurrentY(300);
        pic.Print("           Tempered glass dimensions and hole locations");
        if (factoryCopies) pic.Print("                    Allocation # " + n);
        pic.SetCurrentX(0);
        pic.SetCurrentY(1280);
        pic.Print("  Entered........ " + u.Entered);
        pic.Print("  Customer....... " + u.CustomerNumber);
        pic.Print("  Comments....... " + u.Comments);
        PaintDates();
        pic.SetCurrentX(0);
        pic.SetCurrentY(pic.CurrentY() + 245);
        pic.Print("  " + Number(lite->Quantity()) + "ea. " + lite->GlassDesc1() + " " +
                  lite->GlassDesc2() + ", " + lite->PolishText());
        pic.SetCurrentX(0);
        pic.SetCurrentY(pic.ScaleHeight() - 650);
        pic.Print("  Page " + Number(p));

        if (u.InHouse && !u.OrderNumber.empty()) PaintOrderStamp();
        if (!SaveAsNextPage()) return;
        Label3.SetCaption("of " + Number(p));

        if (factoryCopies && lite->GlassDesc2() != "KD" && !lite->StockGlass()) {
            const int k = static_cast<int>(idx) + 1;
            const std::string base = n + "-" + Number(k);
            if (recordedLites_.insert(k).second) {
                PreviewHooks().AddGlassRecord(Number(lite->Quantity()), lite->GlassDesc1(),
                                              lite->GlassDesc2(), "", "", "pics\\" + base + ".jpg",
                                              lite->Name() == "Door" ? "Y" : "");
            }
            WriteGlassCopies(lite, base);
        }
    }
}

void frmRTF::WriteGlassCopies(const std::shared_ptr<GlassPiece>& lite, const std::string& base) {
    const std::string jpg = ProgramPath(std::string(sys::kGlassPicsFolder) + "/" + base + ".jpg");
    const std::string xml = ProgramPath(std::string(sys::kGlassXmlFolder) + "/" + base + ".xml");
    files_.AddFactoryPicture(pages_.back(), jpg);
    files_.AddFactoryFile(xml, [lite, xml] { lite->WriteGlassXml(xml); });
}

void frmRTF::WriteFactoryFiles() {
    const PreviewSteps& steps = PreviewHooks();
    // The order's files come last, and only once every page and every
    // glass copy of the sheet stands.
    if (!files_.WriteFactoryFiles()) return;
    steps.WriteAllocationFile();
    steps.WriteGlassFile();
}

std::shared_ptr<const draw::Picture> frmRTF::PageLogo() const {
    if (modINI::Read(kHideLogo, SettingsPath()) != "0") return nullptr;
    return suite::CutSheetLogo(sys::ProgramFolder(), kLogoRight, kTextPageHeight - kLogoTop,
                               kTitle);
}

void frmRTF::PaintLogo(const draw::Picture* logo) {
    if (!logo) return;
    const double w = logo->HiMetricWidth() * 0.57;
    const double h = logo->HiMetricHeight() * 0.57;
    Page().PaintPicture(*logo, kLogoRight - w, kLogoTop, w, h);
}

namespace {

// A rectangle of whole pixels.
struct PixelBox {
    int x = 0, y = 0, w = 0, h = 0;
};

// The part of a picture its drawing covers: the pixels unlike its corner.
PixelBox DrawnPart(const draw::Picture& pic) {
    const int w = pic.PixelWidth(), h = pic.PixelHeight();
    if (w <= 0 || h <= 0) return {};
    // Data() flushes the drawing first: taken once.
    const unsigned char* data = pic.Data();
    const int stride = pic.Stride();
    auto pixel = [data, stride](int x, int y) {
        std::uint32_t value;
        std::memcpy(&value, data + y * stride + x * 4, sizeof value);
        return value;
    };
    const std::uint32_t background = pixel(0, 0);
    // A row of the corner's colour: most of a sketch's rows are one, and a
    // whole-row compare tells them apart at a fraction of a pixel walk.
    std::vector<std::uint32_t> blank(static_cast<size_t>(w), background);
    const size_t rowBytes = static_cast<size_t>(w) * sizeof background;
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y) {
        if (std::memcmp(data + y * stride, blank.data(), rowBytes) == 0) continue;
        int first = 0;
        while (first < w && pixel(first, y) == background) ++first;
        if (first == w) continue;
        int last = w - 1;
        while (pixel(last, y) == background) --last;
        x0 = std::min(x0, first), x1 = std::max(x1, last);
        y0 = std::min(y0, y), y1 = y;
    }
    if (x1 < 0) return {};
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// Where a row of the page's text ends, in pixels from its top left.
struct TextRow {
    double top = 0, bottom = 0, right = 0;
};

// The rows `body` takes drawn from (left, top) on `page` in its font,
// breaking as the page's text box breaks a line wider than the page.
std::vector<TextRow> TextRows(draw::Picture& page, const std::string& body, double left,
                              double top) {
    const double twipsPerPixel = draw::kTwipsPerPixel;
    const double lineHeight = page.TextHeight("A") / twipsPerPixel;
    const double boxWidth = page.PixelWidth();
    std::vector<TextRow> rows;
    double y = top;
    size_t start = 0;
    while (start <= body.size()) {
        size_t end = body.find('\n', start);
        if (end == std::string::npos) end = body.size();
        std::string line = body.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const double width = page.TextWidth(line) / twipsPerPixel;
        const int wrapped = std::max(1, static_cast<int>(std::ceil(width / boxWidth)));
        for (int k = 0; k < wrapped; ++k, y += lineHeight)
            rows.push_back({y, y + lineHeight, left + std::min(width, boxWidth)});
        start = end + 1;
    }
    return rows;
}

// Page 1's text with its layout sketch clear of the logo: a line reaching under the logo moves
// below it, with the whole sketch it belongs to (the run of lines indented as the sketches are);
// the blank lines put in before it come out of the last run of blank lines, so the page keeps its
// length.
std::string SketchClearOfLogo(draw::Picture& page, const std::string& body,
                              const draw::Picture* picture) {
    if (!picture) return body;
    constexpr size_t kSketchIndent = 18;
    constexpr double kGap = 6;
    const double px = draw::kTwipsPerPixel;
    const double w = picture->HiMetricWidth() * 0.57, h = picture->HiMetricHeight() * 0.57;
    const PixelBox logo{static_cast<int>((kLogoRight - w) / px), static_cast<int>(kLogoTop / px),
                        static_cast<int>(std::ceil(w / px)), static_cast<int>(std::ceil(h / px))};
    std::vector<std::string> lines;
    for (size_t start = 0; start <= body.size();) {
        size_t end = body.find('\n', start);
        if (end == std::string::npos) end = body.size();
        lines.push_back(body.substr(start, end - start));
        start = end + 1;
    }
    const std::vector<TextRow> rows = TextRows(page, body, 10, 10);
    // The first row of each line (a long line wraps onto more rows).
    std::vector<size_t> firstRow(lines.size());
    for (size_t i = 0, r = 0; i < lines.size(); ++i) {
        firstRow[i] = r;
        const double width = page.TextWidth(lines[i]) / draw::kTwipsPerPixel;
        r += std::max(1, static_cast<int>(std::ceil(width / page.PixelWidth())));
    }
    auto under = [&](size_t i) {
        const TextRow& row = rows[firstRow[i]];
        return row.top < logo.y + logo.h && row.bottom > logo.y && row.right > logo.x;
    };
    size_t hit = 0;
    while (hit < lines.size() && !under(hit)) ++hit;
    if (hit == lines.size()) return body;
    auto sketchLine = [&](size_t i) {
        return lines[i].find_first_not_of(' ') >= kSketchIndent &&
               lines[i].find_first_not_of(" \r") != std::string::npos;
    };
    size_t first = hit;
    if (sketchLine(hit))
        while (first > 0 && sketchLine(first - 1)) --first;
    const double lineHeight = rows[0].bottom - rows[0].top;
    const double below = logo.y + logo.h + kGap - rows[firstRow[first]].top;
    const size_t moves = static_cast<size_t>(std::ceil(below / lineHeight));
    const std::string blank = lines[first].empty() || lines[first].back() != '\r' ? "" : "\r";
    // The blank lines the page ends in, last first.
    size_t taken = 0;
    for (size_t i = lines.size(); i-- > first + 1 && taken < moves;) {
        if (lines[i].find_first_not_of('\r') != std::string::npos) {
            if (taken > 0 || i + 1 < lines.size()) break;
            continue;
        }
        lines.erase(lines.begin() + static_cast<long>(i));
        ++taken;
    }
    lines.insert(lines.begin() + static_cast<long>(first), moves, blank);
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) out += (i ? "\n" : "") + lines[i];
    return out;
}

}  // namespace

void frmRTF::PaintPlanPicture(const std::string& body, const draw::Picture* logo) {
    forms::Form* form = Unit().ActiveForm;
    if (!form) return;
    auto* plan = form->Find<forms::PictureBox>(names::pic1s);
    if (!plan || !plan->Picture()) return;
    const draw::Picture& sketch = *plan->Picture();
    draw::Picture& pic = Page();
    const PixelBox drawn = DrawnPart(sketch);
    if (drawn.w == 0) return;
    // The drawn part, at its own size, right under the logo and as far up as
    // no line of the text reaches into it: laid over the text it hid the
    // customer lines.
    constexpr double kGap = 6;
    const double px = draw::kTwipsPerPixel;
    const double left = kLogoRight / px - drawn.w;
    double top = 1200 / px;
    if (logo) top = std::max(top, (kLogoTop + logo->HiMetricHeight() * 0.57) / px + kGap);
    const std::vector<TextRow> rows = TextRows(pic, body, 10, 10);
    const double bottom = pic.PixelHeight() - kGap;
    for (bool moved = true; moved && top + drawn.h <= bottom;) {
        moved = false;
        for (const TextRow& row : rows)
            if (row.bottom > top && row.top < top + drawn.h && row.right + kGap > left) {
                top = row.bottom;
                moved = true;
            }
    }
    double x = left * px, y = top * px;
    if (top + drawn.h > bottom || left < 0) x = 100, y = 1200;  // no room beside the text
    pic.PaintPicture(sketch, x, y, drawn.w * px, drawn.h * px, drawn.x * px, drawn.y * px,
                     drawn.w * px, drawn.h * px);
}

void frmRTF::PaintOrderStamp() {
    const UnitState& u = Unit();
    draw::Picture& pic = Page();
    pic.SetFontName("Arial");
    pic.SetFontBold(true);
    std::vector<std::string> lines;
    if (u.Complaint == "1") lines.push_back("COMPLAINT");
    if (modified_) lines.push_back("MODIFIED");
    lines.push_back("Order: " + u.OrderNumber);
    double y = 1600;
    for (const std::string& line : lines) {
        pic.SetCurrentX(9050);
        pic.SetCurrentY(y);
        pic.Print(line);
        y = pic.CurrentY() + 150;
    }
    pic.SetFontName("Courier New");
    pic.SetFontBold(false);
}

void frmRTF::PaintDates() {
    const UnitState& u = Unit();
    draw::Picture& pic = Page();
    pic.SetCurrentY(pic.CurrentY() + 245);
    pic.SetFontBold(true);
    for (const std::string& line : {"Build Date   " + u.BuildDate, "Ship Date    " + u.ShipDate,
                                    "Ship Via     " + u.ShipVia}) {
        pic.SetCurrentX(4800);
        pic.Print(line);
    }
    pic.SetFontBold(false);
}

void frmRTF::ShowFirstPage() {
    if (cmbPage.FindEntry("1") < 0) return;
    // A new text runs Click, which paints the page; already showing "1",
    // it is painted all the same.
    if (cmbPage.Text() == "1") {
        cmbPage_Click();
    } else {
        cmbPage.SetText("1");
    }
}

void frmRTF::cmbPage_Click() {
    const int page = basic::CInt(basic::Val(cmbPage.Text()));
    // Paper and files take the page picture itself; the screen may take
    // page 1 as it was drawn.
    if (page == 1 && firstPage_.Show(Page())) return;
    firstPage_.MoveAside(Page());
    std::shared_ptr<const draw::Picture> pic = LoadPagePicture(page);
    draw::Picture& doc = Page();
    doc.Cls();
    if (pic) doc.PaintPicture(*pic, 0, 0);
}

// ---- printers and printing ---------------------------------------------------

// The sheet does not wait for the printing library's load nor pay its
// processor time: the list is read when it is opened, on Print, or once the
// preview has stood idle.
void frmRTF::FillPrinterList() { printers_.FillUnread(); }

void frmRTF::SelectPrinter(const std::string& deviceName) {
    basic::IgnoringErrors([&] { print::CurrentPrinter().SelectPrinter(deviceName); });
}

void frmRTF::cmbMyPrinters_Click() { SelectPrinter(cmbMyPrinters.Text()); }

void frmRTF::PrintPage(int pageNumber) {
    std::shared_ptr<const draw::Picture> pic = LoadPagePicture(pageNumber);
    if (pic)
        print::CurrentPrinter().PaintPicture(*pic, kPrintLeft, kPrintTop, kPageWidth, kPrintHeight);
}

bool frmRTF::PrintAllPages() {
    if (RefuseIncomplete()) return false;
    forms::host().SetMousePointer(forms::vbHourglass);
    print::Printer& printer = print::CurrentPrinter();
    printer.SetDocumentName(forms::host().AppTitle());
    for (int i = 1; i <= static_cast<int>(pages_.size()); ++i) {
        if (i > 1) printer.NewPage();
        PrintPage(i);
    }
    return suite::EndPrintJob("The cut sheet");
}

void frmRTF::PrintCurrentPage() {
    if (RefuseIncomplete()) return;
    print::Printer& printer = print::CurrentPrinter();
    printer.SetDocumentName(forms::host().AppTitle());
    PrintPage(basic::CInt(basic::Val(cmbPage.Text())));
    suite::EndPrintJob("The cut sheet");
}

void frmRTF::Command1_Click() {
    if (RefuseIncomplete()) return;
    if (Unit().AllocationNumber != 0) SavePdf(Number(Unit().AllocationNumber));
    // A job the printer did not take leaves the pages open to print again.
    if (PrintAllPages()) Unload();
}

void frmRTF::Command2_Click() { PrintCurrentPage(); }

void frmRTF::mnuPrintOne_Click() { PrintCurrentPage(); }

// ---- editing -------------------------------------------------------------------

void frmRTF::cmdModify_Click() {
    Document.SetVisible(false);
    Box.SetVisible(true);
    Box.ZOrder(0);
    Box.SetSelStart(0);
    basic::IgnoringErrors<basic::RuntimeError>([&] { Box.SetFocus(); });
    DeletePagePictures();
    editing_ = true;
}

void frmRTF::Box_Change() {
    if (editing_) modified_ = true;
}

void frmRTF::cmdDone_Click() {
    Box.SetVisible(false);
    Document.SetVisible(true);
    if (!Unit().InHouse && modified_) {
        forms::MsgBox(
            "Modified output is not allowed to be submitted as orders via email or the submit "
            "order function. Please use another method to communicate what needs to be modified.",
            forms::vbCritical, "Submit order disallowed");
    }
    const std::shared_ptr<const draw::Picture> logo = PageLogo();
    BuildTextPages(logo.get());
    BuildGlassPages(logo.get());
    WriteFactoryFiles();
    ShowFirstPage();
    editing_ = false;
}

// ---- closing -------------------------------------------------------------------

void frmRTF::Close_Click() { Unload(); }

void frmRTF::Form_Unload(bool& /*cancel*/) {
    UnitState& u = Unit();
    const std::string order = basic::Trim(u.OrderNumber);
    if (u.AllocationNumber != 0 && !u.OrderNumber.empty() && u.ConfirmationSent &&
        order.find('-') != std::string::npos) {
        bool found = false;
        try {
            found = sys::IsRegularFile(CutSheetPdfPath(order));
        } catch (const basic::RuntimeError&) {
            found = false;
        }
        forms::MsgBox(found ? "This order was processed successfully.  Thank you."
                            : "ERROR: * This Cutsheet for this order was not processed "
                              "successfully.  Please perform an Confirmation to insure the "
                              "creation of the necessary Cutsheet.");
    }
    DeletePagePictures();
    // The page is not cleared: nobody sees it again, and a paint of its
    // whole raster would keep the dealer waiting for the close.
    u.AllocationNumber = 0;
    if (modified_) {
        PreviewHooks().WriteUnitXml(u.QuoteNumber);
        modified_ = false;
    }
    if (LoadedInstance() == this) LoadedInstance() = nullptr;
}

// ---- instances and registry --------------------------------------------------

frmRTF& DefaultPreview() {
    frmRTF* def = DefaultInstance();
    if (def && !def->IsUnloaded()) return *def;
    // The host frees the form after it unloads; the next use makes a new one.
    auto fresh = std::make_unique<frmRTF>();
    frmRTF* raw = fresh.get();
    forms::host().Adopt(std::move(fresh));
    DefaultInstance() = raw;
    return *raw;
}

frmRTF* LoadedPreview() { return LoadedInstance(); }

bool LoadedPreviewModified() { return LoadedInstance() && LoadedInstance()->Modified(); }

void RegisterPreviewForms(forms::FormRegistry& registry) { registry.Add<frmRTF>("frmRTF"); }

}  // namespace hubara
