// Turnara: the pivot door program. Hubara starts it with the single argument "SA".
#include "heavyglass/pivot/turnara_program.h"
#include "platform/qt/run.h"

int main(int argc, char** argv) {
    forms::ProgramSpec spec = heavyglass::TurnaraProgram();
    spec.summary =
        "Turnara configures heavy-glass pivot doors, prices them and prints their cut sheets.";
    return qthost::RunProgram(argc, argv, spec);
}
