#include "photoexcitation/scenes.h"

namespace zuve::photoexcitation {

void addScenes(App& /*app*/) {}

}  // namespace zuve::photoexcitation
