// Hubara's start measured as a dealer pays it: the whole process (exec,
// library loading, Qt, the start form, Continue, the main menu painted) on
// the delivered catalogue and on one ten times larger, beside a bare Qt
// program that shows one window with a line of text. Each iteration runs
// the three in turn, so the ratio and the difference hold on a busy
// machine. The headless scenario run is measured beside a bare program the
// same way.
//
//   build/bench/startup_process_bench --benchmark_repetitions=5
//       --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "main/state/settings.h"
#include "main/state/unit_dbase.h"
#include "platform/db/connection.h"
#include "platform/db/testing/delivered_signing_key.h"
#include "platform/sys/testing/temp_folder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Run {
    double ms = 0;
    double peakMiB = 0;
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

// One run of `argv` with QUORVEX_HOME set to `home`, output thrown away;
// its time is up to its first output (the probe's main menu painted) or its
// end, whichever comes first.
Run Spawn(const std::vector<std::string>& argv, const std::string& home) {
    std::vector<std::string> env = EnvironmentFor(home);
    std::vector<char*> args, envp;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], 1);
    Run run;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const bool spawned =
        posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data()) == 0;
    close(output[1]);
    if (spawned) {
        char first = 0;
        const bool said = read(output[0], &first, 1) == 1;
        run.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count();
        // The rest is read away, so the program never blocks on its output.
        for (char rest[512]; said && read(output[0], rest, sizeof rest) > 0;) {
        }
        int status = 0;
        rusage usage{};
        if (wait4(pid, &status, 0, &usage) == pid) {
            run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
        }
    }
    close(output[0]);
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
// wait for; `tenfold` rebuilds its catalogue ten times larger.
class Home {
  public:
    explicit Home(bool tenfold) {
        fs::copy(QUORVEX_SHARE_DIR, folder_.path(), fs::copy_options::recursive);
        const std::string settings = hubara::modINI::SettingsPathFor(folder_.path());
        hubara::modINI::WriteSetting("General", "UpdateSite", "127.0.0.1:1", settings);
        hubara::modINI::WriteSetting("General", "AutoUpdate", "False", settings);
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

struct Totals {
    double ms = 0, floorMs = 0, mib = 0, floorMib = 0, extraMs = 0, extraMib = 0;
};

void Report(benchmark::State& state, const Totals& t, bool withExtra) {
    using benchmark::Counter;
    state.counters["floor_ms"] = Counter(t.floorMs, Counter::kAvgIterations);
    state.counters["ratio"] = t.floorMs > 0 ? t.ms / t.floorMs : 0;
    state.counters["peak_MiB"] = Counter(t.mib, Counter::kAvgIterations);
    state.counters["floor_peak_MiB"] = Counter(t.floorMib, Counter::kAvgIterations);
    if (!withExtra) return;
    state.counters["tenfold_added_ms"] = Counter(t.extraMs, Counter::kAvgIterations);
    state.counters["tenfold_added_MiB"] = Counter(t.extraMib, Counter::kAvgIterations);
}

const Home& DeliveredHome() {
    static const Home home(false);
    return home;
}
const Home& TenfoldHome() {
    static const Home home(true);
    return home;
}

void BM_StartToMainMenu(benchmark::State& state) {
    const Home &delivered = DeliveredHome(), &tenfold = TenfoldHome();
    const std::vector<std::string> probe{Helper("startup_probe")}, bare{Helper("bare_window")};
    // Nothing is kept from one start for the next: the first start on a
    // catalogue costs what every later one does.
    static const Run firstDelivered = Spawn(probe, delivered.path()),
                     firstTenfold = Spawn(probe, tenfold.path());
    state.counters["first_start_ms"] = firstDelivered.ms;
    state.counters["tenfold_first_start_ms"] = firstTenfold.ms;
    Totals t;
    for (auto _ : state) {
        const Run a = Spawn(probe, delivered.path());
        const Run b = Spawn(probe, tenfold.path());
        const Run f = Spawn(bare, delivered.path());
        if (!a.ok || !b.ok || !f.ok) {
            state.SkipWithError("a start did not reach the main menu (see its messages)");
            break;
        }
        state.SetIterationTime(a.ms / 1000.0);
        t.ms += a.ms, t.floorMs += f.ms, t.mib += a.peakMiB, t.floorMib += f.peakMiB;
        t.extraMs += b.ms - a.ms, t.extraMib += b.peakMiB - a.peakMiB;
    }
    Report(state, t, true);
}

// A scenario that only starts the program and reads one field.
void BM_ScriptRun(benchmark::State& state) {
    static const Home delivered(false);
    sys::testing::TempFolder scenarios;
    const std::string scenario = scenarios.Write("start.txt", "print-state InHouse\n");
    const std::vector<std::string> run{std::string(QUORVEX_BINARY_DIR) + "/bin/hubara", "--script",
                                       scenario},
        bare{Helper("bare_program")};
    Totals t;
    for (auto _ : state) {
        const Run a = Spawn(run, delivered.path());
        const Run f = Spawn(bare, delivered.path());
        if (!a.ok || !f.ok) {
            state.SkipWithError("the scenario run failed");
            break;
        }
        state.SetIterationTime(a.ms / 1000.0);
        t.ms += a.ms, t.floorMs += f.ms, t.mib += a.peakMiB, t.floorMib += f.peakMiB;
    }
    Report(state, t, false);
}

}  // namespace

BENCHMARK(BM_StartToMainMenu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ScriptRun)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
