// Hubara under the Qt host on the offscreen platform: the start form shows,
// its Continue button opens the main menu with its drawn layout pictures,
// and both windows are grabbed as PNG files into build/tests/; a second start
// knocking brings the running copy's window to the front. An update site
// that stalls or answers late holds neither the start form nor Continue;
// its late answer is taken when it comes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "apps/hubara/tests/offscreen_app.h"
#include "main/shell/config_menu.h"
#include "main/shell/hubara_program.h"
#include "main/shell/splash.h"
#include "main/shell/tests/startup_fixtures.h"
#include "main/state/shared_variables.h"
#include "main/state/unit_dbase.h"
#include "platform/qt/qt_host.h"
#include "platform/sys/single_instance.h"
#include "platform/sys/testing/local_http_server.h"

namespace hubara {
namespace {

QImage Grab(QWidget* window, const char* file) {
    std::filesystem::path out = std::filesystem::path(QUORVEX_BINARY_DIR) / "tests" / file;
    EXPECT_TRUE(window->grab().save(QString::fromStdString(out.string()), "PNG"));
    return QImage(QString::fromStdString(out.string()));
}

int Colours(const QImage& image) {
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2) colours.insert(image.pixel(x, y));
    return static_cast<int>(colours.size());
}

TEST(HubaraUnderQt, StartFormThenMainMenuWithItsPictures) {
    testing::UseOffscreenApplication();

    testing::ProgramFolderFixture home;
    home.Set("General", "UpdateSite", "127.0.0.1:1");
    qthost::QtHost host;
    host.SetAppTitle("Quorvex");
    forms::ScopedHost scope(host);
    forms::SetRegistry(&Forms());
    host.Guard(Start);

    ASSERT_EQ(host.OpenForms().size(), 1u);
    auto* splash = dynamic_cast<frmSplash1*>(host.OpenForms().front());
    ASSERT_NE(splash, nullptr);
    host.SyncAll();
    QWidget* splashWindow = host.WindowOf(*splash);
    ASSERT_NE(splashWindow, nullptr);
    EXPECT_TRUE(splashWindow->isVisible());
    EXPECT_EQ(splashWindow->windowTitle(), "Quorvex -");
    EXPECT_GT(Colours(Grab(splashWindow, "hubara_splash.png")), 4);
    // The big title has the height its font needs; the line below starts under it.
    QWidget* title = host.WidgetOf(splash->lblTitle);
    QWidget* program = host.WidgetOf(splash->lblProgram);
    ASSERT_TRUE(title && program);
    EXPECT_GE(title->height(), title->sizeHint().height());
    EXPECT_GT(program->y(), title->geometry().bottom());

    // Another window has the input; a second start knocks.
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    auto until = [](const std::function<bool()>& done) {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (!done() && std::chrono::steady_clock::now() < end)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        return done();
    };
    ASSERT_TRUE(until([&] { return QApplication::activeWindow() == &elsewhere; }));
    ASSERT_TRUE(sys::SingleInstance::NotifyRunning("hubara", home.Path("")));
    EXPECT_TRUE(until([&] { return QApplication::activeWindow() == splashWindow; }));

    // Continue is pressed from the running event loop, as a person presses it:
    // the program runs on (the loop ends by the test's exit, not by itself).
    auto* cont = qobject_cast<QPushButton*>(host.WidgetOf(splash->Command1));
    ASSERT_NE(cont, nullptr);
    QTimer::singleShot(0, cont, [cont] { cont->click(); });
    QTimer::singleShot(200, [] { QCoreApplication::exit(7); });
    EXPECT_EQ(QApplication::exec(), 7);
    EXPECT_EQ(host.ExitCode(), -1);

    ASSERT_EQ(host.OpenForms().size(), 1u);
    auto* menu = dynamic_cast<Config*>(host.OpenForms().front());
    ASSERT_NE(menu, nullptr);
    host.SyncAll();
    QWidget* menuWindow = host.WindowOf(*menu);
    ASSERT_NE(menuWindow, nullptr);
    EXPECT_TRUE(menuWindow->isVisible());
    EXPECT_EQ(menuWindow->windowTitle(), "Product Configurator");
    QImage shot = Grab(menuWindow, "hubara_main_menu.png");
    // The picture of layout 035 shows its glass in blue.
    QWidget* picture = host.WidgetOf(menu->I(3));
    ASSERT_NE(picture, nullptr);
    QImage pic = picture->grab().toImage();
    bool blue = false;
    for (int y = 0; y < pic.height() && !blue; ++y)
        for (int x = 0; x < pic.width() && !blue; ++x) {
            QColor c = pic.pixelColor(x, y);
            blue = c.blue() > 150 && c.red() < 100;
        }
    EXPECT_TRUE(blue);
    EXPECT_GT(Colours(shot), 8);

    // Exit ends the program (under Guard the host would end the process).
    EXPECT_THROW(menu->mnuExit.Click(), forms::ProgramEnd);
    forms::SetRegistry(nullptr);
    UnitState& u = Unit();
    if (u.StockConnection.IsOpen()) UnitDBase::CloseStockDb(u);
    u.ActiveForm = nullptr;
    ReleaseRunningCopy();
}

// The Qt host with the dealer's answers: each message box is recorded and
// answered at once, and the update dialog is recorded and closed, as its
// close box would close it.
class AnsweringHost : public qthost::QtHost {
  public:
    forms::MsgBoxResult MsgBox(const forms::MessageBox& box) override {
        told.push_back(box.title + ": " + box.text);
        return box.text == "Run Web Update?" ? forms::vbNo : forms::vbOK;
    }
    void ShowModal(forms::Form& f) override {
        if (f.Name() != "frmUpdate") return QtHost::ShowModal(f);
        told.push_back("frmUpdate");
        f.Unload();
    }
    std::vector<std::string> told;
};

class StalledUpdateSite : public ::testing::Test {
  protected:
    using Clock = std::chrono::steady_clock;
    StalledUpdateSite() {
        testing::UseOffscreenApplication();
        home.Set("General", "UpdateSite", server.Host());
        home.Set("General", "AutoUpdate", "True");
        home.Write("Update/Current.xvx", "06/01/26,installed\r\n");
        host.SetAppTitle("Quorvex");
        forms::SetRegistry(&Forms());
    }
    ~StalledUpdateSite() override {
        forms::SetRegistry(nullptr);
        UnitState& u = Unit();
        if (u.StockConnection.IsOpen()) UnitDBase::CloseStockDb(u);
        u.ActiveForm = nullptr;
        ReleaseRunningCopy();
    }
    // Turns the event loop until `done` or `bound` has passed.
    static bool Turn(const std::function<bool()>& done, std::chrono::milliseconds bound) {
        const auto end = Clock::now() + bound;
        while (!done() && Clock::now() < end)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        return done();
    }
    // Starts the program; the time until the start form is shown.
    Clock::duration StartToStartForm() {
        const auto start = Clock::now();
        host.Guard(Start);
        splash = host.OpenForms().empty() ? nullptr
                                          : dynamic_cast<frmSplash1*>(host.OpenForms().front());
        host.SyncAll();
        const auto took = Clock::now() - start;
        EXPECT_NE(splash, nullptr);
        if (splash) {
            EXPECT_TRUE(host.WindowOf(*splash)->isVisible());
        }
        return took;
    }

    testing::ProgramFolderFixture home;
    sys::testing::LocalHttpServer server;
    AnsweringHost host;
    forms::ScopedHost scope{host};
    frmSplash1* splash = nullptr;
};

TEST_F(StalledUpdateSite, TheStartFormAndContinueDoNotWaitForASiteThatNeverAnswers) {
    server.Stall("/updates/Update.txt");
    // Waiting for the site would take its bound of 2 s, twice with
    // automatic updating.
    EXPECT_LT(StartToStartForm(), std::chrono::milliseconds(1500));
    ASSERT_NE(splash, nullptr);
    auto* cont = qobject_cast<QPushButton*>(host.WidgetOf(splash->Command1));
    ASSERT_NE(cont, nullptr);
    const auto clicked = Clock::now();
    cont->click();
    EXPECT_TRUE(Turn([&] { return dynamic_cast<Config*>(host.ActiveForm()) != nullptr; },
                     std::chrono::milliseconds(1000)));
    EXPECT_LT(Clock::now() - clicked, std::chrono::milliseconds(1000));
    // The site never answers: nothing is told.
    Turn([] { return false; }, std::chrono::milliseconds(2500));
    EXPECT_TRUE(host.told.empty()) << host.told.front();
}

TEST_F(StalledUpdateSite, ALateAnswerIsTakenWhenItComes) {
    server.ServeAfter("/updates/Update.txt", "07/15/26\r\nChanges of the release\r\n",
                      std::chrono::milliseconds(700));
    StartToStartForm();
    // Shown before the answer came.
    EXPECT_TRUE(host.told.empty()) << host.told.front();
    ASSERT_TRUE(Turn([&] { return host.told.size() >= 3; }, std::chrono::seconds(6)));
    EXPECT_EQ(host.told, (std::vector<std::string>{
                             "Update Available: Run Web Update?",
                             "Date Sensitive Material: Software updates are available. Please "
                             "Download and Run The UPDATE",
                             "frmUpdate",
                         }));
}

}  // namespace
}  // namespace hubara
