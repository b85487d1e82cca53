// Fixara: the fixed heavy-glass panel program. Hubara starts it with the single argument "SA".
#include "heavyglass/panel/fixara_program.h"
#include "platform/qt/run.h"

int main(int argc, char** argv) {
    forms::ProgramSpec spec = heavyglass::FixaraProgram();
    spec.summary =
        "Fixara configures fixed heavy-glass panels, prices them and prints their cut sheets.";
    return qthost::RunProgram(argc, argv, spec);
}
