// Glidara: the roller-bypass program. Hubara starts it with the single argument "SA".
#include "heavyglass/common/start.h"
#include "platform/qt/run.h"

int main(int argc, char** argv) {
    forms::ProgramSpec spec = heavyglass::ProgramSpecOf(heavyglass::kGlidara);
    spec.summary =
        "Glidara configures roller (barn-style) bypass doors of heavy glass, prices them and "
        "prints their cut sheets.";
    return qthost::RunProgram(argc, argv, spec);
}
