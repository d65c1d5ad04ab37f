/// Pictures of a skeleton in its poses, for contact sheets.
#pragma once

#include "tools/bake/characters/Skeleton.h"

namespace bake {

/// The poses that the motions are written with, in order and without repeats.
std::vector<Pose> keyPoses(const Skeleton& skeleton);

/// The poses side by side, each in a cell that shows `view` and follows the character's feet.
Image drawPoses(const Skeleton& skeleton, const std::vector<Pose>& poses, const Box& view);

}  // namespace bake
