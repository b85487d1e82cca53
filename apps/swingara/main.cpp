// Swingara: the hinged heavy-glass door program. Hubara starts it with the single argument "SA".
#include "heavyglass/hinge/swingara_program.h"
#include "platform/qt/run.h"

int main(int argc, char** argv) {
    return qthost::RunProgram(argc, argv, heavyglass::SwingaraProgram());
}
