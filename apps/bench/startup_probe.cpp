// Hubara's start as a dealer meets it, for the whole-process start-up
// benchmark: the Qt host, the start form, Continue, and the main menu
// painted; then the process ends at once. Exit 0 only when the main menu
// was shown without a message box on the way.
#include <QApplication>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "main/shell/config_menu.h"
#include "main/shell/hubara_program.h"
#include "main/shell/splash.h"
#include "platform/forms/host.h"
#include "platform/qt/qt_host.h"

namespace {

// A box would wait for a person: the run is not the start being measured.
class ProbeHost : public qthost::QtHost {
  public:
    forms::MsgBoxResult MsgBox(const forms::MessageBox& box) override {
        std::fprintf(stderr, "startup_probe: message box: %s\n", box.text.c_str());
        std::_Exit(3);
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ProbeHost host;
    forms::ScopedHost scope(host);
    forms::SetRegistry(&hubara::Forms());
    host.Guard([] { hubara::Start(); });
    auto open = host.OpenForms();
    auto* splash = open.empty() ? nullptr : dynamic_cast<hubara::frmSplash1*>(open.front());
    if (!splash) return 2;
    host.Guard([&] { splash->Command1.UserClick(); });
    auto* menu = dynamic_cast<hubara::Config*>(host.ActiveForm());
    if (!menu) return 2;
    host.SyncAll();
    QWidget* window = host.WindowOf(*menu);
    if (!window || !window->isVisible()) return 2;
    window->repaint();
    QApplication::processEvents();
    hubara::ReleaseRunningCopy();
    std::fflush(stdout);
    std::_Exit(0);
}
