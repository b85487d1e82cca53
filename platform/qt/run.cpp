#include "platform/qt/run.h"

#include <QApplication>
#include <iostream>

#include "platform/qt/qt_host.h"

namespace qthost {

int RunProgram(int argc, char** argv, const forms::ProgramSpec& spec) {
    forms::HostOptions options = forms::TakeHostOptions(argc, argv);
    if (options.script)
        return forms::RunScriptProgram(spec, *options.script, options.args, std::cout, std::cerr);

    QApplication app(argc, argv);
    app.setApplicationName(QString::fromStdString(spec.name));
    QtHost host;
    host.SetAppTitle(spec.name);
    forms::ScopedHost scope(host);
    forms::SetRegistry(spec.forms);
    host.Guard([&] {
        if (spec.start) spec.start(options.args);
    });
    // The program runs while a form is loaded.
    if (host.OpenForms().empty()) return 0;
    int code = app.exec();
    forms::SetRegistry(nullptr);
    return code;
}

}  // namespace qthost
