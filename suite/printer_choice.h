// The printer list of a form that prints (Hubara's preview, the heavy-glass
// cut-sheet viewer, the 3-D viewer), filled one way: from the print
// server's last read, asked again only when that read is half a minute old,
// so that a form opened again and again does not wait for the server each
// time. Only opening the list and printing wait for a read
// (print::Printer::DeviceName), and that wait is bounded.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "platform/forms/controls.h"
#include "platform/print/printer.h"

namespace suite {

class PrinterChoice {
  public:
    static constexpr std::chrono::seconds kAge{30};

    // Opening the list (focus or a click) waits for a read not yet shown.
    explicit PrinterChoice(forms::ComboBox& list,
                           print::PrinterList& server = print::ServerPrinters());
    ~PrinterChoice();
    PrinterChoice(const PrinterChoice&) = delete;
    PrinterChoice& operator=(const PrinterChoice&) = delete;

    // Lists the last read at once, asking the server again when it is old.
    // Before any read has finished, the list holds the printer in use when
    // that is known without the server, else the user's own default
    // (print::UsersDefaultPrinter), else nothing until it is opened.
    void Fill();
    // As Fill, but the server is not asked now: a form whose opening must
    // not pay for the printing library's load. Under an event loop the list
    // is read on a helper once the form has stood a moment, and shown.
    void FillUnread();
    // Shows a read that finished since Fill, without waiting.
    void ShowWhenReady();
    // Shows the read under way, waited for, unless one is shown already.
    void Await();

  private:
    void Show(const std::optional<print::CupsPrinters>& found);

    void StopTimer();

    forms::ComboBox& list_;
    print::PrinterList& server_;
    bool listed_ = false;  // the list shows a read of the server
    int timer_ = -1;       // the idle read's, then the wait for its answer
};

// Sends the current printer's job and tells the dealer what came of it, with
// `what` ("The cut sheet") and the printer: the cause when the job was not
// delivered (false), the file when the file printer wrote it.
bool EndPrintJob(const std::string& what);

}  // namespace suite
