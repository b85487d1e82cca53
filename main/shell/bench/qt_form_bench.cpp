// A configuration form under the Qt host (offscreen) as a dealer meets it:
// Fhd058f, a door with four inline panels, configured and priced on the
// delivered sample catalogue.
// - A keystroke in the first inline panel's width as a dealer makes it: the
//   last digit typed over (20 and 21 in turn), then Tab, which checks the
//   entry and recomputes the form, to the window painted again. (A new door
//   width asks whether to keep the level opening: a message, not a key.) Its floor, in the
//   same iterations, is the same two keys into a bare line edit of the
//   box's size in a window of the form's size, Tab moving on to a second
//   one, painted: what Qt itself costs. "ms" is one keystroke and its Tab;
//   "ratio" the form's over the floor.
// - A Price click from the door width (the press takes the focus, the
//   release prices) to the window painted, with the widget paints it caused
//   counted beside the widgets shown (a redraw of the whole form paints
//   each of them) and the paints of one redraw of the form alone. Its
//   floor, in the same iterations: the same focus change and Price with
//   the window kept from painting, then one redraw of the whole form;
//   "ratio" is the clicks over the floor.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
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

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Boxes take their default button and input boxes their proposal: no one
// sits at the offscreen screen.
class AnsweringHost : public qthost::QtHost {
  public:
    forms::MsgBoxResult MsgBox(const forms::MessageBox& box) override {
        return box.DefaultResult();
    }
    std::string InputBox(const std::string& prompt, const std::string&,
                         const std::string& defaultText) override {
        return prompt.find("Level Opening") != std::string::npos ? "100" : defaultText;
    }
};

// Counts the paints of the widgets of one window.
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

void UseOffscreenApplication() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "qt_form_bench";
    static char* argv[] = {name, nullptr};
    if (!qApp) new QApplication(argc, argv);
}

void Settle() { QCoreApplication::processEvents(); }

void Key(QWidget* w, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
    Settle();
}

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

// The last digit selected, as a dealer about to type over it: the box's
// window is the active one and the box has the focus, so the focus change
// (and what the box left runs on losing it) is done before the key.
void SelectLastDigit(QWidget* w) {
    auto* edit = static_cast<QLineEdit*>(w);
    QApplication::setActiveWindow(edit->window());
    edit->setFocus();
    Settle();
    edit->setSelection(static_cast<int>(edit->text().size()) - 1, 1);
    Settle();
}

void BM_KeystrokeOnAFourInlineForm(benchmark::State& state) {
    UseOffscreenApplication();
    Session s;
    QWidget* width = s.Widget("txtInline");
    QWidget bare;
    bare.resize(s.window->size());
    auto* edit = new QLineEdit(&bare);
    edit->setGeometry(width->geometry());
    auto* next = new QLineEdit(&bare);
    next->setGeometry(width->geometry().translated(0, width->height() * 2));
    bare.show();
    edit->setText("20");
    Settle();
    double formTotal = 0, floorTotal = 0;
    bool one = true;
    for (auto _ : state) {
        const QString digit = one ? "1" : "0";
        const int key = one ? Qt::Key_1 : Qt::Key_0;
        one = !one;
        SelectLastDigit(width);
        const auto t0 = Clock::now();
        Key(width, key, digit);
        Key(width, Qt::Key_Tab, "\t");
        const auto t1 = Clock::now();
        SelectLastDigit(edit);
        const auto t2 = Clock::now();
        Key(edit, key, digit);
        Key(edit, Qt::Key_Tab, "\t");
        const auto t3 = Clock::now();
        formTotal += Seconds(t1 - t0);
        floorTotal += Seconds(t3 - t2);
        state.SetIterationTime(Seconds(t1 - t0));
    }
    const QString shown = static_cast<QLineEdit*>(width)->text();
    if (shown != "20" && shown != "21") state.SkipWithError("the inline did not take the keys");
    if (QApplication::focusWidget() == width)
        state.SkipWithError("Tab left the focus in the inline");
    state.counters["floor_ms"] =
        benchmark::Counter(floorTotal * 1000, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = floorTotal > 0 ? formTotal / floorTotal : 0;
}
BENCHMARK(BM_KeystrokeOnAFourInlineForm)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_PriceClickUnderQt(benchmark::State& state) {
    UseOffscreenApplication();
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
