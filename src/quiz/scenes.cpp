#include "quiz/scenes.h"

namespace zuve::quiz {

void addScenes(App& /*app*/) {}

}  // namespace zuve::quiz
