// The desktop host's entry: see desktop_entry.h.
#include "platform/qt/desktop_entry.h"

#include <QApplication>
#include <QBuffer>
#include <QImageReader>
#include <fstream>
#include <iostream>
#include <system_error>
#include <thread>

#include "platform/qt/qt_host.h"
#include "platform/qt/widget_script.h"

extern "C" int quorvex_run_desktop(int& argc, char** argv, const forms::ProgramSpec& spec,
                                   const std::vector<std::string>& args) {
    QApplication app(argc, argv);
    app.setApplicationName(QString::fromStdString(spec.name));
    // The first paint of a frame reads the style's frame picture, for which
    // Qt opens every image format plugin: they are opened on a helper
    // while the first form is made.
    std::thread plugins;
    try {
        plugins = std::thread([] {
            QBuffer nothing;
            nothing.open(QIODevice::ReadOnly);
            QImageReader(&nothing).canRead();
        });
    } catch (const std::system_error&) {
    }
    struct Join {
        std::thread& t;
        ~Join() {
            if (t.joinable()) t.join();
        }
    } join{plugins};
    qthost::QtHost host;
    host.SetAppTitle(spec.name);
    forms::ScopedHost scope(host);
    forms::SetRegistry(spec.forms);
    host.Guard([&] {
        if (spec.start) spec.start(args);
    });
    // The program runs while a form is loaded.
    if (host.OpenForms().empty()) return 0;
    int code = app.exec();
    forms::SetRegistry(nullptr);
    return code;
}

extern "C" int quorvex_run_widgets(int& argc, char** argv, const forms::ProgramSpec& spec,
                                   const std::string& script,
                                   const std::vector<std::string>& args) {
    std::ifstream in(script);
    if (!in) {
        std::cerr << script << ": cannot open the scenario file\n";
        return 2;
    }
    QApplication app(argc, argv);
    app.setApplicationName(QString::fromStdString(spec.name));
    qthost::WidgetScriptHost host(std::cout);
    forms::ScopedHost scope(host);
    const int code = host.Run(in, script, spec, args, std::cerr);
    std::cout.flush();
    return code;
}
