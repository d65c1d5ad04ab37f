/// Bakes the frame animations: blows, magics and rewards, each drawn by a function of time.
#pragma once

#include "tools/bake/core/Plan.h"

namespace bake {

void planEffects(Plan& plan);

}  // namespace bake
