#pragma once

#include "art/frame/picture.h"

namespace zuve::art {

/// The two summaries of the light reactions: the redox-potential graph and the overall equation.
Pictures graphPictures();

}  // namespace zuve::art
