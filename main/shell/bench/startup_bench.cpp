// Start-up of Hubara to the main menu, headless, on the delivered sample
// catalogue: the start form's load (settings, running-copy lock, folders,
// stock database and its tables, update comparison, price-table date
// check), Continue, and the main menu with its first picture page.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "main/shell/config_menu.h"
#include "main/shell/hubara_program.h"
#include "main/shell/splash.h"
#include "main/shell/tests/startup_fixtures.h"
#include "main/state/settings.h"
#include "main/state/shared_variables.h"
#include "main/state/unit_dbase.h"
#include "platform/forms/host.h"
#include "platform/forms/testing/test_host.h"

namespace {

void StartToMainMenu(benchmark::State& state, const std::string& updateSite,
                     const std::string& published) {
    hubara::testing::ProgramFolderFixture home;
    hubara::testing::LocalHttpServer server;
    if (!published.empty()) server.Serve("/updates/Update.txt", published + "\r\n");
    home.Set("General", "UpdateSite", updateSite.empty() ? server.Host() : updateSite);
    home.Set("General", "AutoUpdate", "False");
    forms::SetRegistry(&hubara::Forms());
    int messages = 0;
    for (auto _ : state) {
        {
            // A start that shows a message is not the start being measured.
            forms::testing::TestHost host;
            host.AnswerOthers(forms::vbOK);
            forms::ScopedHost scope(host);
            hubara::Start();
            auto* splash = dynamic_cast<hubara::frmSplash1*>(host.OpenForms().front());
            splash->Command1.UserClick();
            auto* menu = dynamic_cast<hubara::Config*>(host.ActiveForm());
            benchmark::DoNotOptimize(menu);
            messages += host.Count(forms::testing::HostCall::Kind::MsgBox);
            state.PauseTiming();
            hubara::UnitState& u = hubara::Unit();
            hubara::UnitDBase::CloseStockDb(u);
            u.ActiveForm = nullptr;
            hubara::ReleaseRunningCopy();
        }
        state.ResumeTiming();
    }
    forms::SetRegistry(nullptr);
    if (messages) state.SkipWithError("the start showed a message");
}

// No update site reachable (the connection is refused at once).
void BM_StartupOffline(benchmark::State& state) { StartToMainMenu(state, "127.0.0.1:1", ""); }
// A local update site that publishes the installed release.
void BM_StartupWithUpdateSite(benchmark::State& state) { StartToMainMenu(state, "", "12/01/26"); }

}  // namespace

BENCHMARK(BM_StartupOffline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupWithUpdateSite)->Unit(benchmark::kMillisecond);
