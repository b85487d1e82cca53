// One Display of the door-and-inline form after the dealer typed the door
// width: stock check, glass sizes, findings and the plan sketch. Its floor,
// measured in the same iterations, is the plan sketch alone (the last step
// of every Display); "ratio" is Display time over floor time.
#include <benchmark/benchmark.h>

#include <chrono>

#include "main/forms/hinged/door_inline/door_inline_forms.h"
#include "main/forms/hinged/door_inline/fhd035f.h"
#include "main/library/plan_sketch.h"
#include "main/pricing/stock_status.h"
#include "main/state/shared_variables.h"
#include "platform/forms/host.h"
#include "platform/forms/testing/test_host.h"

namespace {

double Seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Types `text` into `box` as a dealer does: focus in, text, focus out.
void Type(forms::Form& form, forms::Control& box, forms::Control& next, const std::string& text) {
    form.MoveFocus(&box);
    if (auto* t = dynamic_cast<forms::TextBox*>(&box)) t->UserText(text);
    if (auto* c = dynamic_cast<forms::ComboBox*>(&box)) c->UserText(text);
    form.MoveFocus(&next);
}

void BM_Fhd035fDisplayAfterWidth(benchmark::State& state) {
    hubara::Unit() = hubara::UnitState{};
    hubara::StockSizes::InstallStockRules();
    forms::FormRegistry registry;
    hubara::RegisterDoorInlineForms(registry);
    forms::SetRegistry(&registry);
    forms::testing::TestHost host;
    host.Answer("Total Opening", "50");
    host.AnswerOthers(forms::vbOK);
    {
        forms::ScopedHost scope(host);
        forms::OpenForm("Fhd035f");
        auto& form = dynamic_cast<hubara::Fhd035f&>(*host.ActiveForm());
        auto& door = form.unit.door;
        Type(form, door.cmbUnitHeight, door.txtDoorWidth, "70.9375");
        Type(form, door.txtDoorWidth, door.cmbUnitHeight, "30");
        form.unit.style.optFramed.UserClick();
        double displayTotal = 0, floorTotal = 0;
        for (auto _ : state) {
            const auto t0 = std::chrono::steady_clock::now();
            form.Display();
            const auto t1 = std::chrono::steady_clock::now();
            hubara::SharedControls::DrawPlan();
            const auto t2 = std::chrono::steady_clock::now();
            displayTotal += Seconds(t1 - t0);
            floorTotal += Seconds(t2 - t1);
            state.SetIterationTime(Seconds(t1 - t0));
        }
        state.counters["floor_us"] =
            benchmark::Counter(floorTotal * 1e6, benchmark::Counter::kAvgIterations);
        state.counters["ratio"] = displayTotal / floorTotal;
        form.Unload();
    }
    forms::SetRegistry(nullptr);
}
BENCHMARK(BM_Fhd035fDisplayAfterWidth)->Unit(benchmark::kMicrosecond)->UseManualTime();

}  // namespace
