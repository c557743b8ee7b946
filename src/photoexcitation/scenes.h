/*
 * Offers one call that adds the photoexcitation scenes to an app.
 */
#pragma once

#include "shell/app.h"

namespace zuve::photoexcitation {

void addScenes(App& app);

}  // namespace zuve::photoexcitation
