// Reopening a saved quote from the main menu as the browser hands it over:
// its row held, its unit data file read, its form opened and filled from
// the file, Display run. The quote is a door and inline panel saved on the
// delivered sample catalogue. The floor, measured in the same iterations,
// is reading the same row and file and opening the same form blank;
// "ratio" is reopening over the floor.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "main/library/cut_sheet_documents.h"
#include "main/shell/bench/dealer_session.h"
#include "main/shell/config_menu.h"
#include "main/state/quote_store.h"
#include "main/state/shared_variables.h"
#include "main/state/testing/program_folder_fixture.h"
#include "main/state/unit_dbase.h"
#include "platform/forms/host.h"
#include "platform/forms/testing/test_host.h"
#include "platform/sys/file_lock.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

using bench::Click;
using bench::Pick;
using bench::Type;

class Session {
  public:
    Session() {
        host_.AnswerOthers(std::string("No"));
        menu = dynamic_cast<hubara::Config*>(&bench::StartToMainMenu(home_));
        host_.Answer("Enter Level Opening", "50");
        forms::OpenForm("Fhd035f");
        forms::Form& f = *host_.ActiveForm();
        Type(f, "txtDoorWidth", "30");
        Type(f, "cmbUnitHeight", "70.9375");
        Click(f, "optFramed");
        Pick(f, "cmbColors", "Silver");
        Pick(f, "DrGlass1", "Clear");
        Pick(f, "DrBead", "1/4");
        Pick(f, "PnGlass1", "Clear");
        Click(f, "Price");
        id = hubara::SharedControls::Documents().SaveQuote("");
        if (id.empty()) throw std::runtime_error("the quote was not saved");
        f.Unload();
        host_.CollectUnloaded();
    }

    // What the browser does once a quote is chosen, then the main menu's
    // reopening.
    void Reopen() {
        hubara::UnitState& u = hubara::Unit();
        hubara::SharedVariables::ResetUnit();
        u.QuoteNumber = id;
        u.QuotePending = true;
        hubara::UnitDBase::OpenCustomerDb(u, hubara::UnitDBase::DatabasePassword());
        hubara::SharedVariables::HoldQuoteRow(u.CustomerConnection, id);
        hubara::UnitDBase::CloseCustomerDb(u);
        menu->OpenUnitFile(hubara::UnitDBase::QuoteFilePath(id), id);
    }

    // The same row and file read, the same form opened blank.
    void Floor() {
        hubara::UnitState& u = hubara::Unit();
        hubara::SharedVariables::ResetUnit();
        hubara::UnitDBase::OpenCustomerDb(u, hubara::UnitDBase::DatabasePassword());
        db::RowSet row = u.CustomerConnection.Query("SELECT * FROM SavedUnits WHERE ID = ?", {id});
        benchmark::DoNotOptimize(row.Eof());
        hubara::UnitDBase::CloseCustomerDb(u);
        std::string text;
        sys::ReadWholeFile(hubara::UnitDBase::QuoteFilePath(id), &text);
        benchmark::DoNotOptimize(text.data());
        forms::OpenForm("Fhd035f");
    }

    // Closes the form opened, back to the main menu.
    bool Close() {
        forms::Form* f = host_.ActiveForm();
        if (!f || f == menu) return false;
        f->Unload();
        host_.CollectUnloaded();
        return true;
    }

    hubara::Config* menu = nullptr;
    std::string id;

  private:
    hubara::testing::ProgramFolderFixture home_;
    forms::testing::TestHost host_;
    forms::ScopedHost scope_{host_};
};

void BM_ReopenQuote(benchmark::State& state) {
    Session s;
    double pathTotal = 0, floorTotal = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        s.Reopen();
        const auto t1 = Clock::now();
        if (!s.Close()) {
            state.SkipWithError("the quote's form did not open");
            break;
        }
        const auto t2 = Clock::now();
        s.Floor();
        const auto t3 = Clock::now();
        s.Close();
        pathTotal += Seconds(t1 - t0);
        floorTotal += Seconds(t3 - t2);
        state.SetIterationTime(Seconds(t1 - t0));
    }
    state.counters["floor_ms"] =
        benchmark::Counter(floorTotal * 1000, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = floorTotal > 0 ? pathTotal / floorTotal : 0;
}
BENCHMARK(BM_ReopenQuote)->Unit(benchmark::kMillisecond)->UseManualTime()->MinWarmUpTime(0.3);

}  // namespace
