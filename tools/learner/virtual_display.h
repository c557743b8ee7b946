#pragma once

#include <cstdio>
#include <string>

#include <sys/types.h>

#include "platform/sdl.h"

namespace zuve::tools {

/// An X display of this process's own, of the given size in pixels, which the windows that it opens next fill. Off
/// screen SDL polls instead of sleeping, and presenting a frame draws nothing; on this display a window is drawn and
/// shown as on a learner's.
class VirtualDisplay {
public:
    VirtualDisplay(int width, int height);
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay();

private:
    platform::Owned<FILE, pclose> server_;
    pid_t process_ = 0;
};

}  // namespace zuve::tools
