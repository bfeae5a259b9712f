// SPDX-License-Identifier: MIT
// Starts a program with first_paint_shim preloaded and prints the
// milliseconds from the start of its process to the first pixels of its
// window on the screen, then the CPU milliseconds (user and system) the
// process took until then; then ends it. A whole process: loading, linking,
// start-up and the first paint. The CPU time holds on a loaded machine,
// where the time on the clock waits for other processes too.
//
//   first_paint SHIM PROGRAM [ARGUMENT]...
//   first_paint - PROGRAM [ARGUMENT]...     the same, to the program's end
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

double milliseconds(const timeval &t)
{
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_usec) / 1000.0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fputs("usage: first_paint SHIM|- PROGRAM [ARGUMENT]...\n", stderr);
        return 2;
    }
    const bool toExit = std::strcmp(argv[1], "-") == 0;
    int ends[2];
    if (pipe(ends) != 0)
        return 1;
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        // What the program prints is not the timer's.
        if (FILE *nothing = std::freopen("/dev/null", "w", stdout); !nothing)
            _exit(127);
        if (toExit) {
            close(ends[1]);
        } else {
            setenv("LD_PRELOAD", argv[1], 1);
            setenv("FIRST_PAINT_FD", std::to_string(ends[1]).c_str(), 1);
        }
        execv(argv[2], argv + 2);
        _exit(127);
    }
    close(ends[1]);
    char painted = 0;
    const bool ok = toExit || read(ends[0], &painted, 1) == 1;
    auto end = std::chrono::steady_clock::now();
    if (!toExit)
        kill(child, SIGKILL);
    int status = 0;
    rusage usage {};
    wait4(child, &status, 0, &usage);
    if (toExit)
        end = std::chrono::steady_clock::now();
    const std::chrono::duration<double, std::milli> ms = end - start;
    if (!ok || (toExit && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))) {
        std::fprintf(stderr, "first_paint: %s failed\n", argv[2]);
        return 1;
    }
    std::printf("%.1f %.1f\n", ms.count(), milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime));
    return 0;
}
