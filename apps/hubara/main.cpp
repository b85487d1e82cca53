// Hubara: the main program. The runner fills the program folder, shows the
// start form and then the main menu.
#include "main/shell/hubara_program.h"
#include "platform/qt/run.h"

int main(int argc, char** argv) {
    return qthost::RunProgram(argc, argv, hubara::Program(), hubara::PrepareDesktopStart);
}
