#include "engine/core/Random.h"

#include <random>

namespace engine {
namespace {

std::mt19937& source() {
    static std::mt19937 instance;
    return instance;
}

}  // namespace

void seedRandom(std::uint32_t seed) {
    source().seed(seed);
}

int random(int bound) {
    // A modulo, because the standard distributions differ from one library to the next.
    return bound > 0 ? static_cast<int>(source()() % static_cast<unsigned>(bound)) : 0;
}

}  // namespace engine
