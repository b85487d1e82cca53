#include "suite/printer_choice.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <functional>
#include <utility>
#include <vector>

#include "platform/basic/error.h"
#include "platform/basic/text.h"
#include "platform/forms/host.h"

namespace suite {

namespace {

// How long a form stands before its printers are read, and how often a read
// under way is looked at for the list.
constexpr std::chrono::milliseconds kIdle{1000};
constexpr std::chrono::milliseconds kLook{100};

timespec Spec(std::chrono::milliseconds ms) {
    return {.tv_sec = static_cast<time_t>(ms.count() / 1000),
            .tv_nsec = static_cast<long>(ms.count() % 1000) * 1000000L};
}

// A timer the event loop watches: `fired` runs after `first`, then every
// `every` (0: once). -1 when there is no event loop or no timer.
int StartTimer(std::chrono::milliseconds first, std::chrono::milliseconds every,
               std::function<void()> fired) {
    forms::Host& h = forms::host();
    if (!h.HasEventLoop()) return -1;
    const int fd = ::timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC | TFD_NONBLOCK);
    if (fd < 0) return -1;
    const itimerspec when{.it_interval = Spec(every), .it_value = Spec(first)};
    if (::timerfd_settime(fd, 0, &when, nullptr) != 0) {
        ::close(fd);
        return -1;
    }
    h.WatchDescriptor(fd, [fd, fired = std::move(fired)] {
        std::uint64_t ticks = 0;
        if (::read(fd, &ticks, sizeof ticks) != sizeof ticks) return;
        fired();
    });
    return fd;
}

void EndTimer(int& fd) {
    if (fd < 0) return;
    forms::host().WatchDescriptor(fd, nullptr);
    ::close(fd);
    fd = -1;
}

}  // namespace

PrinterChoice::PrinterChoice(forms::ComboBox& list, print::PrinterList& server)
    : list_(list), server_(server) {
    list_.GotFocus = [this] { Await(); };
    list_.MouseDown = [this](int, int, double, double) { Await(); };
}

PrinterChoice::~PrinterChoice() { StopTimer(); }

void PrinterChoice::StopTimer() { EndTimer(timer_); }

void PrinterChoice::FillUnread() {
    StopTimer();
    Show(server_.Ready());
    timer_ = StartTimer(kIdle, kLook, [this, asked = false]() mutable {
        if (!std::exchange(asked, true)) server_.RefreshWhenOlder(kAge);
        ShowWhenReady();
        if (listed_) StopTimer();
    });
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
    if (listed_) return;
    StopTimer();
    Show(server_.Await());
}

void PrinterChoice::Show(const std::optional<print::CupsPrinters>& found) {
    listed_ = found.has_value();
    basic::IgnoringErrors([&] {
        print::Printer& printer = print::CurrentPrinter();
        list_.Clear();
        if (found) {
            const std::vector<std::string> names =
                print::InstalledPrinters(printer.Config(), *found);
            // The list as far as the server gave it, and the dealer's own
            // printer when the server named none (it did not answer).
            const std::string& current = printer.DeviceName();
            if (found->names.empty() && !current.empty() &&
                std::none_of(names.begin(), names.end(), [&](const std::string& name) {
                    return basic::EqualsNoCase(name, current);
                }))
                list_.AddItem(current);
            for (const std::string& name : names) list_.AddItem(name);
            list_.SetText(current);
            return;
        }
        // Unread: the printer in use when it is known, else the user's own
        // default as his settings name it, until the list is read.
        const std::string name =
            printer.DeviceKnown() ? printer.DeviceName() : print::UsersDefaultPrinter();
        if (name.empty()) return;
        list_.AddItem(name);
        list_.SetText(name);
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
