// Runs one program for the start-up benchmark and reports its own peak
// memory and processor time. A child inherits, in its peak, the memory of
// the process it was started from (the benchmark's, tables and all); this
// small program starts it instead, so the peak it reports is the child's.
// On descriptor 3 it writes "<start> <peak> <cpu> <status>\n": the monotonic
// clock in nanoseconds just before the child was started, the child's peak
// resident memory in KiB, its user and system time in microseconds, and its
// exit status (-1 when it did not end normally).
//
//   peak_run PROGRAM [ARG...]
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    constexpr int kReport = 3;
    FILE* report = fdopen(kReport, "w");
    if (!report) return 2;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const pid_t pid = fork();
    if (pid < 0) return 2;
    if (pid == 0) {
        close(kReport);
        execv(argv[1], argv + 1);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return 2;
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    auto micros = [](const timeval& t) { return t.tv_sec * 1000000LL + t.tv_usec; };
    std::fprintf(report, "%lld %ld %lld %d\n", now.tv_sec * 1000000000LL + now.tv_nsec,
                 usage.ru_maxrss, micros(usage.ru_utime) + micros(usage.ru_stime), code);
    return std::fclose(report) == 0 ? 0 : 2;
}
