/*
 * Puts the program's forms on the screen through Qt: windows_ maps a form's address to its
 * FormWindow, made when the form is first shown and dropped when the form is unloaded or
 * forgotten. Model code that may raise errors runs through Guard, which turns an error into a
 * message box and then lets AfterEvent refresh pictures and collect unloaded forms once no
 * dispatch is left running. Boxes, dialogs and pop-up menus run nested event loops, so other
 * handlers can run before those calls return. The connections made here hang on context_, and
 * deleting it cuts them. A proxy style installed at the start caches panels and scroll bars that
 * would otherwise be drawn anew at each repaint.
 */
#include "platform/qt/qt_host.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QFileDialog>
#include <QIconEngine>
#include <QImage>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QSocketNotifier>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <vector>

#include "platform/basic/error.h"
#include "platform/draw/picture.h"
#include "platform/qt/form_window.h"
#include "platform/qt/frame_placement.h"
#include "platform/qt/widget_kinds.h"
#include "platform/sys/file_lock.h"

namespace qthost {

namespace {

// MsgBox uses this mapping in both directions: to build the buttons and the default, and to find
// which result matches the button Qt returns. Two results must therefore not share a Qt button.
QMessageBox::StandardButton ToQt(forms::MsgBoxResult r) {
    switch (r) {
        case forms::vbOK:
            return QMessageBox::Ok;
        case forms::vbCancel:
            return QMessageBox::Cancel;
        case forms::vbAbort:
            return QMessageBox::Abort;
        case forms::vbRetry:
            return QMessageBox::Retry;
        case forms::vbIgnore:
            return QMessageBox::Ignore;
        case forms::vbYes:
            return QMessageBox::Yes;
        case forms::vbNo:
            return QMessageBox::No;
    }
    // Reached only by a value outside the cases above, which then counts as OK.
    return QMessageBox::Ok;
}

// A standard icon read from its files only when it is first drawn or
// measured. The menu bar's extension button takes one when the bar is made,
// and reading it loads every image-format plugin; the button shows only
// when the menus do not fit.
class DeferredIcon : public QIconEngine {
  public:
    // Stores just the request; nothing is read until one of the overrides below calls Icon().
    DeferredIcon(const QStyle* style, QStyle::StandardPixmap which, Qt::LayoutDirection direction,
                 const QWidget* widget)
        : style_(style), which_(which), direction_(direction), widget_(widget) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return Icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    void addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state) override {
        Icon().addPixmap(pixmap, mode, state);
    }
    void addFile(const QString& file, const QSize& size, QIcon::Mode mode,
                 QIcon::State state) override {
        Icon().addFile(file, size, mode, state);
    }
    QString iconName() override { return Icon().name(); }
    // Asking this loads the icon too, since only the loaded icon can tell; the same goes for the
    // name and the sizes.
    bool isNull() override { return Icon().isNull(); }
    // An icon already loaded is handed to the copy, so that the copy need not read it again; one
    // not yet loaded stays deferred in both.
    QIconEngine* clone() const override {
        auto* copy = new DeferredIcon(style_, which_, direction_, widget_);
        copy->icon_ = icon_;
        return copy;
    }

  private:
    // Loads on the first call and returns the kept icon from then on. The style option is rebuilt
    // here with the direction alone, because the caller's option does not outlive its call.
    QIcon& Icon() {
        if (!icon_) {
            QStyleOption option;
            option.direction = direction_;
            icon_ = style_->standardIcon(which_, &option, widget_);
        }
        return *icon_;
    }

    QPointer<const QStyle> style_;
    QStyle::StandardPixmap which_;
    Qt::LayoutDirection direction_;
    // Turns null when the widget is deleted, so a late load passes no widget instead of a dangling
    // pointer.
    QPointer<const QWidget> widget_;
    std::optional<QIcon> icon_;
};

// The application's own style, drawing as it does, with the extension
// button's icon deferred and the panels of the forms' entries drawn once for
// each look: a keystroke repaints its entry, and the style strokes the
// panel's rounded frame anew each time.
class HostStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        // Anything but the panel of a forms entry box goes to the base style uncached. The cast
        // gives null when the option is not a frame option, and Panel needs the frame's fields for
        // its key.
        if (element != PE_PanelLineEdit || !frame || !IsEntryBox(widget) || !baseStyle()) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        painter->drawImage(option->rect.topLeft(), Panel(*frame, painter, widget));
    }

    // A scroll bar's look is kept, as an entry's panel is: a list repaints
    // its bars whenever its rows or its focus change, mostly as they were.
    // The style's bar fills its whole box opaquely before anything else, so
    // the picture copied into place gives the same pixels.
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        // The kept picture is used only where copying it equals drawing it: the groove is
        // included, the button colour is opaque, the bar is not a transient one laid over the
        // content, and the target is a raster device at ratio 1, at most shifted. A scaled or
        // rotated painter would need other pixels than those kept, which are made one for one.
        if (control != CC_ScrollBar || !bar || !baseStyle() ||
            !(bar->subControls & SC_ScrollBarGroove) ||
            option->palette.button().color().alpha() != 255 ||
            baseStyle()->styleHint(SH_ScrollBar_Transient, option, widget) ||
            painter->device()->devicePixelRatioF() != 1 ||
            painter->paintEngine()->type() != QPaintEngine::Raster ||
            painter->worldTransform().type() > QTransform::TxTranslate) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        painter->drawImage(option->rect.topLeft(), Bar(*bar, widget, painter->renderHints()));
    }

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        // Without a base style there is nothing for the deferred icon to ask later, so that case
        // takes the usual path.
        if (which != SP_ToolBarHorizontalExtensionButton || !baseStyle())
            return QProxyStyle::standardIcon(which, option, widget);
        // The engine is given the base style, not this one: asking this style again from Icon()
        // would return another deferred icon, and loading would never end.
        return QIcon(new DeferredIcon(
            baseStyle(), which, option ? option->direction : QGuiApplication::layoutDirection(),
            widget));
    }

  private:
    // A scroll bar as drawn for one look: size, range, place, state,
    // colours (the list's behind it too, which the style reads).
    struct DrawnBar {
        QSize size;
        int minimum, maximum, position, singleStep, pageStep;
        Qt::Orientation orientation;
        bool upsideDown;
        State state;
        SubControls shown, active;
        QPalette::ColorGroup group;
        // Cache keys of the bar's palette and of the list's palette. A key changes when its
        // palette is modified, so a new colour gives a new look; behind is 0 when there is no
        // list.
        qint64 palette, behind;
        Qt::LayoutDirection direction;
        QImage image;

        // Compares every field but the image, which is still empty in the look being searched for.
        // A field added to the key must be added here too, or bars that differ in it would share
        // one picture.
        bool SameLook(const DrawnBar& o) const {
            return size == o.size && minimum == o.minimum && maximum == o.maximum &&
                   position == o.position && singleStep == o.singleStep && pageStep == o.pageStep &&
                   orientation == o.orientation && upsideDown == o.upsideDown && state == o.state &&
                   shown == o.shown && active == o.active && group == o.group &&
                   palette == o.palette && behind == o.behind && direction == o.direction;
        }
    };

    // Qt's raster engine hands a fill or line of 96 rows or more to its
    // thread pool and waits for it, which costs a list's bar more in wakes
    // than in drawing: a look not kept yet is drawn in bands of fewer rows.
    // (A bar lying across is drawn whole: its frame's corner comes out
    // otherwise when cut.)
    static constexpr int kBandRows = 95;

    // Returns the kept picture for this look, drawing it first if there is none. The reference
    // points into bars_ and holds only until the next call, which may erase or move entries, so
    // the caller draws it at once.
    const QImage& Bar(const QStyleOptionSlider& bar, const QWidget* widget,
                      QPainter::RenderHints hints) const {
        // Qt puts a scroll area's bar into a small container widget, so the list itself is two
        // parents up.
        const QWidget* list =
            widget && widget->parentWidget() ? widget->parentWidget()->parentWidget() : nullptr;
        DrawnBar look{bar.rect.size(),
                      bar.minimum,
                      bar.maximum,
                      bar.sliderPosition,
                      bar.singleStep,
                      bar.pageStep,
                      bar.orientation,
                      bar.upsideDown,
                      bar.state,
                      bar.subControls,
                      bar.activeSubControls,
                      bar.palette.currentColorGroup(),
                      bar.palette.cacheKey(),
                      list ? list->palette().cacheKey() : 0,
                      bar.direction,
                      {}};
        for (const DrawnBar& b : bars_)
            if (b.SameLook(look)) return b.image;
        // Few looks show at once: a list's two bars as its rows come and go.
        if (bars_.size() >= 32) bars_.erase(bars_.begin());
        const QSize size = bar.rect.size();
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        // The copy of the option is moved to the origin, since the picture holds the bar alone;
        // drawComplexControl puts it back at the bar's place.
        QStyleOptionSlider at(bar);
        at.rect = QRect(QPoint(0, 0), size);
        // A vertical bar 200 rows high is drawn in bands starting at rows 0, 95 and 190. A bar
        // lying across gets one band of its full height, so the loop runs once.
        const int rows = bar.orientation == Qt::Vertical ? kBandRows : size.height();
        QImage band(size.width(), std::min(rows, size.height()),
                    QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < size.height(); y += band.height()) {
            // The band is reused, so what the previous pass left must go first.
            band.fill(Qt::transparent);
            {
                // The inner block ends the painter before the band's rows are read.
                QPainter into(&band);
                into.setRenderHints(hints);
                // Shifts the whole bar up so that its row y falls on the band's first row; the
                // style still draws the complete bar, and the band clips it.
                into.translate(0, -y);
                baseStyle()->drawComplexControl(CC_ScrollBar, &at, &into, widget);
            }
            // The last band may reach past the end: with 200 rows the third pass copies only 10.
            // Band and image have the same width and format, hence the same bytes per line, which
            // lets whole rows be copied.
            for (int r = 0; r < band.height() && y + r < size.height(); ++r)
                std::memcpy(image.scanLine(y + r), band.constScanLine(r),
                            static_cast<size_t>(band.bytesPerLine()));
        }
        look.image = std::move(image);
        bars_.push_back(std::move(look));
        return bars_.back().image;
    }

    // A panel as drawn for one look: size, state, colours, frame.
    struct DrawnPanel {
        QSize size;
        // Part of the key because the picture is made in device pixels: the same entry on a screen
        // of another ratio needs another picture.
        qreal ratio;
        State state;
        QPalette::ColorGroup group;
        qint64 palette;
        int lineWidth, midLineWidth;
        QStyleOptionFrame::FrameFeatures features;
        Qt::LayoutDirection direction;
        QImage image;
    };

    // Works as Bar does, but for any pixel ratio and in one piece. The returned reference likewise
    // holds only until the next call.
    const QImage& Panel(const QStyleOptionFrame& frame, QPainter* painter,
                        const QWidget* widget) const {
        const qreal ratio = painter->device()->devicePixelRatioF();
        const QSize size = frame.rect.size();
        for (const DrawnPanel& p : panels_)
            if (p.size == size && p.ratio == ratio && p.state == frame.state &&
                p.group == frame.palette.currentColorGroup() &&
                p.palette == frame.palette.cacheKey() && p.lineWidth == frame.lineWidth &&
                p.midLineWidth == frame.midLineWidth && p.features == frame.features &&
                p.direction == frame.direction)
                return p.image;
        // Few looks show at once: focused or not, read-only, a few sizes.
        if (panels_.size() >= 32) panels_.erase(panels_.begin());
        // The size is in device pixels: an entry of 100 by 24 at ratio 1.5 gives 150 by 36.
        // Setting the ratio afterwards lets the style draw, and the caller place it, in the
        // entry's own units.
        QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        // A new QImage holds undefined pixels, and the panel's rounded corners leave some of them
        // untouched.
        image.fill(Qt::transparent);
        QStyleOptionFrame at(frame);
        at.rect = QRect(QPoint(0, 0), size);
        {
            QPainter into(&image);
            into.setRenderHints(painter->renderHints());
            baseStyle()->drawPrimitive(PE_PanelLineEdit, &at, &into, widget);
        }
        // The values follow the order of DrawnPanel's fields; a field moved there must move here
        // as well.
        panels_.push_back({size, ratio, frame.state, frame.palette.currentColorGroup(),
                           frame.palette.cacheKey(), frame.lineWidth, frame.midLineWidth,
                           frame.features, frame.direction, std::move(image)});
        return panels_.back().image;
    }

    // Mutable because Qt's drawing functions are const, while drawing a new look adds to these
    // lists.
    mutable std::vector<DrawnPanel> panels_;
    mutable std::vector<DrawnBar> bars_;
};

// Wraps the application's style once; a second host finds the wrapper in place and leaves it. The
// base is a fresh instance made by name, owned by the proxy, because setStyle deletes the
// application's previous style. If the factory does not know the name, the style stays as it was.
void UseHostStyle() {
    if (dynamic_cast<HostStyle*>(QApplication::style())) return;
    if (QStyle* base = QStyleFactory::create(QApplication::style()->name()))
        QApplication::setStyle(new HostStyle(base));
}

}  // namespace

QtHost::QtHost() : context_(std::make_unique<QObject>()) {
    // Without a QApplication there is no focus, style or timer to attach to.
    if (!qApp) return;
    UseHostStyle();
    // A save awaiting another program's lock keeps its windows painted; the
    // dealer's input and the watched descriptors (a second start's knock, work
    // in turns) wait for it, so no handler runs inside the save.
    sys::SetLockWaitStep([] {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                        QEventLoop::ExcludeSocketNotifiers);
    });
    QObject::connect(qApp, &QApplication::focusChanged, context_.get(),
                     [this](QWidget*, QWidget* now) {
                         // Null when the focus leaves the program altogether; the model's active
                         // control then stays as it is.
                         if (!now) return;
                         for (auto& [form, window] : windows_) {
                             forms::Control* c = window->ControlOf(now);
                             if (!c || !window->Model()) continue;
                             forms::Form* f = window->Model();
                             // The model already agrees, as when SyncFocus has just moved Qt's
                             // focus to follow it. Stopping here keeps the two from driving each
                             // other in a circle.
                             if (f->ActiveControl() == c) return;
                             Guard([&] { f->MoveFocus(c); });
                             // Validate may have kept the focus where it was.
                             if (f->ActiveControl() != c) {
                                 FormWindow* w = window.get();
                                 // Waits for the event loop, so that Qt has finished the present
                                 // focus change before the focus is set back. With the window as
                                 // context, the call lapses if the window is deleted first.
                                 QTimer::singleShot(0, w, [w] { w->SyncFocus(); });
                             }
                             // Leaves the loop right after the handlers ran, since they may have
                             // opened or dropped windows and so changed the map being walked.
                             return;
                         }
                     });
    // Shows ten times a second what was drawn on pictures outside any event that would refresh
    // them.
    auto* timer = new QTimer(context_.get());
    QObject::connect(timer, &QTimer::timeout, context_.get(), [this] {
        for (auto& [form, window] : windows_) window->RefreshPictures();
    });
    timer->start(100);
}

// The order matters. The lock step, the notifiers and the connections on context_ go first, so
// that nothing calls into a host half taken down; destroying windows also moves the focus, which
// would otherwise reach the handler above. Each window is then detached from its form before it is
// deleted.
QtHost::~QtHost() {
    sys::SetLockWaitStep(nullptr);
    watched_.clear();
    context_.reset();
    for (auto& [form, window] : windows_) window->Detach();
    windows_.clear();
}

// With create false this only looks, so hiding or dropping a form never builds a window for it.
// The key is the form's address, so the entry must be gone before the form is.
FormWindow* QtHost::WindowFor(forms::Form& f, bool create) {
    auto it = windows_.find(&f);
    if (it != windows_.end()) return it->second.get();
    if (!create) return nullptr;
    // Built before it enters the map: should the constructor throw, no empty entry is left behind
    // for the loops over windows_ to trip on.
    auto w = std::make_unique<FormWindow>(f, *this);
    FormWindow* raw = w.get();
    windows_[&f] = std::move(w);
    return raw;
}

QWidget* QtHost::WindowOf(const forms::Form& f) const {
    auto it = windows_.find(&f);
    return it == windows_.end() ? nullptr : it->second.get();
}

QWidget* QtHost::WidgetOf(const forms::Control& c) const {
    auto it = windows_.find(&c.Parent());
    return it == windows_.end() ? nullptr : it->second->WidgetOf(&c);
}

// False both when the form has no window and when the file cannot be written.
bool QtHost::SavePng(const forms::Form& f, const std::string& path) const {
    auto it = windows_.find(&f);
    if (it == windows_.end()) return false;
    return it->second->Picture().save(Q(path), "PNG");
}

void QtHost::SyncAll() {
    for (auto& [form, window] : windows_) window->SyncAll();
}

// Qt does not support exceptions passing through its event loop, so calls that come from Qt are
// wrapped here. The general handler stays last, or it could take errors meant for the ones above.
// After an error has been shown the event still counts as done and AfterEvent runs; ProgramEnd
// exits before that.
void QtHost::Guard(const std::function<void()>& call) {
    try {
        call();
    } catch (const basic::RuntimeError& e) {
        forms::MessageBox box;
        box.text = "Run-time error '" + std::to_string(e.Number()) + "':\n\n" + e.Description();
        box.icon = forms::Icon::Critical;
        box.title = AppTitle();
        MsgBox(box);
    } catch (const forms::ProgramEnd& e) {
        // End stops the program at once, as the language's End does.
        std::cout.flush();
        std::cerr.flush();
        std::exit(e.exitCode);
    } catch (const std::exception& e) {
        forms::MessageBox box;
        box.text = e.what();
        box.icon = forms::Icon::Critical;
        box.title = AppTitle();
        MsgBox(box);
    }
    AfterEvent();
}

void QtHost::AfterEvent() {
    // An event nested in another, such as one arriving while a handler waits on a message box,
    // leaves this work to the outermost one.
    if (forms::DispatchDepth() != 0) return;
    // Sent keys run after the event that sent them; an error they raise has
    // no handler left to show it.
    if (forms::Form* f = ActiveForm())
        basic::IgnoringErrors<basic::RuntimeError>([&] { f->FlushSentKeys(); });
    for (auto& [form, window] : windows_) window->RefreshPictures();
    CollectUnloaded();
}

// Quits only when the last open form is gone; Unloaded calls this after each unload.
void QtHost::CheckQuit() {
    if (!OpenForms().empty()) return;
    exitCode_ = 0;
    QCoreApplication::quit();
}

// ---- boxes ------------------------------------------------------------------

forms::MsgBoxResult QtHost::MsgBox(const forms::MessageBox& box) {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (box.icon) {
        case forms::Icon::Critical:
            icon = QMessageBox::Critical;
            break;
        case forms::Icon::Question:
            icon = QMessageBox::Question;
            break;
        case forms::Icon::Exclamation:
            icon = QMessageBox::Warning;
            break;
        case forms::Icon::Information:
            icon = QMessageBox::Information;
            break;
        case forms::Icon::None:
            break;
    }
    // Qt takes the buttons as a set and orders them itself, so the order of ButtonList() has no
    // effect on the screen.
    QMessageBox::StandardButtons buttons;
    for (forms::MsgBoxResult r : box.ButtonList()) buttons |= ToQt(r);
    // An empty title falls back to the program's title. The active form's window becomes the
    // parent, which PlaceByFrame centres the box over; without one it is centred on the screen.
    QMessageBox m(icon, Q(box.title.empty() ? AppTitle() : box.title), Q(box.text), buttons,
                  ActiveForm() ? WindowOf(*ActiveForm()) : nullptr);
    m.setDefaultButton(ToQt(box.DefaultResult()));
    WideEnoughForTitle(m);
    PlaceByFrame(m);
    int r = m.exec();
    for (forms::MsgBoxResult b : box.ButtonList())
        if (r == ToQt(b)) return b;
    // Reached when Qt returns none of the offered buttons. A box with a single button has only one
    // possible answer, so OK alone gives vbOK; otherwise the result is vbCancel, even where no
    // Cancel was offered.
    return box.ButtonList().size() == 1 ? box.ButtonList()[0] : forms::vbCancel;
}

std::string QtHost::InputBox(const std::string& prompt, const std::string& title,
                             const std::string& defaultText) {
    QInputDialog d(ActiveForm() ? WindowOf(*ActiveForm()) : nullptr);
    d.setWindowTitle(Q(title.empty() ? AppTitle() : title));
    d.setLabelText(Q(prompt));
    d.setTextValue(Q(defaultText));
    WideEnoughForTitle(d);
    PlaceByFrame(d);
    // Cancelling gives an empty string, which the caller cannot tell from an empty text that was
    // accepted.
    if (d.exec() != QDialog::Accepted) return "";
    return d.textValue().toStdString();
}

std::optional<std::string> QtHost::FileDialogBox(const forms::FileDialog& dlg) {
    QFileDialog d(ActiveForm() ? WindowOf(*ActiveForm()) : nullptr, Q(dlg.title),
                  Q(dlg.initialDir));
    d.setAcceptMode(dlg.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Only opening a file that must exist restricts the choice to existing files; saving always
    // admits a new name.
    d.setFileMode(dlg.save || !dlg.mustExist ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!dlg.overwritePrompt) d.setOption(QFileDialog::DontConfirmOverwrite);
    QStringList filters;
    // Turns each description and pattern into Qt's form, where patterns are parted by spaces:
    // "Text" with "*.txt;*.csv" becomes "Text (*.txt *.csv)".
    for (const auto& [desc, pattern] : forms::ParseFilter(dlg.filter)) {
        QString p = Q(pattern);
        p.replace(';', ' ');
        filters << Q(desc) + " (" + p + ")";
    }
    if (!filters.isEmpty()) {
        d.setNameFilters(filters);
        // The index counts from 1 and is forced into range: of three filters, 0 selects the first
        // and 5 the third. The check for an empty list above matters here, as clamp needs an upper
        // bound of at least 1.
        int i = std::clamp(dlg.filterIndex, 1, static_cast<int>(filters.size()));
        d.selectNameFilter(filters[i - 1]);
    }
    if (!dlg.defaultExt.empty()) d.setDefaultSuffix(Q(dlg.defaultExt));
    if (!dlg.fileName.empty()) d.selectFile(Q(dlg.fileName));
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
    return d.selectedFiles().first().toStdString();
}

// ---- forms --------------------------------------------------------------------

void QtHost::ShowModeless(forms::Form& f) {
    FormWindow* w = WindowFor(f, true);
    // The widgets are brought in step before the window shows, so that its first painting has the
    // model's present contents.
    w->SyncAll();
    w->show();
    w->raise();
    w->activateWindow();
    w->SyncFocus();
}

void QtHost::ShowModal(forms::Form& f) {
    FormWindow* w = WindowFor(f, true);
    w->SyncAll();
    w->setWindowModality(Qt::ApplicationModal);
    // Tells Close that a loop is running, which it must end with done() rather than merely hide
    // the window.
    w->modalRunning = true;
    // Has to come before exec(), which does not return until the window is closed.
    w->SyncFocus();
    w->exec();
    w->modalRunning = false;
}

namespace {

// Ends a modal loop the window runs, else hides it.
void Close(FormWindow* w) {
    if (w->modalRunning)
        w->done(0);
    else
        w->hide();
}

}  // namespace

void QtHost::Hidden(forms::Form& f) {
    if (FormWindow* w = WindowFor(f, false)) Close(w);
}

void QtHost::DropWindow(forms::Form& f) {
    auto it = windows_.find(&f);
    if (it == windows_.end()) return;
    // Taken out of the map first, so that nothing triggered by the closing finds this window
    // through the host.
    FormWindow* w = it->second.release();
    windows_.erase(it);
    // Detached before it closes, so that the hiding raises no more events in the form, which may
    // be on its way out.
    w->Detach();
    Close(w);
    w->ForgetDrawing();
    // Deletion waits for the event loop, since the unload may have been started by one of this
    // window's own handlers, still on the stack.
    w->deleteLater();
}

void QtHost::Unloaded(forms::Form& f) {
    DropWindow(f);
    CheckQuit();
}

// Unlike Unloaded, this takes the form off the open list itself and does not check whether the
// program should quit.
void QtHost::Forget(forms::Form& f) {
    RemoveOpen(f);
    DropWindow(f);
}

// Watches one callback per descriptor; a second call for the same one replaces the first. An empty
// callback just ends the watch.
void QtHost::WatchDescriptor(int fd, std::function<void()> ready) {
    if (auto it = watched_.find(fd); it != watched_.end()) {
        // Later: this may run from the notifier's own signal.
        it->second->setEnabled(false);
        it->second.release()->deleteLater();
        watched_.erase(it);
    }
    if (fd < 0 || !ready) return;
    auto notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    // The notifier keeps firing while there is data to read, so the callback must consume it.
    QObject::connect(notifier.get(), &QSocketNotifier::activated, context_.get(),
                     [this, ready = std::move(ready)] { Guard(ready); });
    watched_[fd] = std::move(notifier);
}

void QtHost::BringToFront() {
    forms::Form* f = ActiveForm();
    QWidget* w = f ? WindowOf(*f) : nullptr;
    if (!w) return;
    // Clears only the minimised bit, so a window that was maximised before comes back maximised.
    w->setWindowState((w->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    w->raise();
    w->activateWindow();
    // A message box open over the form stays above it.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != w) {
        modal->raise();
        modal->activateWindow();
    }
}

void QtHost::PopupMenu(forms::Form& f, forms::Menu& menu, double x, double y) {
    FormWindow* w = WindowFor(f, false);
    QMenu popup(w);
    if (w) w->BuildPopup(popup, menu);
    QPoint at = QCursor::pos();
    // Coordinates are divided by 15 and cut to whole pixels: x 300 and y 150 give the window's
    // point (20, 10). If either is negative, or the form has no window, the menu opens at the
    // mouse pointer.
    if (w && x >= 0 && y >= 0)
        at = w->mapToGlobal(QPoint(static_cast<int>(x / 15), static_cast<int>(y / 15)));
    popup.exec(at);
}

void QtHost::SetMousePointer(int pointer) {
    Host::SetMousePointer(pointer);
    // Qt stacks override cursors, so the earlier one is taken off before another is set; at most
    // one of the host's is ever in place.
    while (overrideCursors_ > 0) {
        QApplication::restoreOverrideCursor();
        --overrideCursors_;
    }
    Qt::CursorShape shape = Qt::ArrowCursor;
    switch (pointer) {
        case forms::vbDefault:
            // With the override gone, each widget shows its own cursor again.
            return;
        case forms::vbHourglass:
            shape = Qt::WaitCursor;
            break;
        case forms::vbCrosshair:
            shape = Qt::CrossCursor;
            break;
        case forms::vbIbeam:
            shape = Qt::IBeamCursor;
            break;
        default:
            shape = Qt::ArrowCursor;
    }
    QApplication::setOverrideCursor(QCursor(shape));
    ++overrideCursors_;
}

// ---- clipboard and events --------------------------------------------------------

void QtHost::ClipboardClear() {
    Host::ClipboardClear();
    QGuiApplication::clipboard()->clear();
}

void QtHost::ClipboardSetText(const std::string& text) {
    QGuiApplication::clipboard()->setText(Q(text));
}

std::string QtHost::ClipboardGetText() {
    return QGuiApplication::clipboard()->text().toStdString();
}

void QtHost::ClipboardSetPicture(std::shared_ptr<draw::Picture> picture) {
    if (!picture) return;
    // This QImage only borrows the picture's memory; the copy below gives the clipboard pixels of
    // its own, which stay valid when the picture changes or goes.
    QImage img(picture->Data(), picture->PixelWidth(), picture->PixelHeight(), picture->Stride(),
               QImage::Format_ARGB32_Premultiplied);
    QGuiApplication::clipboard()->setImage(img.copy());
}

std::shared_ptr<draw::Picture> QtHost::ClipboardGetPicture() {
    QImage img = QGuiApplication::clipboard()->image();
    if (img.isNull()) return nullptr;
    // The copy below counts on 4 bytes a pixel in the layout of cairo's ARGB32 surfaces, whatever
    // format the clipboard held.
    img = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    auto pic = std::make_shared<draw::Picture>(img.width(), img.height());
    cairo_surface_t* s = pic->Surface();
    // Cairo requires a flush before its pixels are touched directly and mark_dirty afterwards, or
    // it may go on using stale contents.
    cairo_surface_flush(s);
    unsigned char* dst = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    // Row by row, because the two images may pad their rows differently: a row of 10 pixels copies
    // 40 bytes and leaves any padding alone.
    for (int y = 0; y < img.height(); ++y)
        std::memcpy(dst + y * stride, img.constScanLine(y), static_cast<size_t>(img.width()) * 4);
    cairo_surface_mark_dirty(s);
    return pic;
}

void QtHost::EventsDone() {
    for (auto& [form, window] : windows_) window->FlushHeld();
}

// Held changes and pictures are passed to the widgets first, so that the events processed next
// include their painting. User input is let in as well, so other handlers may run before this
// returns.
void QtHost::DoEvents() {
    EventsDone();
    for (auto& [form, window] : windows_) window->RefreshPictures();
    QCoreApplication::processEvents();
}

void QtHost::Beep() { QApplication::beep(); }

}  // namespace qthost
