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

// What the panel leaves of the screen.
const QRect kRoom(0, 0, 1366, 728);

std::string Run(const std::string& command) {
    std::string out;
    if (FILE* p = popen((command + " 2>/dev/null").c_str(), "r")) {
        char buffer[4096];
        while (size_t n = fread(buffer, 1, sizeof buffer, p)) out.append(buffer, n);
        pclose(p);
    }
    return out;
}

std::string Read(const std::string& path) {
    std::string text;
    sys::ReadWholeFile(path, &text);
    return text;
}

// A helper process that ends with the test, however the test ends, its
// output in `log`.
pid_t Start(const std::vector<std::string>& args, const std::string& log, int keepFd = -1) {
    const pid_t child = fork();
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(out, 1);
        dup2(out, 2);
        for (int fd = 3; fd < 1024; ++fd)
            if (fd != keepFd) close(fd);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    return child;
}

bool Running(pid_t p) { return p > 0 && waitpid(p, nullptr, WNOHANG) == 0; }

// An X server of the laptop's size on a free display, and the window manager
// on it with a panel's room kept free at the bottom; neither leaves a file
// outside the test's folder (no lock file, no socket file). A start that
// fails (a server or window manager that ends or never gets ready on a
// loaded machine) is tried again on a fresh pair.
class LaptopDisplay {
  public:
    LaptopDisplay() {
        const std::string run = dir_ / "run";
        dir_.MakeFolder("run");
        chmod(run.c_str(), 0700);
        // Qt's and the window manager's own files stay in the test's folder.
        setenv("XDG_RUNTIME_DIR", run.c_str(), 1);
        setenv("XDG_CACHE_HOME", (dir_ / "cache").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (dir_ / "config").c_str(), 1);
        for (int attempt = 1; attempt <= 3 && !ready_; ++attempt) {
            Stop();
            ready_ = TryStart(std::to_string(attempt));
        }
    }
    ~LaptopDisplay() { Stop(); }
    // Both still running: a test on a display that went away says so.
    bool Ready() {
        if (ready_ && !(Running(server_) && Running(manager_))) {
            why_ += "the X server or the window manager ended\nserver: " + Read(serverLog_) +
                    "\nwindow manager: " + Read(managerLog_);
            ready_ = false;
        }
        return ready_;
    }
    // What the server and the window manager said when they never got ready.
    const std::string& Why() const { return why_; }

  private:
    bool TryStart(const std::string& attempt) {
        serverLog_ = dir_ / ("server." + attempt + ".log");
        managerLog_ = dir_ / ("manager." + attempt + ".log");
        int fds[2];
        if (pipe(fds) != 0) return false;
        // No reset when the last client leaves (the readiness check below
        // is one): a reset wipes the root window's properties and may meet
        // the window manager's own connection.
        server_ = Start({"Xvfb", "-displayfd", std::to_string(fds[1]), "-nolock", "-noreset",
                         "-nolisten", "tcp", "-nolisten", "unix", "-screen", "0", "1366x768x24"},
                        serverLog_, fds[1]);
        close(fds[1]);
        char number[16] = {};
        pollfd ready = {fds[0], POLLIN, 0};
        const ssize_t n = poll(&ready, 1, 60000) == 1 ? read(fds[0], number, sizeof number - 1) : 0;
        close(fds[0]);
        if (n <= 0) {
            why_ += "attempt " + attempt +
                    ": the X server gave no display\nserver: " + Read(serverLog_) + "\n";
            return false;
        }
        display_ = ":" + std::string(number, std::strcspn(number, "\n"));
        setenv("DISPLAY", display_.c_str(), 1);
        const std::string rc = dir_.Write(
            "rc.xml",
            "<?xml version=\"1.0\"?>\n<openbox_config xmlns=\"http://openbox.org/3.4/rc\">\n"
            "<margins><top>0</top><bottom>40</bottom><left>0</left><right>0</right></margins>\n"
            // A title bar as tall as a laptop's desktop draws it: 35 px of
            // frame with the borders.
            "<theme><name>Clearlooks</name>\n"
            "<font place=\"ActiveWindow\"><name>DejaVu Sans</name><size>14</size></font>\n"
            "<font place=\"InactiveWindow\"><name>DejaVu Sans</name><size>14</size></font>\n"
            "</theme>\n</openbox_config>\n");
        manager_ = Start({"openbox", "--config-file", rc}, managerLog_);
        // A loaded machine (both test passes side by side) can take long to
        // start the two.
        std::string area;
        for (auto end = std::chrono::steady_clock::now() + 60s;
             std::chrono::steady_clock::now() < end && Running(server_) && Running(manager_);
             std::this_thread::sleep_for(50ms)) {
            area = Run("xprop -root _NET_WORKAREA");
            if (area.find("0, 0, 1366, 728") != std::string::npos) return true;
        }
        why_ += "attempt " + attempt + ": display " + display_ + ", work area \"" + area +
                "\"\nserver" + (Running(server_) ? "" : " (ended)") + ": " + Read(serverLog_) +
                "\nwindow manager" + (Running(manager_) ? "" : " (ended)") + ": " +
                Read(managerLog_) + "\n";
        return false;
    }
    void Stop() {
        for (pid_t* p : {&manager_, &server_})
            if (const pid_t pid = std::exchange(*p, -1); Running(pid)) {
                kill(pid, SIGTERM);
                waitpid(pid, nullptr, 0);
            }
    }

    sys::testing::TempFolder dir_;
    pid_t server_ = -1, manager_ = -1;
    std::string display_, why_, serverLog_, managerLog_;
    bool ready_ = false;
};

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
