/// The game's one random source. The same seed gives the same numbers on every platform.
#pragma once

#include <cstdint>

namespace engine {

void seedRandom(std::uint32_t seed);

/// A number from 0 to `bound` - 1; 0 when `bound` is not positive. Game thread only.
int random(int bound);

}  // namespace engine
