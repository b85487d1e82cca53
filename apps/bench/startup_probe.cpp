// Hubara's start as a dealer meets it, for the whole-process start-up
// benchmark: the same runner as the program (the desktop host loaded from its
// module), the start form painted ("start form" on its output), Continue, and
// the main menu shown and painted ("main menu"), then takes the dealer's first
// click (More Choices) and says so again ("first click") once its page is
// painted, and ends once the catalogue's check the start left running is
// settled. With QUORVEX_PROBE_HOLD_MS set it goes on taking events until
// that many milliseconds after its start, so that what the start leaves for
// later (the update site's fetch) happens within the run. Exit 0
// only when the main menu was shown and turned its page.
// With --offline first it fills the program folder and points the update
// site at a closed port first, so a fresh folder starts without a network
// (the test of the desktop start runs it so).
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "main/shell/config_menu.h"
#include "main/shell/hubara_program.h"
#include "main/shell/splash.h"
#include "main/state/settings.h"
#include "main/state/shared_variables.h"
#include "main/state/unit_dbase.h"
#include "platform/forms/form.h"
#include "platform/forms/host.h"
#include "platform/qt/run.h"
#include "platform/sys/program_folder.h"

int main(int argc, char** argv) {
    const auto started = std::chrono::steady_clock::now();
    // A message box would wait for a person: such a run ends unfinished.
    alarm(60);
    if (argc > 1 && std::string(argv[1]) == "--offline") {
        sys::EnsureProgramFolder();
        const std::string settings = hubara::modINI::SettingsPathFor(sys::ProgramFolder());
        hubara::modINI::WriteSetting("General", "UpdateSite", "127.0.0.1:1", settings);
        hubara::modINI::WriteSetting("General", "AutoUpdate", "False", settings);
        argv[1] = argv[0];
        --argc, ++argv;
    }
    forms::ProgramSpec spec = hubara::Program();
    spec.start = [started](const std::vector<std::string>&) {
        hubara::Start();
        const auto& open = forms::host().OpenForms();
        auto* splash = open.empty() ? nullptr : dynamic_cast<hubara::frmSplash1*>(open.front());
        if (!splash) std::_Exit(2);
        // The start form painted, as the dealer sees it before he clicks.
        forms::host().DoEvents();
        std::fputs("start form\n", stdout);
        std::fflush(stdout);
        splash->Command1.UserClick();
        if (!dynamic_cast<hubara::Config*>(forms::host().ActiveForm())) std::_Exit(2);
        forms::host().DoEvents();
        // The main menu is painted: the benchmark takes its first time here.
        std::fputs("main menu\n", stdout);
        std::fflush(stdout);
        auto* menu = dynamic_cast<hubara::Config*>(forms::host().ActiveForm());
        menu->Command1.UserClick();
        forms::host().DoEvents();
        std::fputs("first click\n", stdout);
        std::fflush(stdout);
        const bool turned = menu->CurrentPage == 2;
        // The page turn does not wait for the catalogue's check: the run
        // ends once the check is settled, so its processor time counts.
        while (hubara::Unit().StockCheckUnderWay) {
            pollfd done{hubara::Unit().StockCheckUnderWay->Descriptor(), POLLIN, 0};
            ::poll(&done, 1, 100);
            forms::host().DoEvents();
        }
        const char* hold = std::getenv("QUORVEX_PROBE_HOLD_MS");
        const auto until = started + std::chrono::milliseconds(hold ? std::atol(hold) : 0);
        while (std::chrono::steady_clock::now() < until) {
            ::poll(nullptr, 0, 10);
            forms::host().DoEvents();
        }
        hubara::ReleaseRunningCopy();
        std::_Exit(turned ? 0 : 2);
    };
    return qthost::RunProgram(argc, argv, spec, hubara::PrepareDesktopStart);
}
