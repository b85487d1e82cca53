// Turnara: the pivot door program. Hubara starts it with the single argument "SA".
#include "heavyglass/common/start.h"
#include "platform/qt/run.h"

int main(int argc, char** argv) {
    return qthost::RunProgram(argc, argv, heavyglass::ProgramSpecOf(heavyglass::kTurnara));
}
