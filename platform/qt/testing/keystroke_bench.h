// What the benchmarks of forms under the Qt host (offscreen) share: the
// application on a dealer's laptop screen, keys as the window system sends
// them, the widget paints of one window counted, a host that answers its
// boxes, and the keystroke a dealer makes in an entry of a form: the last
// digit typed over ("0" and "1" in turn), then Tab, which checks the entry
// and recomputes the form, to the window painted again. The keystroke's
// floor, in the same iterations, is the same two keys into a bare line edit
// of the entry's size in a window of the form's size, Tab moving on to a
// second one, painted: what Qt itself costs. "ms" is one keystroke and its
// Tab, "floor_ms" the bare window's, "ratio" the form's over the floor;
// "cpu_ms", "floor_cpu_ms" and "cpu_ratio" the same in processor time of
// the program; "paints" and "floor_paints" are the widget paints each
// caused.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <chrono>
#include <string>
#include <utility>

#include "platform/forms/host.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/testing/offscreen_app.h"
#include "platform/sys/testing/processor_time.h"

namespace qthost::bench {

// The application on a laptop's screen, made once for the benchmark program.
inline void UseOffscreenApplication() {
    qthost::testing::UseLaptopScreen(std::string(QUORVEX_BINARY_DIR) + "/bench", "qt_bench");
}

inline void Settle() { QCoreApplication::processEvents(); }

inline void Key(QWidget* w, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
    Settle();
}

// Boxes take their default button and input boxes their proposal: no one
// sits at the offscreen screen.
class AnsweringHost : public QtHost {
  public:
    forms::MsgBoxResult MsgBox(const forms::MessageBox& box) override {
        return box.DefaultResult();
    }
    std::string InputBox(const std::string&, const std::string&,
                         const std::string& defaultText) override {
        return defaultText;
    }
};

// Counts the paints of the widgets of one window while it lives.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    int paints = 0;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && o->isWidgetType() &&
            static_cast<QWidget*>(o)->window() == window_)
            ++paints;
        return false;
    }

  private:
    QWidget* window_;
};

// The last digit selected, as a dealer about to type over it: the box's
// window is the active one and the box has the focus, so the focus change
// (and what the box left runs on losing it) is done before the key.
inline void SelectLastDigit(QWidget* w) {
    auto* edit = static_cast<QLineEdit*>(w);
    QApplication::setActiveWindow(edit->window());
    edit->setFocus();
    Settle();
    edit->setSelection(static_cast<int>(edit->text().size()) - 1, 1);
    Settle();
}

// Times the keystroke into `entry`, a line edit of `window` whose text ends
// in "0", against its floor.
inline void TimeKeystrokes(benchmark::State& state, QWidget* window, QWidget* entry) {
    using Clock = std::chrono::steady_clock;
    auto seconds = [](Clock::duration d) { return std::chrono::duration<double>(d).count(); };
    QWidget bare;
    bare.resize(window->size());
    auto* edit = new QLineEdit(&bare);
    edit->setGeometry(entry->geometry());
    auto* next = new QLineEdit(&bare);
    next->setGeometry(entry->geometry().translated(0, entry->height() * 2));
    bare.show();
    edit->setText(static_cast<QLineEdit*>(entry)->text());
    Settle();
    PaintCounter formPaints(window), floorPaints(&bare);
    // One keystroke and its Tab into `box`, in seconds, its paints counted
    // and its processor time added to `processor`.
    auto keystroke = [&](QWidget* box, int key, const QString& digit, PaintCounter& paints,
                         const char* counter, double& processor) {
        SelectLastDigit(box);
        paints.paints = 0;
        const double p0 = sys::testing::CpuSeconds();
        const auto t0 = Clock::now();
        Key(box, key, digit);
        Key(box, Qt::Key_Tab, "\t");
        const double took = seconds(Clock::now() - t0);
        processor += sys::testing::CpuSeconds() - p0;
        state.counters[counter] += paints.paints;
        return took;
    };
    double formTotal = 0, floorTotal = 0, formCpu = 0, floorCpu = 0;
    bool one = true;
    for (auto _ : state) {
        const QString digit = one ? "1" : "0";
        const int key = one ? Qt::Key_1 : Qt::Key_0;
        one = !one;
        const double form = keystroke(entry, key, digit, formPaints, "paints", formCpu);
        floorTotal += keystroke(edit, key, digit, floorPaints, "floor_paints", floorCpu);
        formTotal += form;
        state.SetIterationTime(form);
    }
    if (!static_cast<QLineEdit*>(entry)->text().endsWith(one ? "0" : "1"))
        state.SkipWithError("the entry did not take the keys");
    if (QApplication::focusWidget() == entry)
        state.SkipWithError("Tab left the focus in the entry");
    for (const char* name : {"paints", "floor_paints"})
        state.counters[name].flags = benchmark::Counter::kAvgIterations;
    state.counters["floor_ms"] =
        benchmark::Counter(floorTotal * 1000, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = floorTotal > 0 ? formTotal / floorTotal : 0;
    for (const auto& [name, total] : {std::pair{"cpu_ms", formCpu}, {"floor_cpu_ms", floorCpu}})
        state.counters[name] = benchmark::Counter(total * 1000, benchmark::Counter::kAvgIterations);
    state.counters["cpu_ratio"] = floorCpu > 0 ? formCpu / floorCpu : 0;
}

}  // namespace qthost::bench
