// Opening the quote browser on 20,000 saved quotes and filtering it by a
// customer, against the floor of reading the same rows from the database;
// and the same browser under the Qt host (offscreen), where View All and a
// filter picked from the lists are timed against the same clicks headless.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QPushButton>
#include <QTreeView>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "main/shell/quote_browser.h"
#include "main/state/settings.h"
#include "main/state/shared_variables.h"
#include "main/state/unit_dbase.h"
#include "platform/basic/dates.h"
#include "platform/basic/format.h"
#include "platform/db/connection.h"
#include "platform/forms/host.h"
#include "platform/qt/qt_host.h"
#include "platform/sys/program_folder.h"
#include "platform/sys/testing/processor_time.h"
#include "platform/sys/testing/temp_folder.h"

namespace {

namespace fs = std::filesystem;
// QUORVEX_BENCH_QUOTES makes the folder smaller (a slow list is measured
// at a size it finishes).
const int kQuotes = [] {
    const char* n = std::getenv("QUORVEX_BENCH_QUOTES");
    return n && std::atoi(n) >= 100 ? std::atoi(n) : 20000;
}();

// A program folder of its own with 20,000 quotes of 100 customers.
class QuoteFolder : public sys::testing::TempProgramFolder {
  public:
    QuoteFolder() : TempProgramFolder(Fill::FromTemplate) {
        const std::string today = basic::FormatDate(basic::Today(), "mm/dd/yyyy");
        hubara::modINI::WriteSetting("General", "QtLastDelete", today,
                                     hubara::modINI::SettingsPathFor(sys::ProgramFolder()));
        db::Connection c;
        c.Open(*this / "Customer.db", db::Mode::ReadWrite, hubara::UnitDBase::DatabasePassword());
        db::Transaction t(c);
        for (int i = 0; i < kQuotes; ++i) {
            char customer[8];
            std::snprintf(customer, sizeof customer, "C%04d", i % 100);
            c.Execute(
                "INSERT INTO SavedUnits (ID, Form, Customer, CustomerN, FormDesc, Entered) "
                "VALUES (?, 'Fhd035f', ?, ?, 'Door with one inline panel', ?)",
                {std::to_string(10000 + i), customer, std::string("NAME ") + customer, today});
        }
        t.Commit();
        hubara::Unit().UserName = "bench";
    }
};

QuoteFolder& Folder() {
    static QuoteFolder folder;
    return folder;
}

// A host that answers nothing and shows nothing.
struct QuietHost : forms::Host {
    forms::MsgBoxResult MsgBox(const forms::MessageBox&) override { return forms::vbOK; }
};

// The floor: the rows the browser lists, read from the database.
void ReadSavedUnits() {
    hubara::Connections c;
    hubara::UnitDBase::OpenCustomerDb(c, hubara::UnitDBase::DatabasePassword());
    db::RowSet rows = c.CustomerConnection.Query("SELECT * FROM SavedUnits ORDER BY ID");
    benchmark::DoNotOptimize(rows.RecordCount());
    hubara::UnitDBase::CloseCustomerDb(c);
}

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Open (load, activate: clean-up check and the whole list) and filter by a
// customer; the floor is timed in the same iteration and the ratio shown.
void BM_OpenAndFilterQuoteBrowser(benchmark::State& state) {
    Folder();
    QuietHost host;
    forms::ScopedHost scoped(host);
    double floorTotal = 0, browserTotal = 0, loadTotal = 0, activateTotal = 0, filterTotal = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        ReadSavedUnits();
        floorTotal += Seconds(start);
        start = std::chrono::steady_clock::now();
        hubara::Quote q;
        q.MyUser = "bench";
        hubara::frmQtDetail browser;
        browser.qot = &q;
        browser.Load();
        loadTotal += Seconds(start);
        auto phase = std::chrono::steady_clock::now();
        browser.Form_Activate();
        activateTotal += Seconds(phase);
        phase = std::chrono::steady_clock::now();
        browser.Fields.SetText("Customer");
        browser.Values.SetText("C0042");
        browser.ApplyFilter();
        filterTotal += Seconds(phase);
        const double took = Seconds(start);
        browserTotal += took;
        state.SetIterationTime(took);
        if (browser.lv.ItemCount() != kQuotes / 100) state.SkipWithError("wrong filter result");
        browser.Unload();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["floor_ms"] = floorTotal / n * 1000;
    state.counters["load_ms"] = loadTotal / n * 1000;
    state.counters["activate_ms"] = activateTotal / n * 1000;
    state.counters["filter_ms"] = filterTotal / n * 1000;
    state.counters["ratio_to_floor"] = browserTotal / floorTotal;
    state.counters["target_ms"] = 200;
    state.counters["target_ratio"] = 1.5;
}
BENCHMARK(BM_OpenAndFilterQuoteBrowser)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->MinTime(1)
    ->Repetitions(5);

// The clicks a dealer makes in the browser: View All, then a customer
// picked as the filter (field, then value). `click` presses a button,
// `pick` chooses an entry of a list; both as the host under test does.
struct Clicks {
    std::function<void(forms::CommandButton&)> click;
    std::function<void(forms::ComboBox&, int)> pick;
};

using sys::testing::CpuSeconds;

struct Took {
    double viewAll = 0, filter = 0;
    double viewAllCpu = 0, filterCpu = 0;
};

Took ViewAllThenFilter(hubara::frmQtDetail& browser, const Clicks& clicks) {
    auto start = std::chrono::steady_clock::now();
    double cpu = CpuSeconds();
    clicks.click(browser.ViewAllButton);
    Took took;
    took.viewAll = Seconds(start);
    took.viewAllCpu = CpuSeconds() - cpu;
    start = std::chrono::steady_clock::now();
    cpu = CpuSeconds();
    clicks.pick(browser.Fields, browser.Fields.FindEntry("Customer"));
    clicks.pick(browser.Values, browser.Values.FindEntry("C0042"));
    took.filter = Seconds(start);
    took.filterCpu = CpuSeconds() - cpu;
    return took;
}

// The browser shown on the current host, as the main menu opens it.
struct ShownBrowser {
    ShownBrowser() {
        q.MyUser = "bench";
        browser.qot = &q;
        browser.Show();
    }
    hubara::Quote q;
    hubara::frmQtDetail browser;
};

void UseOffscreenApplication() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "quote_browser_bench";
    static char* argv[] = {name, nullptr};
    if (!qApp) new QApplication(argc, argv);
}

// Runs the events a click left until none is left: a view lays itself out
// on a timer and paints on the pass after that, which a single pass would
// leave to the next click's time.
void Settle() {
    QEventLoop loop;
    for (int pass = 0; pass < 20 && loop.processEvents(); ++pass) {
    }
}

// View All and a filter under the Qt host against the same clicks on the
// headless browser in the same iteration (the floor: the forms alone).
void BM_QuoteBrowserUnderQt(benchmark::State& state) {
    Folder();
    UseOffscreenApplication();
    Took headlessTotal, qtTotal;
    auto runHeadless = [] {
        QuietHost host;
        forms::ScopedHost scoped(host);
        ShownBrowser shown;
        hubara::frmQtDetail& browser = shown.browser;
        const Took took =
            ViewAllThenFilter(browser, {[](forms::CommandButton& b) { b.UserClick(); },
                                        [](forms::ComboBox& c, int i) { c.UserPick(i); }});
        browser.Unload();
        return took;
    };
    auto runQt = [&state] {
        qthost::QtHost host;
        forms::ScopedHost scoped(host);
        ShownBrowser shown;
        hubara::frmQtDetail& browser = shown.browser;
        Settle();
        const Took took = ViewAllThenFilter(
            browser, {[&](forms::CommandButton& b) {
                          qobject_cast<QPushButton*>(host.WidgetOf(b))->click();
                          Settle();
                      },
                      [&](forms::ComboBox& c, int i) {
                          auto* combo = qobject_cast<QComboBox*>(host.WidgetOf(c));
                          combo->setCurrentIndex(i);
                          emit combo->activated(i);
                          Settle();
                      }});
        auto* list = qobject_cast<QTreeView*>(host.WidgetOf(browser.lv));
        if (!list || list->model()->rowCount() != kQuotes / 100)
            state.SkipWithError("the widget does not show the filtered quotes");
        browser.Unload();
        Settle();
        return took;
    };
    bool qtFirst = false;
    for (auto _ : state) {
        // Taken in turns, so neither host always meets the heap and the
        // caches the other left.
        Took headless, qt;
        if (qtFirst) {
            qt = runQt();
            headless = runHeadless();
        } else {
            headless = runHeadless();
            qt = runQt();
        }
        qtFirst = !qtFirst;
        for (auto [total, one] : {std::pair{&headlessTotal, &headless}, {&qtTotal, &qt}}) {
            total->viewAll += one->viewAll;
            total->filter += one->filter;
            total->viewAllCpu += one->viewAllCpu;
            total->filterCpu += one->filterCpu;
        }
        state.SetIterationTime(qt.viewAll + qt.filter);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["quotes"] = kQuotes;
    state.counters["floor_view_all_ms"] = headlessTotal.viewAll / n * 1000;
    state.counters["floor_filter_ms"] = headlessTotal.filter / n * 1000;
    state.counters["floor_filter_cpu_ms"] = headlessTotal.filterCpu / n * 1000;
    state.counters["filter_ms"] = qtTotal.filter / n * 1000;
    state.counters["filter_cpu_ms"] = qtTotal.filterCpu / n * 1000;
    state.counters["view_all_ratio"] = qtTotal.viewAll / headlessTotal.viewAll;
    state.counters["filter_ratio"] = qtTotal.filter / headlessTotal.filter;
    state.counters["view_all_cpu_ratio"] = qtTotal.viewAllCpu / headlessTotal.viewAllCpu;
    state.counters["filter_cpu_ratio"] = qtTotal.filterCpu / headlessTotal.filterCpu;
    state.counters["target_ratio"] = 1.5;
}
BENCHMARK(BM_QuoteBrowserUnderQt)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(20)
    ->Repetitions(5);

}  // namespace
