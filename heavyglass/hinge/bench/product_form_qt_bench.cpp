// Swingara's product form under the Qt host (offscreen) as a dealer meets
// it: a 30 x 72 hinged door of the delivered catalogue, entered and shown.
// A keystroke in the door width (qthost::bench::TimeKeystrokes): the last
// digit typed over (30 and 31 in turn), then Tab, whose check of the entry
// recomputes the unit and repaints the form, against the same keys into a
// bare window of the form's size.
#include <benchmark/benchmark.h>

#include "heavyglass/common/contract/heavy_glass_form.h"
#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/hinge/frm_swingara.h"
#include "platform/forms/host.h"
#include "platform/qt/testing/keystroke_bench.h"
#include "platform/sys/testing/temp_folder.h"

namespace heavyglass {
namespace {

// Swingara's start values on a program folder of its own, the product form
// shown with the door entered.
class Session {
  public:
    Session() {
        for (const char* folder : {"Settings", "Quotes", "CutSheets"})
            if (!home_.Exists(folder)) home_.MakeFolder(folder);
        SharedVariables::Unit() = UnitState{};
        StartState& s = Start();
        s = StartState{};
        s.Program = &kSwingara;
        s.UserName = "dealer";
        s.ProgramFolder = home_.path();
        s.SettingsPath = home_ / "Settings/Quorvex.ini";
        form.Show();
        form.glassFrame.cmbColor.SetListIndex(0);
        form.glassFrame.cmbDrGlass.SetText("Clear");
        form.cmbHingeType.SetListIndex(0);
        form.OptHngLeft.SetValue(true);
        form.txtDrHeight.SetText("72");
        form.txtUnitHeight.SetText("72");
        form.txtDoorWidth.SetText("30");
        form.txtDoorWidth.LostFocus();
        qthost::bench::Settle();
        window = host_.WindowOf(form);
    }
    ~Session() {
        form.Unload();
        qthost::bench::Settle();
        Start() = StartState{};
    }

    sys::testing::TempProgramFolder home_{sys::testing::TempProgramFolder::Fill::FromTemplate};
    qthost::bench::AnsweringHost host_;
    forms::ScopedHost scope_{host_};
    frmSwingara form;
    QWidget* window = nullptr;
};

void BM_KeystrokeOnTheDoorWidth(benchmark::State& state) {
    qthost::bench::UseOffscreenApplication();
    Session s;
    qthost::bench::TimeKeystrokes(state, s.window, s.host_.WidgetOf(s.form.txtDoorWidth));
}
BENCHMARK(BM_KeystrokeOnTheDoorWidth)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
}  // namespace heavyglass
