/// Bakes the music and the sound effects from the scores and recipes in `sound/`.
#pragma once

#include "tools/bake/core/Plan.h"

namespace bake {

void planSounds(Plan& plan);

}  // namespace bake
