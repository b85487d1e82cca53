// What checking the stock catalogue's seal adds to opening it: the floor is
// opening Stock.db and reading every table whole (as the start-up's table
// load reads its tables), the measured step is the open with the seal check.
// The open alone (mostly the password's key derivation) is shown too.
// The check alone, as every heavy-glass start makes it on the file as
// delivered, against its floor, reading the file and digesting its bytes;
// the walk through every row that a file laid out anew gets is shown beside.
// The large tables a start loads (the price list and stock sizes in force,
// read by the catalogue's check) against their floor, the engine stepping
// through the same rows and handing over every field.
// On the delivered sample and on a catalogue of a real one's size (13,000
// more price rows). Prints the ratios of the medians.
#include <benchmark/benchmark.h>
#include <openssl/sha.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "main/state/unit_dbase.h"
#include "platform/db/connection.h"
#include "platform/db/loaded_table.h"
#include "platform/db/seal.h"
#include "platform/db/signing_key.h"
#include "platform/db/testing/delivered_signing_key.h"
#include "platform/sys/file_lock.h"
#include "platform/sys/testing/temp_folder.h"

namespace {

namespace fs = std::filesystem;

const sys::testing::TempFolder kScratchFolder;
// The parent of "/tmp/x/" is "/tmp/x", but that of "/tmp/x" is "/tmp". As main removes this whole
// path at the end, path() has to end in a slash. The two constants must also keep their order,
// since the second is built from the first.
const fs::path kScratch = fs::path(kScratchFolder.path()).parent_path();

std::vector<std::string> StockScripts() {
    std::vector<std::string> files;
    for (const auto& e : fs::directory_iterator(fs::path(QUORVEX_SOURCE_DIR) / "data/sql/stock"))
        files.push_back(e.path().string());
    // A directory iterator promises no order, so the names are sorted to hand the scripts to every
    // build in the same order.
    std::sort(files.begin(), files.end());
    return files;
}

// The folder of a catalogue built from the delivered scripts, with
// `extraPriceRows` copies of the first price row added.
std::string Catalogue(const std::string& name, int extraPriceRows) {
    const fs::path folder = kScratch / name;
    // The library calls a benchmark function several times, so a finished catalogue is reused.
    // Only the name is looked at: one name must always go with the same number of extra rows.
    if (fs::exists(folder / "Stock.db")) return folder.string() + "/";
    fs::create_directories(folder);
    std::vector<std::string> scripts = StockScripts();
    // Zero needs its own case, because the WHERE in the query limits only the recursive part: the
    // first row of n would still come out and add one copy.
    if (extraPriceRows > 0) {
        const fs::path more = folder / "more.sql";
        // n counts from 1 to extraPriceRows and is joined with a single price row, so 3 gives
        // three copies. The stream is a temporary that closes at the end of the statement, so the
        // script is complete on disk before BuildDatabase reads it.
        std::ofstream(more) << "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                               "WHERE i < "
                            << extraPriceRows
                            << ") INSERT INTO PriceTable SELECT p.* FROM n, (SELECT * FROM "
                               "PriceTable LIMIT 1) p;\n";
        // Added after the sorted scripts, because its INSERT copies a row that must already be in
        // PriceTable.
        scripts.push_back(more.string());
    }
    db::BuildDatabase((folder / "Stock.db").string(), scripts,
                      hubara::UnitDBase::kDefaultDatabasePassword,
                      &db::testing::DeliveredSigningKey());
    // The same rows laid out anew, no longer the signed bytes.
    fs::copy_file(folder / "Stock.db", folder / "Rebuilt.db");
    sqlite3* raw = nullptr;
    sqlite3_open((folder / "Rebuilt.db").c_str(), &raw);
    sqlite3_exec(raw, "VACUUM", nullptr, nullptr, nullptr);
    sqlite3_close(raw);
    // A file changed this instant is walked: its change might not show yet.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    // The closing slash is part of the result, as callers append "Stock.db" or "Rebuilt.db"
    // directly.
    return folder.string() + "/";
}

void CheckOnly(benchmark::State& state, const std::string& path) {
    // Starts as Missing, so a run in which no check took place is reported as an error and not as
    // a match.
    db::SealState seal = db::SealState::Missing;
    for (auto _ : state) {
        // Each round gets a new connection, so no check profits from pages an earlier one has
        // cached. Opening it is kept out of the time, because the key derivation would otherwise
        // hide the cost of the check.
        state.PauseTiming();
        db::Connection c;
        c.Open(path, db::Mode::ReadOnly, hubara::UnitDBase::kDefaultDatabasePassword);
        state.ResumeTiming();
        seal = db::CheckSeal(c, db::DeliveredCatalogueKey());
    }
    // Looks at the result of the last round. It applies to Rebuilt.db too, whose rows must still
    // match the seal though its bytes do not.
    if (seal != db::SealState::Matches) state.SkipWithError("the catalogue is not as delivered");
}

void ReadAndDigestTheFile(benchmark::State& state, const std::string& path) {
    for (auto _ : state) {
        std::string bytes;
        sys::ReadWholeFile(path, &bytes);
        unsigned char digest[SHA256_DIGEST_LENGTH];
        SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
        // Without this use of the digest the compiler could drop the hashing, and the floor would
        // come out too low.
        benchmark::DoNotOptimize(digest);
    }
}

// The open is inside the timed loop here, unlike in CheckOnly, because the result is set against
// OpenWithSealCheck, which times an open as well.
void OpenAndReadEveryTable(benchmark::State& state, const std::string& folder) {
    for (auto _ : state) {
        db::Connection c;
        c.Open(folder + "Stock.db", db::Mode::ReadOnly,
               hubara::UnitDBase::kDefaultDatabasePassword);
        db::RowSet tables =
            c.Query("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
        std::vector<std::string> names;
        // The names are gathered first, so the list query has been read to its end before the
        // tables are queried.
        for (; !tables.Eof(); tables.MoveNext()) names.push_back(tables.Fields(0).ToString());
        for (const std::string& t : names)
            benchmark::DoNotOptimize(c.Query("SELECT * FROM " + db::QuoteName(t)).RecordCount());
    }
}

const char* const kStartTables[] = {"PriceTable", "Stock_Sizes"};

void LoadStartTables(benchmark::State& state, const std::string& folder) {
    // Opened once, outside the loop, so that only the loading of the tables is timed;
    // StepStartTables does the same, which keeps the two comparable.
    db::Connection c;
    c.Open(folder + "Stock.db", db::Mode::ReadOnly, hubara::UnitDBase::kDefaultDatabasePassword);
    for (auto _ : state)
        for (const char* t : kStartTables) {
            // A new table for each load, so the cost of building and freeing its storage is
            // counted every time.
            db::LoadedTable table;
            db::ReadLoadedTable(c, std::string("SELECT * FROM ") + t, table);
            benchmark::DoNotOptimize(table.RecordCount());
        }
}

// Uses the SQLite interface directly, with no row or table objects in between, so the gap to
// LoadStartTables is what building a LoadedTable costs.
void StepStartTables(benchmark::State& state, const std::string& folder) {
    sqlite3* db = nullptr;
    sqlite3_open_v2((folder + "Stock.db").c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX,
                    nullptr);
    for (auto _ : state)
        for (const char* t : kStartTables) {
            sqlite3_stmt* s = nullptr;
            sqlite3_prepare_v2(db, (std::string("SELECT * FROM ") + t).c_str(), -1, &s, nullptr);
            while (sqlite3_step(s) == SQLITE_ROW)
                for (int i = 0, n = sqlite3_column_count(s); i < n; ++i) {
                    sqlite3_value* v = sqlite3_column_value(s, i);
                    // Every field is really fetched, since stepping alone would leave out the work
                    // of handing over values. Whatever is not text is read as a double, including
                    // integers, and NULL comes out as 0.0.
                    if (sqlite3_value_type(v) == SQLITE_TEXT)
                        benchmark::DoNotOptimize(sqlite3_value_text(v));
                    else
                        benchmark::DoNotOptimize(sqlite3_value_double(v));
                }
            sqlite3_finalize(s);
        }
    sqlite3_close(db);
}

void OpenOnly(benchmark::State& state, const std::string& folder) {
    for (auto _ : state) {
        db::Connection c;
        c.Open(folder + "Stock.db", db::Mode::ReadOnly,
               hubara::UnitDBase::kDefaultDatabasePassword);
        benchmark::DoNotOptimize(c.IsOpen());
    }
}

void OpenWithSealCheck(benchmark::State& state, const std::string& folder) {
    for (auto _ : state) {
        // New Connections each round, so OpenStockDb finds nothing already open and goes through
        // the full open with its check.
        hubara::Connections c;
        hubara::UnitDBase::OpenStockDb(c, hubara::UnitDBase::kDefaultDatabasePassword, folder);
        benchmark::DoNotOptimize(c.StockConnection.IsOpen());
    }
}

// Catalogue runs as an argument, before the timed loop begins, so building the files is not
// measured. The names matter: main finds the medians by a stem such as "BM_Floor" followed by
// "Sample" or "Large".
void BM_OpenSample(benchmark::State& s) { OpenOnly(s, Catalogue("sample", 0)); }
void BM_FloorSample(benchmark::State& s) { OpenAndReadEveryTable(s, Catalogue("sample", 0)); }
void BM_SealSample(benchmark::State& s) { OpenWithSealCheck(s, Catalogue("sample", 0)); }
void BM_FloorLarge(benchmark::State& s) { OpenAndReadEveryTable(s, Catalogue("large", 13000)); }
void BM_CheckSample(benchmark::State& s) { CheckOnly(s, Catalogue("sample", 0) + "Stock.db"); }
void BM_CheckFloorSample(benchmark::State& s) {
    ReadAndDigestTheFile(s, Catalogue("sample", 0) + "Stock.db");
}
void BM_WalkSample(benchmark::State& s) { CheckOnly(s, Catalogue("sample", 0) + "Rebuilt.db"); }
void BM_CheckLarge(benchmark::State& s) { CheckOnly(s, Catalogue("large", 13000) + "Stock.db"); }
void BM_CheckFloorLarge(benchmark::State& s) {
    ReadAndDigestTheFile(s, Catalogue("large", 13000) + "Stock.db");
}
void BM_WalkLarge(benchmark::State& s) { CheckOnly(s, Catalogue("large", 13000) + "Rebuilt.db"); }
void BM_SealLarge(benchmark::State& s) { OpenWithSealCheck(s, Catalogue("large", 13000)); }
void BM_TablesSample(benchmark::State& s) { LoadStartTables(s, Catalogue("sample", 0)); }
void BM_TablesFloorSample(benchmark::State& s) { StepStartTables(s, Catalogue("sample", 0)); }
void BM_TablesLarge(benchmark::State& s) { LoadStartTables(s, Catalogue("large", 13000)); }
void BM_TablesFloorLarge(benchmark::State& s) { StepStartTables(s, Catalogue("large", 13000)); }

// Keeps the median of every benchmark for the ratios.
class MedianReporter : public benchmark::ConsoleReporter {
  public:
    std::map<std::string, double> medians;
    // Single repetitions carry no aggregate name, so only the median summary is stored, under the
    // bare function name without the repetition suffix. The time is in the unit set at
    // registration, and all runs still go on to the console.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.aggregate_name == "median")
                medians[r.run_name.function_name] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

// Repetitions are what make the library report a median, here the third of five sorted times. The
// unit must stay milliseconds for all of these, since main prints the stored figures as "ms".
BENCHMARK(BM_OpenSample)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_FloorSample)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_SealSample)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_FloorLarge)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_SealLarge)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_CheckSample)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_CheckFloorSample)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_WalkSample)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_CheckLarge)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_CheckFloorLarge)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_WalkLarge)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_TablesSample)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_TablesFloorSample)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_TablesLarge)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_TablesFloorLarge)->Unit(benchmark::kMillisecond)->Repetitions(5);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* size : {"Sample", "Large"}) {
        // A benchmark left out by a filter on the command line has no entry, and operator[] then
        // gives 0; the tests before printing keep such a 0 from becoming a divisor.
        const double floor = reporter.medians[std::string("BM_Floor") + size];
        const double seal = reporter.medians[std::string("BM_Seal") + size];
        if (floor > 0)
            std::printf("%s catalogue: open with seal check / open and read every table = %.2f\n",
                        size, seal / floor);
        const double check = reporter.medians[std::string("BM_Check") + size];
        const double checkFloor = reporter.medians[std::string("BM_CheckFloor") + size];
        const double walk = reporter.medians[std::string("BM_Walk") + size];
        // Both must be above 0 because each is a divisor. With a check of 2 ms, a floor of 1.6 ms
        // and a walk of 30 ms, the line shows 1.25 and 15.00x.
        if (checkFloor > 0 && check > 0)
            std::printf(
                "%s catalogue: check of the delivered file %.2f ms / reading and "
                "digesting its bytes = %.2f; the walk through its rows = %.2fx the check\n",
                size, check, check / checkFloor, walk / check);
        const double tables = reporter.medians[std::string("BM_Tables") + size];
        const double tablesFloor = reporter.medians[std::string("BM_TablesFloor") + size];
        if (tablesFloor > 0)
            std::printf(
                "%s catalogue: the start's large tables loaded %.2f ms / the engine stepping "
                "through their fields = %.2f\n",
                size, tables, tables / tablesFloor);
    }
    // Removed only after the last benchmark, because the catalogues are shared between them and
    // would have to be built again.
    fs::remove_all(kScratch);
    benchmark::Shutdown();
    return 0;
}
