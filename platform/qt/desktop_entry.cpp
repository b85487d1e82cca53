// The desktop host's entry: see desktop_entry.h.
#include "platform/qt/desktop_entry.h"

#include <QApplication>

#include "platform/qt/qt_host.h"

extern "C" int quorvex_run_desktop(int& argc, char** argv, const forms::ProgramSpec& spec,
                                   const std::vector<std::string>& args) {
    QApplication app(argc, argv);
    app.setApplicationName(QString::fromStdString(spec.name));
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
