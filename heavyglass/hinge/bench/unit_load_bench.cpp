// Loading a Swingara unit data file into the product form, as an import or a
// reopened quote does (check, then load), on the delivered data. The file
// is the fuzzers' seed, a door with an inline panel and hardware. Two
// floors, measured in the same iterations: pugixml parsing the same file
// ("ratio" is loading over it), and that parse plus loading the product form
// blank, which reads the catalogue's tables ("form_ratio"); "cpu_form_ratio"
// is the same over processor time.
#include <benchmark/benchmark.h>
#include <quorvex_build_paths.h>
#include <time.h>

#include <chrono>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <thread>
#include <vector>

#include "heavyglass/common/contract/heavy_glass_form.h"
#include "heavyglass/common/testing/program_run.h"
#include "heavyglass/hinge/frm_swingara.h"
#include "heavyglass/hinge/unit_file.h"
#include "platform/forms/form.h"
#include "platform/sys/testing/processor_time.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

using sys::testing::CpuSeconds;

void CloseForms(forms::testing::TestHost& host) {
    for (forms::Form* f : std::vector<forms::Form*>(host.OpenForms())) f->Unload();
    heavyglass::SetActiveForm(nullptr);
    host.CollectUnloaded();
}

void BM_LoadUnitFile(benchmark::State& state) {
    heavyglass::testing::ProgramRun run{heavyglass::kSwingara,
                                        heavyglass::testing::ProgramRun::Fill::FromTemplate};
    run.host.AnswerOthers(forms::vbOK);
    // A dealer's catalogue is long settled: the run trusts a file only once
    // its change time is past the clock tick, and the copy was just made.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    const std::string path = quorvex_build::SourcePath("fuzz/seeds/unit_file_fuzz/swingara.xml");
    double pathTotal = 0, floorTotal = 0, formTotal = 0, pathCpu = 0, formCpu = 0;
    for (auto _ : state) {
        const double c0 = CpuSeconds();
        const auto t0 = Clock::now();
        heavyglass::SharedVariables::Unit() = heavyglass::UnitState{};
        heavyglass::CheckUnitFile(path, heavyglass::modSwingara::kFileType);
        heavyglass::modSwingara::LoadUnitXml(path);
        const auto t1 = Clock::now();
        const double c1 = CpuSeconds();
        CloseForms(run.host);
        const double c2 = CpuSeconds();
        const auto t2 = Clock::now();
        pugi::xml_document doc;
        benchmark::DoNotOptimize(doc.load_file(path.c_str()));
        const auto t3 = Clock::now();
        run.host.Adopt(std::make_unique<heavyglass::frmSwingara>()).Load();
        const auto t4 = Clock::now();
        const double c4 = CpuSeconds();
        CloseForms(run.host);
        pathCpu += c1 - c0;
        formCpu += c4 - c2;
        pathTotal += Seconds(t1 - t0);
        floorTotal += Seconds(t3 - t2);
        formTotal += Seconds(t4 - t2);
        state.SetIterationTime(Seconds(t1 - t0));
    }
    state.counters["floor_us"] =
        benchmark::Counter(floorTotal * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["form_floor_us"] =
        benchmark::Counter(formTotal * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = floorTotal > 0 ? pathTotal / floorTotal : 0;
    state.counters["form_ratio"] = formTotal > 0 ? pathTotal / formTotal : 0;
    state.counters["cpu_us"] =
        benchmark::Counter(pathCpu * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["cpu_form_ratio"] = formCpu > 0 ? pathCpu / formCpu : 0;
}
BENCHMARK(BM_LoadUnitFile)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
