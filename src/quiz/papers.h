/*
 * Declares the builders of the two test papers; each call returns a fresh one.
 */
#pragma once

#include "quiz/test_scene.h"

namespace zuve::quiz {

Paper photoexcitationPaper();
Paper lightReactionsPaper();

}  // namespace zuve::quiz
