// The dealer's whole path from the main menu to the saved cut sheet, on the
// delivered sample catalogue: the door-and-inline picture and its popup,
// the entries and options, Price, Print Cut Sheet and Save as PDF, run as a
// scenario on the script host. The path is timed from the moment the main
// menu shows to the end of the scenario (the start before it and the
// teardown after it are left out). Its floor, measured in the same iterations, is writing
// the saved document's page pictures alone into a PDF; "ratio" is path
// time over floor time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "main/shell/hubara_program.h"
#include "main/shell/splash.h"
#include "main/state/shared_variables.h"
#include "main/state/testing/program_folder_fixture.h"
#include "main/state/unit_dbase.h"
#include "pdf/picture_pages.h"
#include "platform/forms/script_host.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

std::string DealerPath(const std::string& pdf) {
    return "click Command1\n"
           "mouse I(3) down 10 10\n"
           "click popFhd035f\n"
           "answer \"Enter Level Opening\" -> 50\n"
           "type txtDoorWidth 30\n"
           "type cmbUnitHeight 70.9375\n"
           "click optFramed\n"
           "pick cmbColors Silver\n"
           "pick DrGlass1 Clear\n"
           "pick DrBead 1/4\n"
           "focus PnGlass1\n"
           "pick PnGlass1 Clear\n"
           "click Price\n"
           "answer \"Save to Quote database?\" -> No\n"
           "click Command1\n"
           "file " +
           pdf +
           "\n"
           "click mnuPDFSave\n";
}

// Notes when the main menu first shows.
class TimedHost : public forms::ScriptHost {
  public:
    using ScriptHost::ScriptHost;
    void ShowModeless(forms::Form& f) override {
        if (f.Name() == "Config" && !menuShown) menuShown = Clock::now();
        ScriptHost::ShowModeless(f);
    }
    std::optional<Clock::time_point> menuShown;
};

// Runs the scenario of Hubara; the time from the main menu to its end, or
// nothing when it did not run through.
std::optional<double> RunFromMenu(const std::string& scenario) {
    std::ostringstream out, err;
    std::optional<double> seconds;
    {
        TimedHost host(out);
        forms::ScopedHost scope(host);
        std::istringstream in(scenario);
        forms::ProgramSpec spec = hubara::Program();
        spec.start = [](const std::vector<std::string>&) { hubara::Start(); };
        const bool ok = host.Run(in, "bench", spec, {}, err) == 0;
        const auto end = Clock::now();
        if (ok && host.menuShown) seconds = Seconds(end - *host.menuShown);
    }
    hubara::UnitState& u = hubara::Unit();
    hubara::UnitDBase::CloseStockDb(u);
    u.ActiveForm = nullptr;
    hubara::ReleaseRunningCopy();
    return seconds;
}

// The page pictures (JPEG streams) of a written picture document, saved
// as files beside it.
std::vector<std::string> PagePictures(const std::string& pdf) {
    std::ifstream in(pdf, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string s = bytes.str();
    std::vector<std::string> files;
    for (size_t at = s.find("/Subtype /Image"); at != std::string::npos;
         at = s.find("/Subtype /Image", at + 1)) {
        const size_t length = s.find("/Length ", at) + 8;
        const size_t data = s.find("stream\r\n", at) + 8;
        files.push_back(pdf + ".page" + std::to_string(files.size() + 1) + ".jpg");
        std::ofstream(files.back(), std::ios::binary)
            << s.substr(data, std::stoul(s.substr(length)));
    }
    return files;
}

void BM_MainMenuToSavedPdf(benchmark::State& state) {
    hubara::testing::ProgramFolderFixture home;
    home.Set("General", "AutoUpdate", "False");
    home.Set("General", "UpdateSite", "127.0.0.1:1");
    const std::string pdf = home.Path("door_inline.pdf");
    const std::string path = DealerPath(pdf);
    if (!RunFromMenu(path)) {
        state.SkipWithError("the dealer path did not run through");
        return;
    }
    const std::vector<std::string> pictures = PagePictures(pdf);
    const std::string floorPdf = home.Path("floor.pdf");
    double pathTotal = 0, floorTotal = 0;
    for (auto _ : state) {
        const std::optional<double> walk = RunFromMenu(path);
        const auto t0 = Clock::now();
        pdf::WritePicturePages(pictures, floorPdf, {});
        const auto t1 = Clock::now();
        if (!walk) {
            state.SkipWithError("the dealer path did not run through");
            break;
        }
        pathTotal += *walk;
        floorTotal += Seconds(t1 - t0);
        state.SetIterationTime(*walk);
    }
    state.counters["floor_ms"] =
        benchmark::Counter(floorTotal * 1000, benchmark::Counter::kAvgIterations);
    state.counters["pages"] = static_cast<double>(pictures.size());
    state.counters["ratio"] = floorTotal > 0 ? pathTotal / floorTotal : 0;
}
BENCHMARK(BM_MainMenuToSavedPdf)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
