#include "suite/printer_choice.h"

#include "platform/basic/error.h"

namespace suite {

PrinterChoice::PrinterChoice(forms::ComboBox& list, print::PrinterList& server)
    : list_(list), server_(server) {
    list_.GotFocus = [this] { Await(); };
    list_.MouseDown = [this](int, int, double, double) { Await(); };
}

void PrinterChoice::Fill() {
    server_.RefreshWhenOlder(kAge);
    std::optional<print::CupsPrinters> found = server_.Ready();
    if (!found) {
        bool known = false;
        basic::IgnoringErrors([&] { known = print::CurrentPrinter().DeviceKnown(); });
        if (!known) found = server_.Await();
    }
    Show(found);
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

}  // namespace suite
