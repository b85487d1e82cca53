// Glidara: the roller-bypass program. Hubara starts it with the single argument "SA".
#include "heavyglass/roller/glidara_program.h"
#include "platform/qt/run.h"

int main(int argc, char** argv) {
    forms::ProgramSpec spec = heavyglass::GlidaraProgram();
    spec.summary =
        "Glidara configures roller (barn-style) bypass doors of heavy glass, prices them and "
        "prints their cut sheets.";
    return qthost::RunProgram(argc, argv, spec);
}
