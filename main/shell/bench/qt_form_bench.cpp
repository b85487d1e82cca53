// A configuration form under the Qt host (offscreen) as a dealer meets it:
// Fhd058f, a door with four inline panels, configured and priced on the
// delivered sample catalogue.
// - A keystroke in the first inline panel's width (qthost::bench::
//   TimeKeystrokes): the last digit typed over (20 and 21 in turn), then
//   Tab, which checks the entry and recomputes the form, to the window
//   painted again, against the same keys into a bare window. (A new door
//   width asks whether to keep the level opening: a message, not a key.)
// - A Price click from the door width (the press takes the focus, the
//   release prices) to the window painted, with the widget paints it caused
//   counted beside the widgets shown (a redraw of the whole form paints
//   each of them) and the paints of one redraw of the form alone. Its
//   floor, in the same iterations: the same focus change and Price with
//   the window kept from painting, then one redraw of the whole form;
//   "ratio" is the clicks over the floor.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <chrono>
#include <string>
#include <utility>

#include "main/shell/bench/dealer_session.h"
#include "main/state/shared_variables.h"
#include "main/state/testing/program_folder_fixture.h"
#include "platform/forms/host.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/testing/keystroke_bench.h"

namespace {

using Clock = std::chrono::steady_clock;
using qthost::bench::PaintCounter;
using qthost::bench::Settle;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// A level opening Hubara asks for takes 100.
class AnsweringHost : public qthost::bench::AnsweringHost {
  public:
    std::string InputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override {
        return prompt.find("Level Opening") != std::string::npos
                   ? "100"
                   : qthost::bench::AnsweringHost::InputBox(prompt, title, defaultText);
    }
};

// Hubara started on a program folder of its own, Fhd058f open and priced.
class Session {
  public:
    Session() {
        bench::StartToMainMenu(home_);
        forms::OpenForm("Fhd058f");
        form = host_.ActiveForm();
        const std::pair<const char*, const char*> entries[] = {
            {"txtDoorWidth", "30"}, {"cmbUnitHeight", "70.9375"}, {"txtInline", "20"},
            {"txtInline2", "20"},   {"txtInline3", "20"},         {"txtInline4", "20"}};
        for (const auto& [name, text] : entries)
            if (form->Find(name)) bench::Type(*form, name, text);
        Settle();
        window = host_.WindowOf(*form);
    }
    ~Session() {
        form->Unload();
        Settle();
    }
    QWidget* Widget(const char* name) { return host_.WidgetOf(*form->Find(name)); }

    forms::Form* form = nullptr;
    QWidget* window = nullptr;

  private:
    hubara::testing::ProgramFolderFixture home_;
    AnsweringHost host_;
    forms::ScopedHost scope_{host_};
};

void BM_KeystrokeOnAFourInlineForm(benchmark::State& state) {
    qthost::bench::UseOffscreenApplication();
    Session s;
    qthost::bench::TimeKeystrokes(state, s.window, s.Widget("txtInline"));
}
BENCHMARK(BM_KeystrokeOnAFourInlineForm)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_PriceClickUnderQt(benchmark::State& state) {
    qthost::bench::UseOffscreenApplication();
    Session s;
    auto* price = qobject_cast<QPushButton*>(s.Widget("Price"));
    PaintCounter counter(s.window);
    int clicks = 0, paints = 0, pressPaints = 0;
    double clickTotal = 0, floorTotal = 0;
    QWidget* width = s.Widget("txtDoorWidth");
    const QPoint centre = price->rect().center();
    for (auto _ : state) {
        width->setFocus();
        Settle();
        const auto f0 = Clock::now();
        s.window->setUpdatesEnabled(false);
        s.form->MoveFocus(s.form->Find("Price"));
        bench::Click(*s.form, "Price");
        Settle();
        s.window->setUpdatesEnabled(true);
        s.window->repaint();
        Settle();
        floorTotal += Seconds(Clock::now() - f0);

        // From the door width, as a dealer comes to the button.
        width->setFocus();
        Settle();
        counter.paints = 0;
        const auto t0 = Clock::now();
        QMouseEvent press(QEvent::MouseButtonPress, centre, price->mapToGlobal(centre),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(price, &press);
        Settle();
        pressPaints += counter.paints;
        QMouseEvent release(QEvent::MouseButtonRelease, centre, price->mapToGlobal(centre),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(price, &release);
        Settle();
        paints += counter.paints;
        const double click = Seconds(Clock::now() - t0);
        state.SetIterationTime(click);
        clickTotal += click;
        ++clicks;
    }
    // A whole-form redraw paints every shown widget once.
    int shown = 0;
    for (QWidget* w : s.window->findChildren<QWidget*>())
        shown += w->isVisible() && !w->visibleRegion().isEmpty();
    state.counters["widget_paints_per_click"] = static_cast<double>(paints) / clicks;
    state.counters["shown_widgets"] = shown;
    state.counters["press_paints"] = static_cast<double>(pressPaints) / clicks;
    state.counters["floor_ms"] =
        benchmark::Counter(floorTotal * 1000, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = floorTotal > 0 ? clickTotal / floorTotal : 0;
    counter.paints = 0;
    s.form->Refresh();
    Settle();
    state.counters["refresh_paints"] = counter.paints;
}
BENCHMARK(BM_PriceClickUnderQt)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
