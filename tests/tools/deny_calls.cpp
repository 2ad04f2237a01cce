// deny_calls NUMBER... -- PROGRAM [ARGUMENT...]: runs PROGRAM under a filter
// of system calls that answers the calls of those numbers with EPERM, as a
// container's filter that predates them does. Exit status 125 where the
// filter cannot be installed, 127 where PROGRAM cannot be run.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "tools/deny_calls.h"

int main(int argc, char** argv) {
    std::vector<long> calls;
    int at = 1;
    for (; at < argc && std::strcmp(argv[at], "--") != 0; ++at) {
        char* end = nullptr;
        errno = 0;
        const long number = std::strtol(argv[at], &end, 10);
        if (errno != 0 || end == argv[at] || *end != '\0' || number < 0) {
            std::fprintf(stderr, "deny_calls: not a system call's number: %s\n", argv[at]);
            return 125;
        }
        calls.push_back(number);
    }
    if (at + 1 >= argc) {
        std::fprintf(stderr, "usage: deny_calls NUMBER... -- PROGRAM [ARGUMENT...]\n");
        return 125;
    }
    if (!test_tools::denyCalls(calls)) {
        std::fprintf(stderr, "deny_calls: cannot install the filter: %s\n", std::strerror(errno));
        return 125;
    }
    ::execvp(argv[at + 1], argv + at + 1);
    std::fprintf(stderr, "deny_calls: cannot run %s: %s\n", argv[at + 1], std::strerror(errno));
    return 127;
}
