#pragma once

#include "shell/kingdom_landmarks.h"
