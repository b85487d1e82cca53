// Axlara: the pivot-hinge door program. Hubara starts it with the single argument "SA".
#include "heavyglass/pivothinge/axlara_program.h"
#include "platform/qt/run.h"

int main(int argc, char** argv) {
    forms::ProgramSpec spec = heavyglass::AxlaraProgram();
    spec.summary =
        "Axlara configures heavy-glass doors on pivot hinges, prices them and prints their cut "
        "sheets.";
    return qthost::RunProgram(argc, argv, spec);
}
