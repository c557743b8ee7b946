#include <iostream>

#include <sys/wait.h>
#include <unistd.h>

#include "bench/measuring.h"
#include "platform/host_system.h"

namespace {

/// In a process of its own, so that no measurement finds the graphics driver or its memory as another left them.
bool runApart(void (*measure)()) {
    const pid_t child = fork();
    if (child == 0) {
        try {
            measure();
            _exit(0);
        } catch (const std::exception& error) {
            std::cerr << "bench: " << error.what() << '\n';
            _exit(1);
        }
    }
    int status = 1;
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

int main() {
    using namespace zuve::tools;
    zuve::platform::shareOneHeap();
    return std::ranges::all_of(std::array{measureBareSdl, measureStart, measureIdleLoad, measureScenes}, runApart) ? 0
                                                                                                                   : 1;
}
