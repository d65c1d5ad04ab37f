/// Writes a skeleton as SCML: the rig is worked out here, key by key, and the only bones carry
/// the scale of parts that grow or shrink.
#pragma once

#include "tools/bake/characters/Skeleton.h"

namespace bake {

std::string toScml(const Skeleton& skeleton);

}  // namespace bake
