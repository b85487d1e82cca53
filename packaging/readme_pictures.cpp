// Draws the README's picture of a form: runs the delivered demonstration
// headless, as `hubara --script` does, then shows the configuration form it
// leaves open under the offscreen Qt host and writes it as a PNG.
//   readme_pictures DEMO.txt OUT.png
// Run by the build in a fresh program folder (QUORVEX_HOME) and working
// folder, where the demonstration also saves its cut sheet as PDF.
#include <QApplication>
#include <fstream>
#include <iostream>
#include <sstream>

#include "main/shell/hubara_program.h"
#include "platform/forms/program.h"
#include "platform/forms/script_host.h"
#include "platform/qt/qt_host.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: readme_pictures DEMO.txt OUT.png\n";
        return 2;
    }
    QApplication app(argc, argv);
    const forms::ProgramSpec spec = hubara::Program();
    std::ifstream demo(argv[1]);
    std::ostringstream printed;
    forms::ScriptHost script(printed);
    forms::Form* shown = nullptr;
    {
        forms::ScopedHost scope(script);
        if (const int code = script.Run(demo, argv[1], spec, {}, std::cerr); code != 0) return code;
        for (forms::Form* f : script.OpenForms())
            if (f->Name() == "Fhd035f") shown = f;
    }
    if (!shown) {
        std::cerr << argv[1] << ": the demonstration left no configuration form open\n";
        return 1;
    }
    qthost::QtHost qt;
    forms::ScopedHost scope(qt);
    qt.ShowModeless(*shown);
    qt.SyncAll();
    QApplication::processEvents();
    if (!qt.SavePng(*shown, argv[2])) {
        std::cerr << argv[2] << ": cannot write the picture\n";
        return 1;
    }
    return 0;
}
