// Hubara: the main program.
#include <cstdio>

int main() {
    std::puts("Hubara");
    return 0;
}
