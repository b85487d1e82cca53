// Swingara's product form under the Qt host (offscreen) as a dealer meets
// it: a 30 x 72 hinged door of the delivered catalogue, entered and shown.
// A keystroke in the door width (qthost::bench::TimeKeystrokes): the last
// digit typed over (30 and 31 in turn), then Tab, whose check of the entry
// recomputes the unit and repaints the form, against the same keys into a
// bare window of the form's size.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/testing/program_run.h"
#include "heavyglass/hinge/frm_swingara.h"
#include "heavyglass/hinge/tests/plain_door.h"
#include "platform/forms/host.h"
#include "platform/qt/testing/keystroke_bench.h"

namespace heavyglass {
namespace {

// Swingara's run on a program folder of its own under the Qt host, the
// product form shown with the door entered. Made once for all repetitions
// and left until its settings file is as settled as a dealer's: the reader
// takes a file changed within the last seconds afresh at every check.
struct Session {
    Session() {
        form.Show();
        EnterDoor();
        std::this_thread::sleep_for(std::chrono::seconds(3));
    }
    ~Session() {
        form.Unload();
        qthost::bench::Settle();
    }
    // The door entered anew, its width ending in "0", as each run begins.
    void EnterDoor() {
        testing::EnterPlainDoor(form);
        form.txtDoorWidth.LostFocus();
        qthost::bench::Settle();
    }

    testing::ProgramRun run{kSwingara, testing::ProgramRun::Fill::FromTemplate};
    qthost::bench::AnsweringHost host;
    forms::ScopedHost scope{host};
    frmSwingara form;
};

void BM_KeystrokeOnTheDoorWidth(benchmark::State& state) {
    qthost::bench::UseOffscreenApplication();
    static Session s;
    s.EnterDoor();
    qthost::bench::TimeKeystrokes(state, s.host.WindowOf(s.form),
                                  s.host.WidgetOf(s.form.txtDoorWidth));
}
BENCHMARK(BM_KeystrokeOnTheDoorWidth)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
}  // namespace heavyglass
