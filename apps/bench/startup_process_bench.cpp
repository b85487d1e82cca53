// Hubara's start measured as a dealer pays it: the whole process (exec,
// library loading, Qt, the start form painted, Continue, the main menu
// painted, the dealer's first click answered) on the delivered catalogue and
// on one ten times larger, the delivered one on a single processor too, and
// against an update site that takes the connection and never answers, beside
// a bare Qt program that shows one window with a line of text; the
// heavy-glass programs to their product form beside the same window. Each
// iteration runs them in turn, so the ratio and the difference hold on a
// busy machine. The headless scenario run is measured beside the program
// loaded and ended the same way. Peaks and processor times are each child's
// own.
//
//   build/bench/startup_process_bench --benchmark_repetitions=5
//       --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "main/state/settings.h"
#include "main/state/unit_dbase.h"
#include "platform/db/connection.h"
#include "platform/db/testing/delivered_signing_key.h"
#include "platform/print/testing/print_server.h"
#include "platform/sys/testing/local_http_server.h"
#include "platform/sys/testing/loopback_listener.h"
#include "platform/sys/testing/one_processor.h"
#include "platform/sys/testing/temp_folder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Run {
    std::vector<double> lines;  // to each line of output (the probes say what they reached)
    double ms = 0;              // to the first line (the probe's main menu), else to the end
    double lastMs = 0;   // to the last line (the probe's first click answered), else the same
    double peakMiB = 0;  // the child's own, as peak_run reports it
    double cpuMs = 0;    // the child's user and system time, all its threads
    std::chrono::steady_clock::time_point started;
    bool ok = false;
};

std::vector<std::string> EnvironmentFor(const std::string& home) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        if (entry.rfind("QUORVEX_HOME=", 0) == 0 || entry.rfind("QT_QPA_PLATFORM=", 0) == 0)
            continue;
        env.push_back(entry);
    }
    env.push_back("QUORVEX_HOME=" + home);
    env.push_back("QT_QPA_PLATFORM=offscreen");
    return env;
}

std::string Helper(const char* program);

double Ms(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// One run of `argv` with QUORVEX_HOME set to `home`, output thrown away,
// started by peak_run, which reports the child's own peak memory (a child
// started from this process would count this process's tables in its
// peak) and when it started it. The times are from that start to the
// child's first and last line of output, or to its end when it writes none.
Run Spawn(const std::vector<std::string>& argv, const std::string& home) {
    std::vector<std::string> env = EnvironmentFor(home);
    const std::string launcher = Helper("peak_run");
    std::vector<char*> args{const_cast<char*>(launcher.c_str())}, envp;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    int output[2], report[2];
    if (pipe2(output, O_CLOEXEC) != 0) return {};
    if (pipe2(report, O_CLOEXEC) != 0) {
        close(output[0]), close(output[1]);
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], 1);
    posix_spawn_file_actions_adddup2(&actions, report[1], 3);
    Run run;
    pid_t pid = 0;
    const bool spawned =
        posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data()) == 0;
    close(output[1]);
    close(report[1]);
    if (spawned) {
        using Clock = std::chrono::steady_clock;
        std::vector<Clock::time_point> lines;
        // Read to the end, so the program never blocks on its output.
        for (char chunk[512];;) {
            const ssize_t n = read(output[0], chunk, sizeof chunk);
            if (n <= 0) break;
            const Clock::time_point now = Clock::now();
            lines.insert(lines.end(), std::count(chunk, chunk + n, '\n'), now);
        }
        const Clock::time_point end = Clock::now();
        char line[128] = {};
        const ssize_t n = read(report[0], line, sizeof line - 1);
        long long startNs = 0;
        long peakKiB = 0;
        long long cpuUs = 0;
        int code = -1;
        int status = 0;
        if (waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
            n > 0 &&
            std::sscanf(line, "%lld %ld %lld %d", &startNs, &peakKiB, &cpuUs, &code) == 4) {
            const Clock::time_point started{std::chrono::nanoseconds(startNs)};
            run.started = started;
            for (const Clock::time_point& line : lines) run.lines.push_back(Ms(line - started));
            run.ms = run.lines.empty() ? Ms(end - started) : run.lines.front();
            run.lastMs = run.lines.empty() ? Ms(end - started) : run.lines.back();
            run.peakMiB = static_cast<double>(peakKiB) / 1024.0;
            run.cpuMs = static_cast<double>(cpuUs) / 1000.0;
            run.ok = code == 0;
        }
    }
    close(output[0]);
    close(report[0]);
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

std::string Helper(const char* program) {
    return std::string(QUORVEX_BINARY_DIR) + "/libexec/" + program;
}

// Rows of the catalogue's large tables copied nine times more.
std::string TenfoldSql() {
    const char* k = "WITH RECURSIVE k(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM k WHERE n < 9) ";
    std::string sql;
    for (const char* table :
         {"PriceTable", "PriceTable1", "Stock_Sizes", "Stock_Sizes1", "ContractPrice"})
        sql += std::string(k) + "INSERT INTO " + table + " SELECT " + table + ".* FROM " + table +
               ", k;\n";
    sql += std::string(k) +
           "INSERT INTO GlassPrices (GlassName, Price, Unit) SELECT GlassName, Price, Unit FROM "
           "GlassPrices, k;\n";
    return sql;
}

// A program folder from the delivered template, with no update site to
// wait for, or with `site` as its update site and automatic updating on (a
// fresh settings file's default); `tenfold` rebuilds its catalogue ten
// times larger.
class Home {
  public:
    explicit Home(bool tenfold, const std::string& site = "") {
        fs::copy(QUORVEX_SHARE_DIR, folder_.path(), fs::copy_options::recursive);
        const std::string settings = hubara::modINI::SettingsPathFor(folder_.path());
        hubara::modINI::WriteSetting("General", "UpdateSite", site.empty() ? "127.0.0.1:1" : site,
                                     settings);
        hubara::modINI::WriteSetting("General", "AutoUpdate", site.empty() ? "False" : "True",
                                     settings);
        if (!tenfold) return;
        std::vector<std::string> scripts;
        for (const auto& e :
             fs::directory_iterator(std::string(QUORVEX_SOURCE_DIR) + "/data/sql/stock"))
            if (e.path().extension() == ".sql") scripts.push_back(e.path().string());
        std::sort(scripts.begin(), scripts.end());
        scripts.push_back(folder_.Write("tenfold.sql", TenfoldSql()));
        db::BuildDatabase(folder_ / hubara::UnitDBase::kStockDbFile, scripts,
                          hubara::UnitDBase::DatabasePassword(folder_.path()),
                          &db::testing::DeliveredSigningKey());
    }
    const std::string& path() const { return folder_.path(); }

  private:
    sys::testing::TempFolder folder_;
};

// Sums over the iterations: the measured run's times (to its first line
// and to its last), its processor time and peak, the floor's the same, and
// what the tenfold catalogue added.
struct Totals {
    double formMs = 0, ms = 0, lastMs = 0, cpuMs = 0, mib = 0;
    double floorMs = 0, floorCpuMs = 0, floorMib = 0;
    double extraMs = 0, extraMib = 0;
    void Add(const Run& run, const Run& floor) {
        formMs += run.ms, lastMs += run.lastMs, cpuMs += run.cpuMs, mib += run.peakMiB;
        ms += run.lines.size() > 1 ? run.lines[1] : run.ms;
        floorMs += floor.ms, floorCpuMs += floor.cpuMs, floorMib += floor.peakMiB;
    }
};

// "ratio" is the time to the run's last line over the floor's; with
// `menuToo`, "start_form_ratio" is its first line's (the start form
// painted) and "menu_ratio" its second's (the main menu painted).
void Report(benchmark::State& state, const Totals& t, bool menuToo, bool withExtra) {
    using benchmark::Counter;
    auto avg = [](double v) { return Counter(v, Counter::kAvgIterations); };
    state.counters["floor_ms"] = avg(t.floorMs);
    state.counters["ratio"] = t.floorMs > 0 ? t.lastMs / t.floorMs : 0;
    state.counters["cpu_ms"] = avg(t.cpuMs);
    state.counters["floor_cpu_ms"] = avg(t.floorCpuMs);
    state.counters["cpu_ratio"] = t.floorCpuMs > 0 ? t.cpuMs / t.floorCpuMs : 0;
    state.counters["peak_MiB"] = avg(t.mib);
    state.counters["floor_peak_MiB"] = avg(t.floorMib);
    if (menuToo) {
        state.counters["start_form_ms"] = avg(t.formMs);
        state.counters["start_form_ratio"] = t.floorMs > 0 ? t.formMs / t.floorMs : 0;
        state.counters["menu_ms"] = avg(t.ms);
        state.counters["menu_ratio"] = t.floorMs > 0 ? t.ms / t.floorMs : 0;
    }
    if (!withExtra) return;
    state.counters["tenfold_added_ms"] = avg(t.extraMs);
    state.counters["tenfold_added_MiB"] = avg(t.extraMib);
}

const Home& DeliveredHome() {
    static const Home home(false);
    return home;
}
const Home& TenfoldHome() {
    static const Home home(true);
    return home;
}

// Hubara's starts on `home`, each beside the bare window, to the dealer's
// first click on the main menu answered (the manual time), to the start
// form painted (start_form_ms) and to the menu painted (menu_ms); with
// `tenfold`, what its larger catalogue adds to each start.
void TimeStarts(benchmark::State& state, const Home& home, const Home* tenfold) {
    const std::vector<std::string> probe{Helper("startup_probe")}, bare{Helper("bare_window")};
    Totals t;
    for (auto _ : state) {
        const Run a = Spawn(probe, home.path());
        const Run b = tenfold ? Spawn(probe, tenfold->path()) : a;
        const Run f = Spawn(bare, home.path());
        if (!a.ok || !b.ok || !f.ok || a.lines.size() != 3 || b.lines.size() != 3) {
            state.SkipWithError("a start did not answer its first click (see its messages)");
            break;
        }
        state.SetIterationTime(a.lastMs / 1000.0);
        t.Add(a, f);
        t.extraMs += b.lastMs - a.lastMs, t.extraMib += b.peakMiB - a.peakMiB;
    }
    Report(state, t, true, tenfold != nullptr);
}

// The delivered catalogue and the tenfold one.
void BM_StartToMainMenu(benchmark::State& state) {
    const Home &delivered = DeliveredHome(), &tenfold = TenfoldHome();
    // Nothing is kept from one start for the next: the first start on a
    // catalogue costs what every later one does.
    const std::vector<std::string> probe{Helper("startup_probe")};
    static const Run firstDelivered = Spawn(probe, delivered.path()),
                     firstTenfold = Spawn(probe, tenfold.path());
    state.counters["first_start_ms"] = firstDelivered.lastMs;
    state.counters["tenfold_first_start_ms"] = firstTenfold.lastMs;
    TimeStarts(state, delivered, &tenfold);
}

// The delivered catalogue's start, and the bare window beside it, on one
// processor of those this benchmark may use (the first): the program's
// helper threads then take their time from the main thread's, as on a
// dealer's single-core machine. The children inherit the pinning.
void BM_StartToMainMenuOnOneProcessor(benchmark::State& state) {
    const Home& delivered = DeliveredHome();
    std::optional<sys::testing::OneProcessor> one;
    try {
        one.emplace();
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    TimeStarts(state, delivered, nullptr);
    state.SetLabel("processor " + std::to_string(one->Processor()));
}

// The same start against an update site that takes the connection and
// never answers (a captive portal, a proxy, a site down behind a balancer),
// automatic updating on: nothing the dealer sees may wait for it. Each
// start runs on past the fetch's moment (kHoldMs), so its processor time
// holds the fetch's; a start whose site was never asked is an error, and
// "asked_ms" is when the site was, from the start.
void BM_StartWithAStalledUpdateSite(benchmark::State& state) {
    constexpr const char* kHoldMs = "1500";
    static sys::testing::LocalHttpServer site;
    site.Stall("/updates/Update.txt");
    static const Home home(false, site.Host());
    setenv("QUORVEX_PROBE_HOLD_MS", kHoldMs, 1);
    const std::vector<std::string> probe{Helper("startup_probe")}, bare{Helper("bare_window")};
    Totals t;
    double askedMs = 0;
    for (auto _ : state) {
        const size_t before = site.Requests().size();
        const Run a = Spawn(probe, home.path());
        const std::vector<std::string> asked = site.Requests();
        const Run f = Spawn(bare, home.path());
        if (!a.ok || !f.ok || a.lines.size() != 3) {
            state.SkipWithError("a start did not answer its first click (see its messages)");
            break;
        }
        if (asked.size() != before + 1 || asked.back() != "/updates/Update.txt") {
            state.SkipWithError("the start never asked the update site");
            break;
        }
        askedMs += Ms(site.RequestTimes().at(before) - a.started);
        state.SetIterationTime(a.lastMs / 1000.0);
        t.Add(a, f);
    }
    unsetenv("QUORVEX_PROBE_HOLD_MS");
    Report(state, t, true, false);
    state.counters["asked_ms"] = benchmark::Counter(askedMs, benchmark::Counter::kAvgIterations);
}

// A heavy-glass program's product form, from the dealer's Continue on the
// filled start form to the form painted (the manual time; "ratio" to the
// bare window's whole start), and the start to its start form painted
// ("start_form_ratio"), beside the bare window. With `stayMs` the dealer
// stays that long on the product form before the program ends, so that the
// peak holds what the program does there while he configures the unit.
void BM_StartToProductForm(benchmark::State& state, const char* probeName, int stayMs = 0) {
    const Home& delivered = DeliveredHome();
    if (stayMs > 0) setenv("QUORVEX_PROBE_STAY_MS", std::to_string(stayMs).c_str(), 1);
    const std::vector<std::string> probe{Helper(probeName), "SA"}, bare{Helper("bare_window")};
    double startForm = 0, product = 0, cpu = 0, peak = 0, floor = 0, floorCpu = 0;
    for (auto _ : state) {
        const Run a = Spawn(probe, delivered.path());
        const Run f = Spawn(bare, delivered.path());
        if (!a.ok || !f.ok || a.lines.size() != 3) {
            state.SkipWithError("a start did not reach its product form (see its messages)");
            break;
        }
        const double ms = a.lines[2] - a.lines[1];
        state.SetIterationTime(ms / 1000.0);
        startForm += a.lines[0], product += ms, cpu += a.cpuMs, peak += a.peakMiB;
        floor += f.ms, floorCpu += f.cpuMs;
    }
    using benchmark::Counter;
    auto avg = [](double v) { return Counter(v, Counter::kAvgIterations); };
    state.counters["floor_ms"] = avg(floor);
    state.counters["ratio"] = floor > 0 ? product / floor : 0;
    state.counters["start_form_ms"] = avg(startForm);
    state.counters["start_form_ratio"] = floor > 0 ? startForm / floor : 0;
    // The whole run's, the dealer's second of filling aside (it costs none).
    state.counters["cpu_ms"] = avg(cpu);
    state.counters["floor_cpu_ms"] = avg(floorCpu);
    state.counters["peak_MiB"] = avg(peak);
    unsetenv("QUORVEX_PROBE_STAY_MS");
}

// A scenario that only starts the program and reads one field, beside the
// same program loaded and ended at once (its --version), which no run of it
// can beat.
void BM_ScriptRun(benchmark::State& state) {
    const Home& delivered = DeliveredHome();
    sys::testing::TempFolder scenarios;
    const std::string scenario = scenarios.Write("start.txt", "print-state InHouse\n");
    const std::string hubara = std::string(QUORVEX_BINARY_DIR) + "/bin/hubara";
    const std::vector<std::string> run{hubara, "--script", scenario}, loaded{hubara, "--version"};
    Totals t;
    for (auto _ : state) {
        const Run a = Spawn(run, delivered.path());
        const Run f = Spawn(loaded, delivered.path());
        if (!a.ok || !f.ok) {
            state.SkipWithError("the scenario run failed");
            break;
        }
        state.SetIterationTime(a.lastMs / 1000.0);
        t.Add(a, f);
    }
    Report(state, t, false, false);
}

// Hubara's prices, cut sheet and PDF (a scenario) with a print server that
// takes the connection and never answers, beside the same run with no print
// server at all (a port nobody listens on), which refuses at once; the
// dealer has a default printer of his own, which the preview selects.
void BM_ScriptRunStalledPrintServer(benchmark::State& state) {
    const Home& delivered = DeliveredHome();
    sys::testing::TempFolder scenarios;
    const std::string scenario =
        "click Command1\nopen Fhd035f\nanswer \"Enter Level Opening\" -> 50\n"
        "type txtDoorWidth 30\ntype cmbUnitHeight 70.9375\nclick optFramed\n"
        "pick cmbColors Silver\npick DrGlass1 Clear\npick DrBead 1/4\nfocus PnGlass1\n"
        "pick PnGlass1 Clear\nclick Price\nprint lList\nanswer \"Save to Quote database?\" -> No\n"
        "click Command1\nfile " +
        scenarios / "sheet.pdf" + "\nclick mnuPDFSave\nmessages\nclick Close\n";
    const std::string script = scenarios.Write("sheet.txt", scenario);
    const std::string hubara = std::string(QUORVEX_BINARY_DIR) + "/bin/hubara";
    const std::vector<std::string> run{hubara, "--script", script};
    print::testing::PrintServer stalled(print::testing::PrintServer::Mode::Silent);
    uint16_t port = 0;
    ::close(sys::testing::ListenOnLoopback(&port));
    const std::string none = "127.0.0.1:" + std::to_string(port);
    setenv("LPDEST", "Office", 1);
    Totals t;
    for (auto _ : state) {
        setenv("CUPS_SERVER", stalled.Host().c_str(), 1);
        const Run a = Spawn(run, delivered.path());
        setenv("CUPS_SERVER", none.c_str(), 1);
        const Run f = Spawn(run, delivered.path());
        if (!a.ok || !f.ok) {
            state.SkipWithError("the scenario run failed");
            break;
        }
        state.SetIterationTime(a.lastMs / 1000.0);
        t.Add(a, f);
    }
    unsetenv("CUPS_SERVER");
    unsetenv("LPDEST");
    Report(state, t, false, false);
}

}  // namespace

BENCHMARK(BM_StartToMainMenu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_StartToMainMenuOnOneProcessor)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(BM_StartWithAStalledUpdateSite)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_StartToProductForm, swingara, "swingara_probe")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_StartToProductForm, swingara_stood, "swingara_probe", 2000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_StartToProductForm, glidara, "glidara_probe")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_StartToProductForm, axlara, "axlara_probe")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(BM_ScriptRun)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ScriptRunStalledPrintServer)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
