// Hubara: the main program. Its forms come with the shell; until then the
// runner shows the demonstration forms.
#include "platform/forms/demo/demo_form.h"
#include "platform/qt/run.h"

int main(int argc, char** argv) {
    return qthost::RunProgram(argc, argv, forms::demo::DemoProgram("Hubara"));
}
