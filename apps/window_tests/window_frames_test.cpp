// The six programs' windows on a dealer's laptop: an X server of 1366 x 768
// with a window manager and a 40 px panel at the bottom. Every form the
// programs register, and a message box, opens with its whole frame (title
// bar and borders) inside what the panel leaves, measured as the X server and
// the window manager tell it, not as Qt believes it placed the window; a
// dialog over its parent, and a window taller than the room with its title
// bar on the screen.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "apps/tests/heavyglass_registries.h"
#include "apps/window_tests/laptop_display.h"
#include "main/shell/hubara_program.h"
#include "main/state/shared_variables.h"
#include "main/state/testing/program_folder_fixture.h"
#include "platform/basic/error.h"
#include "platform/forms/form.h"
#include "platform/forms/host.h"
#include "platform/qt/frame_placement.h"
#include "platform/qt/qt_host.h"
#include "platform/sys/file_lock.h"
#include "platform/sys/testing/temp_folder.h"

namespace {

using namespace std::chrono_literals;
using window_testing::LaptopDisplay;
using window_testing::Run;

// What the panel leaves of the screen.
const QRect kRoom(0, 0, 1366, 728);

// The outer rectangle of a window as the X server has it with the frame the
// window manager announced; nothing before the window manager framed it.
std::optional<QRect> FrameOf(WId id) {
    char hex[32];
    std::snprintf(hex, sizeof hex, "0x%lx", static_cast<unsigned long>(id));
    const std::string extents = Run(std::string("xprop -id ") + hex + " _NET_FRAME_EXTENTS");
    int l = 0, r = 0, t = 0, b = 0;
    const size_t eq = extents.find('=');
    if (eq == std::string::npos ||
        std::sscanf(extents.c_str() + eq + 1, " %d, %d, %d, %d", &l, &r, &t, &b) != 4)
        return std::nullopt;
    const std::string info = Run(std::string("xwininfo -id ") + hex);
    auto field = [&](const char* name) {
        const size_t at = info.find(name);
        return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + std::strlen(name));
    };
    const int x = field("Absolute upper-left X:"), y = field("Absolute upper-left Y:");
    const int w = field("Width:"), h = field("Height:");
    if (w <= 0 || h <= 0) return std::nullopt;
    return QRect(x - l, y - t, w + l + r, h + t + b);
}

// The frame once it has stopped moving (the window manager frames a window,
// the program may place it again by that frame), at most a few seconds on.
std::optional<QRect> SettledFrame(QWidget* window) {
    std::optional<QRect> last;
    int same = 0;
    for (auto end = std::chrono::steady_clock::now() + 4s;
         std::chrono::steady_clock::now() < end;) {
        QApplication::processEvents(QEventLoop::AllEvents, 30);
        std::this_thread::sleep_for(30ms);
        const std::optional<QRect> now = FrameOf(window->winId());
        same = now && now == last ? same + 1 : 0;
        last = now;
        if (same >= 2) break;
    }
    return last;
}

class WindowFrames : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        display_ = new LaptopDisplay;
        if (!display_->Ready()) return;
        qputenv("QT_QPA_PLATFORM", "xcb");
        static int argc = 1;
        static char name[] = "window_frames_tests";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
    }
    static void TearDownTestSuite() {
        delete qApp;
        delete display_;
    }

    void SetUp() override {
        ASSERT_TRUE(display_->Ready()) << "no X server with a window manager (Xvfb, openbox and "
                                          "x11-utils come with scripts/setup): "
                                       << display_->Why();
        hubara::InstallProgramSteps();
        CloseAll();
        // A window shown modally is measured and closed from the event loop
        // it runs; a message box gets its default answer.
        QObject::connect(&modal_, &QTimer::timeout, [this] { MeasureModal(); });
        modal_.start(20);
    }
    void TearDown() override {
        modal_.stop();
        CloseAll();
        forms::SetRegistry(nullptr);
    }

    void CloseAll() {
        for (forms::Form* f : host_.OpenForms())
            basic::IgnoringErrors<forms::ProgramEnd>([f] { f->Unload(); });
        hubara::Unit() = hubara::UnitState{};
        hubara::Unit().ProgramFolder = home_.Path("");
        hubara::Unit().SettingsPath = home_.SettingsFile();
    }

    void Expect(QWidget* window, const std::string& what) {
        const std::optional<QRect> frame = SettledFrame(window);
        ASSERT_TRUE(frame) << what << ": the window manager never framed it";
        EXPECT_TRUE(kRoom.contains(*frame))
            << what << ": its frame " << frame->width() << " x " << frame->height() << " at "
            << frame->x() << ", " << frame->y() << " is not whole inside 1366 x 728";
        measured_ = true;
    }

    void MeasureModal() {
        if (busy_) return;
        busy_ = true;
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            Expect(box, "the message box \"" + box->text().toStdString() + "\"");
            boxes_.push_back(box->frameGeometry().width());
            box->defaultButton() ? box->defaultButton()->click() : box->reject();
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            for (forms::Form* f : host_.OpenForms())
                if (host_.WindowOf(*f) == dialog) {
                    Expect(dialog, f->Name());
                    f->UserClose();
                    break;
                }
        }
        busy_ = false;
    }

    // Each form of the program's registry, opened as the program opens it.
    void ExpectRegistry(const forms::ProgramSpec& spec) {
        forms::SetRegistry(spec.forms);
        for (const std::string& name : spec.forms->Names()) {
            SCOPED_TRACE(name);
            measured_ = false;
            forms::Form* form = forms::OpenForm(name);
            if (form && form->IsLoaded() && !measured_)
                if (QWidget* window = host_.WindowOf(*form); window && window->isVisible())
                    Expect(window, name);
            CloseAll();
        }
        forms::SetRegistry(nullptr);
    }

    static LaptopDisplay* display_;
    hubara::testing::ProgramFolderFixture home_;
    qthost::QtHost host_;
    forms::ScopedHost scope_{host_};
    QTimer modal_;
    bool busy_ = false, measured_ = false;
    std::vector<int> boxes_;
};

LaptopDisplay* WindowFrames::display_ = nullptr;

TEST_F(WindowFrames, EveryHubaraFormOpensWholeOnTheScreen) { ExpectRegistry(hubara::Program()); }

TEST_F(WindowFrames, EveryHeavyGlassFormOpensWholeOnTheScreen) {
    apps_testing::ForEachHeavyGlassProgram(
        home_.Path(""), home_.SettingsFile(),
        [this](const heavyglass::Program&, const forms::ProgramSpec& spec) {
            ExpectRegistry(spec);
        });
}

// A short question under a long title: the box is wide enough to show the
// title whole beside the title bar's buttons.
TEST_F(WindowFrames, AMessageBoxIsAsWideAsItsTitle) {
    const std::string title = "Roller Bypass Enclosure";
    forms::MessageBox box = forms::MessageBox::FromStyle("Save to database?", 4, title);
    host_.MsgBox(box);
    ASSERT_EQ(boxes_.size(), 1u);
    QFont bold = QApplication::font();
    bold.setBold(true);
    // The window menu's icon and three buttons take about 80 px beside it.
    EXPECT_GE(boxes_[0], QFontMetrics(bold).horizontalAdvance(QString::fromStdString(title)) + 80);
}

// A dialog opens centred over the window it belongs to, not over the
// screen; a window taller than the room keeps its title bar on the screen.
TEST_F(WindowFrames, ADialogOpensOverItsParentAndATallWindowKeepsItsTitleBar) {
    QWidget parent;
    parent.resize(600, 400);
    parent.move(40, 40);
    parent.show();
    const std::optional<QRect> under = SettledFrame(&parent);
    ASSERT_TRUE(under) << "the window manager never framed the parent";
    QDialog dialog(&parent);
    dialog.resize(300, 200);
    qthost::PlaceByFrame(dialog);
    dialog.show();
    const std::optional<QRect> over = SettledFrame(&dialog);
    ASSERT_TRUE(over) << "the window manager never framed the dialog";
    EXPECT_LE((over->center() - under->center()).manhattanLength(), 2)
        << "the dialog's frame centred at " << over->center().x() << ", " << over->center().y()
        << ", its parent's at " << under->center().x() << ", " << under->center().y();
    dialog.hide();
    parent.hide();

    QWidget tall;
    tall.resize(500, 800);
    qthost::PlaceByFrame(tall);
    tall.show();
    const std::optional<QRect> frame = SettledFrame(&tall);
    ASSERT_TRUE(frame) << "the window manager never framed the tall window";
    EXPECT_GE(frame->top(), kRoom.top()) << "its title bar starts at " << frame->top();
    EXPECT_TRUE(kRoom.contains(QRect(frame->topLeft(), QSize(frame->width(), 30))))
        << "its title bar " << frame->width() << " x 30 at " << frame->x() << ", " << frame->y();
}

}  // namespace
