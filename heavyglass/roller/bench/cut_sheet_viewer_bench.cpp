// Glidara's cut sheet as a dealer pays for it (heavyglass/common/testing/
// viewer_bench.h says what is timed and against which floor): the viewer
// builds five pages. The form is configured as the roller door scenario
// starts it: an opening of 60, brushed stainless, clear glass, a door 78
// high, the options confirmed.
//
//   build/bench/glidara_viewer_bench --benchmark_repetitions=5
//       --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include "heavyglass/common/testing/viewer_bench.h"
#include "heavyglass/roller/glidara_program.h"
#include "platform/forms/testing/user_entries.h"

namespace {

using forms::testing::Click;
using forms::testing::Pick;
using forms::testing::Type;

const heavyglass::bench::ViewerProduct kGlidara{
    .program = heavyglass::GlidaraProgram,
    .fillStart =
        [](forms::Form& start) {
            Type(start, "txtOpening", "60");
            Pick(start, "cmbColor", "Brushed Stainless");
            Pick(start, "cmbDrGlass", "Clear");
            Type(start, "txtDrHeight", "78");
        },
    .productForm = "frmDereVevo",
    .configure = [](forms::Form& form) { Click(form, "options"); },
    // Glidara's options dialog names its button Continue.
    .answer =
        [](forms::Form& f) {
            if (f.Name() != "frmOptions") return false;
            Click(f, "Continue");
            return true;
        },
};

void BM_GlidaraFirstSheet(benchmark::State& state) {
    heavyglass::bench::MeasureFirstSheet(state, kGlidara);
}
BENCHMARK(BM_GlidaraFirstSheet)->Apply(heavyglass::bench::FirstSheetRuns);

void BM_GlidaraCutSheetViewer(benchmark::State& state) {
    heavyglass::bench::MeasureWarm(state, kGlidara);
}
BENCHMARK(BM_GlidaraCutSheetViewer)->Apply(heavyglass::bench::WarmRuns);

}  // namespace
