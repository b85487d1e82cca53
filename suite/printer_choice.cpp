#include "suite/printer_choice.h"

#include "platform/basic/error.h"
#include "platform/forms/host.h"

namespace suite {

PrinterChoice::PrinterChoice(forms::ComboBox& list, print::PrinterList& server)
    : list_(list), server_(server) {
    list_.GotFocus = [this] { Await(); };
    list_.MouseDown = [this](int, int, double, double) { Await(); };
}

void PrinterChoice::Fill() {
    server_.RefreshWhenOlder(kAge);
    // Never waited for here: the pages, the PDF and the mail do not need it.
    Show(server_.Ready());
}

void PrinterChoice::ShowWhenReady() {
    if (listed_) return;
    if (const std::optional<print::CupsPrinters> found = server_.Ready()) Show(found);
}

void PrinterChoice::Await() {
    if (!listed_) Show(server_.Await());
}

void PrinterChoice::Show(const std::optional<print::CupsPrinters>& found) {
    listed_ = found.has_value();
    basic::IgnoringErrors([&] {
        print::Printer& printer = print::CurrentPrinter();
        list_.Clear();
        if (found) {
            for (const std::string& name : print::InstalledPrinters(printer.Config(), *found))
                list_.AddItem(name);
        } else if (printer.DeviceKnown()) {
            list_.AddItem(printer.DeviceName());
        }
        if (found || printer.DeviceKnown()) list_.SetText(printer.DeviceName());
    });
}

bool EndPrintJob(const std::string& what) {
    print::Printer& printer = print::CurrentPrinter();
    const bool sent = printer.EndDoc();
    forms::host().SetMousePointer(forms::vbDefault);
    if (!sent) {
        forms::MsgBox(
            what + " could not be printed on " + printer.DeviceName() + ": " + printer.LastError(),
            forms::vbCritical, "Print");
    } else if (printer.DeviceName() == print::kFilePrinterName && !printer.LastOutput().empty()) {
        // No paper came out: the dealer is told where to find the pages.
        forms::MsgBox(what + " was saved as " + printer.LastOutput() + ".", forms::vbInformation,
                      "Print");
    }
    return sent;
}

}  // namespace suite
