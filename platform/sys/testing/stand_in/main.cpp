// quorvex_stand_in: stands in for one of the installation's programs in
// tests. It lies in the tests' own folder and waits up to 30 seconds to be
// ended; with --ignore-term it ignores SIGTERM, as a program that does not
// close when asked.
#include <signal.h>
#include <unistd.h>

#include <cstring>

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--ignore-term") == 0) signal(SIGTERM, SIG_IGN);
    for (int i = 0; i < 300; ++i) usleep(100 * 1000);
    return 0;
}
