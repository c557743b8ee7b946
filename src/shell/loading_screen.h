#pragma once

#include "engine/group.h"

namespace zuve::loadingscreen {

/// Darkens the screen under "Loading...". Touches pass through.
Group& show(Group& group);

}  // namespace zuve::loadingscreen
