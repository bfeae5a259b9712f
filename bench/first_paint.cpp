// SPDX-License-Identifier: MIT
// Starts a program with first_paint_shim preloaded and prints the
// milliseconds from the start of its process to the first pixels of its
// window on the screen; then ends it. A whole process: loading, linking,
// start-up and the first paint.
//
//   first_paint SHIM PROGRAM [ARGUMENT]...
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fputs("usage: first_paint SHIM PROGRAM [ARGUMENT]...\n", stderr);
        return 2;
    }
    int ends[2];
    if (pipe(ends) != 0)
        return 1;
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        setenv("LD_PRELOAD", argv[1], 1);
        setenv("FIRST_PAINT_FD", std::to_string(ends[1]).c_str(), 1);
        execv(argv[2], argv + 2);
        _exit(127);
    }
    close(ends[1]);
    char painted = 0;
    const bool ok = read(ends[0], &painted, 1) == 1;
    const std::chrono::duration<double, std::milli> ms = std::chrono::steady_clock::now() - start;
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    if (!ok) {
        std::fprintf(stderr, "first_paint: %s ended without painting\n", argv[2]);
        return 1;
    }
    std::printf("%.1f\n", ms.count());
    return 0;
}
