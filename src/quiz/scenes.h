/*
 * Declares the one call that adds the quiz scenes to the app.
 */
#pragma once

#include "shell/app.h"

namespace zuve::quiz {

void addScenes(App& app);

}  // namespace zuve::quiz
