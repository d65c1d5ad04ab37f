/// Plays a score on sampled instruments.
#pragma once

#include "tools/bake/sound/Recording.h"
#include "tools/bake/sound/Score.h"

namespace bake {

/// The recording goes on until the last notes have died away. `reverb` is from 0 to 1.
Recording perform(const Score& score, double reverb);

}  // namespace bake
