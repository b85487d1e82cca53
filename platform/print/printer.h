// Printers: the installed printers from CUPS and the print job. A Printer
// draws pages in twips with the Canvas operations into a PDF, which EndDoc
// sends to the chosen CUPS printer or, for the file printer, writes into a
// folder. The print preview and the cut-sheet viewers print through it.
#pragma once

#include <cairo.h>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/draw/canvas.h"

namespace print {

// Where jobs go without a print server. The folder comes from the settings.
struct PrintConfig {
    // When set, the file printer is the default printer and writes here.
    std::string fileFolder;
    // Where the file printer writes when fileFolder is empty (used when no
    // print server exists); empty means no file printer then.
    std::string fallbackFolder;
};

// Whether the file printer has a folder to write to.
bool HasFileFolder(const PrintConfig& config);

// Device name of the file printer in printer lists.
inline constexpr const char* kFilePrinterName = "PDF File";

// What one read of the print server found.
struct CupsPrinters {
    std::vector<std::string> names;
    std::string defaultName;
};

// Device names of the CUPS printers, then the file printer when it has a
// folder. No reachable print server gives no CUPS names, at once.
std::vector<std::string> InstalledPrinters(const PrintConfig& config);
std::vector<std::string> InstalledPrinters(const PrintConfig& config, const CupsPrinters& found);
// The file printer when fileFolder is set, else the CUPS default printer,
// else the first one, else the file printer when it has a folder, else "".
std::string DefaultPrinterName(const PrintConfig& config);
std::string DefaultPrinterName(const PrintConfig& config, const CupsPrinters& found);

// The user's own default printer as his environment (LPDEST, PRINTER) or
// his and the machine's printer options files name it, read without the
// printing library; "" when none does. The server's default is not asked.
std::string UsersDefaultPrinter();

// The print server's printers read on a worker, so that a form shows its
// printer list without waiting for the server to answer. A read ends a few
// seconds after it began, whatever the server does.
class PrinterList {
  public:
    using Reader = std::function<CupsPrinters()>;
    // Starts `read` on a worker; std::system_error when no thread can start.
    using Starter = std::function<std::future<CupsPrinters>(const Reader& read)>;
    explicit PrinterList(Reader read, Starter start = OnWorker);
    // A read under way is not waited for: it ends on its own, so `read`
    // must outlive it.
    ~PrinterList();
    PrinterList(const PrinterList&) = delete;
    PrinterList& operator=(const PrinterList&) = delete;

    // Starts a read on a worker, unless one is under way; reads at once
    // when no worker can be started.
    void Refresh();
    // Refresh, unless the last read started less than `age` ago: a form
    // opened again and again asks the server once in that time.
    void RefreshWhenOlder(std::chrono::steady_clock::duration age);
    // What the last read that finished found, without waiting; none before
    // the first has finished.
    std::optional<CupsPrinters> Ready();
    // What the read under way finds, waited for; without one, what the last
    // read found; without any, a read made now.
    CupsPrinters Await();

    // `read` on a thread of its own; the program's end stops its exchange
    // with the server and waits for the thread.
    static std::future<CupsPrinters> OnWorker(const Reader& read);

  private:
    void Harvest();
    Reader read_;
    Starter start_;
    std::mutex mutex_;
    std::future<CupsPrinters> running_;
    std::optional<CupsPrinters> last_;
    std::optional<std::chrono::steady_clock::time_point> started_;
};

// The program's list of the CUPS printers.
PrinterList& ServerPrinters();

// Values as the language numbers them.
enum PrinterOrientation { vbPRORPortrait = 1, vbPRORLandscape = 2 };
enum PrinterPaperSize { vbPRPSLetter = 1, vbPRPSLegal = 5, vbPRPSA4 = 9 };

class CupsConnection;

// The paper a print server's printer prints on, in points: its size and its
// unprintable margins.
struct Media {
    std::string keyword;  // its name in the printing protocol
    double width = 0, height = 0;
    double left = 0, right = 0, top = 0, bottom = 0;
    bool marginsKnown = false;
};

// The paper size of a media name of the printing protocol
// ("iso_a4_210x297mm", "na_letter_8.5x11in"); none when it names no size.
std::optional<Media> MediaNamed(const std::string& keyword);

// Where a page of `width` x `height` points goes on `paper` (turned as the
// page is): scaled down, never up, into its printable area, centred across
// and at its top.
struct Placement {
    double pageWidth, pageHeight;  // the paper, turned as the page
    double x, y, scale;
};
Placement PlaceOn(const Media& paper, double width, double height);

class Printer : public draw::Canvas {
  public:
    // `server` is the list a printer is chosen from.
    explicit Printer(PrintConfig config = {}, PrinterList& server = ServerPrinters());
    ~Printer() override;

    void Configure(const PrintConfig& config);
    const PrintConfig& Config() const { return config_; }

    // The printer jobs go to; chosen on first use: the file printer when the
    // settings name its folder, else the user's own default printer, else
    // from the last read of the server's list (waited for when none has
    // finished).
    const std::string& DeviceName() const;
    // Whether DeviceName is known without asking the print server.
    bool DeviceKnown() const {
        return deviceChosen_ || !config_.fileFolder.empty() || !UsersDefaultPrinter().empty();
    }
    // Makes the printer of that name (any case) current: the user's own
    // default printer without the server's list, any other when the list
    // names it (waited for when not read yet); false and no change when
    // there is none, or it is the file printer without a folder.
    bool SelectPrinter(const std::string& deviceName);
    // The paper the current job is drawn for, when its printer named it.
    const std::optional<Media>& JobMedia() const { return media_; }

    // Page set-up; a change during a job applies from the next page.
    int Orientation() const { return orientation_; }
    void SetOrientation(int orientation);
    void SetPaperSize(int paperSize);
    // Page size in twips (the language's Printer.Width and Height).
    double Width() const;
    double Height() const;
    int PixelWidth() const override;
    int PixelHeight() const override;

    // Title of the job (CUPS job name, file printer's file name).
    void SetDocumentName(const std::string& name) { documentName_ = name; }

    int Page() const { return page_; }  // page being drawn, from 1
    bool JobStarted() const { return surface_ != nullptr; }
    void NewPage();
    // Ends the job and sends it; false (with LastError) when it could not be
    // delivered. A job with nothing drawn sends nothing.
    bool EndDoc();
    void KillDoc();  // drops the job
    // The file the file printer wrote at the last EndDoc (empty when it
    // wrote none), and the last delivery error.
    const std::string& LastOutput() const { return lastOutput_; }
    const std::string& LastError() const { return lastError_; }

  protected:
    cairo_t* Context() override;
    double ExtentX() const override;
    double ExtentY() const override;

  private:
    void StartDoc();
    void CloseSurface();
    void PageSizePoints(double& w, double& h) const;
    // The PDF page for the page set-up, and the drawing placed on it.
    void StartPage(bool first);
    void AskMedia();
    bool DeliverToFolder(const std::string& folder);
    bool DeliverToCups();
    void EndExchange();

    PrintConfig config_;
    PrinterList* server_;
    mutable std::string deviceName_;
    mutable bool deviceChosen_ = false;
    int orientation_ = vbPRORPortrait;
    int paperSize_ = vbPRPSLetter;
    std::string documentName_;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
    std::string jobFile_;
    std::string jobFileWhy_;  // why no job file could be made
    int page_ = 1;
    std::string lastOutput_;
    std::string lastError_;
    // The job's one bounded exchange with the print server: its paper asked
    // as the job starts, the job sent at its end.
    std::unique_ptr<CupsConnection> connection_;
    std::optional<Media> media_;
    std::string mediaWhy_;  // why the paper could not be asked
};

// The program's current printer (the language's Printer object).
Printer& CurrentPrinter();

}  // namespace print
