// Swingara: the hinged heavy-glass door program. Hubara starts it with the single argument "SA".
#include "heavyglass/hinge/swingara_program.h"
#include "platform/qt/run.h"

int main(int argc, char** argv) {
    forms::ProgramSpec spec = heavyglass::SwingaraProgram();
    spec.summary =
        "Swingara configures hinged heavy-glass doors with panels, transoms and French doors, "
        "prices them and prints their cut sheets.";
    return qthost::RunProgram(argc, argv, spec);
}
