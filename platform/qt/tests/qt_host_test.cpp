// The Qt host on the offscreen platform: the demonstration form rendered and
// grabbed as a PNG, model changes showing at once, user actions reaching the
// model's events, and Qt's dialogs standing in for message boxes and modal
// forms, and the menu bar's overflow button showing the style's icon.
#include "platform/qt/qt_host.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/draw/picture.h"
#include "platform/forms/demo/demo_form.h"

namespace qthost {
namespace {

using forms::demo::frmDemo;

class QtHostTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "qt_host_test";
        static char* argv[] = {name, nullptr};
        if (!qApp) new QApplication(argc, argv);
    }

    template <class W>
    W* Widget(const forms::Control& c) {
        return qobject_cast<W*>(host_.WidgetOf(c));
    }

    // Presses the button of the next message box or dialog once it shows.
    static void ClickInNextDialog(const QString& text) {
        QTimer::singleShot(0, [text] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            for (QPushButton* b : modal->findChildren<QPushButton*>()) {
                if (b->text().remove('&') == text) {
                    b->click();
                    return;
                }
            }
            FAIL() << "no button " << text.toStdString();
        });
    }

    QtHost host_;
    forms::ScopedHost scope_{host_};
};

TEST_F(QtHostTest, GrabsTheDemoFormAsPng) {
    frmDemo f;
    f.Show();
    f.txtDoorWidth.SetText("36");
    f.cmbUnitHeight.SetText("80");
    host_.SyncAll();
    QWidget* window = host_.WindowOf(f);
    ASSERT_NE(window, nullptr);
    QPixmap shot = window->grab();
    std::filesystem::path out =
        std::filesystem::path(QUORVEX_BINARY_DIR) / "tests" / "qt_demo_form.png";
    ASSERT_TRUE(shot.save(QString::fromStdString(out.string()), "PNG"));
    QImage back(QString::fromStdString(out.string()));
    ASSERT_FALSE(back.isNull());
    // The client area has the form's inside size, 15 twips a pixel.
    QWidget* entry = host_.WidgetOf(f.txtDoorWidth);
    EXPECT_EQ(entry->parentWidget()->parentWidget()->width(),
              static_cast<int>(f.ScaleWidth() / 15));
    EXPECT_GE(back.height(), static_cast<int>(f.ScaleHeight() / 15));
    // Not a blank picture: the blue plan bar and the widgets are in it.
    std::set<QRgb> colours;
    for (int y = 0; y < back.height(); y += 3)
        for (int x = 0; x < back.width(); x += 3) colours.insert(back.pixel(x, y));
    EXPECT_GT(colours.size(), 4u);
    f.dirty = false;
    f.Unload();
}

// The icon is read only when it is wanted, and is then the style's own.
TEST_F(QtHostTest, TheMenuBarsOverflowButtonShowsTheStylesIcon) {
    frmDemo f;
    f.Show();
    auto* bar = host_.WindowOf(f)->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    auto* button = bar->findChild<QToolButton*>();
    ASSERT_NE(button, nullptr);
    // The host's style draws as the one Qt chose, which it stands over.
    auto* host = dynamic_cast<QProxyStyle*>(QApplication::style());
    ASSERT_NE(host, nullptr);
    const QIcon expected =
        host->baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    const QIcon shown = button->icon();
    EXPECT_FALSE(shown.isNull());
    EXPECT_EQ(shown.availableSizes(), expected.availableSizes());
    for (int size : {16, 24, 32})
        EXPECT_EQ(shown.pixmap(size).toImage(), expected.pixmap(size).toImage()) << size;
    EXPECT_EQ(shown.pixmap(QSize(16, 16), QIcon::Disabled).toImage(),
              expected.pixmap(QSize(16, 16), QIcon::Disabled).toImage());
    f.dirty = false;
    f.Unload();
}

// A menu opens with the items its Click left, though they changed after the
// menu bar was made.
TEST_F(QtHostTest, AMenuOpensWithWhatItsClickLeft) {
    frmDemo f;
    f.mnuFile.Click = [&] {
        f.mnuSave.SetCaption("Save &Copy...");
        f.mnuExit.SetVisible(false);
    };
    f.Show();
    auto* bar = host_.WindowOf(f)->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    QMenu* file = nullptr;
    for (QAction* a : bar->actions())
        if (a->text() == "&File") file = a->menu();
    ASSERT_NE(file, nullptr);
    file->popup(QPoint(0, 0));
    QStringList shown;
    for (QAction* a : file->actions()) shown << (a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(shown.join(" | ").toStdString(), "Save &Copy... | -");
    file->hide();
    f.dirty = false;
    f.Unload();
}

TEST_F(QtHostTest, WidgetsStandAtTheirControlsPlacesAndKeepMnemonics) {
    frmDemo f;
    f.Show();
    auto* frame = Widget<QGroupBox>(f.fraHinge);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->title(), "Hinge Location");
    EXPECT_EQ(frame->geometry(), QRect(static_cast<int>(f.fraHinge.Left() / 15),
                                       static_cast<int>(f.fraHinge.Top() / 15),
                                       static_cast<int>(f.fraHinge.Width() / 15),
                                       static_cast<int>(f.fraHinge.Height() / 15)));
    // An option sits in its frame's group box.
    EXPECT_EQ(host_.WidgetOf(f.optHngLeft)->parentWidget(), frame);
    EXPECT_EQ(Widget<QCheckBox>(f.ckSteam)->text(), "Stea&m Unit");
    EXPECT_EQ(Widget<QLabel>(f.lblWidth)->text(), "Door <u>w</u>idth");
    // Without mnemonics an ampersand shows as itself.
    f.lblSummary.SetCaption("Glass & Mirror");
    f.lblSummary.SetUseMnemonic(false);
    EXPECT_EQ(Widget<QLabel>(f.lblSummary)->text(), "Glass & Mirror");
    EXPECT_EQ(Widget<QLabel>(f.lblSummary)->textFormat(), Qt::PlainText);
    f.dirty = false;
    f.Unload();
}

TEST_F(QtHostTest, ModelChangesShowAtOnce) {
    frmDemo f;
    f.Show();
    f.SetCaption("Changed");
    EXPECT_EQ(host_.WindowOf(f)->windowTitle(), "Changed");
    f.txtDoorWidth.SetText("42");
    EXPECT_EQ(Widget<QLineEdit>(f.txtDoorWidth)->text(), "42");
    f.cmbColors.AddItem("Copper");
    EXPECT_EQ(Widget<QComboBox>(f.cmbColors)->count(), 4);
    f.cmbColors.SetListIndex(2);  // Matte Black: no steam
    EXPECT_EQ(Widget<QComboBox>(f.cmbColors)->currentText(), "Matte Black");
    EXPECT_FALSE(host_.WidgetOf(f.ckSteam)->isEnabled());
    f.fraHinge.SetVisible(false);
    EXPECT_TRUE(host_.WidgetOf(f.fraHinge)->isHidden());
    f.optHngRight.SetValue(true);
    EXPECT_TRUE(Widget<QRadioButton>(f.optHngRight)->isChecked());
    EXPECT_FALSE(Widget<QRadioButton>(f.optHngLeft)->isChecked());
    f.lblSummary.SetCaption("A && B");
    EXPECT_EQ(Widget<QLabel>(f.lblSummary)->text(), "A &amp; B");
    f.dirty = false;
    f.Unload();
}

TEST_F(QtHostTest, AComboShowsTheEntriesItsListHolds) {
    frmDemo f;
    f.Show();
    auto* colors = Widget<QComboBox>(f.cmbColors);
    f.cmbColors.Clear();
    EXPECT_EQ(colors->count(), 0);
    for (const char* c : {"Red", "Blue"}) f.cmbColors.AddItem(c);
    f.cmbColors.SetList(0, "Green");
    ASSERT_EQ(colors->count(), 2);
    EXPECT_EQ(colors->itemText(0), "Green");
    EXPECT_EQ(colors->itemText(1), "Blue");
    f.cmbColors.SetListIndex(1);
    EXPECT_EQ(colors->currentText(), "Blue");
    // An editable box filled again with the entries it holds keeps its text.
    auto* height = Widget<QComboBox>(f.cmbUnitHeight);
    f.cmbUnitHeight.SetText("71");
    f.cmbUnitHeight.Clear();
    for (const char* h : {"70", "72", "76", "80"}) f.cmbUnitHeight.AddItem(h);
    EXPECT_EQ(height->count(), 4);
    EXPECT_EQ(height->itemText(3), "80");
    EXPECT_EQ(height->currentText(), QString::fromStdString(f.cmbUnitHeight.Text()));
    f.dirty = false;
    f.Unload();
}

// Two boxes, an entry box and a list of choices, filled anew by a button
// as the quote browser fills its values.
class RefillForm : public forms::Form {
  public:
    RefillForm() : Form("RefillForm", "Refill") {
        kinds.SetStyle(forms::ComboStyle::DropdownList);
        fill.Click = [this] { onClick(); };
    }
    forms::ComboBox& values = Add<forms::ComboBox>("values");
    forms::ComboBox& kinds = Add<forms::ComboBox>("kinds", {.sameRow = true});
    forms::CommandButton& fill = Add<forms::CommandButton>("fill", {.caption = "Fill"});
    std::function<void()> onClick;
};

// A box filled anew in one event, with fewer, more or other entries, shows
// the list's entries, its choice and its text.
TEST_F(QtHostTest, AComboFilledAnewShowsTheEntriesChoiceAndTextItsListHolds) {
    struct Case {
        const char* what;
        std::vector<std::string> before, after;
        int chosen;  // -1: none
    };
    const std::vector<Case> cases = {
        {"fewer", {"10000", "10001", "10002", "10003", "10004"}, {"C0000", "C0001"}, -1},
        {"fewer, one chosen", {"a", "b", "c", "d"}, {"a", "x", "c"}, 1},
        {"more", {"a", "b"}, {"a", "b", "c", "d"}, 3},
        {"others", {"a", "b", "c"}, {"x", "y", "z"}, 0},
        {"from none", {}, {"x", "y"}, -1},
        {"to none", {"x", "y"}, {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RefillForm f;
        auto put = [](forms::ComboBox& box, const std::vector<std::string>& entries, int chosen) {
            box.Clear();
            for (const std::string& e : entries) box.AddItem(e);
            box.SetListIndex(chosen);
        };
        for (forms::ComboBox* box : {&f.values, &f.kinds})
            put(*box, c.before, c.before.empty() ? -1 : 0);
        f.values.SetText("typed");
        f.Show();
        f.onClick = [&] {
            for (forms::ComboBox* box : {&f.values, &f.kinds}) put(*box, c.after, c.chosen);
            if (c.chosen < 0) f.values.SetText("");
        };
        Widget<QPushButton>(f.fill)->click();
        for (forms::ComboBox* box : {&f.values, &f.kinds}) {
            auto* q = Widget<QComboBox>(*box);
            ASSERT_NE(q, nullptr);
            ASSERT_EQ(q->count(), box->ListCount());
            for (int i = 0; i < box->ListCount(); ++i)
                EXPECT_EQ(q->itemText(i).toStdString(), box->List(i));
            EXPECT_EQ(q->currentIndex(), box->ListIndex());
            EXPECT_EQ(q->currentText().toStdString(), box->Text());
        }
        f.Unload();
    }
}

TEST_F(QtHostTest, UserActionsRunTheModelsEvents) {
    frmDemo f;
    f.Show();
    auto* entry = Widget<QLineEdit>(f.txtDoorWidth);
    for (char ch : std::string("30")) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_0 + (ch - '0'), Qt::NoModifier, QString(ch));
        QApplication::sendEvent(entry, &press);
    }
    EXPECT_EQ(f.txtDoorWidth.Text(), "30");
    EXPECT_TRUE(f.dirty);  // Change ran
    // Enter: the form's key preview sends a Tab, the box swallows the Enter.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(entry, &enter);
    EXPECT_EQ(f.ActiveControl(), &f.cmbUnitHeight);
    EXPECT_EQ(f.txtDoorWidth.Text(), "30");

    // The dealer selects the last digit to type over it: the box keeps the
    // selection and the model holds it.
    entry->setCursorPosition(0);
    entry->setSelection(1, 1);
    EXPECT_EQ(entry->selectedText(), "0");
    EXPECT_EQ(f.txtDoorWidth.SelStart(), 1);
    EXPECT_EQ(f.txtDoorWidth.SelLength(), 1);

    Widget<QRadioButton>(f.optHngRight)->click();
    EXPECT_TRUE(f.optHngRight.Value());
    EXPECT_FALSE(f.optHngLeft.Value());
    Widget<QRadioButton>(f.optHngRight)->click();  // clicked again: stays ticked
    EXPECT_TRUE(Widget<QRadioButton>(f.optHngRight)->isChecked());
    emit Widget<QComboBox>(f.cmbColors)->activated(1);
    EXPECT_EQ(f.cmbColors.Text(), "Gold");
    EXPECT_EQ(f.lblSummary.Caption(), "30 x 72, hinge Right, Gold");
    f.dirty = false;
    f.Unload();
}

TEST_F(QtHostTest, MessageBoxesAndModalFormsRunInQtDialogs) {
    frmDemo f;
    f.Show();
    f.txtDoorWidth.SetText("30");
    ClickInNextDialog("No");
    Widget<QPushButton>(f.cmdCheck)->click();
    EXPECT_EQ(f.txtDoorWidth.Text(), "");

    ClickInNextDialog("OK");  // the about dialog's own button
    Widget<QPushButton>(f.cmdAbout)->click();
    EXPECT_EQ(f.activations, 2);  // Activate again after the modal form closed
    EXPECT_EQ(host_.OpenForms().size(), 1u);

    // The close button asks QueryUnload, which asks through a message box.
    f.dirty = true;
    ClickInNextDialog("No");
    host_.WindowOf(f)->close();
    EXPECT_TRUE(f.IsLoaded());
    ClickInNextDialog("Yes");
    host_.WindowOf(f)->close();
    EXPECT_FALSE(f.IsLoaded());
    EXPECT_EQ(host_.WindowOf(f), nullptr);
}

// Runs the event loop until `done` holds or the time is up.
bool ProcessEventsUntil(const std::function<bool()>& done,
                        std::chrono::milliseconds limit = std::chrono::seconds(2)) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (!done() && std::chrono::steady_clock::now() < end)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

TEST_F(QtHostTest, WatchedDescriptorRunsItsCallbackFromTheEventLoopUntilUnwatched) {
    int fds[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
    int runs = 0;
    host_.WatchDescriptor(fds[0], [&] {
        char c;
        ASSERT_EQ(read(fds[0], &c, 1), 1);
        ++runs;
    });
    QApplication::processEvents();
    EXPECT_EQ(runs, 0);
    ASSERT_EQ(write(fds[1], "k", 1), 1);
    EXPECT_TRUE(ProcessEventsUntil([&] { return runs == 1; }));

    host_.WatchDescriptor(fds[0], nullptr);
    ASSERT_EQ(write(fds[1], "k", 1), 1);
    ProcessEventsUntil([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_EQ(runs, 1);
    close(fds[0]);
    close(fds[1]);
}

TEST_F(QtHostTest, BringToFrontActivatesTheTopmostFormsWindow) {
    frmDemo f;
    f.Show();
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(ProcessEventsUntil([&] { return QApplication::activeWindow() == &other; }));
    host_.WindowOf(f)->showMinimized();

    host_.BringToFront();
    EXPECT_TRUE(
        ProcessEventsUntil([&] { return QApplication::activeWindow() == host_.WindowOf(f); }));
    EXPECT_FALSE(host_.WindowOf(f)->isMinimized());
}

// A window state from code shows, also one set before the window exists,
// and the state the user gives the window is the form's.
TEST_F(QtHostTest, WindowStatesGoBothWays) {
    frmDemo f;
    f.SetWindowState(forms::vbMaximized);
    f.Show();
    QWidget* window = host_.WindowOf(f);
    EXPECT_TRUE(window->isMaximized());
    f.SetWindowState(forms::vbNormal);
    EXPECT_FALSE(window->isMaximized());
    window->showMinimized();
    EXPECT_EQ(f.WindowState(), forms::vbMinimized);
    window->showNormal();
    EXPECT_EQ(f.WindowState(), forms::vbNormal);
    f.dirty = false;
    f.Unload();
}

QString Cell(const QTreeView& view, int row, int column) {
    return view.model()->index(row, column).data().toString();
}

// A form of one list, as the quote browser shows its quotes.
// A frame keeps a picture of itself for the repaints of the boxes in it: a
// new caption, font or state shows at once, and going back shows the first
// picture again.
TEST_F(QtHostTest, AFrameShowsItsCaptionFontAndStateAsTheyChange) {
    frmDemo f;
    f.Show();
    QWidget* frame = host_.WidgetOf(f.fraSize);
    ASSERT_NE(frame, nullptr);
    auto picture = [&] { return frame->grab().toImage(); };
    const QImage first = picture();
    const std::vector<std::pair<const char*, std::function<void(bool)>>> changes = {
        {"caption", [&](bool on) { f.fraSize.SetCaption(on ? "Sizes" : "Size"); }},
        {"font", [&](bool on) { f.fraSize.SetFontBold(on); }},
        {"state", [&](bool on) { f.fraSize.SetEnabled(!on); }},
    };
    for (const auto& [what, change] : changes) {
        change(true);
        EXPECT_NE(picture(), first) << what;
        change(false);
        EXPECT_EQ(picture(), first) << what;
    }
    f.Unload();
}

// A form whose button does what a recompute does to what is shown.
class RecomputeForm : public forms::Form {
  public:
    RecomputeForm() : Form("RecomputeForm", "Recompute") {
        go.Click = [this] { onClick(); };
    }
    forms::CommandButton& go = Add<forms::CommandButton>("go", {.caption = "Go"});
    forms::Label& note = Add<forms::Label>("note", {.width = 3000});
    forms::TextBox& total = Add<forms::TextBox>("total", {.width = 1500});
    forms::PictureBox& plan = Add<forms::PictureBox>("plan", {.width = 3000, .height = 1500});
    forms::Image& sketch = Add<forms::Image>("sketch", {.width = 1500, .height = 750});
    std::function<void()> onClick;
};

// Counts the paints of one widget and gathers what they painted.
class Paints : public QObject {
  public:
    explicit Paints(QWidget* w) { w->installEventFilter(this); }
    int count = 0;
    QRegion painted;

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            ++count;
            painted += static_cast<QPaintEvent*>(e)->region();
        }
        return false;
    }
};

// A form's Refresh in an event shows its pictures as drawn and paints again
// nothing that did not change: not its menu bar, not its controls.
TEST_F(QtHostTest, AFormRefreshedPaintsNothingThatDidNotChange) {
    RecomputeForm f;
    f.AddMenu("mnuFile", "&File");
    f.Show();
    QWidget* window = host_.WindowOf(f);
    ASSERT_NE(window, nullptr);
    auto* bar = window->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    QCoreApplication::processEvents();
    Paints barPaints(bar), notePaints(host_.WidgetOf(f.note));
    f.onClick = [&] {
        f.note.SetCaption("Total 31");
        f.Refresh();
    };
    Widget<QPushButton>(f.go)->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(barPaints.count, 0);
    EXPECT_EQ(notePaints.count, 1);
    EXPECT_EQ(Widget<QLabel>(f.note)->text(), "Total 31");
    f.Unload();
}

// A picture of w x h pixels all of one colour, or see-through where
// `colour` is -1.
std::shared_ptr<draw::Picture> Filled(int w, int h, draw::Color colour) {
    auto p = std::make_shared<draw::Picture>(w, h);
    if (colour >= 0) {
        p->SetScaleMode(draw::ScaleMode::Pixels);
        p->Line(0, 0, w, h, colour, draw::LineBox::BoxFill);
        return p;
    }
    cairo_t* cr = cairo_create(p->Surface());
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_mark_dirty(p->Surface());
    return p;
}

// What the window holds after an event (as painted, not rendered afresh)
// is the form as it stands: a changed caption, text or picture never stays
// stale, a picture asked to show again with nothing drawn since is not
// painted again, and the form shows through an image wherever its picture
// does not cover it.
TEST_F(QtHostTest, WhatAnEventChangesShowsAndAPictureUnchangedIsNotPainted) {
    RecomputeForm f;
    f.SetBackColor(draw::RGB(0, 128, 0));
    f.Show();
    QWidget* window = host_.WindowOf(f);
    ASSERT_NE(window, nullptr);
    QWidget* plan = host_.WidgetOf(f.plan);
    QWidget* sketch = host_.WidgetOf(f.sketch);
    Paints planPaints(plan);
    auto draw = [&](draw::Color colour) {
        draw::Picture& p = f.plan.Canvas();
        p.Line(0, 0, p.ScaleWidth() / 2, p.ScaleHeight() / 2, colour, draw::LineBox::BoxFill);
    };
    const QColor back(0, 128, 0), blue(0, 0, 255), red(255, 0, 0);
    const struct {
        const char* what;
        std::function<void()> change;
        bool planPainted;
        QColor sketchCorner;  // the image's bottom right pixel as shown
    } cases[] = {
        {"caption", [&] { f.note.SetCaption("Total 31"); }, false, back},
        {"text", [&] { f.total.SetText("31"); }, false, back},
        {"picture shown", [&] { draw(draw::vbBlue), f.plan.Refresh(); }, true, back},
        {"picture drawn", [&] { draw(draw::vbRed); }, true, back},
        {"picture as it was", [&] { f.plan.Refresh(); }, false, back},
        {"all at once",
         [&] {
             f.note.SetCaption("Total 32");
             f.total.SetText("32");
             draw(draw::vbBlue);
             f.plan.Refresh();
         },
         true, back},
        {"image covered", [&] { f.sketch.SetPicture(Filled(100, 50, draw::vbBlue)); }, false, blue},
        {"image see-through", [&] { f.sketch.SetPicture(Filled(100, 50, -1)); }, false, back},
        {"image covered again", [&] { f.sketch.SetPicture(Filled(120, 60, draw::vbRed)); }, false,
         red},
        {"image partly covered", [&] { f.sketch.SetPicture(Filled(50, 25, draw::vbBlue)); }, false,
         back},
        {"image stretched", [&] { f.sketch.SetStretch(true); }, false, blue},
        {"image without picture", [&] { f.sketch.SetPicture(nullptr); }, false, back},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QCoreApplication::processEvents();
        planPaints.count = 0;
        f.onClick = c.change;
        Widget<QPushButton>(f.go)->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(planPaints.count > 0, c.planPainted);
        const QImage shown = window->screen()->grabWindow(window->winId()).toImage();
        const QPoint corner = sketch->mapTo(window, QPoint(sketch->width(), sketch->height()));
        EXPECT_EQ(shown.pixelColor(corner - QPoint(1, 1)), c.sketchCorner);
        // The picture box's one-pixel border, grey, and its picture inside.
        const QPoint planAt = plan->mapTo(window, QPoint(0, 0));
        EXPECT_EQ(shown.pixelColor(planAt), QColor(128, 128, 128));
        EXPECT_EQ(shown.pixelColor(planAt + QPoint(plan->width() - 1, plan->height() - 1)),
                  QColor(128, 128, 128));
        EXPECT_NE(shown.pixelColor(planAt + QPoint(1, 1)), QColor(128, 128, 128));
        // Rendering afresh paints every widget again: compared last.
        EXPECT_TRUE(shown.convertToFormat(QImage::Format_RGB32) ==
                    window->grab().toImage().convertToFormat(QImage::Format_RGB32));
    }
    f.Unload();
}

// A picture drawn on in a part since it was shown repaints that part
// alone (a blank one shown first too), and so does an image's copy that took only what changed; a
// drawing whose pixels are not known, or a new picture, repaints it whole. The window as painted is
// the form rendered afresh after each.
TEST_F(QtHostTest, APictureDrawnOnInAPartRepaintsThatPartAlone) {
    RecomputeForm f;
    f.Show();
    QWidget* window = host_.WindowOf(f);
    ASSERT_NE(window, nullptr);
    QWidget* plan = host_.WidgetOf(f.plan);
    QWidget* sketch = host_.WidgetOf(f.sketch);
    Paints planPaints(plan), sketchPaints(sketch);
    draw::Picture& canvas = f.plan.Canvas();
    canvas.SetScaleMode(draw::ScaleMode::Pixels);
    auto copy = std::make_shared<draw::Picture>();
    // A box of 10 x 5 pixels at (x, y), as the plan fills its parts, and
    // the copy taking what changed.
    auto box = [&](double x, double y, draw::Color colour) {
        canvas.FillPolygonRegion({{x, y}, {x + 10, y}, {x + 10, y + 5}, {x, y + 5}}, colour);
    };
    auto copied = [&] {
        copy->AssignChanged(canvas);
        canvas.MarkPixels();
    };
    const QRect none, planWhole = plan->rect(), sketchWhole = sketch->rect();
    const struct {
        const char* what;
        std::function<void()> change;
        QRect planPainted, sketchPainted;
    } cases[] = {
        {"first shown",
         [&] {
             box(20, 10, draw::vbBlue);
             copy->Assign(canvas);
             canvas.MarkPixels();
             f.sketch.SetPicture(copy);
         },
         QRect(20, 10, 10, 5), sketchWhole},
        {"drawn in a part", [&] { box(40, 20, draw::vbRed), copied(); }, QRect(40, 20, 10, 5),
         QRect(40, 20, 10, 5)},
        {"drawn in two parts",
         [&] { box(40, 20, draw::vbBlue), box(60, 5, draw::vbRed), copied(); },
         QRect(40, 5, 30, 20), QRect(40, 5, 30, 20)},
        {"nothing drawn", [&] { f.plan.Refresh(); }, none, none},
        {"drawn unknown", [&] { canvas.Circle(50, 30, 8, draw::vbBlue), copied(); }, planWhole,
         sketchWhole},
        {"drawn in a part again", [&] { box(5, 40, draw::vbRed), copied(); }, QRect(5, 40, 10, 5),
         QRect(5, 40, 10, 5)},
        {"a new picture",
         [&] {
             auto other = std::make_shared<draw::Picture>();
             other->Assign(*copy);
             f.sketch.SetPicture(other);
         },
         none, sketchWhole},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QCoreApplication::processEvents();
        planPaints.painted = sketchPaints.painted = QRegion();
        f.onClick = c.change;
        Widget<QPushButton>(f.go)->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(planPaints.painted.boundingRect(), c.planPainted);
        EXPECT_EQ(sketchPaints.painted.boundingRect(), c.sketchPainted);
        const QImage shown = window->screen()->grabWindow(window->winId()).toImage();
        EXPECT_TRUE(shown.convertToFormat(QImage::Format_RGB32) ==
                    window->grab().toImage().convertToFormat(QImage::Format_RGB32));
    }
    f.Unload();
}

class EntryForm : public forms::Form {
  public:
    EntryForm() : Form("EntryForm", "Entries") {}
    forms::TextBox& width = Add<forms::TextBox>("width", {.width = 1215});
    forms::TextBox& height = Add<forms::TextBox>("height", {.width = 1215});
};

// The host draws an entry's panel once for each look and copies it after:
// an entry looks as Qt's own line edit does in every look it takes, and a
// changed look is never painted from an earlier one.
TEST_F(QtHostTest, AnEntryLooksAsAPlainLineEditInEachLook) {
    EntryForm f;
    f.width.SetText("30 1/2");
    f.Show();
    auto* entry = Widget<QLineEdit>(f.width);
    ASSERT_NE(entry, nullptr);
    QLineEdit plain(entry->parentWidget());
    plain.show();
    const struct {
        const char* look;
        std::function<void()> change;
    } looks[] = {
        {"as shown", [] {}},
        {"focused", [&] { f.width.SetFocus(); }},
        {"not focused", [&] { f.height.SetFocus(); }},
        {"read-only", [&] { f.width.SetLocked(true); }},
        {"coloured", [&] { f.width.SetBackColor(draw::RGB(255, 255, 192)); }},
        {"wider", [&] { f.width.SetWidth(2400); }},
        {"disabled", [&] { f.width.SetEnabled(false); }},
    };
    for (const auto& l : looks) {
        SCOPED_TRACE(l.look);
        l.change();
        QCoreApplication::processEvents();
        const QImage shown = entry->grab().toImage();
        const bool focused = entry->hasFocus();
        const int start = entry->selectionStart();
        const auto length = entry->selectionLength();
        const int caret = entry->cursorPosition();
        plain.setGeometry(entry->geometry().translated(0, entry->height() * 4));
        plain.setFont(entry->font());
        plain.setPalette(entry->palette());
        plain.setText(entry->text());
        plain.setReadOnly(entry->isReadOnly());
        plain.setEnabled(entry->isEnabled());
        // The same focus and selection, drawn by Qt's style alone.
        if (focused) plain.setFocus();
        if (length > 0)
            plain.setSelection(start, static_cast<int>(length));
        else
            plain.setCursorPosition(caret);
        QCoreApplication::processEvents();
        EXPECT_TRUE(shown == plain.grab().toImage());
        if (focused) entry->setFocus();
        QCoreApplication::processEvents();
    }
    f.Unload();
}

class ListForm : public forms::Form {
  public:
    ListForm() : Form("ListForm", "List") {
        for (const char* c : {"ID", "Form", "Customer"}) lv.AddColumn(c);
        lv.AddItem("10000");
        lv.SetSubItem(1, 1, "Fhd035f");
    }
    forms::ListView& lv = Add<forms::ListView>("lv", {.width = 6000});
};

// A list's header measures its captions as Qt's own header does, as shown,
// with a caption renamed longer and in a larger font.
TEST_F(QtHostTest, AListsHeaderMeasuresItsCaptionsAsQtsOwn) {
    ListForm f;
    f.Show();
    auto* view = Widget<QTreeView>(f.lv);
    ASSERT_NE(view, nullptr);
    auto expectMeasuredAsQtsOwn = [&](const char* what) {
        QHeaderView plain(Qt::Horizontal);
        plain.setModel(view->model());
        plain.setFont(view->header()->font());
        EXPECT_EQ(view->header()->sizeHint(), plain.sizeHint()) << what;
    };
    expectMeasuredAsQtsOwn("as shown");
    const QSize shown = view->header()->sizeHint();
    f.lv.ClearColumns();
    for (const char* c : {"ID", "Form of the enclosure", "Customer"}) f.lv.AddColumn(c);
    expectMeasuredAsQtsOwn("renamed");
    f.lv.SetFontSize(f.lv.FontSize() * 2);
    expectMeasuredAsQtsOwn("larger");
    EXPECT_GT(view->header()->sizeHint().height(), shown.height());
    f.Unload();
}

TEST_F(QtHostTest, ListColumnsStandAtTheirDisplayPositionsBothWays) {
    ListForm f;
    f.lv.SetColumnPosition(3, 1);  // Customer first, as a saved layout has it
    f.Show();
    QHeaderView* header = Widget<QTreeView>(f.lv)->header();
    EXPECT_EQ(header->visualIndex(2), 0);
    EXPECT_EQ(header->visualIndex(0), 1);
    EXPECT_EQ(header->visualIndex(1), 2);
    f.lv.SetColumnPosition(1, 3);
    EXPECT_EQ(header->visualIndex(0), 2);
    EXPECT_EQ(header->logicalIndex(0), 2);
    // The user drags ID to the front: the model keeps it, so it is saved.
    header->moveSection(2, 0);
    EXPECT_EQ(f.lv.ColumnHeader(1).position, 1);
    EXPECT_EQ(f.lv.ColumnHeader(3).position, 2);
    EXPECT_EQ(f.lv.ColumnHeader(2).position, 3);
    EXPECT_EQ(Cell(*Widget<QTreeView>(f.lv), 0, 1), "Fhd035f");
    f.Unload();
}

// The list view draws its own cells, keeping the texts it laid out: they
// look as the style's drawing of them, texts that fit, texts elided in a
// narrow column and the same texts again, the selected row and the focused
// cell, in a list enabled and disabled, and again once the column is wider.
TEST_F(QtHostTest, AListsCellsLookAsTheStyleDrawsThem) {
    ListForm f;
    for (int row = 2; row <= 4; ++row) {
        f.lv.AddItem(std::to_string(10000 + row));
        f.lv.SetSubItem(row, 1, "Door with one inline panel");
        f.lv.SetSubItem(row, 2, "NAME C0042");
    }
    f.lv.SetSubItem(4, 2, "two\nlines");
    f.lv.SetColumnWidth(2, 900);
    f.Show();
    auto* view = Widget<QTreeView>(f.lv);
    ASSERT_NE(view, nullptr);
    f.lv.SetSelectedIndex(2);
    f.lv.SetFocus();
    ASSERT_TRUE(ProcessEventsUntil([&] { return view->hasFocus(); }));
    QAbstractItemDelegate* ours = view->itemDelegate();
    QStyledItemDelegate styles;
    auto drawn = [&](QAbstractItemDelegate* cells) {
        view->setItemDelegate(cells);
        return view->viewport()->grab().toImage();
    };
    auto compare = [&](const char* what) {
        const QImage own = drawn(ours);
        EXPECT_TRUE(own == drawn(&styles)) << what;
    };
    compare("enabled");
    f.lv.SetEnabled(false);
    compare("disabled");
    f.lv.SetEnabled(true);
    f.lv.SetColumnWidth(2, 2400);
    compare("wider");
    view->setItemDelegate(ours);
    f.Unload();
}

// A tall scroll bar is drawn by the host's style in bands of rows: it looks
// as the style alone draws it, at heights on either side of a band, with its
// slider at either end and between, and lying across as well.
TEST_F(QtHostTest, AScrollBarLooksAsTheStyleDrawsIt) {
    auto* host = qobject_cast<QProxyStyle*>(QApplication::style());
    ASSERT_NE(host, nullptr);
    std::unique_ptr<QStyle> plain(QStyleFactory::create(host->baseStyle()->name()));
    ASSERT_NE(plain, nullptr);
    struct Case {
        Qt::Orientation orientation;
        int length, maximum;
    };
    const Case cases[] = {{Qt::Vertical, 40, 10},  {Qt::Vertical, 95, 100},
                          {Qt::Vertical, 96, 100}, {Qt::Vertical, 145, 4993},
                          {Qt::Vertical, 145, 43}, {Qt::Vertical, 191, 7},
                          {Qt::Vertical, 700, 43}, {Qt::Horizontal, 717, 900}};
    for (const Case& c : cases) {
        for (const int value : {0, c.maximum / 3, c.maximum / 2, c.maximum}) {
            for (const bool hovered : {false, true}) {
                SCOPED_TRACE(std::to_string(c.length) + " long at " + std::to_string(value) +
                             (hovered ? ", hovered" : ""));
                QScrollBar bar(c.orientation);
                bar.setRange(0, c.maximum);
                bar.setPageStep(7);
                bar.setValue(value);
                bar.resize(c.orientation == Qt::Vertical ? QSize(14, c.length)
                                                         : QSize(c.length, 14));
                bar.setAttribute(Qt::WA_UnderMouse, hovered);
                const QImage own = bar.grab().toImage();
                bar.setStyle(plain.get());
                EXPECT_TRUE(own == bar.grab().toImage());
            }
        }
    }
    // A look kept is shown only while the bar looks so: moved, narrowed
    // and coloured anew, it is drawn afresh.
    QScrollBar bar(Qt::Vertical);
    bar.setRange(0, 43);
    bar.resize(14, 145);
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"as it was", [] {}},
        {"moved", [&] { bar.setValue(20); }},
        {"longer range", [&] { bar.setMaximum(90); }},
        {"narrower", [&] { bar.resize(12, 145); }},
        {"coloured", [&] {
             QPalette p = bar.palette();
             p.setColor(QPalette::Button, Qt::darkGreen);
             bar.setPalette(p);
         }}};
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        bar.setStyle(nullptr);
        (void)bar.grab();
        change();
        const QImage own = bar.grab().toImage();
        bar.setStyle(plain.get());
        EXPECT_TRUE(own == bar.grab().toImage());
    }
}

// A form whose button fills its list a cell at a time, as the quote
// browser's View All does, or its findings box a line at a time.
class FillingForm : public forms::Form {
  public:
    FillingForm() : Form("FillingForm", "Fill") {
        for (const char* c : {"ID", "Form"}) lv.AddColumn(c);
        fill.Click = [this] { onClick(); };
        findings.SetMultiLine(true);
    }
    forms::ListView& lv = Add<forms::ListView>("lv", {.width = 6000});
    forms::CommandButton& fill = Add<forms::CommandButton>("fill", {.caption = "Fill"});
    forms::TextBox& findings = Add<forms::TextBox>("findings", {.width = 6000});
    forms::Label& total = Add<forms::Label>("total");
    std::function<void()> onClick;
};

TEST_F(QtHostTest, AListChangedByAnEventReachesTheWidgetOnce) {
    FillingForm f;
    f.Show();
    auto* view = Widget<QTreeView>(f.lv);
    ASSERT_NE(view, nullptr);
    QAbstractItemModel* rows = view->model();
    int inserted = 0, resets = 0, changed = 0;
    QObject::connect(rows, &QAbstractItemModel::rowsInserted,
                     [&](const QModelIndex&, int, int) { ++inserted; });
    QObject::connect(rows, &QAbstractItemModel::modelReset, [&] { ++resets; });
    QObject::connect(rows, &QAbstractItemModel::dataChanged, [&] { ++changed; });
    auto click = [&](std::function<void()> handler) {
        f.onClick = std::move(handler);
        inserted = resets = changed = 0;
        Widget<QPushButton>(f.fill)->click();
    };

    click([&] {
        for (int i = 0; i < 500; ++i) {
            const int row = f.lv.AddItem(std::to_string(10000 + i));
            f.lv.SetSubItem(row, 1, "F" + std::to_string(i));
        }
    });
    ASSERT_EQ(rows->rowCount(), 500);
    EXPECT_EQ(inserted + resets, 1);
    EXPECT_EQ(Cell(*view, 499, 0), "10499");
    EXPECT_EQ(Cell(*view, 499, 1), "F499");

    // A cell set and a row added: one repaint of that row and one insert,
    // the rows shown stay.
    click([&] {
        f.lv.SetSubItem(2, 1, "changed");
        f.lv.AddItem("20000");
    });
    EXPECT_EQ(inserted, 1);
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(Cell(*view, 1, 1), "changed");
    EXPECT_EQ(Cell(*view, 500, 0), "20000");

    // Cleared and filled again in one event: only the new rows show.
    click([&] {
        f.lv.ClearItems();
        f.lv.AddItem("30000");
        f.lv.SetSelectedIndex(1);
    });
    ASSERT_EQ(rows->rowCount(), 1);
    EXPECT_EQ(Cell(*view, 0, 0), "30000");
    EXPECT_EQ(Cell(*view, 0, 1), "");
    EXPECT_EQ(view->currentIndex().row(), 0);

    // Changed from code outside any event, the list shows at once.
    f.lv.SetSubItem(1, 1, "now");
    EXPECT_EQ(Cell(*view, 0, 1), "now");
    f.lv.AddItem("40000");
    EXPECT_EQ(rows->rowCount(), 2);
    f.Unload();
}

// A list that takes the focus and is filled anew in one event, as the quote
// browser's filter does, is drawn once, with the new rows.
TEST_F(QtHostTest, AListRefilledAsItTakesTheFocusIsPaintedOnce) {
    FillingForm f;
    for (int i = 0; i < 500; ++i) f.lv.AddItem(std::to_string(10000 + i));
    f.Show();
    auto* view = Widget<QTreeView>(f.lv);
    ASSERT_NE(view, nullptr);
    auto settle = [] {
        QEventLoop loop;
        for (int pass = 0; pass < 20 && loop.processEvents(); ++pass) {
        }
    };
    settle();
    struct PaintCount : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) ++paints;
            return false;
        }
    } count;
    view->viewport()->installEventFilter(&count);
    f.onClick = [&] {
        f.lv.SetFocus();
        f.lv.ClearItems();
        for (int i = 0; i < 100; ++i) f.lv.AddItem(std::to_string(20000 + i));
    };
    Widget<QPushButton>(f.fill)->click();
    settle();
    EXPECT_EQ(count.paints, 1);
    EXPECT_EQ(view->model()->rowCount(), 100);
    EXPECT_EQ(Cell(*view, 99, 0), "20099");
    view->viewport()->removeEventFilter(&count);
    f.Unload();
}

// A list the dealer scrolled, sorted and chose a row in, refilled with some
// of its rows, as the quote browser's filter does: it looks as the same rows
// shown in a list filled once, scrolled alike, its header as the dealer left
// it, with a caption renamed in the same event.
TEST_F(QtHostTest, AListRefilledWithSomeOfItsRowsLooksAsOneFilledOnce) {
    auto fill = [](FillingForm& f, int rows, int every) {
        for (int i = 0; i < rows; i += every) {
            const int row = f.lv.AddItem(std::to_string(10000 + i));
            f.lv.SetSubItem(row, 1, "F" + std::to_string(i % 7));
            for (int j = 2; j <= 8; ++j) f.lv.SetSubItem(row, j, "C" + std::to_string(i % 13));
        }
    };
    auto columns = [](FillingForm& f, const char* second) {
        f.lv.ClearColumns();
        for (const char* c : {"ID", second, "Customer", "A", "B", "C", "D", "E", "F"})
            f.lv.AddColumn(c, 1800);
        f.lv.SetColumnPosition(3, 1);
        f.lv.SetSortKey(1);
        f.lv.SetSortDescending(true);
    };
    // Sorted by the second column, descending, one row chosen.
    auto list = [&](FillingForm& f, const char* second, int every, int chosen) {
        columns(f, second);
        fill(f, 500, every);
        f.lv.SetSorted(true);
        f.lv.SetSelectedIndex(chosen);
    };
    FillingForm refilled;
    list(refilled, "Form", 1, 300);
    refilled.Show();
    auto* view = Widget<QTreeView>(refilled.lv);
    ASSERT_NE(view, nullptr);
    view->verticalScrollBar()->setValue(280);
    view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum() / 2);
    ASSERT_GT(view->horizontalScrollBar()->value(), 0);
    refilled.onClick = [&] {
        refilled.lv.SetSorted(false);
        refilled.lv.ClearItems();
        list(refilled, "Form kind", 10, 7);
    };
    Widget<QPushButton>(refilled.fill)->click();

    FillingForm once;
    list(once, "Form kind", 10, 7);
    once.Show();
    auto* fresh = Widget<QTreeView>(once.lv);
    ASSERT_NE(fresh, nullptr);
    QEventLoop loop;
    for (int pass = 0; pass < 20 && loop.processEvents(); ++pass) {
    }
    EXPECT_EQ(view->model()->rowCount(), 50);
    EXPECT_EQ(view->currentIndex().row(), 6);
    const QModelIndexList chosen = view->selectionModel()->selectedRows();
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen[0].row(), 6);
    EXPECT_GT(view->horizontalScrollBar()->value(), 0);
    // The list shown last has the focus of its window; drawn without it,
    // as the other.
    fresh->clearFocus();
    fresh->verticalScrollBar()->setValue(view->verticalScrollBar()->value());
    fresh->horizontalScrollBar()->setValue(view->horizontalScrollBar()->value());
    EXPECT_EQ(view->header()->visualIndex(2), 0);
    EXPECT_EQ(view->model()->headerData(1, Qt::Horizontal).toString(), "Form kind");
    EXPECT_TRUE(view->grab().toImage() == fresh->grab().toImage());
    refilled.Unload();
    once.Unload();
}

TEST_F(QtHostTest, ABoxWrittenALineAtATimeByAnEventIsLaidOutOnce) {
    FillingForm f;
    f.Show();
    auto* box = Widget<QPlainTextEdit>(f.findings);
    ASSERT_NE(box, nullptr);
    int layouts = 0;
    QObject::connect(box->document(), &QTextDocument::contentsChanged, [&] { ++layouts; });
    f.onClick = [&] {
        f.findings.SetText("");
        for (int i = 0; i < 12; ++i) {
            f.findings.SetText(f.findings.Text() + "! finding " + std::to_string(i) + "\r\n");
            f.total.SetCaption(std::to_string(i));
        }
    };
    Widget<QPushButton>(f.fill)->click();
    EXPECT_EQ(layouts, 1);
    EXPECT_TRUE(box->toPlainText().startsWith("! finding 0\n! finding 1\n"));
    EXPECT_TRUE(box->toPlainText().endsWith("! finding 11\n"));
    EXPECT_EQ(Widget<QLabel>(f.total)->text(), "11");
    // Outside any event a change shows at once.
    f.findings.SetText("now");
    EXPECT_EQ(box->toPlainText(), "now");
    f.Unload();
}

// The window of an unloaded form goes later than the form: its list view
// no longer reads the form's rows.
TEST_F(QtHostTest, AListViewOutlivingItsFormReadsNothingOfIt) {
    QPointer<QTreeView> view;
    {
        ListForm f;
        f.Show();
        view = Widget<QTreeView>(f.lv);
        ASSERT_TRUE(view);
        f.Unload();
    }
    ASSERT_TRUE(view);
    EXPECT_EQ(view->model(), nullptr);
    view->updateGeometry();
    QCoreApplication::processEvents();
}

}  // namespace
}  // namespace qthost
