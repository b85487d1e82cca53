// Hubara: the main program. The runner fills the program folder, shows the
// start form and then the main menu. The forms layer's demonstration forms
// stay registered for its own scenario test (open frmDemo).
#include "main/shell/hubara_program.h"
#include "platform/forms/demo/demo_form.h"
#include "platform/qt/run.h"

int main(int argc, char** argv) {
    const forms::FormRegistry& demo = forms::demo::DemoRegistry();
    for (const std::string& name : demo.Names())
        hubara::Forms().Add(name, [&demo, name] { return demo.Create(name); });
    return qthost::RunProgram(argc, argv, hubara::Program());
}
