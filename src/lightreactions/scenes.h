/*
 * Lets a caller add the light-reaction scenes without including their classes.
 */
#pragma once

#include "shell/app.h"

namespace zuve::lightreactions {

void addScenes(App& app);

}  // namespace zuve::lightreactions
