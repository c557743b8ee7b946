#pragma once

#include "shell/app.h"

namespace zuve::calvincycle {

/// The third topic has its captions but no pictures yet, so no scene leads to these.
void addScenes(App& app);

}  // namespace zuve::calvincycle
