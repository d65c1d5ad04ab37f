/// Bakes the descriptions in content/particles into the property lists of particle emitters.
#pragma once

#include "tools/bake/core/Plan.h"

namespace bake {

void planParticles(Plan& plan);

}  // namespace bake
