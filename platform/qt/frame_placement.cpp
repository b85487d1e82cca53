#include "platform/qt/frame_placement.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QSpacerItem>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace qthost {

namespace {

// A title bar and borders as common window managers draw them, until a
// framed window shows the real ones.
const QMargins kGuessedFrame(1, 30, 1, 5);

// The window's frame once the window manager has framed it (a title bar
// above the inside); none before.
QMargins FrameOf(const QWindow* handle) {
    const QMargins frame = handle ? handle->frameMargins() : QMargins();
    return frame.top() > 0 ? frame : QMargins();
}

QMargins KnownOrGuessedFrame(const QWidget& window) {
    if (const QMargins own = FrameOf(window.windowHandle()); !own.isNull()) return own;
    for (const QWindow* w : QGuiApplication::topLevelWindows())
        if (const QMargins other = FrameOf(w); w->isVisible() && !other.isNull()) return other;
    return kGuessedFrame;
}

bool Whole(const QWidget& window) {
    const QScreen* screen = window.screen();
    return !screen || screen->availableGeometry().contains(window.frameGeometry());
}

// Moves `window` so that its frame, `frame` around its inside, lies
// centred over its parent window or the screen and whole in the screen's
// available area (its top and left edges first where it is larger).
void Place(QWidget& window, const QMargins& frame) {
    const QScreen* screen = window.screen();
    // A maximised, minimised or full-screen window is the window manager's.
    if (!screen || (window.windowState() & ~Qt::WindowActive) != Qt::WindowNoState) return;
    const QRect room = screen->availableGeometry();
    const QSize outer = window.size().grownBy(frame);
    const QWidget* parent = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    const QRect over = parent && parent->isVisible() ? parent->frameGeometry() : room;
    QPoint at = over.center() - QPoint(outer.width() / 2, outer.height() / 2);
    at.setX(std::max(room.left(), std::min(at.x(), room.left() + room.width() - outer.width())));
    at.setY(std::max(room.top(), std::min(at.y(), room.top() + room.height() - outer.height())));
    // The inside's place, which every window manager honours alike (a
    // frame's place is read as the inside's by some before they frame it),
    // set through the widget so that a later resize keeps it.
    window.setGeometry(QRect(at + QPoint(frame.left(), frame.top()), window.size()));
}

class FramePlacer : public QObject {
  public:
    explicit FramePlacer(QWidget& window) : QObject(&window), window_(window) {
        window.installEventFilter(this);
        settle_.setInterval(25);
        connect(&settle_, &QTimer::timeout, this, [this] { Settle(); });
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_ || event->spontaneous()) return false;
        if (event->type() == QEvent::Show) {
            // Sent before the window maps: its place goes with the mapping.
            guessed_ = KnownOrGuessedFrame(window_);
            Place(window_, guessed_);
            tries_ = 0;
            settle_.start();
        } else if (event->type() == QEvent::Resize && window_.isVisible() && !settle_.isActive()) {
            // The program made a shown window larger (the user's own
            // resizing comes from the window manager and stays as it is).
            QTimer::singleShot(0, this, [this] {
                const QMargins frame = FrameOf(window_.windowHandle());
                if (!frame.isNull() && window_.isVisible() && !Whole(window_))
                    Place(window_, frame);
            });
        }
        return false;
    }

  private:
    // Once the window manager has framed the window (or a while has gone
    // by without a frame, as on a screen without one), its own frame decides.
    void Settle() {
        const QMargins frame = FrameOf(window_.windowHandle());
        if (frame.isNull() && ++tries_ < 200) return;  // five seconds
        settle_.stop();
        if (!frame.isNull() && window_.isVisible() && (frame != guessed_ || !Whole(window_)))
            Place(window_, frame);
    }

    QWidget& window_;
    QTimer settle_;
    QMargins guessed_;
    int tries_ = 0;
};

}  // namespace

void PlaceByFrame(QWidget& window) {
    // FramePlacer has no meta-object of its own for findChild to tell it by.
    if (window.property("quorvexPlacedByFrame").toBool()) return;
    window.setProperty("quorvexPlacedByFrame", true);
    new FramePlacer(window);
}

int TitleWidth(const QWidget& window) {
    QFont font = QApplication::font();
    font.setBold(true);  // as title bars mostly draw it
    // The window menu's icon and the three buttons beside the title.
    constexpr int kButtons = 120;
    const int screen = window.screen() ? window.screen()->availableGeometry().width() : 1366;
    return std::min(QFontMetrics(font).horizontalAdvance(window.windowTitle()) + kButtons, screen);
}

void WideEnoughForTitle(QWidget& box) {
    const int wanted = TitleWidth(box);
    // A message box sizes itself from its layout, whatever minimum it is given.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    else
        box.setMinimumWidth(std::max(box.minimumWidth(), wanted));
}

}  // namespace qthost
