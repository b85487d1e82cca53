// The print job: pages drawn into a Cairo PDF surface (one device pixel is
// 0.75 point, so twips convert as on a picture), delivered at EndDoc.
#include "platform/print/printer.h"

#include <cairo-pdf.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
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
    std::string s;
    for (char c : title) {
        unsigned char u = static_cast<unsigned char>(c);
        s += (u < 32 || std::string("/\\:*?\"<>|").find(c) != std::string::npos) ? '_' : c;
    }
    while (!s.empty() && (s.front() == '.' || s.front() == ' ')) s.erase(0, 1);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    if (s.size() > 80) s.resize(80);
    return s.empty() ? "Print job" : s;
}

std::string Timestamp() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

}  // namespace

Printer::Printer(PrintConfig config) : config_(std::move(config)) {}

Printer::~Printer() { KillDoc(); }

void Printer::Configure(const PrintConfig& config) {
    config_ = config;
    deviceChosen_ = false;
}

const std::string& Printer::DeviceName() const {
    if (!deviceChosen_) {
        if (config_.fileFolder.empty()) {
            const std::optional<CupsPrinters> ready = ServerPrinters().Ready();
            deviceName_ = DefaultPrinterName(config_, ready ? *ready : ServerPrinters().Await());
        } else {
            deviceName_ = kFilePrinterName;
        }
        deviceChosen_ = true;
    }
    return deviceName_;
}

bool Printer::SelectPrinter(const std::string& deviceName) {
    // A list that shows the current printer selects it as it fills.
    if (deviceChosen_ && basic::EqualsNoCase(deviceName_, deviceName)) return true;
    // The list the dealer chose from, not a new read of the server.
    for (const auto& name : InstalledPrinters(config_, ServerPrinters().Await())) {
        if (basic::EqualsNoCase(name, deviceName)) {
            deviceName_ = name;
            deviceChosen_ = true;
            return true;
        }
    }
    return false;
}

void Printer::SetOrientation(int orientation) {
    if (orientation == vbPRORPortrait || orientation == vbPRORLandscape) orientation_ = orientation;
}

void Printer::SetPaperSize(int paperSize) {
    if (paperSize == vbPRPSLetter || paperSize == vbPRPSLegal || paperSize == vbPRPSA4)
        paperSize_ = paperSize;
}

void Printer::PageSizePoints(double& w, double& h) const {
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
    return w * 20;
}

double Printer::Height() const {
    double w, h;
    PageSizePoints(w, h);
    return h * 20;
}

double Printer::ExtentX() const { return Width() / draw::kTwipsPerPixel; }
double Printer::ExtentY() const { return Height() / draw::kTwipsPerPixel; }
int Printer::PixelWidth() const { return static_cast<int>(std::lround(ExtentX())); }
int Printer::PixelHeight() const { return static_cast<int>(std::lround(ExtentY())); }

void Printer::StartDoc() {
    std::string folder;
    if (DeviceName() == kFilePrinterName)
        folder = config_.fileFolder.empty() ? config_.fallbackFolder : config_.fileFolder;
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
        std::vector<char> buf(pattern.begin(), pattern.end());
        buf.push_back('\0');
        int fd = mkstemp(buf.data());
        if (fd >= 0) {
            close(fd);
            jobFile_ = buf.data();
        } else {
            jobFileWhy_ = folder + ": " + sys::WhyNotMade(pattern, errno);
        }
    }
    double w, h;
    PageSizePoints(w, h);
    surface_ = cairo_pdf_surface_create(jobFile_.empty() ? nullptr : jobFile_.c_str(), w, h);
    cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_TITLE,
                                   FileNamePart(documentName_).c_str());
    cr_ = cairo_create(surface_);
    PrepareContext(cr_, false);
    cairo_scale(cr_, 72.0 / 96.0, 72.0 / 96.0);
    page_ = 1;
    lastError_.clear();
}

cairo_t* Printer::Context() {
    if (!surface_) StartDoc();
    return cr_;
}

void Printer::NewPage() {
    Record("NewPage");
    Context();
    cairo_show_page(cr_);
    double w, h;
    PageSizePoints(w, h);
    cairo_pdf_surface_set_size(surface_, w, h);
    ++page_;
    SetCurrentX(0);
    SetCurrentY(0);
    Touch();
}

void Printer::CloseSurface() {
    if (cr_) cairo_destroy(cr_);
    cr_ = nullptr;
    if (surface_) {
        cairo_surface_finish(surface_);
        cairo_surface_destroy(surface_);
    }
    surface_ = nullptr;
}

void Printer::KillDoc() {
    if (!surface_) return;
    Record("KillDoc");
    CloseSurface();
    std::error_code ec;
    if (!jobFile_.empty()) fs::remove(jobFile_, ec);
    jobFile_.clear();
    page_ = 1;
}

bool Printer::EndDoc() {
    Record("EndDoc");
    lastOutput_.clear();
    if (!surface_) return true;
    cairo_surface_flush(surface_);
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
    if (!jobFile_.empty()) fs::remove(jobFile_, ec);
    jobFile_.clear();
    return ok;
}

bool Printer::DeliverToFolder(const std::string& folder) {
    std::string base = FileNamePart(documentName_) + "-" + Timestamp();
    // A hard link fails when the name exists, so two jobs in one second
    // never overwrite each other.
    for (int n = 1; n < 10000; ++n) {
        fs::path target =
            fs::path(folder) / (base + (n > 1 ? "-" + std::to_string(n) : "") + ".pdf");
        std::error_code ec;
        fs::create_hard_link(jobFile_, target, ec);
        if (ec && ec != std::errc::file_exists) {  // another file system
            ec.clear();
            fs::copy_file(jobFile_, target, fs::copy_options::none, ec);
        }
        if (!ec) {
            lastOutput_ = target.string();
            return true;
        }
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
    if (!Cups(&why)) {
        lastError_ = "The print server's client library cannot be loaded: " + why;
        return false;
    }
    // One request on a connection whose every wait is bounded: the
    // library's own job calls ask again on a connection that waits a minute.
    CupsConnection server;
    if (!server.Get()) {
        lastError_ = server.LastError();
        return false;
    }
    const CupsLibrary& c = *server.Library();
    char uri[1024];
    c.httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost",
                       c.ippPort(), "/printers/%s", deviceName_.c_str());
    const std::string title = FileNamePart(documentName_);
    ipp_t* request = c.ippNewRequest(IPP_OP_PRINT_JOB);
    c.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    c.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                   c.cupsUser());
    c.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, title.c_str());
    c.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr,
                   "application/pdf");
    const std::string printerUri = uri;
    const std::string resource = printerUri.substr(printerUri.find("/printers/"));
    ipp_t* answer = c.cupsDoFileRequest(server.Get(), request, resource.c_str(), jobFile_.c_str());
    const bool sent =
        answer && !server.TimedOut() && c.cupsLastError() <= IPP_STATUS_OK_CONFLICTING;
    if (answer) c.ippDelete(answer);
    if (!sent) lastError_ = server.LastError();
    return sent;
}

Printer& CurrentPrinter() {
    static Printer printer;
    return printer;
}

}  // namespace print
