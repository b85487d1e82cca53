// Swingara's cut sheet as a dealer pays for it (heavyglass/common/testing/
// viewer_bench.h says what is timed and against which floor): the viewer
// builds five pages (cover, unit recap, parts, the door's and the inline
// panel's glass). The form is configured as the dealer's path of the
// scenarios: a 30 x 78 door, an inline panel of 20, the options confirmed.
//
//   build/bench/cut_sheet_viewer_bench --benchmark_repetitions=5
//       --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include "heavyglass/common/testing/viewer_bench.h"
#include "heavyglass/hinge/swingara_program.h"
#include "platform/forms/testing/user_entries.h"

namespace {

using forms::testing::Click;
using forms::testing::Pick;
using forms::testing::Type;

const heavyglass::bench::ViewerProduct kSwingara{
    .program = heavyglass::SwingaraProgram,
    .fillStart =
        [](forms::Form& start) {
            Pick(start, "cmbColor", "Chrome");
            Pick(start, "cmbDrGlass", "Clear");
            Type(start, "txtDoorWidth", "30");
            Type(start, "txtDrHeight", "78");
            Type(start, "txtUnitHeight", "78");
        },
    .productForm = "frmSwingara",
    .configure =
        [](forms::Form& form) {
            Pick(form, "cmbHingeType", "H10  Beveled-Heavy Duty");
            Pick(form, "cmbLeftOfDoor", "Lev Inline", 0);
            Click(form, "mnuOptions");
        },
    .answer =
        [](forms::Form& f) {
            if (!f.Find("txtPanelWidth") || !f.Find("cmdSave")) return false;
            Type(f, "txtPanelWidth", "20");
            Click(f, "cmdSave");
            return true;
        },
};

void BM_SwingaraFirstSheet(benchmark::State& state) {
    heavyglass::bench::MeasureFirstSheet(state, kSwingara);
}
BENCHMARK(BM_SwingaraFirstSheet)->Apply(heavyglass::bench::FirstSheetRuns);

void BM_SwingaraCutSheetViewer(benchmark::State& state) {
    heavyglass::bench::MeasureWarm(state, kSwingara);
}
BENCHMARK(BM_SwingaraCutSheetViewer)->Apply(heavyglass::bench::WarmRuns);

}  // namespace
