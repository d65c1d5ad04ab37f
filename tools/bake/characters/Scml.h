/// Writes a skeleton as SCML without bones: the rig is worked out here, key by key.
#pragma once

#include "tools/bake/characters/Skeleton.h"

namespace bake {

std::string toScml(const Skeleton& skeleton);

}  // namespace bake
