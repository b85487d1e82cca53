// The print job: pages drawn into a Cairo PDF surface (one device pixel is
// 0.75 point, so twips convert as on a picture), delivered at EndDoc.
#include "platform/print/printer.h"

#include <cairo-pdf.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "platform/basic/text.h"
#include "platform/print/cups_connection.h"
#include "platform/sys/temp_files.h"

namespace fs = std::filesystem;

namespace print {

namespace {

// The job title as a file name: no folder parts, nothing a shell or file
// system treats specially.
std::string FileNamePart(const std::string& title) {
    // Unwanted characters are replaced first and the ends trimmed afterwards: "../a/b " becomes
    // ".._a_b " and then "_a_b". Dropping leading dots keeps the file from being hidden.
    std::string s;
    for (char c : title) {
        unsigned char u = static_cast<unsigned char>(c);
        // The unsigned copy matters where char is signed: a byte of 0x80 or more would otherwise
        // be negative, pass the test for control characters and turn accented letters into
        // underscores.
        s += (u < 32 || std::string("/\\:*?\"<>|").find(c) != std::string::npos) ? '_' : c;
    }
    while (!s.empty() && (s.front() == '.' || s.front() == ' ')) s.erase(0, 1);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    if (s.size() > 80) s.resize(80);
    // A title made only of dots and spaces trims down to nothing, so it takes the stock name as an
    // empty one does.
    return s.empty() ? "Print job" : s;
}

std::string Timestamp() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    // The reentrant form fills the local tm, not the buffer localtime shares between threads. The
    // text is 15 characters, date before time, so one title's files sort by age.
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// The protocol's name of a page size of the page set-up.
const char* MediaKeyword(int paperSize) {
    // Used only when the printer did not name its own paper. SetPaperSize admits just three sizes,
    // so the default case stands for Letter.
    switch (paperSize) {
        case vbPRPSLegal:
            return "na_legal_8.5x14in";
        case vbPRPSA4:
            return "iso_a4_210x297mm";
        default:
            return "na_letter_8.5x11in";
    }
}

// A value of the protocol's media collections: hundredths of a millimetre.
double PointsOf(int hundredthsOfMm) { return hundredthsOfMm * 72.0 / 2540.0; }

}  // namespace

std::optional<Media> MediaNamed(const std::string& keyword) {
    // The size is the name's last part: "210x297mm", "8.5x11in".
    const std::string size = keyword.substr(keyword.rfind('_') + 1);
    // A keyword without an underscore is read whole, since npos + 1 is 0. "na_letter_8.5x11in"
    // leaves "8.5x11in", which gives 8.5, 11 and "in", hence 612 x 792 points. from_chars expects
    // a point as decimal sign whatever the locale.
    double w = 0, h = 0;
    const char* at = size.data();
    const char* end = size.data() + size.size();
    auto [afterW, wrong] = std::from_chars(at, end, w);
    // The end test must come before the dereference: the text may stop right after the first
    // number.
    if (wrong != std::errc() || afterW == end || *afterW != 'x') return std::nullopt;
    auto [afterH, wrongH] = std::from_chars(afterW + 1, end, h);
    if (wrongH != std::errc()) return std::nullopt;
    // All that follows the second number must be exactly the unit, so a name with a further suffix
    // gives no size.
    const std::string unit(afterH, end);
    const double perUnit = unit == "mm" ? 72.0 / 25.4 : unit == "in" ? 72.0 : 0;
    // Written as !(w > 0) so that a NaN, which from_chars accepts, is refused as well; the upper
    // limit also stops infinity.
    if (perUnit == 0 || !(w > 0) || !(h > 0) || w > 1e4 || h > 1e4) return std::nullopt;
    // The margins stay 0 and marginsKnown false here; AskMedia fills them in when the printer
    // reports them.
    Media m;
    m.keyword = keyword;
    m.width = w * perUnit;
    m.height = h * perUnit;
    return m;
}

Placement PlaceOn(const Media& paper, double width, double height) {
    Media m = paper;
    // A square counts as upright on both sides of the comparison.
    if ((width > height) != (m.width > m.height)) {
        // A turned page: which edge is which depends on the printer's
        // turning, so every edge keeps the widest margin.
        std::swap(m.width, m.height);
        m.left = m.right = m.top = m.bottom = std::max({m.left, m.right, m.top, m.bottom});
    }
    double printableW = m.width - m.left - m.right;
    double printableH = m.height - m.top - m.bottom;
    // Margins that leave no room are ignored and the whole sheet is used, so the scale below
    // cannot become zero or negative.
    if (!(printableW > 0) || !(printableH > 0)) {
        m.left = m.top = 0;
        printableW = m.width;
        printableH = m.height;
    }
    // Width and height must be positive. A Letter page on A4 with 18 point margins has 559.28 x
    // 805.89 to fill: the ratios are 0.914 and 1.018, so the scale is 0.914 and the page starts at
    // 18, 18.
    const double scale = std::min({1.0, printableW / width, printableH / height});
    return {m.width, m.height, m.left + (printableW - width * scale) / 2, m.top, scale};
}

// Only the list's address is kept, so the list must outlive the printer.
Printer::Printer(PrintConfig config, PrinterList& server)
    : config_(std::move(config)), server_(&server) {}

// Drops an unfinished job, so that its surface is released and its hidden file does not stay in
// the folder.
Printer::~Printer() { KillDoc(); }

void Printer::Configure(const PrintConfig& config) {
    config_ = config;
    // The next DeviceName chooses afresh under the new settings, and a printer picked with
    // SelectPrinter is forgotten too.
    deviceChosen_ = false;
}

const std::string& Printer::DeviceName() const {
    // The choice is made once and kept, even when it is the empty name; Configure or SelectPrinter
    // changes it. The members are mutable because this happens inside a const getter.
    if (!deviceChosen_) {
        if (!config_.fileFolder.empty()) {
            deviceName_ = kFilePrinterName;
        } else if (std::string own = UsersDefaultPrinter(); !own.empty()) {
            // The dealer's own choice needs no list, and is not replaced by
            // another printer when the server does not answer.
            deviceName_ = std::move(own);
        } else {
            // A finished read is used even while a newer one is under way. Only when none has
            // finished does Await block the caller.
            const std::optional<CupsPrinters> ready = server_->Ready();
            deviceName_ = DefaultPrinterName(config_, ready ? *ready : server_->Await());
        }
        deviceChosen_ = true;
    }
    return deviceName_;
}

bool Printer::SelectPrinter(const std::string& deviceName) {
    // A list that shows the current printer selects it as it fills.
    if (deviceChosen_ && basic::EqualsNoCase(deviceName_, deviceName)) return true;
    // Must precede the comparison with the user's default, which is "" when none is set: an empty
    // name would match it and be selected.
    if (deviceName.empty()) return false;
    // Stores the known spelling, not the caller's, because StartDoc and EndDoc compare the file
    // printer's name with case.
    const auto take = [this](const std::string& name) {
        deviceName_ = name;
        deviceChosen_ = true;
        return true;
    };
    if (basic::EqualsNoCase(deviceName, kFilePrinterName))
        return HasFileFolder(config_) && take(kFilePrinterName);
    // The dealer's own default printer needs no list.
    if (const std::string own = UsersDefaultPrinter(); basic::EqualsNoCase(deviceName, own))
        return take(own);
    // Any other, from the list the dealer chose from (read as it opened).
    for (const auto& name : server_->Await().names)
        if (basic::EqualsNoCase(name, deviceName)) return take(name);
    return false;
}

void Printer::SetOrientation(int orientation) {
    // Other values are ignored and the earlier setting stays.
    if (orientation == vbPRORPortrait || orientation == vbPRORLandscape) orientation_ = orientation;
}

void Printer::SetPaperSize(int paperSize) {
    if (paperSize == vbPRPSLetter || paperSize == vbPRPSLegal || paperSize == vbPRPSA4)
        paperSize_ = paperSize;
}

void Printer::PageSizePoints(double& w, double& h) const {
    // Sizes are upright, in points of 1/72 inch: Legal is 8.5 x 72 = 612 by 14 x 72 = 1008.
    // Landscape swaps them at the end.
    switch (paperSize_) {
        case vbPRPSLegal:
            w = 612, h = 1008;
            break;
        case vbPRPSA4:
            w = 595.28, h = 841.89;
            break;
        default:
            w = 612, h = 792;
            break;
    }
    if (orientation_ == vbPRORLandscape) std::swap(w, h);
}

double Printer::Width() const {
    double w, h;
    PageSizePoints(w, h);
    // A point is 20 twips, so an upright Letter page is 12240 wide.
    return w * 20;
}

double Printer::Height() const {
    double w, h;
    PageSizePoints(w, h);
    return h * 20;
}

double Printer::ExtentX() const { return Width() / draw::kTwipsPerPixel; }
double Printer::ExtentY() const { return Height() / draw::kTwipsPerPixel; }
// Rounded, not cut off: at 0.75 point a pixel, A4 is 793.7 pixels wide and gives 794.
int Printer::PixelWidth() const { return static_cast<int>(std::lround(ExtentX())); }
int Printer::PixelHeight() const { return static_cast<int>(std::lround(ExtentY())); }

void Printer::StartDoc() {
    EndExchange();
    // Stays empty for a CUPS printer and for no printer at all; both then draw into the temporary
    // folder, and the second fails only at EndDoc.
    std::string folder;
    if (DeviceName() == kFilePrinterName)
        folder = config_.fileFolder.empty() ? config_.fallbackFolder : config_.fileFolder;
    else if (!DeviceName().empty())
        AskMedia();
    std::error_code ec;
    jobFile_.clear();
    jobFileWhy_.clear();
    if (folder.empty()) folder = fs::temp_directory_path(ec).string();
    // Nothing is made behind another user's link on the way.
    std::string why;
    if (!sys::MakeFolders(folder, &why)) {
        jobFileWhy_ = folder + ": " + why;
    } else {
        // The job is drawn into a hidden file beside its destination and
        // only takes its name when complete.
        std::string pattern = (fs::path(folder) / ".print-job-XXXXXX").string();
        // mkstemp writes the chosen name over the X's, so it needs a writable buffer with its own
        // terminating zero.
        std::vector<char> buf(pattern.begin(), pattern.end());
        buf.push_back('\0');
        int fd = mkstemp(buf.data());
        if (fd >= 0) {
            // The descriptor only reserved the name; Cairo opens the file again by its path.
            close(fd);
            jobFile_ = buf.data();
        } else {
            jobFileWhy_ = folder + ": " + sys::WhyNotMade(pattern, errno);
        }
    }
    double w, h;
    PageSizePoints(w, h);
    // Given no file name, Cairo still makes a surface and discards its output. Drawing code
    // therefore needs no error path, and EndDoc reports the reason kept in jobFileWhy_.
    surface_ = cairo_pdf_surface_create(jobFile_.empty() ? nullptr : jobFile_.c_str(), w, h);
    cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_TITLE,
                                   FileNamePart(documentName_).c_str());
    cr_ = cairo_create(surface_);
    PrepareContext(cr_, false);
    StartPage(true);
    page_ = 1;
    lastError_.clear();
}

void Printer::StartPage(bool first) {
    double w, h;
    PageSizePoints(w, h);
    // Drawn for the printer's own paper when it named it: the page set-up's
    // page shrinks into its printable area, so that nothing falls off the
    // paper or into the margin the printer cannot print.
    const Placement at = media_ ? PlaceOn(*media_, w, h) : Placement{w, h, 0, 0, 1};
    // Cairo wants the size set before anything is drawn on the page. The first page already has
    // the right size from StartDoc unless the printer named its paper.
    if (!first || media_) cairo_pdf_surface_set_size(surface_, at.pageWidth, at.pageHeight);
    // Clip and matrix survive from page to page. Without both resets the new clip would be cut by
    // the old one and the scale would compound, 0.75 becoming 0.5625 on the second page.
    cairo_reset_clip(cr_);
    cairo_identity_matrix(cr_);
    // Moved before scaling, so the offset counts in points while drawing counts in pixels of 1/96
    // inch.
    cairo_translate(cr_, at.x, at.y);
    cairo_scale(cr_, at.scale * 72.0 / 96.0, at.scale * 72.0 / 96.0);
    // What lies beyond the page stays off the paper, as on a page of its own.
    cairo_rectangle(cr_, 0, 0, w * 96.0 / 72.0, h * 96.0 / 72.0);
    cairo_clip(cr_);
}

void Printer::AskMedia() {
    // Kept in the member because DeliverToCups sends the job over the same connection; its bound
    // counts from here.
    connection_ = std::make_unique<CupsConnection>(kJobBound);
    // Every early return leaves media_ empty, and the job is then drawn for the page set-up's own
    // size.
    if (!connection_->Get()) return;
    const CupsLibrary& c = *connection_->Library();
    char uri[1024];
    // A name may carry an instance after a slash: "Desk/draft" addresses the queue "Desk". Without
    // a slash the whole name is taken.
    const std::string queue = DeviceName().substr(0, DeviceName().find('/'));
    c.httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost",
                       c.ippPort(), "/printers/%s", queue.c_str());
    ipp_t* request = c.ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    c.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    c.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                   c.cupsUser());
    const char* const wanted[] = {"media-default", "media-col-default"};
    c.ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr,
                    wanted);
    const std::string resource = "/printers/" + queue;
    // cupsDoRequest frees the request whatever happens; only the answer is left to delete.
    ipp_t* answer = c.cupsDoRequest(connection_->Get(), request, resource.c_str());
    if (!answer) return;
    // The successful status codes are the lowest ones and end at this value.
    if (!connection_->TimedOut() && c.cupsLastError() <= IPP_STATUS_OK_CONFLICTING) {
        // Looked up with any value type, since this attribute can be a keyword or a name. If it
        // yields no size, the collection below is not used either.
        if (ipp_attribute_t* name = c.ippFindAttribute(answer, "media-default", IPP_TAG_ZERO))
            if (const char* keyword = c.ippGetString(name, 0, nullptr))
                media_ = MediaNamed(keyword);
        ipp_attribute_t* col =
            c.ippFindAttribute(answer, "media-col-default", IPP_TAG_BEGIN_COLLECTION);
        ipp_t* paper = col ? c.ippGetCollection(col, 0) : nullptr;
        ipp_attribute_t* size =
            paper ? c.ippFindAttribute(paper, "media-size", IPP_TAG_BEGIN_COLLECTION) : nullptr;
        ipp_t* dimensions = size ? c.ippGetCollection(size, 0) : nullptr;
        // A missing value gives -1, because 0 is a real margin on a borderless paper.
        const auto value = [&c](ipp_t* in, const char* key) -> int {
            ipp_attribute_t* a = in ? c.ippFindAttribute(in, key, IPP_TAG_INTEGER) : nullptr;
            return a ? c.ippGetInteger(a, 0) : -1;
        };
        const int x = value(dimensions, "x-dimension"), y = value(dimensions, "y-dimension");
        const int left = value(paper, "media-left-margin"),
                  right = value(paper, "media-right-margin"),
                  top = value(paper, "media-top-margin"),
                  bottom = value(paper, "media-bottom-margin");
        // The exact size replaces the one read from the name only when both edges are there; 21000
        // becomes 595.28 points.
        if (media_ && x > 0 && y > 0) {
            media_->width = PointsOf(x);
            media_->height = PointsOf(y);
        }
        // All four margins or none: marginsKnown makes DeliverToCups tell the printer not to
        // scale, which a partly known margin would not justify.
        if (media_ && left >= 0 && right >= 0 && top >= 0 && bottom >= 0) {
            media_->left = PointsOf(left);
            media_->right = PointsOf(right);
            media_->top = PointsOf(top);
            media_->bottom = PointsOf(bottom);
            media_->marginsKnown = true;
        }
    }
    // Frees the collections and strings found in it as well; media_ holds its own copies.
    c.ippDelete(answer);
}

void Printer::EndExchange() {
    connection_.reset();
    media_.reset();
}

cairo_t* Printer::Context() {
    // The first drawing operation starts the job, which is why EndDoc without a surface has
    // nothing to send.
    if (!surface_) StartDoc();
    return cr_;
}

void Printer::NewPage() {
    Record("NewPage");
    // Called for its effect: with no job yet, one starts here, so its first page comes out blank
    // and drawing goes on at page 2.
    Context();
    // Must come before StartPage, which would otherwise resize the page just finished.
    cairo_show_page(cr_);
    StartPage(false);
    ++page_;
    SetCurrentX(0);
    SetCurrentY(0);
    Touch();
}

void Printer::CloseSurface() {
    if (cr_) cairo_destroy(cr_);
    cr_ = nullptr;
    if (surface_) {
        // Finishing writes the rest of the PDF, so the file is complete only after this call; both
        // deliveries rely on it.
        cairo_surface_finish(surface_);
        cairo_surface_destroy(surface_);
    }
    surface_ = nullptr;
}

void Printer::KillDoc() {
    // Without a job nothing changes, so the destructor can call this after EndDoc.
    if (!surface_) return;
    Record("KillDoc");
    CloseSurface();
    std::error_code ec;
    if (!jobFile_.empty()) fs::remove(jobFile_, ec);
    jobFile_.clear();
    page_ = 1;
    EndExchange();
}

bool Printer::EndDoc() {
    Record("EndDoc");
    // Cleared before the early return, so a job with nothing drawn does not show the previous
    // job's file.
    lastOutput_.clear();
    if (!surface_) return true;
    cairo_surface_flush(surface_);
    // Read while the surface still exists; CloseSurface destroys it.
    cairo_status_t status = cairo_surface_status(surface_);
    CloseSurface();
    page_ = 1;
    SetCurrentX(0);
    SetCurrentY(0);
    bool ok;
    if (jobFile_.empty() || status != CAIRO_STATUS_SUCCESS) {
        lastError_ = jobFile_.empty() ? "Cannot create the print file in " + jobFileWhy_
                                      : cairo_status_to_string(status);
        ok = false;
    } else if (DeviceName() == kFilePrinterName) {
        ok = DeliverToFolder(config_.fileFolder.empty() ? config_.fallbackFolder
                                                        : config_.fileFolder);
    } else if (DeviceName().empty()) {
        lastError_ = "No printer";
        ok = false;
    } else {
        ok = DeliverToCups();
    }
    std::error_code ec;
    // Removed after success and failure alike. A delivered hard link keeps the data under its own
    // name.
    if (!jobFile_.empty()) fs::remove(jobFile_, ec);
    jobFile_.clear();
    EndExchange();
    return ok;
}

bool Printer::DeliverToFolder(const std::string& folder) {
    std::string base = FileNamePart(documentName_) + "-" + Timestamp();
    // A hard link fails when the name exists, so two jobs in one second
    // never overwrite each other.
    for (int n = 1; n < 10000; ++n) {
        // The first try has no number and the second ends in "-2".
        fs::path target =
            fs::path(folder) / (base + (n > 1 ? "-" + std::to_string(n) : "") + ".pdf");
        std::error_code ec;
        fs::create_hard_link(jobFile_, target, ec);
        if (ec && ec != std::errc::file_exists) {  // another file system
            ec.clear();
            // With no options set, copying onto an existing file is an error too, so a taken name
            // still leads to the next number.
            fs::copy_file(jobFile_, target, fs::copy_options::none, ec);
        }
        if (!ec) {
            lastOutput_ = target.string();
            return true;
        }
        // Only a taken name is worth another try; any other error would meet the next name as
        // well.
        if (ec != std::errc::file_exists) {
            lastError_ = ec.message();
            return false;
        }
    }
    lastError_ = "No free file name in " + folder;
    return false;
}

bool Printer::DeliverToCups() {
    std::string why;
    // Asked first for the loader's own reason, which the connection's LastError does not include.
    if (!Cups(&why)) {
        lastError_ = "The print server's client library cannot be loaded: " + why;
        return false;
    }
    // The connection the job's paper was asked on: one bound for the whole
    // job, and a server that did not answer then is not asked again.
    if (!connection_) connection_ = std::make_unique<CupsConnection>(kJobBound);
    CupsConnection& server = *connection_;
    // A timeout while the paper was being asked ends the job here, without a second wait.
    if (!server.Get() || server.TimedOut()) {
        lastError_ = server.LastError();
        return false;
    }
    const CupsLibrary& c = *server.Library();
    char uri[1024];
    // Read directly because EndDoc has already called DeviceName, which fills it.
    const std::string queue = deviceName_.substr(0, deviceName_.find('/'));
    c.httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost",
                       c.ippPort(), "/printers/%s", queue.c_str());
    const std::string title = FileNamePart(documentName_);
    ipp_t* request = c.ippNewRequest(IPP_OP_PRINT_JOB);
    c.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    c.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                   c.cupsUser());
    c.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, title.c_str());
    c.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr,
                   "application/pdf");
    // The paper the job was drawn for; the printer fits it to its printable
    // area itself unless the job was drawn into it.
    c.ippAddString(request, IPP_TAG_JOB, IPP_TAG_KEYWORD, "media", nullptr,
                   media_ ? media_->keyword.c_str() : MediaKeyword(paperSize_));
    // A page already placed inside the margins must not be shrunk a second time.
    c.ippAddString(request, IPP_TAG_JOB, IPP_TAG_KEYWORD, "print-scaling", nullptr,
                   media_ && media_->marginsKnown ? "none" : "fit");
    const std::string resource = "/printers/" + queue;
    // Sends the finished file after the request and frees the request, but not the file.
    ipp_t* answer = c.cupsDoFileRequest(server.Get(), request, resource.c_str(), jobFile_.c_str());
    const bool sent =
        answer && !server.TimedOut() && c.cupsLastError() <= IPP_STATUS_OK_CONFLICTING;
    if (!sent) {
        lastError_ = server.LastError(server.TimedOut() ? nullptr : answer);
        // The server may have taken the whole job before falling silent, so the message does not
        // claim that it was lost.
        if (server.TimedOut()) lastError_ += ": the job is not confirmed";
    }
    // Deleted only now, because LastError is given the answer above.
    if (answer) c.ippDelete(answer);
    return sent;
}

Printer& CurrentPrinter() {
    // The default argument creates the printer list before this object is complete, so at exit the
    // printer is destroyed first and its pointer to the list stays valid.
    static Printer printer;
    return printer;
}

}  // namespace print
