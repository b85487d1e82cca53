#include "platform/qt/form_window.h"

#include <QBackingStore>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/basic/text.h"
#include "platform/draw/picture.h"
#include "platform/qt/frame_placement.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/widget_kinds.h"

namespace qthost {

using forms::Control;
using forms::Kind;
using forms::What;

namespace {

int VbKey(const QKeyEvent* e) {
    int k = e->key();
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return 'A' + (k - Qt::Key_A);
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return (e->modifiers() & Qt::KeypadModifier) ? 96 + (k - Qt::Key_0) : '0' + (k - Qt::Key_0);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return 112 + (k - Qt::Key_F1);
    switch (k) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return forms::vbKeyReturn;
        case Qt::Key_Escape:
            return forms::vbKeyEscape;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return forms::vbKeyTab;
        case Qt::Key_Backspace:
            return forms::vbKeyBack;
        case Qt::Key_Space:
            return forms::vbKeySpace;
        case Qt::Key_Delete:
            return forms::vbKeyDelete;
        case Qt::Key_Left:
            return forms::vbKeyLeft;
        case Qt::Key_Up:
            return forms::vbKeyUp;
        case Qt::Key_Right:
            return forms::vbKeyRight;
        case Qt::Key_Down:
            return forms::vbKeyDown;
        case Qt::Key_Home:
            return 36;
        case Qt::Key_End:
            return 35;
        case Qt::Key_PageUp:
            return 33;
        case Qt::Key_PageDown:
            return 34;
        case Qt::Key_Insert:
            return 45;
        case Qt::Key_Period:
            return (e->modifiers() & Qt::KeypadModifier) ? 110 : 190;
        case Qt::Key_Minus:
            return (e->modifiers() & Qt::KeypadModifier) ? 109 : 189;
        case Qt::Key_Slash:
            return (e->modifiers() & Qt::KeypadModifier) ? 111 : 191;
        default:
            return 0;
    }
}

int Shift(Qt::KeyboardModifiers m) {
    int s = 0;
    if (m & Qt::ShiftModifier) s |= forms::vbShiftMask;
    if (m & Qt::ControlModifier) s |= forms::vbCtrlMask;
    if (m & Qt::AltModifier) s |= forms::vbAltMask;
    return s;
}

int Button(Qt::MouseButtons b) {
    int r = 0;
    if (b & Qt::LeftButton) r |= forms::vbLeftButton;
    if (b & Qt::RightButton) r |= forms::vbRightButton;
    if (b & Qt::MiddleButton) r |= forms::vbMiddleButton;
    return r;
}

std::shared_ptr<draw::Picture> PictureOf(const Control& c) {
    if (auto* p = dynamic_cast<const forms::PictureBox*>(&c)) return p->Picture();
    if (auto* i = dynamic_cast<const forms::Image*>(&c)) return i->Picture();
    return nullptr;
}

// An opaque raster shows as one without alpha: Qt copies its rows rather
// than blending them.
QImage ImageOf(const draw::Picture& p) {
    return QImage(p.Data(), p.PixelWidth(), p.PixelHeight(), p.Stride(),
                  p.Opaque() ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
}

// The button Enter (13) or Escape (27) presses in a form: the one it names
// as its default or cancel button, else in a dialog the one captioned OK or
// Continue for Enter, Cancel or Close for Escape.
forms::CommandButton* KeyButton(const forms::Form& f, int key, bool dialog) {
    std::vector<forms::CommandButton*> buttons;
    for (Control* x : f.Controls())
        if (auto* b = dynamic_cast<forms::CommandButton*>(x); b && b->Usable())
            buttons.push_back(b);
    for (forms::CommandButton* b : buttons)
        if (key == forms::vbKeyReturn ? b->Default() : b->Cancel()) return b;
    if (!dialog) return nullptr;
    for (forms::CommandButton* b : buttons) {
        const QString caption = Q(b->Caption()).remove('&').trimmed().toLower();
        if (key == forms::vbKeyReturn ? caption == "ok" || caption == "continue"
                                      : caption == "cancel" || caption == "close")
            return b;
    }
    return nullptr;
}

}  // namespace

// ---- picture and figure widgets -----------------------------------------------

PictureWidget::PictureWidget(Control& c, QWidget* parent) : QWidget(parent), control_(c) {
    setMouseTracking(true);
    // A picture box fills its whole place: what lies beneath is not painted
    // when it repaints. An image does where its picture covers it opaquely.
    if (c.GetKind() == Kind::PictureBox) setAttribute(Qt::WA_OpaquePaintEvent);
}

bool PictureWidget::Covered(const draw::Picture* pic) const {
    if (!pic || !pic->Opaque() || pic->PixelWidth() <= 0) return false;
    auto* image = dynamic_cast<const forms::Image*>(&control_);
    if (image && image->Stretch()) return true;
    return pic->PixelWidth() >= width() && pic->PixelHeight() >= height();
}

void PictureWidget::ShowOpacity() {
    if (control_.GetKind() != Kind::Image) return;
    const bool covered = Covered(PictureOf(control_).get());
    if (testAttribute(Qt::WA_OpaquePaintEvent) != covered)
        setAttribute(Qt::WA_OpaquePaintEvent, covered);
}

std::optional<QRect> PictureWidget::Unshown(const draw::Picture& pic) const {
    // A picture turned opaque or see-through shows differently everywhere.
    if (&pic != shown_ || pic.Opaque() != shownOpaque_) return std::nullopt;
    if (auto* image = dynamic_cast<const forms::Image*>(&control_); image && image->Stretch())
        return std::nullopt;
    const std::optional<draw::PixelBox> box = pic.UnshownBy(this);
    if (!box) return std::nullopt;
    return QRect(box->left, box->top, box->right - box->left, box->bottom - box->top) & rect();
}

void PictureWidget::Refresh(bool newPicture) {
    auto pic = PictureOf(control_);
    if (newPicture || (pic && (pic.get() != shown_ || pic->Revision() != shownRevision_))) {
        // Before the repaint, which paints what lies beneath by it.
        ShowOpacity();
        // A picture shown whole before repaints only where it was drawn on
        // since: a redrawn plan changes a part of it.
        const std::optional<QRect> part = newPicture || !pic ? std::nullopt : Unshown(*pic);
        if (!part)
            update();
        else if (!part->isEmpty())
            update(*part);
    }
}

void PictureWidget::resizeEvent(QResizeEvent* e) {
    ShowOpacity();
    QWidget::resizeEvent(e);
}

void PictureWidget::paintEvent(QPaintEvent* e) {
    QPainter painter(this);
    auto pic = PictureOf(control_);
    // Beneath a picture that covers the box opaquely the back colour never
    // shows.
    if (control_.GetKind() == Kind::PictureBox && !Covered(pic.get())) {
        painter.fillRect(
            rect(), control_.BackColor() >= 0 ? ToQColor(control_.BackColor()) : QColor(Qt::white));
    }
    if (pic && pic->PixelWidth() > 0) {
        QImage img = ImageOf(*pic);
        auto* image = dynamic_cast<const forms::Image*>(&control_);
        if (image && image->Stretch())
            painter.drawImage(rect(), img);
        else
            painter.drawImage(0, 0, img);
        // Shown as drawn when painted whole, or wherever it was drawn on
        // since it was.
        const std::optional<QRect> part = Unshown(*pic);
        if (QRegion(part ? *part : rect()).subtracted(e->region()).isEmpty()) {
            shown_ = pic.get();
            shownRevision_ = pic->Revision();
            shownOpaque_ = pic->Opaque();
            pic->MarkShown(this);
        }
    }
    if (auto* box = dynamic_cast<const forms::PictureBox*>(&control_); box && box->BorderStyle()) {
        // The four edges filled: the pixels a one-pixel outline sets, at a
        // fraction of stroking it.
        const QColor edge(128, 128, 128);
        const int w = width(), h = height();
        painter.fillRect(0, 0, w, 1, edge);
        painter.fillRect(0, h - 1, w, 1, edge);
        painter.fillRect(0, 0, 1, h, edge);
        painter.fillRect(w - 1, 0, 1, h, edge);
    }
}

FigureWidget::FigureWidget(Control& c, QWidget* parent) : QWidget(parent), control_(c) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void FigureWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (auto* l = dynamic_cast<const forms::Line*>(&control_)) {
        painter.setPen(QPen(ToQColor(l->BorderColor()), l->BorderWidth()));
        QPointF origin(l->Left() / kTwips - 1, l->Top() / kTwips - 1);
        painter.drawLine(QPointF(l->X1() / kTwips, l->Y1() / kTwips) - origin,
                         QPointF(l->X2() / kTwips, l->Y2() / kTwips) - origin);
        return;
    }
    if (auto* s = dynamic_cast<const forms::Shape*>(&control_)) {
        painter.setPen(ToQColor(s->BorderColor()));
        if (s->FillStyle() == 0)
            painter.setBrush(ToQColor(s->FillColor()));
        else
            painter.setBrush(Qt::NoBrush);
        QRect r = rect().adjusted(0, 0, -1, -1);
        switch (s->GetShape()) {
            case forms::ShapeKind::Oval:
            case forms::ShapeKind::Circle:
                painter.drawEllipse(r);
                break;
            case forms::ShapeKind::RoundedRectangle:
                painter.drawRoundedRect(r, 6, 6);
                break;
            default:
                painter.drawRect(r);
        }
    }
}

// ---- the window ----------------------------------------------------------------

FormWindow::FormWindow(forms::Form& form, QtHost& host)
    : QDialog(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      form_(&form),
      host_(host) {
    setObjectName(Q(form.Name()));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    menuBar_ = new QMenuBar(this);
    layout->setMenuBar(menuBar_);
    // The form's inside scrolls in a window smaller than the form.
    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    client_ = new QWidget;
    client_->setObjectName("client");
    client_->setMouseTracking(true);
    client_->installEventFilter(this);
    scroll_->setWidget(client_);
    layout->addWidget(scroll_);
    for (Control* c : form.Controls()) Build(*c);
    // The model moves the focus itself (Tab, Enter as Tab, code), which Qt
    // does not take for a keyboard's: without this the style draws no focus
    // frame on a button, a check box or an option button.
    setAttribute(Qt::WA_KeyboardFocusChange);
    RebuildMenus();
    SyncWindow();
    ShowFormColor();
    form.AddObserver(this);
    PlaceByFrame(*this);
}

FormWindow::~FormWindow() { Detach(); }

void FormWindow::Detach() {
    if (!form_) return;
    form_->RemoveObserver(this);
    form_ = nullptr;
    held_.clear();
    // A list view reads its rows from the control, which goes with the form;
    // the window itself goes later.
    for (auto& [control, widget] : widgets_)
        if (auto* view = qobject_cast<QTreeView*>(widget)) view->setModel(nullptr);
}

void FormWindow::ForgetDrawing() {
    ForgetDrawnFrames(*this);
    if (QBackingStore* store = backingStore()) store->resize(QSize(1, 1));
}

QWidget* FormWindow::WidgetOf(const Control* c) const {
    auto it = widgets_.find(c);
    return it == widgets_.end() ? nullptr : it->second;
}

Control* FormWindow::ControlOf(const QObject* o) const {
    for (; o; o = o->parent()) {
        auto it = controlOf_.find(o);
        if (it != controlOf_.end()) return it->second;
        if (o == this) break;
    }
    return nullptr;
}

QWidget* FormWindow::ParentFor(const Control& c) const {
    if (c.Container())
        if (QWidget* w = WidgetOf(c.Container())) return w;
    return client_;
}

void FormWindow::Build(Control& c) {
    const KindAdapter* kind = AdapterOf(c.GetKind());
    if (!kind) return;
    QWidget* w = kind->create(c, ParentFor(c));
    if (c.GetKind() == Kind::PictureBox || c.GetKind() == Kind::Image)
        pictures_.push_back(static_cast<PictureWidget*>(w));
    w->setObjectName(Q(c.Path()));
    widgets_[&c] = w;
    controlOf_[w] = &c;
    w->setFocusPolicy(c.CanFocus() ? Qt::StrongFocus : Qt::NoFocus);
    w->installEventFilter(this);
    kind->wire(*this, c, w);
    Sync(c, What::Other);
    w->show();
    if (!c.Visible()) w->hide();
}

void FormWindow::Act(Control& c, const std::function<void()>& call) {
    if (!form_ || syncing_) return;
    host_.Guard(call);
    // Inside a modal dialog's loop the outer handler still runs: the event
    // is done for the person all the same.
    host_.EventsDone();
    // The model may have refused the change (an option clicked again, a
    // locked entry): show what it holds.
    if (form_ && WidgetOf(&c)) Sync(c, What::Value);
}

void FormWindow::Watch(QObject* part, Control& c) {
    part->installEventFilter(this);
    controlOf_[part] = &c;
}

void FormWindow::Place(Control& c) {
    QWidget* w = WidgetOf(&c);
    if (!w) return;
    if (auto* l = dynamic_cast<forms::Line*>(&c)) {
        int pad = 1 + l->BorderWidth();
        w->setGeometry(Px(l->Left()) - 1, Px(l->Top()) - 1, Px(l->Width()) + pad + 1,
                       Px(l->Height()) + pad + 1);
    } else {
        w->setGeometry(Px(c.Left()), Px(c.Top()), std::max(1, Px(c.Width())),
                       std::max(1, Px(c.Height())));
    }
    if (c.GetKind() == Kind::TabStrip)
        if (auto* bar = w->findChild<QTabBar*>("tabs"))
            bar->setGeometry(0, 0, w->width(), bar->sizeHint().height());
    auto it = z_.find(&c);
    if (it == z_.end() || it->second != c.ZPosition()) {
        if (it != z_.end() || c.ZPosition() != 0) {
            if (c.ZPosition() >= 0)
                w->raise();
            else
                w->lower();
        }
        z_[&c] = c.ZPosition();
    }
}

// A change syncs what it names; What::Other (a new widget, a whole form)
// syncs everything.
void FormWindow::Sync(Control& c, What what) {
    QWidget* w = WidgetOf(&c);
    if (!w || !form_) return;
    const bool all = what == What::Other;
    bool was = syncing_;
    syncing_ = true;
    QSignalBlocker block(w);
    if (all || what == What::Place) {
        Place(c);
        // A line's ends can move inside the same box.
        if (c.GetKind() == Kind::Line) w->update();
    }
    if (all || what == What::Visible) w->setVisible(c.Visible());
    if (all || what == What::Enabled) w->setEnabled(c.Enabled());
    if (all) w->setToolTip(Q(c.ToolTipText()));
    if (all || what == What::Font) ShowFont(c, *w);
    if (all || what == What::Color) ShowColors(c, *w);
    // Captions, texts, values, lists and pictures are the kind's own; a
    // label's colours and a picture's back colour show through its content.
    if (what != What::Place && what != What::Visible && what != What::Enabled && what != What::Font)
        AdapterOf(c.GetKind())->show(c, w, what);
    syncing_ = was;
}

void FormWindow::ShowFont(const Control& c, QWidget& w) {
    QFont font(Q(draw::Canvas::MappedFontFamily(c.FontName())));
    font.setPointSizeF(c.FontSize());
    font.setBold(c.FontBold());
    font.setItalic(c.FontItalic());
    font.setUnderline(c.FontUnderline());
    w.setFont(font);
}

void FormWindow::ShowColors(const Control& c, QWidget& w) {
    if (c.ForeColor() < 0 && c.BackColor() < 0) return;
    QPalette pal = w.palette();
    if (c.ForeColor() >= 0) {
        pal.setColor(QPalette::WindowText, ToQColor(c.ForeColor()));
        pal.setColor(QPalette::Text, ToQColor(c.ForeColor()));
        pal.setColor(QPalette::ButtonText, ToQColor(c.ForeColor()));
    }
    if (c.BackColor() >= 0) {
        pal.setColor(QPalette::Window, ToQColor(c.BackColor()));
        pal.setColor(QPalette::Base, ToQColor(c.BackColor()));
        pal.setColor(QPalette::Button, ToQColor(c.BackColor()));
    }
    w.setPalette(pal);
}

void FormWindow::ShowFormColor() {
    if (!form_ || form_->BackColor() < 0) return;
    QPalette pal = client_->palette();
    pal.setColor(QPalette::Window, ToQColor(form_->BackColor()));
    client_->setPalette(pal);
    client_->setAutoFillBackground(true);
}

void FormWindow::SyncWindow() {
    if (!form_) return;
    bool was = syncing_;
    syncing_ = true;
    setWindowTitle(Q(form_->Caption()));
    menuBar_->setVisible(form_->HasMenuBar());
    const QSize inside(std::max(1, Px(form_->ScaleWidth())), std::max(1, Px(form_->ScaleHeight())));
    // A size the form's code gave is the least its inside takes: a smaller
    // window scrolls. The user's own resizing leaves the window as it is.
    if (!userSizing_) {
        client_->setMinimumSize(inside);
        const int bar = form_->HasMenuBar() ? menuBar_->sizeHint().height() : 0;
        resize(WindowSizeFor(QSize(inside.width(), inside.height() + bar)));
    }
    const Qt::WindowStates shown = windowState() & (Qt::WindowMinimized | Qt::WindowMaximized);
    const Qt::WindowStates wanted = form_->WindowState() == forms::vbMaximized ? Qt::WindowMaximized
                                    : form_->WindowState() == forms::vbMinimized
                                        ? Qt::WindowMinimized
                                        : Qt::WindowNoState;
    if (shown != wanted) setWindowState((windowState() & ~shown) | wanted);
    syncing_ = was;
}

// The window that shows `wanted` whole where the screen has room, else as
// much as the screen holds with scroll bars for the rest.
QSize FormWindow::WindowSizeFor(QSize wanted) const {
    const QScreen* s = screen();
    if (!s) return wanted;
    const QSize frame = frameGeometry().size() - geometry().size();
    const QSize room = s->availableGeometry().size() - frame;
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // As wide as the title needs: the window manager cuts a longer one.
    QSize size(std::max(wanted.width(), TitleWidth(*this) - frame.width()), wanted.height());
    if (wanted.width() > room.width()) size.rheight() += bar;
    if (wanted.height() > room.height()) size.rwidth() += bar;
    return size.boundedTo(room);
}

QImage FormWindow::Picture() const {
    const int bar = menuBar_->isVisible() ? menuBar_->sizeHint().height() : 0;
    QImage image(client_->width(), bar + client_->height(), QImage::Format_ARGB32_Premultiplied);
    image.fill(palette().color(QPalette::Window));
    QPainter painter(&image);
    if (bar > 0) {
        menuBar_->resize(std::max(menuBar_->width(), client_->width()), bar);
        painter.drawPixmap(0, 0, menuBar_->grab());
    }
    painter.drawPixmap(0, bar, client_->grab());
    return image;
}

void FormWindow::SyncAll() {
    if (!form_) return;
    SyncWindow();
    held_.clear();
    for (Control* c : form_->Controls()) Sync(*c, What::Other);
    RebuildMenus();
    RefreshPictures();
    SyncFocus();
}

namespace {
// What a control shows (texts, captions, values, lists) waits while
// handlers run; place, visibility, font and colours show at once, as the
// focus needs them.
bool HeldBack(What what) {
    if (what == What::Place || what == What::Visible || what == What::Enabled ||
        what == What::Font || what == What::Color)
        return false;
    return forms::DispatchDepth() > 0;
}
}  // namespace

void FormWindow::FlushHeld() {
    std::vector<std::pair<Control*, unsigned>> held;
    held.swap(held_);
    for (auto [c, whats] : held) {
        if (whats & (1u << static_cast<unsigned>(What::Other))) {
            Sync(*c, What::Other);
            continue;
        }
        for (unsigned w = 0; whats >> w; ++w)
            if (whats & (1u << w)) Sync(*c, static_cast<What>(w));
    }
}

void FormWindow::SyncFocus() {
    if (!form_) return;
    if (QWidget* w = WidgetOf(form_->ActiveControl())) {
        bool was = syncing_;
        syncing_ = true;
        if (!w->hasFocus()) w->setFocus(Qt::OtherFocusReason);
        setAttribute(Qt::WA_KeyboardFocusChange);
        syncing_ = was;
    }
}

void FormWindow::RefreshPictures() {
    if (!form_) return;
    for (PictureWidget* w : pictures_) w->Refresh();
}

// ---- menus -----------------------------------------------------------------

void FormWindow::BuildPopup(QMenu& into, forms::Menu& menu) {
    for (forms::Menu* item : menu.Items()) {
        if (!item->Visible()) continue;
        if (item->IsSeparator()) {
            into.addSeparator();
            continue;
        }
        if (!item->Items().empty()) {
            QMenu* sub = into.addMenu(Q(item->Caption()));
            sub->setEnabled(item->Enabled());
            FillWhenShown(*sub, *item);
            continue;
        }
        QAction* a = into.addAction(Q(item->Caption()));
        a->setEnabled(item->Enabled());
        a->setCheckable(item->Checked());
        a->setChecked(item->Checked());
        connect(a, &QAction::triggered, this,
                [this, item] { Act(*item, [item] { item->UserClick(); }); });
    }
}

// A menu's items are made as it first opens, after its Click (which may
// change them): most menus are never opened, and making them all held up
// the main menu's first paint.
void FormWindow::FillWhenShown(QMenu& into, forms::Menu& menu) {
    connect(&into, &QMenu::aboutToShow, this, [this, m = &into, item = &menu] {
        Act(*item, [item] { item->UserClick(); });
        if (!m->actions().isEmpty() || !form_) return;
        BuildPopup(*m, *item);
    });
}

void FormWindow::RebuildMenus() {
    menusPending_ = false;
    if (!form_) return;
    menuBar_->clear();
    for (forms::Menu* top : form_->TopMenus()) {
        if (!top->Visible()) continue;
        if (top->Items().empty()) {
            QAction* a = menuBar_->addAction(Q(top->Caption()));
            a->setEnabled(top->Enabled());
            connect(a, &QAction::triggered, this,
                    [this, top] { Act(*top, [top] { top->UserClick(); }); });
            continue;
        }
        QMenu* m = menuBar_->addMenu(Q(top->Caption()));
        m->setEnabled(top->Enabled());
        FillWhenShown(*m, *top);
    }
    menuBar_->setVisible(form_->HasMenuBar());
}

// ---- model changes -----------------------------------------------------------

void FormWindow::Changed(forms::Form&, Control* c, What what) {
    if (!form_) return;
    if (!c) {
        if (what == What::Caption) SyncWindow();  // the title may want a wider window
        if (what == What::Color) ShowFormColor();
        if (what == What::Place) SyncWindow();
        if (what == What::List) RebuildMenus();
        // Every control shows its changes already; only pictures wait for
        // a Refresh, so the window is not painted again whole.
        if (what == What::Refresh) RefreshPictures();
        return;
    }
    if (c->GetKind() == Kind::Menu) {
        if (!menusPending_) {
            menusPending_ = true;
            QTimer::singleShot(0, this, [this] { RebuildMenus(); });
        }
        if (what == What::Visible) menuBar_->setVisible(form_->HasMenuBar());
        return;
    }
    if (what == What::Focus) {
        if (c == form_->ActiveControl()) SyncFocus();
        return;
    }
    if (what == What::Refresh) {
        // A picture shown as last drawn is not painted again.
        if (c->GetKind() == Kind::PictureBox || c->GetKind() == Kind::Image) {
            if (auto* w = static_cast<PictureWidget*>(WidgetOf(c))) w->Refresh();
        } else if (QWidget* w = WidgetOf(c)) {
            w->update();
        }
        return;
    }
    if (HeldBack(what)) {
        const unsigned bit = 1u << static_cast<unsigned>(what);
        auto it = std::find_if(held_.begin(), held_.end(), [c](auto& h) { return h.first == c; });
        if (it == held_.end())
            held_.emplace_back(c, bit);
        else
            it->second |= bit;
        // The host shows them when the outermost handler returns; a modal
        // dialog's event loop started inside a handler shows them from here.
        if (!flushPosted_) {
            flushPosted_ = true;
            QTimer::singleShot(0, this, [this] {
                flushPosted_ = false;
                FlushHeld();
            });
        }
        return;
    }
    Sync(*c, what);
}

void FormWindow::Added(forms::Form&, Control& c) {
    if (!WidgetOf(&c)) Build(c);
    if (c.GetKind() == Kind::Menu) RebuildMenus();
}

// ---- user events -----------------------------------------------------------------

bool FormWindow::KeyEvent(Control& c, QKeyEvent* e) {
    forms::Form& f = *form_;
    int code = VbKey(e);
    int shift = Shift(e->modifiers());
    if (e->key() == Qt::Key_Backtab) shift |= forms::vbShiftMask;
    int ascii = 0;
    QString text = e->text();
    if (text.size() == 1) {
        ushort u = text[0].unicode();
        if (u >= 32 || u == 8 || u == 13 || u == 27) ascii = u == 13 || u == 27 || u == 8 ? u : u;
    }
    if (code == forms::vbKeyReturn) ascii = 13;
    if (code == 0 && ascii == 0) return false;
    if (code == forms::vbKeyTab) {
        host_.Guard([&] { f.PressKey(&c, forms::vbKeyTab, shift); });
        SyncFocus();
        return true;
    }
    int left = 0;
    Control* focused = f.ActiveControl();
    host_.Guard([&] { left = f.PressKey(&c, code, shift, ascii, false); });
    if (!form_) return true;
    if (ascii == 0) return false;  // no character: the widget moves its caret
    if (left == 0) return true;    // swallowed
    if (left == 13 || left == 27) {
        // A button takes Enter itself; an Enter that moved the focus (the
        // form's Enter as Tab) has done its work.
        const bool used =
            left == 13 && (c.GetKind() == Kind::CommandButton || f.ActiveControl() != focused);
        if (forms::CommandButton* b = used ? nullptr : KeyButton(f, left, IsDialog())) {
            host_.Guard([b] { b->Fire(b->Click); });
        } else if (!used && left == 27 && IsDialog()) {
            host_.Guard([&f] { f.UserClose(); });  // as its close button
        } else {
            host_.Guard([&] { f.DefaultKeyAction(&c, left); });  // the control's own, or a beep
        }
        return true;
    }
    if (left != ascii) {  // the handler typed another character
        host_.Guard([&] { f.DefaultKeyAction(&c, left); });
        return true;
    }
    // A space on a button or box is the widget's own click.
    return false;
}

// The click that enters a box whose whole text its GotFocus selected leaves
// it selected, as Tab does, so that typing replaces it: the box does not
// see the press, nor the drag and release that follow it. `type` is the
// event's, before the model's MouseDown runs.
bool FormWindow::KeepsSelection(Control& c, QEvent::Type type) {
    if (type == QEvent::MouseButtonPress) {
        const bool entering = &c == std::exchange(clickedInto_, nullptr);
        auto* box = dynamic_cast<forms::TextBox*>(&c);
        keptClick_ = entering && box && !box->Text().empty() && box->SelStart() == 0 &&
                     box->SelLength() == basic::Len(box->Text());
        return keptClick_;
    }
    if (!keptClick_) return false;
    if (type == QEvent::MouseButtonRelease) keptClick_ = false;
    return true;
}

// A window without a menu bar over another of the program's is a dialog:
// Escape closes it, Enter presses its button.
bool FormWindow::IsDialog() const {
    if (!form_ || form_->HasMenuBar()) return false;
    for (forms::Form* other : host_.OpenForms())
        if (other != form_ && other->Visible()) return true;
    return false;
}

bool FormWindow::MouseEvent(Control* c, QMouseEvent* e) {
    QPointF p = e->position();
    int what = e->type() == QEvent::MouseButtonPress ? 0 : e->type() == QEvent::MouseMove ? 1 : 2;
    int button = Button(what == 2 ? e->button() : (what == 0 ? e->button() : e->buttons()));
    int shift = Shift(e->modifiers());
    if (!c) {
        host_.Guard([&] { form_->UserMouse(what, button, shift, p.x() * kTwips, p.y() * kTwips); });
        return false;
    }
    double x = p.x() * kTwips, y = p.y() * kTwips;
    if (auto pic = PictureOf(*c); pic && c->GetKind() == Kind::PictureBox) {
        x = pic->FromPixelX(p.x());
        y = pic->FromPixelY(p.y());
    }
    Control* pc = c;
    host_.Guard([&] { pc->UserMouse(what, button, shift, x, y); });
    // Kinds without a click signal of their own click on release.
    Kind k = c->GetKind();
    if (what == 2 && form_ && e->button() == Qt::LeftButton &&
        (k == Kind::Label || k == Kind::Frame || k == Kind::PictureBox || k == Kind::Image) &&
        WidgetOf(c) && WidgetOf(c)->rect().contains(e->position().toPoint()))
        host_.Guard([&] { pc->UserClick(false); });
    return false;
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    if (!form_) return QDialog::eventFilter(watched, event);
    if (watched == client_) {
        if (event->type() == QEvent::Resize && !syncing_) {
            forms::Form* f = form_;
            double w = client_->width() * kTwips, h = client_->height() * kTwips;
            if (Px(f->ScaleWidth()) != client_->width() ||
                Px(f->ScaleHeight()) != client_->height()) {
                userSizing_ = true;
                host_.Guard([&] { f->SetScaleSize(w, h); });
                userSizing_ = false;
            }
        }
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonPress ||
            event->type() == QEvent::MouseButtonRelease)
            MouseEvent(nullptr, static_cast<QMouseEvent*>(event));
        return false;
    }
    Control* c = ControlOf(watched);
    if (!c) return QDialog::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::KeyPress:
            return KeyEvent(*c, static_cast<QKeyEvent*>(event));
        case QEvent::FocusIn:
            clickedInto_ =
                static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason ? c : nullptr;
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove: {
            const bool kept = KeepsSelection(*c, event->type());
            return MouseEvent(c, static_cast<QMouseEvent*>(event)) || kept;
        }
        case QEvent::MouseButtonDblClick:
            host_.Guard([c] {
                if (c->Usable()) c->Fire(c->DblClick);
            });
            return false;
        default:
            return false;
    }
}

void FormWindow::closeEvent(QCloseEvent* e) {
    // The model decides: QueryUnload may keep the form open; an unload
    // closes the window through the host.
    e->ignore();
    if (!form_) return;
    forms::Form* f = form_;
    host_.Guard([f] { f->UserClose(); });
}

void FormWindow::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    // The model keeps the state the user gives the window.
    if (e->type() == QEvent::WindowStateChange && form_ && !syncing_) {
        const Qt::WindowStates s = windowState();
        form_->HostWindowState(s & Qt::WindowMinimized   ? forms::vbMinimized
                               : s & Qt::WindowMaximized ? forms::vbMaximized
                                                         : forms::vbNormal);
        return;
    }
    // The user brought this window to the front: the form's Activate runs.
    if (e->type() != QEvent::ActivationChange || !isActiveWindow() || !form_) return;
    forms::Form* f = form_;
    if (f->Visible() && !f->IsActiveWindow()) host_.Guard([f] { f->HostActivated(); });
}

void FormWindow::reject() {
    // Escape belongs to the model's key handling.
}

}  // namespace qthost
