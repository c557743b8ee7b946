/*
 * Starts Xvfb through a pipe and points DISPLAY and SDL's video driver at it, so it must be made
 * before SDL's video starts.
 */
#include "learner/virtual_display.h"

#include <csignal>
#include <cstdlib>
#include <stdexcept>

namespace zuve::tools {

VirtualDisplay::VirtualDisplay(int width, int height) {
    // The shell prints its process number and exec keeps it, so the first number read is Xvfb's
    // own; the second is the display that it chose.
    const std::string command = "echo $$; exec Xvfb -displayfd 1 -screen 0 " + std::to_string(width) + "x" +
                                std::to_string(height) + "x24 -nolisten tcp 2>/dev/null";
    server_.reset(popen(command.c_str(), "r"));
    int number = 0;
    if (!server_ || std::fscanf(server_.get(), "%d %d", &process_, &number) != 2) {
        throw std::runtime_error("cannot start Xvfb");
    }
    setenv("DISPLAY", (":" + std::to_string(number)).c_str(), 1);
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
}

VirtualDisplay::~VirtualDisplay() {
    // Has to come before server_ is closed, since pclose waits for the process to end.
    kill(process_, SIGTERM);
}

}  // namespace zuve::tools
